// The search for fish on one digit, in bit masks of lines and cross
// positions only; fish.cpp turns what it finds into steps.  FindFish runs at
// every step that needs more than the simple techniques, nine digits and two
// orientations at a time, and nearly always finds nothing, so the search
// settles that case without building a set of cells.
#pragma once

#include <array>
#include <vector>

namespace masume::analysis {

// A fish as line masks (bit i: line i + 1): its base lines and its covers.
struct FishLines {
    unsigned base = 0;
    unsigned cover = 0;
};

// where[i]: the cross positions (bit j: cross line j + 1) at which base line
// i + 1 holds the digit.  Appends every fish of `size` base lines (finned
// or not) that removes a candidate, in no particular order.  "Removes" is
// settled on the masks: a cover position outside the base lines that sees
// every fin, the diagonals counting when xMode is set.
void FindFishLines(const std::array<unsigned, 9>& where, int size, bool finned, bool xMode,
                   std::vector<FishLines>& out);

}  // namespace masume::analysis
