// Test helpers: the committed puzzle sets under data/, and positions
// written as 81 tokens in reading order ("5" a placed digit, ".247" an open
// cell with candidates 2, 4 and 7).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/apply.h"

namespace masume::analysis::testing {

// Lines of data/<name> that are not comments, as digit arrays.
std::vector<Digits> LoadPuzzles(const std::string& name);
std::vector<std::string> LoadLines(const std::string& name);

// 81 cells in reading order: "5" a digit, "+5" one the solve placed (not a
// given), ".247" an open cell with its candidates.
Position ParsePosition(const std::string& tokens, bool xMode);
Digits FromRows(const std::string& line);  // 81 characters, reading order

// True when every row, column, box (and diagonal in X mode) holds 1 to 9.
bool IsValidSolution(const Digits& d, bool xMode);

// Debug and sanitizer builds take every `n`th puzzle of the big sets.
int SetStride();

// The first puzzles of a committed set, in one mode.
struct SetSample {
    const char* file;
    bool xMode;
    int puzzles;
};

// Calls f(position, step, puzzle) at every position of the logical solves
// of the sample's puzzles (every SetStride()th), with the step found there,
// and stops at the first fatal failure, naming the puzzle and the step.
// Returns the number of positions.
template <class F>
int ForEachSolvePosition(const SetSample& sample, F f) {
    const std::vector<Digits> puzzles = LoadPuzzles(sample.file);
    const int count = std::min<int>(sample.puzzles, static_cast<int>(puzzles.size()));
    int positions = 0;
    for (int i = 0; i < count; i += SetStride()) {
        Position p;
        p.xMode = sample.xMode;
        p.digits = puzzles[i];
        p = Normalised(p);
        while (const std::optional<Step> step = NextStep(p, true)) {
            ++positions;
            f(p, *step, i);
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << sample.file << " puzzle " << i << ", step " << positions;
                return positions;
            }
            ApplyStep(p, *step);
        }
    }
    return positions;
}

}  // namespace masume::analysis::testing
