// The brute-force search behind CountSolutions and the puzzle generator:
// candidate masks, naked and hidden singles propagated after every placement,
// and a branch on the open cell with the fewest candidates.  Not a logical
// step: it only counts and finds solutions.
#pragma once

#include <cstdint>
#include <random>

#include "analysis/analysis.h"

namespace masume::analysis {

// Finds up to `limit` (1 or 2) solutions of `givens`; returns how many it
// found and writes them to out[0], out[1].  With `rng`, the digits of a
// branch are tried in random order (the generator's random full grids);
// without, in ascending order.
int SearchSolutions(const Digits& givens, bool xMode, int limit, Digits out[2], std::mt19937* rng = nullptr);

}  // namespace masume::analysis
