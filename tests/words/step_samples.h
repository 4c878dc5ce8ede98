// The steps the sentence tests read: every committed puzzle set solved by
// logic (Basic sets in Basic mode, the X set in X mode, the level samples
// in the mode each line names), the technique fixtures (one step each),
// and positions that give the hint window's every verdict.  Debug and
// sanitizer builds take a sample of the big sets, as the analysis tests do.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace masume::words::testing {

// One puzzle of a committed set.
struct SetPuzzle {
    std::string file;
    int index = 0;  // among the set's puzzles, from 0
    std::string line;
    Digits givens{};
    bool xMode = false;
};

// The committed sets' puzzles; in a slow build every fifth (the first two
// of hardest_sample.txt).
std::vector<SetPuzzle> SetPuzzles();

// A position of a fixture file: the technique named at its head, and the
// position where that technique is the easiest step.
struct FixturePosition {
    std::string file;
    int index = 0;
    std::string technique;  // as the file names it
    analysis::Position position;
};
std::vector<FixturePosition> FixturePositions(const std::string& file);

// Hints of every verdict for a puzzle: at its start (a step), with a wrong
// digit, with a needed candidate struck, solved, and with the search
// stopped (no technique).
std::vector<analysis::Hint> HintsOf(const SetPuzzle& p);
// Givens without a solution, and givens with several.
std::vector<analysis::Hint> UnsoundHints();

}  // namespace masume::words::testing
