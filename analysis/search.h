// The search behind CountSolutions and the puzzle generator: finds up to two
// solutions of a grid, or proves there is none, fast enough that the window
// can count on every edit and the generator thousands of times a puzzle.
// Not a logical step: it only counts and finds solutions.  How it works is
// told in search.cpp.
#pragma once

#include "analysis/analysis.h"
#include "analysis/random.h"

namespace masume::analysis {

// The search's two safeguards for sparse boards, which valid puzzles seldom
// reach; tests set them low to exercise them.
struct SearchTuning {
    // Guesses an attempt may take before the search starts again in another
    // order, each later attempt taking twice as many as the one before.
    // Valid puzzles take a few hundred at most.
    long firstAttemptGuesses = 1L << 13;
    // Guesses after which every step also checks that each digit still has
    // a complete placement.
    long placementCheckAfter = 512;
};

// Finds up to `limit` (1 or 2) solutions of `givens`; returns how many it
// found and writes them to out[0], out[1] (two different grids when it
// returns 2).  With `random`, the alternatives of every guess are tried in
// random order (the generator's random full grids); without, in a fixed
// order.  Givens that clash give 0.
int SearchSolutions(const Digits& givens, bool xMode, int limit, Digits out[2], Random* random = nullptr,
                    const SearchTuning& tuning = {});

}  // namespace masume::analysis
