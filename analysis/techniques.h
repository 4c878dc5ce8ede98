// The finders, one per technique (or family), each returning the first
// instance it finds on a Grid with at least one placement or removal, and
// with the placement or removal the caller wants, if any (analysis/wanted.h).
// NextStep calls them easiest first; each lives in the file named after its
// family.
#pragma once

#include <array>
#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/grid.h"
#include "analysis/wanted.h"

namespace masume::analysis {

// singles.cpp
std::optional<Step> FindFullHouse(const Grid& g, const Wanted& want = {});
std::optional<Step> FindNakedSingle(const Grid& g, const Wanted& want = {});
std::optional<Step> FindHiddenSingle(const Grid& g, const Wanted& want = {});
// intersections.cpp
std::optional<Step> FindLockedCandidates(const Grid& g, bool pointing, const Wanted& want = {});
// subsets.cpp
std::optional<Step> FindNakedSubset(const Grid& g, int size, const Wanted& want = {});
std::optional<Step> FindHiddenSubset(const Grid& g, int size, const Wanted& want = {});
// fish.cpp
std::optional<Step> FindFish(const Grid& g, int size, bool finned, const Wanted& want = {});
// franken_fish.cpp
std::optional<Step> FindFrankenFish(const Grid& g, int size, const Wanted& want = {});
// wings.cpp
std::optional<Step> FindXYWing(const Grid& g, const Wanted& want = {});
std::optional<Step> FindXYZWing(const Grid& g, const Wanted& want = {});
std::optional<Step> FindWWing(const Grid& g, const Wanted& want = {});
// single_digit.cpp
std::optional<Step> FindSkyscraper(const Grid& g, const Wanted& want = {});
std::optional<Step> FindTwoStringKite(const Grid& g, const Wanted& want = {});
std::optional<Step> FindEmptyRectangle(const Grid& g, const Wanted& want = {});
// coloring.cpp
std::optional<Step> FindSimpleColoring(const Grid& g, const Wanted& want = {});
// chains.cpp
std::optional<Step> FindXChain(const Grid& g, const Wanted& want = {});
std::optional<Step> FindXYChain(const Grid& g, const Wanted& want = {});
std::optional<Step> FindAic(const Grid& g, const Wanted& want = {});
// uniqueness.cpp
std::optional<Step> FindUniqueRectangle(const Grid& g, int type, const Wanted& want = {});
std::optional<Step> FindBugPlusOne(const Grid& g, const Wanted& want = {});
// als.cpp
std::optional<Step> FindAlsXz(const Grid& g, const Wanted& want = {});

// Calls f(set, digits, size) for every subset of `cells` (at most nine of
// them) with 1 to maxSize cells, in a fixed order: the subset as a set, the
// union of its cells' candidates and its size.  Stops, and returns the
// result, at the first call that gives one.  Each union is that of the
// subset less its lowest cell, plus that cell: one OR a subset.
template <class F>
auto ForEachCellSubset(const Grid& g, const std::vector<int>& cells, int maxSize, F f)
    -> decltype(f(CellSet{}, 0u, 0)) {
    const int n = static_cast<int>(cells.size());
    std::array<unsigned, 512> digitsOf;
    digitsOf[0] = 0;
    for (unsigned pick = 1; pick < (1U << n); ++pick) {
        digitsOf[pick] = digitsOf[pick & (pick - 1)] | g.cand[cells[std::countr_zero(pick)]];
        const int size = Popcount(pick);
        if (size > maxSize) continue;
        CellSet set;
        for (unsigned m = pick; m; m &= m - 1) set.set(cells[std::countr_zero(m)]);
        if (auto result = f(set, digitsOf[pick], size)) return result;
    }
    return {};
}

// Helpers shared by the finders (step_parts.cpp).
void AddRemovals(std::vector<CellDigit>& out, const CellSet& cells, int digit);
std::vector<int> CellsOf(const CellSet& cells);
void AddPattern(Step& s, const CellSet& cells, const Grid& g, unsigned digits, Role role = Role::Pattern);
// The cells row by row, left to right, as a step's reason lists them.
std::vector<int> InReadingOrder(const CellSet& cells);

}  // namespace masume::analysis
