// Basic and finned fish (X-Wing, Swordfish, Jellyfish) over rows and
// columns.  A fish of size n: in n base lines a digit lies only in n cover
// lines, so the cover lines' other cells lose it.  Diagonals add nothing to
// that argument and take nothing from it, so it stands in X mode as it is.
// A finned fish has extra cells (fins) in one box: either a fin holds the
// digit, or the fish stands; so only cells in a cover line that see every
// fin lose the digit ("see" counts the diagonals in X mode).  Sashimi forms
// (a base line whose only cover cell is gone) fall out of the same search.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>

#include "analysis/techniques.h"
#include "analysis/wording.h"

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

std::optional<Step> TryFish(const Grid& g, int d, bool rowsAreBase, unsigned base, unsigned cover, bool finned) {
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
    if (targets.empty()) return std::nullopt;
    Step s{.technique = FishTechnique(Popcount(base), finned)};
    AddPattern(s, baseCells.minus(fins), g, DigitBit(d));
    AddPattern(s, fins, g, DigitBit(d), Role::Fin);
    AddRemovals(s.removals, targets, d);
    const std::string baseNames = UnitList(LineUnits(rowsAreBase, base));
    const std::string coverNames = UnitList(LineUnits(!rowsAreBase, cover));
    if (!finned) {
        s.explanation = Digit(d) + " は " + baseNames + " では " + coverNames + " にしか入らないので、" + coverNames +
                        " のほかのマス " + CellList(targets) + " から " + Digit(d) + " を消せます。";
    } else {
        s.explanation = Digit(d) + " は " + baseNames + " では " + coverNames + " とひれ " + CellList(fins) +
                        " にしか入らないので、" + coverNames + " にあってひれのすべてから見える " + CellList(targets) +
                        " から " + Digit(d) + " を消せます。";
    }
    return s;
}

}  // namespace

std::optional<Step> FindFish(const Grid& g, int size, bool finned) {
    static constexpr auto kCount = [] {
        std::array<std::uint8_t, 512> t{};
        for (unsigned m = 0; m < 512; ++m) t[m] = static_cast<std::uint8_t>(Popcount(m));
        return t;
    }();
    const unsigned kStack[3] = {0007, 0070, 0700};
    for (int d = 1; d <= 9; ++d)
        for (bool rowsAreBase : {true, false}) {
            std::array<unsigned, 9> where;
            unsigned eligible = 0;  // base lines that can take part
            for (int line = 0; line < 9; ++line) {
                where[line] = rowsAreBase ? g.rowPos[d][line] : g.colPos[d][line];
                const int k = kCount[where[line]];
                if (k >= 1 && k <= (finned ? size + 3 : size)) eligible |= 1U << line;
            }
            if (kCount[eligible] < size) continue;
            // The base sets in the order of a count down through the masks,
            // highest line first, leaving out every set whose lines already
            // spread over more cross positions than a fish (with its fins)
            // can cover.
            const int limit = finned ? size + 3 : size;
            auto tryBase = [&](unsigned base, unsigned all) -> std::optional<Step> {
                const int spread = kCount[all];
                if (!finned) {
                    if (spread != size) return std::nullopt;
                    return TryFish(g, d, rowsAreBase, base, all, false);
                }
                if (spread <= size) return std::nullopt;
                // The fins must lie in one box: their cross positions in one
                // stack, their base lines in one band.  The covers that leave
                // the rest of `all` in one stack, in the order of a count
                // down through the subsets of `all`.
                std::array<unsigned, 9> covers;
                int coverCount = 0;
                for (const unsigned stack : kStack) {
                    const unsigned inStack = all & stack;
                    for (unsigned f = inStack; f; f = (f - 1) & inStack)
                        if (kCount[f] == spread - size) covers[coverCount++] = all & ~f;
                }
                std::sort(covers.begin(), covers.begin() + coverCount, std::greater<>());
                for (int k = 0; k < coverCount; ++k) {
                    const unsigned cover = covers[k];
                    const unsigned finCross = all & ~cover;
                    unsigned finLines = 0;
                    for (int line = 0; line < 9; ++line)
                        if ((base & (1U << line)) && (where[line] & finCross)) finLines |= 1U << line;
                    if ((finLines & kStack[0]) != finLines && (finLines & kStack[1]) != finLines &&
                        (finLines & kStack[2]) != finLines)
                        continue;
                    if (auto s = TryFish(g, d, rowsAreBase, base, cover, true)) return s;
                }
                return std::nullopt;
            };
            auto pick = [&](auto& self, int left, int below, unsigned base, unsigned all) -> std::optional<Step> {
                if (left == 0) return tryBase(base, all);
                for (int line = below - 1; line >= left - 1; --line) {
                    if (!(eligible & (1U << line))) continue;
                    const unsigned spread = all | where[line];
                    if (kCount[spread] > limit) continue;
                    // A finned fish's cover takes every cross position but
                    // those of its fins, which share one stack.
                    if (finned && kCount[spread & ~kStack[0]] > size && kCount[spread & ~kStack[1]] > size &&
                        kCount[spread & ~kStack[2]] > size)
                        continue;
                    if (auto s = self(self, left - 1, line, base | (1U << line), spread)) return s;
                }
                return std::nullopt;
            };
            if (auto s = pick(pick, size, 9, 0, 0)) return s;
        }
    return std::nullopt;
}

}  // namespace masume::analysis
