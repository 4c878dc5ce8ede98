// Uniqueness techniques, used only when the puzzle is known to have one
// solution.  A unique rectangle is four open cells in two rows, two columns
// and two boxes that all hold digits a and b: if they could end up holding
// only a and b, swapping the two would give a second solution.  In X mode
// the swap must keep both diagonals valid as well; a rectangle corner on a
// diagonal would change that diagonal's digit while the other copy of it
// stays put elsewhere on the diagonal, so rectangles touching a diagonal are
// never used.
// BUG+1: when every open cell but one has two candidates and, without one
// digit of the third cell, every digit would have exactly two places in
// every unit (diagonals included in X mode), the position would have no or
// two solutions, so that digit is the third cell's.
#include <array>
#include <bit>
#include <vector>

#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

struct Rectangle {
    std::array<int, 4> cell;  // (r1,c1) (r1,c2) (r2,c1) (r2,c2)
    int a, b;
};

// The rectangles of the board in two boxes exactly, rows first, then
// columns, each in ascending order; in X mode none with a corner on a
// diagonal.
std::vector<std::array<int, 4>> RectangleCells(bool xMode) {
    std::vector<std::array<int, 4>> out;
    for (int r1 = 1; r1 <= 9; ++r1)
        for (int r2 = r1 + 1; r2 <= 9; ++r2)
            for (int c1 = 1; c1 <= 9; ++c1)
                for (int c2 = c1 + 1; c2 <= 9; ++c2) {
                    const bool sameBand = BoxOf(CellIndex(c1, r1)) == BoxOf(CellIndex(c1, r2));
                    const bool sameStack = BoxOf(CellIndex(c1, r1)) == BoxOf(CellIndex(c2, r1));
                    if (sameBand == sameStack) continue;  // two boxes exactly
                    const std::array<int, 4> cells{CellIndex(c1, r1), CellIndex(c2, r1), CellIndex(c1, r2),
                                                   CellIndex(c2, r2)};
                    bool onDiagonal = false;
                    for (int c : cells) onDiagonal = onDiagonal || OnMainDiagonal(c) || OnAntiDiagonal(c);
                    if (!(xMode && onDiagonal)) out.push_back(cells);
                }
    return out;
}

template <class F>
std::optional<Step> EachRectangle(const Grid& g, F f) {
    static const std::vector<std::array<int, 4>> kRectangles[2] = {RectangleCells(false), RectangleCells(true)};
    for (const std::array<int, 4>& cells : kRectangles[g.x ? 1 : 0]) {
        // A filled cell has no candidates, so two common digits mean four open cells.
        const unsigned common = g.cand[cells[0]] & g.cand[cells[1]] & g.cand[cells[2]] & g.cand[cells[3]];
        if (Popcount(common) < 2) continue;
        for (int a = 1; a <= 9; ++a)
            for (int b = a + 1; b <= 9; ++b)
                if ((common & DigitBit(a)) && (common & DigitBit(b)))
                    if (auto s = f(Rectangle{cells, a, b})) return s;
    }
    return std::nullopt;
}

CellSet SetOf(const Rectangle& r) {
    CellSet s;
    for (int c : r.cell) s.set(c);
    return s;
}

reason::Rectangle Corners(const Rectangle& r) { return {InReadingOrder(SetOf(r)), r.a, r.b}; }

Step RectangleStep(Technique t, const Grid& g, const Rectangle& r) {
    Step s{.technique = t};
    AddPattern(s, SetOf(r), g, DigitBit(r.a) | DigitBit(r.b));
    return s;
}

// Cells of the rectangle that hold more than a and b (the roof), and the
// others (the floor), when the floor is two cells in one line.
bool SplitRoof(const Grid& g, const Rectangle& r, int& f1, int& f2, int& r1, int& r2) {
    const unsigned ab = DigitBit(r.a) | DigitBit(r.b);
    // Fixed arrays: this is asked of every rectangle at most steps.
    std::array<int, 4> floor{}, roof{};
    int floors = 0, roofs = 0;
    for (int c : r.cell) {
        if (g.cand[c] == ab) floor[floors++] = c;
        else roof[roofs++] = c;
    }
    if (floors != 2) return false;
    f1 = floor[0];
    f2 = floor[1];
    r1 = roof[0];
    r2 = roof[1];
    return true;
}

bool InLine(int a, int b) { return RowOf(a) == RowOf(b) || ColOf(a) == ColOf(b); }

std::optional<Step> Type1(const Grid& g, const Rectangle& r, const Wanted& want) {
    const unsigned ab = DigitBit(r.a) | DigitBit(r.b);
    int odd = -1, plain = 0;
    for (int c : r.cell) {
        if (g.cand[c] == ab) ++plain;
        else odd = c;
    }
    if (plain != 3 || !(want.mayRemoveAt(odd, r.a) || want.mayRemoveAt(odd, r.b))) return std::nullopt;
    Step s = RectangleStep(Technique::UniqueRectangle1, g, r);
    s.removals = {{odd, r.a}, {odd, r.b}};
    s.reason = reason::UniqueRectangle1{Corners(r), odd};
    return s;
}

std::optional<Step> Type2(const Grid& g, const Rectangle& r, const Wanted& want) {
    int f1, f2, r1, r2;
    if (!SplitRoof(g, r, f1, f2, r1, r2)) return std::nullopt;
    const unsigned ab = DigitBit(r.a) | DigitBit(r.b);
    const unsigned extra = g.cand[r1] & ~ab;
    if (g.cand[r2] != g.cand[r1] || Popcount(extra) != 1) return std::nullopt;
    const int x = std::countr_zero(extra);
    CellSet roof;
    roof.set(r1);
    roof.set(r2);
    const CellSet targets = g.where[x] & g.seenByAll(roof);
    if (targets.empty() || !want.mayRemove(targets, x)) return std::nullopt;
    Step s = RectangleStep(Technique::UniqueRectangle2, g, r);
    s.pattern.push_back({r1, x});
    s.pattern.push_back({r2, x});
    AddRemovals(s.removals, targets, x);
    s.reason = reason::UniqueRectangle2{Corners(r), r1, r2, x, InReadingOrder(targets)};
    return s;
}

std::optional<Step> Type3(const Grid& g, const Rectangle& r, const Wanted& want) {
    int f1, f2, r1, r2;
    if (!SplitRoof(g, r, f1, f2, r1, r2) || !InLine(r1, r2)) return std::nullopt;
    const unsigned ab = DigitBit(r.a) | DigitBit(r.b);
    const unsigned extra = (g.cand[r1] | g.cand[r2]) & ~ab;
    if (Popcount(extra) < 2 || Popcount(extra) > 3) return std::nullopt;
    CellSet roof;
    roof.set(r1);
    roof.set(r2);
    // One roof cell holds one of `extra`: a virtual cell that joins naked
    // subsets in every unit holding both roof cells.
    for (int u = 0; u < g.unitCount(); ++u) {
        if (!kUnitSets[u].contains(roof)) continue;
        const std::vector<int> others = CellsOf((g.open & kUnitSets[u]).minus(roof));
        auto step = ForEachCellSubset(g, others, 3, [&](const CellSet& set, unsigned digits, int k) {
            std::optional<Step> none;
            digits |= extra;
            if (Popcount(digits) != k + 1) return none;
            const CellSet rest = (g.open & kUnitSets[u]).minus(roof | set);
            Step s = RectangleStep(Technique::UniqueRectangle3, g, r);
            ForEachDigit(digits, [&](int d) { AddRemovals(s.removals, rest & g.where[d], d); });
            if (s.removals.empty() || !want.accepts(s)) return none;
            AddPattern(s, set, g, digits);
            s.reason = reason::UniqueRectangle3{Corners(r), r1, r2, extra, u, InReadingOrder(set), digits};
            return std::optional<Step>(std::move(s));
        });
        if (step) return step;
    }
    return std::nullopt;
}

std::optional<Step> Type4(const Grid& g, const Rectangle& r, const Wanted& want) {
    int f1, f2, r1, r2;
    if (!SplitRoof(g, r, f1, f2, r1, r2) || !InLine(r1, r2)) return std::nullopt;
    CellSet roof;
    roof.set(r1);
    roof.set(r2);
    for (int u = 0; u < g.unitCount(); ++u) {
        if (!kUnitSets[u].contains(roof)) continue;
        for (auto [keep, drop] : {std::pair{r.a, r.b}, std::pair{r.b, r.a}}) {
            if (g.inUnit(u, keep) != roof || !(want.mayRemoveAt(r1, drop) || want.mayRemoveAt(r2, drop))) continue;
            Step s = RectangleStep(Technique::UniqueRectangle4, g, r);
            s.removals = {{r1, drop}, {r2, drop}};
            s.reason = reason::UniqueRectangle4{Corners(r), u, keep, r1, r2, drop};
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Step> FindUniqueRectangle(const Grid& g, int type, const Wanted& want) {
    if (want.place) return std::nullopt;  // a rectangle only removes
    switch (type) {
        case 1: return EachRectangle(g, [&](const Rectangle& r) { return Type1(g, r, want); });
        case 2: return EachRectangle(g, [&](const Rectangle& r) { return Type2(g, r, want); });
        case 3: return EachRectangle(g, [&](const Rectangle& r) { return Type3(g, r, want); });
        default: return EachRectangle(g, [&](const Rectangle& r) { return Type4(g, r, want); });
    }
}

std::optional<Step> FindBugPlusOne(const Grid& g, const Wanted& want) {
    int third = -1;
    for (int c = 0; c < kCellCount; ++c) {
        if (!g.open.test(c)) continue;
        const int n = Popcount(g.cand[c]);
        if (n == 2) continue;
        if (n != 3 || third >= 0) return std::nullopt;
        third = c;
    }
    if (third < 0) return std::nullopt;
    for (int d = 1; d <= 9; ++d) {
        if (!(g.cand[third] & DigitBit(d)) || !want.mayPlaceAt(third, d)) continue;
        bool bug = true;
        for (int u = 0; u < g.unitCount() && bug; ++u)
            for (int e = 1; e <= 9 && bug; ++e) {
                CellSet at = g.inUnit(u, e);
                if (e == d) at.reset(third);
                const int k = at.count();
                bug = k == 0 || k == 2;
            }
        if (!bug) continue;
        Step s{.technique = Technique::BugPlusOne, .cells = {third}, .placements = {{third, d}}};
        for (int e = 1; e <= 9; ++e)
            if (g.cand[third] & DigitBit(e)) s.pattern.push_back({third, e});
        s.reason = reason::BugPlusOne{third, d};
        return s;
    }
    return std::nullopt;
}

}  // namespace masume::analysis
