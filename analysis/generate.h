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

}  // namespace masume::analysis
