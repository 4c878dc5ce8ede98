// Puzzle generator for test and benchmark sets: a random full grid (X mode
// makes both diagonals hold 1 to 9 too), then givens removed one by one in
// random order whenever the solution stays unique, down to a minimal puzzle
// (no given can be removed).  The same seed gives the same puzzle.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/analysis.h"

namespace masume::analysis {

struct Generated {
    Digits puzzle{};
    Digits solution{};
};

Generated GeneratePuzzle(std::uint32_t seed, bool xMode);

// A sparse board for sweeps of the solution count, the same for a seed
// everywhere: Basic for even seeds, X for odd; 8 to 32 givens taken at
// random from a random full grid; in one board of three, one given changed
// to another digit, which mostly leaves no solution.
struct SparseBoard {
    bool xMode = false;
    Digits givens{};
    Digits grid{};         // the full grid the givens come from
    bool altered = false;  // when true, one given differs from grid
};
SparseBoard MakeSparseBoard(std::uint64_t seed);

}  // namespace masume::analysis
