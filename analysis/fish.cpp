// Basic and finned fish (X-Wing, Swordfish, Jellyfish) over rows and
// columns.  A fish of size n: in n base lines a digit lies only in n cover
// lines, so the cover lines' other cells lose it.  Diagonals add nothing to
// that argument and take nothing from it, so it stands in X mode as it is.
// A finned fish has extra cells (fins) in one box: either a fin holds the
// digit, or the fish stands; so only cells in a cover line that see every
// fin lose the digit ("see" counts the diagonals in X mode).  Sashimi forms
// (a base line whose only cover cell is gone) fall out of the same search.
// The search itself runs on line masks (fish_lines.cpp); only a fish that
// removes something is put into cells and a reason here.
#include <algorithm>
#include <array>
#include <bit>

#include "analysis/fish_lines.h"
#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

Technique FishTechnique(int size, bool finned) {
    static constexpr Technique kBasic[] = {Technique::XWing, Technique::Swordfish, Technique::Jellyfish};
    static constexpr Technique kFinned[] = {Technique::FinnedXWing, Technique::FinnedSwordfish,
                                            Technique::FinnedJellyfish};
    return finned ? kFinned[size - 2] : kBasic[size - 2];
}

std::vector<int> LineUnits(bool rows, unsigned mask) {
    std::vector<int> v;
    for (int i = 0; i < 9; ++i)
        if (mask & (1U << i)) v.push_back(rows ? RowUnit(i + 1) : ColumnUnit(i + 1));
    return v;
}

// The cells of the lines in `mask` (bit i: line i + 1), rows or columns.
CellSet LineCells(bool rows, unsigned mask) {
    CellSet s;
    for (; mask; mask &= mask - 1) {
        const int i = std::countr_zero(mask);
        s |= kUnitSets[rows ? RowUnit(i + 1) : ColumnUnit(i + 1)];
    }
    return s;
}

std::optional<Step> TryFish(const Grid& g, int d, bool rowsAreBase, unsigned base, unsigned cover, bool finned,
                            const Wanted& want) {
    const CellSet coverCells = LineCells(!rowsAreBase, cover);
    CellSet baseCells;
    for (unsigned m = base; m; m &= m - 1) {
        const CellSet inLine = g.where[d] & LineCells(rowsAreBase, m & (~m + 1));
        if (!inLine.intersects(coverCells)) return std::nullopt;
        baseCells |= inLine;
    }
    const CellSet fins = baseCells.minus(coverCells);
    if (finned != fins.any()) return std::nullopt;
    CellSet targets = (coverCells & g.where[d]).minus(baseCells);
    if (finned) {
        int box = BoxOf(fins.first());
        bool oneBox = true;
        fins.forEach([&](int c) { oneBox = oneBox && BoxOf(c) == box; });
        if (!oneBox) return std::nullopt;
        targets &= g.seenByAll(fins);
    }
    if (targets.empty() || !want.mayRemove(targets, d)) return std::nullopt;
    Step s{.technique = FishTechnique(Popcount(base), finned)};
    AddPattern(s, baseCells.minus(fins), g, DigitBit(d));
    AddPattern(s, fins, g, DigitBit(d), Role::Fin);
    AddRemovals(s.removals, targets, d);
    if (!finned) {
        s.reason =
            reason::Fish{d, LineUnits(rowsAreBase, base), LineUnits(!rowsAreBase, cover), InReadingOrder(targets)};
    } else {
        s.reason = reason::FinnedFish{d, LineUnits(rowsAreBase, base), LineUnits(!rowsAreBase, cover),
                                      InReadingOrder(fins), InReadingOrder(targets)};
    }
    return s;
}

}  // namespace

std::optional<Step> FindFish(const Grid& g, int size, bool finned, const Wanted& want) {
    std::vector<FishLines> found;  // stays unallocated until a fish stands
    for (int d = 1; d <= 9; ++d) {
        if (!want.mayRemove(d)) continue;
        for (bool rowsAreBase : {true, false}) {
            std::array<unsigned, 9> where;
            for (int line = 0; line < 9; ++line) where[line] = rowsAreBase ? g.rowPos[d][line] : g.colPos[d][line];
            found.clear();
            FindFishLines(where, size, finned, g.x, found);
            // The first fish in the order in which they have always been
            // taken: base lines, then covers, from the highest mask down.
            std::sort(found.begin(), found.end(), [](const FishLines& a, const FishLines& b) {
                return a.base != b.base ? a.base > b.base : a.cover > b.cover;
            });
            for (const FishLines& fish : found)
                if (auto s = TryFish(g, d, rowsAreBase, fish.base, fish.cover, finned, want)) return s;
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
