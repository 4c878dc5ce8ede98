// Naked and hidden subsets (pairs, triples, quads) in every unit, the
// diagonals included in X mode.  A naked subset clears its digits from every
// unit that holds all its cells.
#include <array>
#include <bit>
#include <cstdint>

#include "analysis/bit_count.h"
#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

Technique NakedTechnique(int size) {
    return size == 2 ? Technique::NakedPair : size == 3 ? Technique::NakedTriple : Technique::NakedQuad;
}
Technique HiddenTechnique(int size) {
    return size == 2 ? Technique::HiddenPair : size == 3 ? Technique::HiddenTriple : Technique::HiddenQuad;
}

// places[u][d]: the positions (bit i: the unit's i-th cell) of digit d in
// unit u, from the grid's line masks; a box's cells run in reading order,
// a diagonal's from the top row down.
using UnitPlaces = std::array<std::array<std::uint16_t, 10>, kXUnitCount>;

void FillUnitPlaces(const Grid& g, UnitPlaces& places) {
    for (int d = 1; d <= 9; ++d) {
        std::uint16_t main = 0, anti = 0;
        for (int i = 0; i < 9; ++i) {
            const unsigned row = g.rowPos[d][i];
            places[RowUnit(i + 1)][d] = static_cast<std::uint16_t>(row);
            places[ColumnUnit(i + 1)][d] = g.colPos[d][i];
            places[BoxUnit(i + 1)][d] = 0;
            main = static_cast<std::uint16_t>(main | (((row >> i) & 1U) << i));
            anti = static_cast<std::uint16_t>(anti | (((row >> (8 - i)) & 1U) << i));
        }
        for (int r = 0; r < 9; ++r)
            for (int stack = 0; stack < 3; ++stack) {
                std::uint16_t& box = places[BoxUnit(3 * (r / 3) + stack + 1)][d];
                box = static_cast<std::uint16_t>(box | (((g.rowPos[d][r] >> (3 * stack)) & 7U) << (3 * (r % 3))));
            }
        places[kFirstDiagonalUnit][d] = main;
        places[kFirstDiagonalUnit + 1][d] = anti;
    }
}

CellSet UnitCells(int u, unsigned mask) {
    CellSet s;
    for (; mask; mask &= mask - 1) s.set(kUnits[u].cells[std::countr_zero(mask)]);
    return s;
}

}  // namespace

// Both finders take the subsets of one size in a fixed order and leave out,
// with all the larger sets that contain it, every set that already spreads
// too far (more digits than cells, or more places than digits): the subsets
// run at every step that needs more than singles, in every unit.  They work
// on masks of nine bits (a unit's cells, or digits) and build cells and
// reasons only for a subset that removes something.

std::optional<Step> FindNakedSubset(const Grid& g, int size, const Wanted& want) {
    for (int u = 0; u < g.unitCount(); ++u) {
        // Only cells with 2 to `size` candidates can take part (a filled
        // cell has none).
        std::array<int, 9> cells;
        int n = 0;
        for (int c : kUnits[u].cells) {
            const int k = kBitCount[g.cand[c]];
            if (k >= 2 && k <= size) cells[n++] = c;
        }
        if (n < size) continue;
        CellSet set;
        unsigned digits = 0;
        std::vector<int> clearedUnits;
        CellSet touched;
        // Whether the cells of `picked` (bit i: cells[i]) with `spread` as
        // their candidates clear anything (that is wanted).
        auto removes = [&](unsigned picked, unsigned spread) {
            if (kBitCount[spread] != size) return false;
            set = CellSet{};
            for (unsigned m = picked; m; m &= m - 1) set.set(cells[std::countr_zero(m)]);
            touched = CellSet{};
            for (int v = 0; v < g.unitCount(); ++v)
                if (kUnitSets[v].contains(set)) touched |= kUnitSets[v];
            touched = touched.minus(set);
            bool any = false;
            ForEachDigit(spread, [&](int d) {
                any = any || (touched.intersects(g.where[d]) && want.mayRemove(touched & g.where[d], d));
            });
            digits = spread;
            return any;
        };
        // In the order of a count up through the masks of `cells`: the
        // highest cell first, from low to high.
        auto pick = [&](auto& self, int left, int below, unsigned picked, unsigned spread) -> bool {
            if (left == 0) return removes(picked, spread);
            for (int i = left - 1; i < below; ++i) {
                const unsigned more = spread | g.cand[cells[i]];
                if (kBitCount[more] <= size && self(self, left - 1, i, picked | (1U << i), more)) return true;
            }
            return false;
        };
        if (!pick(pick, size, n, 0, 0)) continue;
        for (int v = 0; v < g.unitCount(); ++v)
            if (kUnitSets[v].contains(set)) clearedUnits.push_back(v);
        Step s{.technique = NakedTechnique(size)};
        ForEachDigit(digits, [&](int d) { AddRemovals(s.removals, touched & g.where[d], d); });
        AddPattern(s, set, g, digits);
        s.reason = reason::NakedSubset{u, InReadingOrder(set), digits, std::move(clearedUnits)};
        return s;
    }
    return std::nullopt;
}

std::optional<Step> FindHiddenSubset(const Grid& g, int size, const Wanted& want) {
    UnitPlaces allPlaces;
    FillUnitPlaces(g, allPlaces);
    for (int u = 0; u < g.unitCount(); ++u) {
        // The places (bit i: the unit's i-th cell) from which a wanted
        // removal may come: all of them, or the wanted cell's.
        unsigned wantedPlaces = 0777;
        if (!want.any()) {
            wantedPlaces = 0;
            for (int i = 0; i < 9; ++i)
                if (kUnits[u].cells[i] == want.cell && !want.place) wantedPlaces = 1U << i;
            if (!wantedPlaces) continue;
        }
        // Only digits with 2 to `size` places can take part.
        unsigned usable = 0;
        const std::array<std::uint16_t, 10>& places = allPlaces[u];
        for (int d = 1; d <= 9; ++d) {
            const int k = kBitCount[places[d]];
            if (k >= 2 && k <= size) usable |= DigitBit(d);
        }
        if (kBitCount[usable] < size) continue;
        unsigned found = 0, cellsFound = 0;
        // In the order of a count down through the masks of `usable`: the
        // highest digit first, from high to low.  `candidates`: the usable
        // digits below the last one taken.
        auto pick = [&](auto& self, int left, unsigned candidates, unsigned digits, unsigned spread) -> bool {
            if (left == 0) {
                if (kBitCount[spread] != size) return false;
                // Something else must go from the cells (what is wanted).
                for (int d = 1; d <= 9; ++d)
                    if (!(digits & DigitBit(d)) && (places[d] & spread & wantedPlaces) && want.mayRemove(d)) {
                        found = digits;
                        cellsFound = spread;
                        return true;
                    }
                return false;
            }
            while (kBitCount[candidates] >= left) {
                const int d = 31 - std::countl_zero(candidates);
                candidates &= ~DigitBit(d);
                const unsigned more = spread | places[d];
                if (kBitCount[more] <= size && self(self, left - 1, candidates, digits | DigitBit(d), more))
                    return true;
            }
            return false;
        };
        if (!pick(pick, size, usable, 0, 0)) continue;
        const CellSet set = UnitCells(u, cellsFound);
        Step s{.technique = HiddenTechnique(size)};
        set.forEach([&](int c) {
            for (int d = 1; d <= 9; ++d)
                if ((g.cand[c] & DigitBit(d)) && !(found & DigitBit(d))) s.removals.push_back({c, d});
        });
        AddPattern(s, set, g, found);
        s.reason = reason::HiddenSubset{u, found, InReadingOrder(set)};
        return s;
    }
    return std::nullopt;
}

}  // namespace masume::analysis
