// One-digit patterns built from strong links (a unit where the digit has
// exactly two places): Skyscraper, 2-String Kite and Empty Rectangle.
#include <array>

#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

struct Link {
    int unit;
    int a, b;
};

// At most nine links of a digit, one a line, held without allocation: these
// finders are tried at most steps and usually find nothing.
struct Links {
    std::array<Link, 9> at;
    int count = 0;
    const Link* begin() const { return at.data(); }
    const Link* end() const { return at.data() + count; }
    const Link& operator[](int i) const { return at[i]; }
};

// The strong links of digit d in the nine lines from `from` on.
Links StrongLinks(const Grid& g, int d, int from) {
    Links out;
    for (int u = from; u < from + 9; ++u) {
        CellSet at = g.inUnit(u, d);
        if (at.count() != 2) continue;
        int a = at.first();
        at.reset(a);
        out.at[out.count++] = {u, a, at.first()};
    }
    return out;
}

CellSet Pair(int a, int b) {
    CellSet s;
    s.set(a);
    s.set(b);
    return s;
}

// Either `roofA` or `roofB` holds d: cells seeing both lose it.  `makeReason`
// makes the step's reason from the targets, only for a step that is wanted.
template <class Reason>
std::optional<Step> TwoLinkStep(const Grid& g, Technique t, int d, const Link& l1, const Link& l2, int roofA, int roofB,
                                const Wanted& want, Reason makeReason) {
    CellSet targets = g.where[d] & g.seenByAll(Pair(roofA, roofB));
    if (targets.empty() || !want.mayRemove(targets, d)) return std::nullopt;
    Step s{.technique = t};
    AddPattern(s, Pair(l1.a, l1.b) | Pair(l2.a, l2.b), g, DigitBit(d));
    AddRemovals(s.removals, targets, d);
    s.reason = makeReason(InReadingOrder(targets));
    return s;
}

}  // namespace

std::optional<Step> FindSkyscraper(const Grid& g, const Wanted& want) {
    for (int d = 1; d <= 9; ++d) {
        if (!want.mayRemove(d)) continue;
        for (bool rows : {true, false}) {
            const Links links = StrongLinks(g, d, rows ? kFirstRowUnit : kFirstColumnUnit);
            auto across = [&](int c) { return rows ? ColOf(c) : RowOf(c); };
            for (int i = 0; i < links.count; ++i)
                for (int j = i + 1; j < links.count; ++j) {
                    const Link &l1 = links[i], &l2 = links[j];
                    for (int e1 : {l1.a, l1.b})
                        for (int e2 : {l2.a, l2.b}) {
                            const int r1 = e1 == l1.a ? l1.b : l1.a;
                            const int r2 = e2 == l2.a ? l2.b : l2.a;
                            if (across(e1) != across(e2) || across(r1) == across(r2)) continue;
                            auto why = [&](std::vector<int> targets) {
                                return reason::Skyscraper{l1.unit, l2.unit,           d, e1, e2, rows, r1,
                                                          r2,      std::move(targets)};
                            };
                            if (auto s = TwoLinkStep(g, Technique::Skyscraper, d, l1, l2, r1, r2, want, why)) return s;
                        }
                }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindTwoStringKite(const Grid& g, const Wanted& want) {
    for (int d = 1; d <= 9; ++d) {
        if (!want.mayRemove(d)) continue;
        const Links rowLinks = StrongLinks(g, d, kFirstRowUnit);
        const Links colLinks = StrongLinks(g, d, kFirstColumnUnit);
        for (const Link& r : rowLinks)
            for (const Link& c : colLinks)
                for (int e1 : {r.a, r.b})
                    for (int e2 : {c.a, c.b}) {
                        const int r1 = e1 == r.a ? r.b : r.a;
                        const int r2 = e2 == c.a ? c.b : c.a;
                        if (e1 == e2 || r1 == r2 || e1 == r2 || e2 == r1 || BoxOf(e1) != BoxOf(e2)) continue;
                        auto why = [&](std::vector<int> targets) {
                            return reason::TwoStringKite{r.unit, c.unit, d, e1, e2, r1, r2, std::move(targets)};
                        };
                        if (auto s = TwoLinkStep(g, Technique::TwoStringKite, d, r, c, r1, r2, want, why)) return s;
                    }
    }
    return std::nullopt;
}

// A box whose digit lies only in one row and one column of it (the empty
// rectangle's cross), with a strong link outside the box that starts on one
// arm's line: the far end's line crossing the other arm loses the digit.
std::optional<Step> FindEmptyRectangle(const Grid& g, const Wanted& want) {
    for (int d = 1; d <= 9; ++d) {
        if (!want.mayRemove(d)) continue;
        const Links rowLinks = StrongLinks(g, d, kFirstRowUnit);
        const Links colLinks = StrongLinks(g, d, kFirstColumnUnit);
        for (int box = 1; box <= 9; ++box) {
            const CellSet inBox = g.inUnit(BoxUnit(box), d);
            if (inBox.count() < 2) continue;
            // The box's cells run left to right, then top to bottom: its first
            // is its top-left corner.
            const int corner = kUnits[BoxUnit(box)].cells[0];
            const int row0 = RowOf(corner), col0 = ColOf(corner);
            for (int r = row0; r < row0 + 3; ++r)
                for (int c = col0; c < col0 + 3; ++c) {
                    const CellSet rowArm = inBox & kUnitSets[RowUnit(r)];
                    const CellSet colArm = inBox & kUnitSets[ColumnUnit(c)];
                    if ((rowArm | colArm) != inBox || rowArm == inBox || colArm == inBox) continue;
                    // A column link with one end in row r: its other end's row meets column c.  Or
                    // the same turned over: a row link with one end in column c, whose other end's
                    // column meets row r.
                    for (const bool vertical : {true, false}) {
                        auto along = [&](int cell) { return vertical ? RowOf(cell) : ColOf(cell); };
                        const int arm = vertical ? r : c;             // where the link meets the box's cross
                        const int boxAlong = vertical ? row0 : col0;  // the box's span along the link
                        const int boxAcross = vertical ? col0 : row0;
                        for (const Link& l : vertical ? colLinks : rowLinks) {
                            const int line = kUnits[l.unit].number;
                            if (line >= boxAcross && line < boxAcross + 3) continue;
                            for (int end : {l.a, l.b}) {
                                const int other = end == l.a ? l.b : l.a;
                                if (along(end) != arm || (along(other) >= boxAlong && along(other) < boxAlong + 3))
                                    continue;
                                const int target = vertical ? CellIndex(c, RowOf(other)) : CellIndex(ColOf(other), r);
                                if (!g.where[d].test(target) || !want.mayRemoveAt(target, d)) continue;
                                Step s{.technique = Technique::EmptyRectangle};
                                AddPattern(s, inBox | Pair(l.a, l.b), g, DigitBit(d));
                                s.links.push_back({{l.a, d}, {l.b, d}, true});
                                s.removals.push_back({target, d});
                                s.reason = reason::EmptyRectangle{box, d, r, c, l.unit, end, other, target};
                                return s;
                            }
                        }
                    }
                }
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
