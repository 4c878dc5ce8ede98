// Basic and finned fish (X-Wing, Swordfish, Jellyfish) over rows and
// columns.  A fish of size n: in n base lines a digit lies only in n cover
// lines, so the cover lines' other cells lose it.  Diagonals add nothing to
// that argument and take nothing from it, so it stands in X mode as it is.
// A finned fish has extra cells (fins) in one box: either a fin holds the
// digit, or the fish stands; so only cells in a cover line that see every
// fin lose the digit ("see" counts the diagonals in X mode).  Sashimi forms
// (a base line whose only cover cell is gone) fall out of the same search.
#include <array>
#include <bit>
#include <cstdint>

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

// Cell at position i (0 to 8) of line `line` (0 to 8) of an orientation:
// rows as base lines (cover lines are columns) or the other way round.
int CellAt(bool rowsAreBase, int line, int i) {
    return rowsAreBase ? CellIndex(i + 1, line + 1) : CellIndex(line + 1, i + 1);
}

std::vector<int> LineUnits(bool rows, unsigned mask) {
    std::vector<int> v;
    for (int i = 0; i < 9; ++i)
        if (mask & (1U << i)) v.push_back(rows ? RowUnit(i + 1) : ColumnUnit(i + 1));
    return v;
}

std::optional<Step> TryFish(const Grid& g, int d, bool rowsAreBase, unsigned base, unsigned cover, bool finned) {
    CellSet baseCells, fins, coverCells;
    for (int line = 0; line < 9; ++line) {
        if (!(base & (1U << line))) continue;
        bool inCover = false;
        for (int i = 0; i < 9; ++i) {
            int c = CellAt(rowsAreBase, line, i);
            if (!g.where[d].test(c)) continue;
            baseCells.set(c);
            if (cover & (1U << i)) inCover = true;
            else fins.set(c);
        }
        if (!inCover) return std::nullopt;
    }
    for (int i = 0; i < 9; ++i)
        if (cover & (1U << i))
            for (int line = 0; line < 9; ++line) coverCells.set(CellAt(rowsAreBase, line, i));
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
            unsigned where[9];
            unsigned eligible = 0;  // base lines that can take part
            for (int line = 0; line < 9; ++line) {
                where[line] = rowsAreBase ? g.rowPos[d][line] : g.colPos[d][line];
                const int k = kCount[where[line]];
                if (k >= 1 && k <= (finned ? size + 3 : size)) eligible |= 1U << line;
            }
            if (kCount[eligible] < size) continue;
            for (unsigned base = eligible; base; base = (base - 1) & eligible) {
                if (kCount[base] != size) continue;
                unsigned all = 0;
                for (int line = 0; line < 9; ++line)
                    if (base & (1U << line)) all |= where[line];
                const int spread = kCount[all];
                if (!finned) {
                    if (spread != size) continue;
                    if (auto s = TryFish(g, d, rowsAreBase, base, all, false)) return s;
                    continue;
                }
                if (spread <= size || spread > size + 3) continue;
                for (unsigned cover = all; cover; cover = (cover - 1) & all) {
                    if (kCount[cover] != size) continue;
                    // The fins must lie in one box: their cross positions in
                    // one stack, their base lines in one band.
                    const unsigned finCross = all & ~cover;
                    if ((finCross & kStack[0]) != finCross && (finCross & kStack[1]) != finCross &&
                        (finCross & kStack[2]) != finCross)
                        continue;
                    unsigned finLines = 0;
                    for (int line = 0; line < 9; ++line)
                        if ((base & (1U << line)) && (where[line] & finCross)) finLines |= 1U << line;
                    if ((finLines & kStack[0]) != finLines && (finLines & kStack[1]) != finLines &&
                        (finLines & kStack[2]) != finLines)
                        continue;
                    if (auto s = TryFish(g, d, rowsAreBase, base, cover, true)) return s;
                }
            }
        }
    return std::nullopt;
}

}  // namespace masume::analysis
