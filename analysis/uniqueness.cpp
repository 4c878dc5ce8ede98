// Uniqueness techniques, used only when the puzzle is known to have one
// solution.  A unique rectangle is four open cells in two rows, two columns
// and two boxes that all hold digits a and b: if they could end up holding
// only a and b, swapping the two would give a second solution.  In X mode
// the swap must keep both diagonals valid as well; a rectangle corner on a
// diagonal would change that diagonal's digit while the other copy of it
// stays put elsewhere on the diagonal, so rectangles touching a diagonal are
// never used.
// Type 5: the corners other than two diagonal ones (or than one) hold one
// more digit x, the rest a and b only: one of them is x.  Type 6: two
// diagonal corners hold a and b only and a lies in both rows (or both
// columns) only at the corners; were a in one of the other two corners, it
// would be in both, and the floors b: the deadly pattern.  So they lose a.
// Hidden Rectangle: one corner holds a and b only and b lies in the row and
// the column of the opposite corner only at the rectangle; that corner
// holding a would force b into its two neighbours and a into the first
// corner, the deadly pattern again, so it loses a.
// Avoidable Rectangles: the same swap of digits the solve placed (never
// givens, Position::solved): three corners filled crosswise leave the
// fourth without the digit that would close the pattern (type 1); two
// filled, and the two open ones each holding that digit and one more x,
// make one of those x (type 2).
// BUG+1: when every open cell but one has two candidates and, without one
// digit of the third cell, every digit would have exactly two places in
// every unit (diagonals included in X mode), the position would have no or
// two solutions, so that digit is the third cell's.
// BUG+n, the same with more cells: if striking some candidates E (each cell
// keeping two) would leave that bivalue universal grave, which has no or
// at least two solutions (each cell taking its other candidate turns one
// solution into another), one candidate of E is true.  So a candidate is
// false when every candidate of E rules it out: E's candidates of the same
// digit all see it, and those of other digits all lie in its own cell.
// That one rule holds the cases one meets: one digit for all of E, whose
// common peers lose it, and E in one cell, whose other candidates go.  The
// E's are found by a search that strikes a digit from a cell only where it
// has more than two places in each of the cell's units; each E found gives
// its own step.
#include <algorithm>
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

const std::vector<std::array<int, 4>>& Rectangles(bool xMode) {
    static const std::vector<std::array<int, 4>> kRectangles[2] = {RectangleCells(false), RectangleCells(true)};
    return kRectangles[xMode ? 1 : 0];
}

template <class F>
std::optional<Step> EachRectangle(const Grid& g, F f) {
    for (const std::array<int, 4>& cells : Rectangles(g.x)) {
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

std::optional<Step> Type5(const Grid& g, const Rectangle& r, const Wanted& want) {
    const unsigned ab = DigitBit(r.a) | DigitBit(r.b);
    unsigned roofCand = 0;
    CellSet roof;
    for (int c : r.cell) {
        if (g.cand[c] == ab) continue;
        if (roofCand != 0 && g.cand[c] != roofCand) return std::nullopt;
        roofCand = g.cand[c];
        roof.set(c);
    }
    const int roofs = roof.count();
    if (roofs < 2 || roofs > 3 || Popcount(roofCand & ~ab) != 1) return std::nullopt;
    // Two roofs in a line are type 2's.
    if (roofs == 2) {
        const std::vector<int> two = CellsOf(roof);
        if (InLine(two[0], two[1])) return std::nullopt;
    }
    const int x = std::countr_zero(roofCand & ~ab);
    const CellSet targets = g.where[x] & g.seenByAll(roof);
    if (targets.empty() || !want.mayRemove(targets, x)) return std::nullopt;
    Step s = RectangleStep(Technique::UniqueRectangle5, g, r);
    roof.forEach([&](int c) { s.pattern.push_back({c, x, Role::Fin}); });
    AddRemovals(s.removals, targets, x);
    s.reason = reason::UniqueRectangle5{Corners(r), x, InReadingOrder(roof), InReadingOrder(targets)};
    return s;
}

// The columns of a rectangle's row as a row mask (bit col - 1), and its
// rows as a column mask.
std::uint16_t ColumnBits(const Rectangle& r) {
    return static_cast<std::uint16_t>((1U << (ColOf(r.cell[0]) - 1)) | (1U << (ColOf(r.cell[1]) - 1)));
}
std::uint16_t RowBits(const Rectangle& r) {
    return static_cast<std::uint16_t>((1U << (RowOf(r.cell[0]) - 1)) | (1U << (RowOf(r.cell[2]) - 1)));
}

std::optional<Step> Type6(const Grid& g, const Rectangle& r, const Wanted& want) {
    int f1, f2, r1, r2;
    if (!SplitRoof(g, r, f1, f2, r1, r2) || InLine(f1, f2)) return std::nullopt;
    const int rowA = RowOf(r.cell[0]), rowB = RowOf(r.cell[2]);
    const int colA = ColOf(r.cell[0]), colB = ColOf(r.cell[1]);
    for (int d : {r.a, r.b}) {
        if (!(want.mayRemoveAt(r1, d) || want.mayRemoveAt(r2, d))) continue;
        const bool inRows = g.rowPos[d][rowA - 1] == ColumnBits(r) && g.rowPos[d][rowB - 1] == ColumnBits(r);
        const bool inColumns = g.colPos[d][colA - 1] == RowBits(r) && g.colPos[d][colB - 1] == RowBits(r);
        if (!inRows && !inColumns) continue;
        Step s = RectangleStep(Technique::UniqueRectangle6, g, r);
        s.removals = {{r1, d}, {r2, d}};
        const std::vector<int> units = inRows ? std::vector<int>{RowUnit(rowA), RowUnit(rowB)}
                                              : std::vector<int>{ColumnUnit(colA), ColumnUnit(colB)};
        s.reason = reason::UniqueRectangle6{Corners(r), d, inRows, units, r1, r2};  // r1 before r2 in reading order
        return s;
    }
    return std::nullopt;
}

std::optional<Step> Hidden(const Grid& g, const Rectangle& r, const Wanted& want) {
    const unsigned ab = DigitBit(r.a) | DigitBit(r.b);
    for (int i = 0; i < 4; ++i) {
        if (g.cand[r.cell[i]] != ab) continue;
        const int corner = r.cell[3 - i];  // the opposite corner
        for (auto [link, drop] : {std::pair{r.a, r.b}, std::pair{r.b, r.a}}) {
            if (!want.mayRemoveAt(corner, drop)) continue;
            if (g.rowPos[link][RowOf(corner) - 1] != ColumnBits(r) || g.colPos[link][ColOf(corner) - 1] != RowBits(r))
                continue;
            Step s = RectangleStep(Technique::HiddenRectangle, g, r);
            s.removals = {{corner, drop}};
            s.reason = reason::HiddenRectangle{
                Corners(r), r.cell[i], corner, link, drop, RowUnit(RowOf(corner)), ColumnUnit(ColOf(corner))};
            return s;
        }
    }
    return std::nullopt;
}

// Avoidable Rectangles: corners 0 and 3 would hold one digit, 1 and 2 the
// other.
std::optional<Step> Avoidable(const Grid& g, const std::array<int, 4>& cells, int type, const Wanted& want) {
    int filled = 0;
    for (int c : cells) {
        if (g.solved.test(c)) ++filled;
        else if (!g.open.test(c)) return std::nullopt;  // a given
    }
    if (filled != (type == 1 ? 3 : 2)) return std::nullopt;
    // The digit of corners 0 and 3 in the pattern, and of 1 and 2, from the
    // filled ones; filled corners on one diagonal name only one of them.
    const int p = g.solved.test(cells[0]) ? g.digit[cells[0]] : g.solved.test(cells[3]) ? g.digit[cells[3]] : 0;
    const int q = g.solved.test(cells[1]) ? g.digit[cells[1]] : g.solved.test(cells[2]) ? g.digit[cells[2]] : 0;
    if (p == 0 || q == 0) return std::nullopt;
    auto digitOf = [&](int i) { return i == 0 || i == 3 ? p : q; };
    // Fixed arrays, and the step's lists only once it holds: this is asked
    // of every rectangle at most steps.
    std::array<int, 2> open{};
    int opens = 0;
    for (int i = 0; i < 4; ++i) {
        if (!g.solved.test(cells[i])) open[opens++] = i;
        else if (g.digit[cells[i]] != digitOf(i)) return std::nullopt;
    }
    auto rectangle = [&] {
        CellSet corners;
        for (int c : cells) corners.set(c);
        const reason::Rectangle rect{InReadingOrder(corners), std::min(p, q), std::max(p, q)};
        std::vector<int> filledInOrder;
        for (int c : rect.cells)
            if (g.solved.test(c)) filledInOrder.push_back(c);
        return std::pair{rect, filledInOrder};
    };
    if (type == 1) {
        const int c = cells[open[0]], d = digitOf(open[0]);
        if (!(g.cand[c] & DigitBit(d)) || !want.mayRemoveAt(c, d)) return std::nullopt;
        auto [rect, filledInOrder] = rectangle();
        Step s{.technique = Technique::AvoidableRectangle1, .cells = rect.cells, .removals = {{c, d}}};
        s.reason = reason::AvoidableRectangle1{rect, filledInOrder, c, d};
        return s;
    }
    const int i = open[0], j = open[1];
    const unsigned extraI = g.cand[cells[i]] & ~DigitBit(digitOf(i)), extraJ = g.cand[cells[j]] & ~DigitBit(digitOf(j));
    if (!(g.cand[cells[i]] & DigitBit(digitOf(i))) || !(g.cand[cells[j]] & DigitBit(digitOf(j))) || extraI != extraJ ||
        Popcount(extraI) != 1)
        return std::nullopt;
    const int x = std::countr_zero(extraI);
    CellSet pair;
    pair.set(cells[i]);
    pair.set(cells[j]);
    const CellSet targets = g.where[x] & g.seenByAll(pair);
    if (targets.empty() || !want.mayRemove(targets, x)) return std::nullopt;
    auto [rect, filledInOrder] = rectangle();
    Step s{.technique = Technique::AvoidableRectangle2, .cells = rect.cells};
    for (int k : {i, j}) {
        s.pattern.push_back({cells[k], digitOf(k), Role::Pattern});
        s.pattern.push_back({cells[k], x, Role::Fin});
    }
    AddRemovals(s.removals, targets, x);
    const std::vector<int> pairInOrder = InReadingOrder(pair);
    s.reason =
        reason::AvoidableRectangle2{rect, filledInOrder, pairInOrder[0], pairInOrder[1], x, InReadingOrder(targets)};
    return s;
}

// The search for the candidates E of BUG+n (see the head of the file).
class BugSearch {
public:
    BugSearch(const Grid& g, const Wanted& want) : g_(g), want_(want) {}

    std::optional<Step> Run() {
        for (int c = 0; c < kCellCount; ++c) {
            if (!g_.open.test(c) || Popcount(g_.cand[c]) <= 2) continue;
            if (multi_.size() == kMostCells) return std::nullopt;
            multi_.push_back(c);
        }
        if (multi_.size() < 2) return std::nullopt;  // one is BUG+1's (or no BUG at all)
        for (auto& l : last_) l.fill(-1);
        for (int i = 0; i < static_cast<int>(multi_.size()); ++i) {
            const CellUnits& units = kCellUnits[multi_[i]];
            for (int k = 0; k < units.count(g_.x); ++k)
                ForEachDigit(g_.cand[multi_[i]], [&](int d) { last_[units.unit[k]][d] = i; });
        }
        for (int u = 0; u < g_.unitCount(); ++u)
            for (int d = 1; d <= 9; ++d) {
                const int n = count_[u][d] = g_.inUnit(u, d).count();
                if (n == 0 ? !(g_.placedIn(u) & DigitBit(d)) : n == 1 || (n > 2 && last_[u][d] < 0))
                    return std::nullopt;
            }
        drop_.assign(multi_.size(), 0);
        Search(0);
        return std::move(found_);
    }

private:
    // A bound on the work: a position this far from a BUG is not one.
    static constexpr std::size_t kMostCells = 8;
    static constexpr int kMostNodes = 4000;

    // True to stop: a step found, or the work bound reached.
    bool Search(int i) {
        if (++nodes_ > kMostNodes) return true;
        if (i == static_cast<int>(multi_.size())) return Conclude();
        const int c = multi_[i];
        const CellUnits& units = kCellUnits[c];
        const int need = Popcount(g_.cand[c]) - 2;
        unsigned droppable = 0;
        ForEachDigit(g_.cand[c], [&](int d) {
            bool ok = true;
            for (int k = 0; k < units.count(g_.x); ++k) ok = ok && count_[units.unit[k]][d] > 2;
            if (ok) droppable |= DigitBit(d);
        });
        if (Popcount(droppable) < need) return false;
        for (unsigned sub = droppable; sub; sub = (sub - 1) & droppable) {
            if (Popcount(sub) != need) continue;
            Strike(c, sub, -1);
            // Each unit and digit whose last extra cell this was is settled now.
            bool settled = true;
            for (int k = 0; k < units.count(g_.x) && settled; ++k)
                ForEachDigit(g_.cand[c], [&](int d) {
                    if (last_[units.unit[k]][d] == i && count_[units.unit[k]][d] != 2) settled = false;
                });
            drop_[i] = sub;
            const bool stop = settled && Search(i + 1);
            Strike(c, sub, +1);
            if (stop) return true;
        }
        return false;
    }

    void Strike(int c, unsigned digits, int by) {
        const CellUnits& units = kCellUnits[c];
        for (int k = 0; k < units.count(g_.x); ++k)
            ForEachDigit(digits, [&](int d) { count_[units.unit[k]][d] += by; });
    }

    bool Conclude() {
        Step s{.technique = Technique::BugPlusN};
        reason::BugPlusN why;
        int extras = 0;
        for (unsigned d : drop_) extras += Popcount(d);
        if (extras < 2) return false;
        for (int d = 1; d <= 9; ++d) {
            CellSet struck = g_.where[d];
            for (std::size_t i = 0; i < multi_.size() && struck.any(); ++i) {
                CellSet own;
                own.set(multi_[i]);
                ForEachDigit(drop_[i], [&](int e) { struck &= e == d ? g_.peers(multi_[i]) : own; });
            }
            AddRemovals(s.removals, struck, d);
        }
        if (s.removals.empty() || !want_.accepts(s)) return false;
        CellSet cells;
        for (int c : multi_) cells.set(c);
        s.cells = InReadingOrder(cells);
        for (int c : s.cells) {
            const unsigned extra =
                drop_[static_cast<std::size_t>(std::find(multi_.begin(), multi_.end(), c) - multi_.begin())];
            ForEachDigit(g_.cand[c], [&](int d) {
                s.pattern.push_back({c, d, (extra & DigitBit(d)) ? Role::Fin : Role::Pattern});
                if (extra & DigitBit(d)) {
                    why.extraCells.push_back(c);
                    why.extraDigits.push_back(d);
                }
            });
        }
        CellSet targetCells;
        for (const CellDigit& r : s.removals) targetCells.set(r.cell);
        for (int c : InReadingOrder(targetCells))
            for (const CellDigit& r : s.removals)
                if (r.cell == c) {
                    why.targetCells.push_back(c);
                    why.targetDigits.push_back(r.digit);
                }
        s.reason = std::move(why);
        found_ = std::move(s);
        return true;
    }

    const Grid& g_;
    const Wanted& want_;
    std::vector<int> multi_;  // the cells of more than two candidates, in cell order
    std::array<std::array<int, 10>, kXUnitCount> count_{};
    std::array<std::array<int, 10>, kXUnitCount> last_{};  // the last of multi_ in the unit holding the digit
    std::vector<unsigned> drop_;                           // E, cell by cell
    int nodes_ = 0;
    std::optional<Step> found_;
};

}  // namespace

std::optional<Step> FindUniqueRectangle(const Grid& g, int type, const Wanted& want) {
    if (want.place) return std::nullopt;  // a rectangle only removes
    switch (type) {
        case 1: return EachRectangle(g, [&](const Rectangle& r) { return Type1(g, r, want); });
        case 2: return EachRectangle(g, [&](const Rectangle& r) { return Type2(g, r, want); });
        case 3: return EachRectangle(g, [&](const Rectangle& r) { return Type3(g, r, want); });
        case 5: return EachRectangle(g, [&](const Rectangle& r) { return Type5(g, r, want); });
        case 6: return EachRectangle(g, [&](const Rectangle& r) { return Type6(g, r, want); });
        default: return EachRectangle(g, [&](const Rectangle& r) { return Type4(g, r, want); });
    }
}

std::optional<Step> FindHiddenRectangle(const Grid& g, const Wanted& want) {
    if (want.place) return std::nullopt;
    return EachRectangle(g, [&](const Rectangle& r) { return Hidden(g, r, want); });
}

std::optional<Step> FindAvoidableRectangle(const Grid& g, int type, const Wanted& want) {
    if (want.place || g.solved.count() < (type == 1 ? 3 : 2)) return std::nullopt;
    for (const std::array<int, 4>& cells : Rectangles(g.x))
        if (auto s = Avoidable(g, cells, type, want)) return s;
    return std::nullopt;
}

std::optional<Step> FindBugPlusN(const Grid& g, const Wanted& want) {
    if (want.place) return std::nullopt;
    return BugSearch(g, want).Run();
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
