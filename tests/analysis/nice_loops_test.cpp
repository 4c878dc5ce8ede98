// Grouped nice loops, checked against the rules written plainly: every
// step the solves of the committed sets take (Basic and X) is read back
// from its reason alone, each link tested by comparing cells (a strong link
// is two places that are all of a digit's in a unit, two digits of a
// two-candidate cell, or two digits of an almost locked set; a weak link
// is places that all see each other, or two digits of one cell), and its
// removals worked out again from its ends, or for a loop from every link.
// A loop checked by hand pins what a loop removes; and asking for one of a
// step's removals finds a step that makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/apply.h"
#include "analysis/chains.h"
#include "analysis/grid.h"
#include "analysis/techniques.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

using testing::ForEachSolvePosition;
using testing::ParsePosition;
using Candidate = std::pair<int, int>;  // cell, digit

std::string Sentence(const Step& s) { return words::Explain(s, words::Language::English).text; }

CellSet SetOf(const std::vector<int>& cells) {
    CellSet s;
    for (int c : cells) s.set(c);
    return s;
}

bool SeesAll(const Grid& g, const CellSet& a, const CellSet& b) {
    bool all = true;
    a.forEach([&](int x) { b.forEach([&](int y) { all = all && x != y && g.sees(x, y); }); });
    return all;
}

// The cells outside both that see every cell of both and hold the digit.
std::set<Candidate> SeeingBoth(const Grid& g, const CellSet& a, const CellSet& b, int d) {
    std::set<Candidate> out;
    g.where[d].forEach([&](int c) {
        CellSet one;
        one.set(c);
        if (SeesAll(g, one, a | b)) out.insert({c, d});
    });
    return out;
}

bool IsAls(const Grid& g, const reason::Als& a) {
    unsigned digits = 0;
    for (int c : a.cells) {
        if (!g.open.test(c) || !kUnitSets[a.unit].test(c)) return false;
        digits |= g.cand[c];
    }
    return Popcount(digits) == static_cast<int>(a.cells.size()) + 1;
}

// Whether the link between two nodes holds on the grid, strong or weak.
bool Links(const Grid& g, const reason::NiceLoop& why, const reason::LoopNode& x, const reason::LoopNode& y,
           bool strong) {
    const CellSet a = SetOf(x.cells), b = SetOf(y.cells);
    if ((a & g.where[x.digit]) != a || (b & g.where[y.digit]) != b) return false;
    const bool oneCell = x.cells.size() == 1 && y.cells == x.cells && x.digit != y.digit;
    if (!strong) return x.digit == y.digit ? SeesAll(g, a, b) : oneCell;
    if (x.digit == y.digit) {
        if (a.intersects(b)) return false;
        for (int u = 0; u < g.unitCount(); ++u)
            if (g.inUnit(u, x.digit) == (a | b)) return true;
        return false;
    }
    if (oneCell && Popcount(g.cand[x.cells[0]]) == 2) return true;
    // Two digits of a set: each node is all the set's places of its digit.
    for (const reason::Als& s : why.sets) {
        const CellSet cells = SetOf(s.cells);
        if (IsAls(g, s) && (cells & g.where[x.digit]) == a && (cells & g.where[y.digit]) == b) return true;
    }
    return false;
}

// What the step removes, from its reason and the rules alone.
std::set<Candidate> Removals(const Grid& g, const reason::NiceLoop& why) {
    std::set<Candidate> out;
    auto add = [&](const std::set<Candidate>& more) { out.insert(more.begin(), more.end()); };
    const size_t n = why.nodes.size();
    auto removedBy = [&](const reason::LoopNode& x, const reason::LoopNode& y) {
        const CellSet a = SetOf(x.cells), b = SetOf(y.cells);
        if (x.digit == y.digit) return add(SeeingBoth(g, a, b, x.digit));
        if (x.cells.size() == 1 && y.cells == x.cells)
            ForEachDigit(g.cand[x.cells[0]], [&](int d) {
                if (d != x.digit && d != y.digit) out.insert({x.cells[0], d});
            });
    };
    if (!why.loop) {
        const reason::LoopNode &s = why.nodes.front(), &e = why.nodes.back();
        removedBy(s, e);
        // Ends in two cells that see each other: each loses the other's digit.
        if (s.digit != e.digit && s.cells.size() == 1 && e.cells.size() == 1 && s.cells != e.cells &&
            g.sees(s.cells[0], e.cells[0])) {
            if (g.cand[s.cells[0]] & DigitBit(e.digit)) out.insert({s.cells[0], e.digit});
            if (g.cand[e.cells[0]] & DigitBit(s.digit)) out.insert({e.cells[0], s.digit});
        }
        return out;
    }
    for (size_t i = 0; i < n; ++i) {
        const reason::LoopNode &x = why.nodes[i], &y = why.nodes[(i + 1) % n];
        removedBy(x, y);
        // A set's link in a loop: the set lacks one of the two digits, so
        // it holds every other of its digits.
        if (i % 2 == 0 && i + 1 < n && x.digit != y.digit && x.set >= 0 && x.set == y.set) {
            const reason::Als& s = why.sets[x.set];
            const CellSet cells = SetOf(s.cells);
            ForEachDigit(s.digits, [&](int f) {
                if (f == x.digit || f == y.digit) return;
                add(SeeingBoth(g, cells & g.where[f], cells & g.where[f], f));
            });
        }
    }
    return out;
}

void ExpectHolds(const Position& p, const Step& step) {
    SCOPED_TRACE(Sentence(step));
    const Grid g(p);
    const auto* why = std::get_if<reason::NiceLoop>(&step.reason);
    ASSERT_NE(why, nullptr);
    const size_t n = why->nodes.size();
    ASSERT_GE(n, 2U);
    ASSERT_EQ(n % 2, 0U) << "a chain starts and ends with a strong link";
    for (size_t i = 0; i + 1 < n; ++i)
        EXPECT_TRUE(Links(g, *why, why->nodes[i], why->nodes[i + 1], i % 2 == 0)) << "link " << i;
    if (why->loop) {
        EXPECT_TRUE(Links(g, *why, why->nodes[n - 1], why->nodes[0], false)) << "the closing link";
    }
    EXPECT_FALSE(why->sets.empty()) << "AIC, which comes first, would have found it";
    std::set<Candidate> removed;
    for (const CellDigit& r : step.removals) removed.insert({r.cell, r.digit});
    EXPECT_EQ(removed.size(), step.removals.size()) << "a removal listed twice";
    EXPECT_FALSE(removed.empty());
    EXPECT_EQ(removed, Removals(g, *why));
    EXPECT_EQ(step.links.size(), why->loop ? n : n - 1);
}

// The sets whose solves take the steps: Basic and X.
constexpr std::array<testing::SetSample, 3> kSets = {{
    {"top1465_sample.txt", false, 1 << 20},
    {"qqwing_expert.txt", false, 1 << 20},
    {"x_minimal.txt", true, 1 << 20},
}};

TEST(NiceLoopSolves, EveryStepHoldsByThePlainRulesAndIsFoundWhenOneOfItsRemovalsIsAsked) {
    int loops = 0;
    for (const testing::SetSample& set : kSets) {
        SCOPED_TRACE(set.file);
        int steps = 0;
        ForEachSolvePosition(set, [&](const Position& p, const Step& s, int) {
            if (s.technique != Technique::GroupedNiceLoop) return;
            ++steps;
            loops += std::get<reason::NiceLoop>(s.reason).loop;
            ExpectHolds(p, s);
            // Asked for its last removal (the first is found first anyway),
            // the finder gives a step that makes it, and one that holds.
            const CellDigit r = s.removals.back();
            const std::optional<Step> wanted = FindGroupedNiceLoop(Grid(p), Wanted::Removal(r.cell, r.digit));
            ASSERT_TRUE(wanted.has_value());
            EXPECT_TRUE(Wanted::Removal(r.cell, r.digit).accepts(*wanted));
            ExpectHolds(p, *wanted);
            // Never asked to place: it only removes.
            EXPECT_FALSE(FindGroupedNiceLoop(Grid(p), Wanted::Placement(r.cell, r.digit)).has_value());
        });
        EXPECT_GT(steps, 0);
    }
    // Builds that read every SetStride()th puzzle only may meet no loop.
    if (testing::SetStride() == 1) {
        EXPECT_GT(loops, 0) << "no loop among them";
    }
}

// A loop through a set, worked by hand (top1465_sample.txt's puzzle 51,
// where it first comes first).  ALS1 is r1c4, r3c4, r5c4 and r8c4 (3, 5,
// 6, 7, 8) in column 4:
//   r8c2(8) = r8c2(6) - r8c4,r8c6(6) = r9c4(6) - ALS1(6) r5c4,r8c4
//   = ALS1(8) r8c4 - back to r8c2(8).
// Every link has exactly one true end.  The closing one puts 8 in r8c2 or
// r8c4: r8c9 loses 8.  ALS1 lacks 6 or 8, so it holds 3 (r1c4 or r5c4), 5
// (r3c4 or r5c4) and 7 (r1c4 or r3c4): r6c4 loses 3, 5 and 7, and r2c5,
// in the box of r1c4 and r3c4, loses 7.  The other links remove nothing
// here; a chain without the closing link would remove the 8 alone.
constexpr const char* kHandLoop =
    "5 9 .67 .37 2 1 .3678 4 .378 "
    "8 .27 .1267 9 .3457 .45 .13567 .1256 .1357 "
    "3 4 .127 .57 6 8 .1579 .1259 .1579 "
    ".469 3 5 1 .489 .469 .89 7 2 "
    ".69 .27 8 .356 .3579 .2569 4 .159 .1359 "
    ".49 1 .27 .34578 .345789 .2459 .3589 .589 6 "
    "1 .68 9 2 .458 3 .5678 .568 .4578 "
    "7 .68 4 .568 .159 .569 2 3 .1589 "
    "2 5 3 .468 .1489 7 .1689 .1689 .1489";

TEST(NiceLoop, ALoopRemovesWhatEveryLinkDoes) {
    const Position p = ParsePosition(kHandLoop, false);
    const std::optional<Step> s = FindGroupedNiceLoop(Grid(p));
    ASSERT_TRUE(s.has_value());
    SCOPED_TRACE(Sentence(*s));
    const auto& why = std::get<reason::NiceLoop>(s->reason);
    EXPECT_TRUE(why.loop);
    ASSERT_EQ(why.nodes.size(), 6U);
    ASSERT_EQ(why.sets.size(), 1U);
    EXPECT_EQ(why.sets[0].cells,
              (std::vector<int>{CellIndex(4, 1), CellIndex(4, 3), CellIndex(4, 5), CellIndex(4, 8)}));
    // In cell order (CellIndex is column first).
    const std::vector<CellDigit> removals = {
        {CellIndex(4, 6), 3}, {CellIndex(4, 6), 5}, {CellIndex(4, 6), 7}, {CellIndex(5, 2), 7}, {CellIndex(9, 8), 8}};
    EXPECT_EQ(s->removals, removals);
    ExpectHolds(p, *s);
    // The closing link is drawn too, weak, back to the start.
    ASSERT_EQ(s->links.size(), 6U);
    EXPECT_FALSE(s->links.back().strong);
    EXPECT_EQ(s->links.back().from, (CellDigit{CellIndex(4, 8), 8}));
    EXPECT_EQ(s->links.back().to, (CellDigit{CellIndex(2, 8), 8}));
    // The set and the group r8c4,r8c6 act as one each.
    EXPECT_EQ(s->groups.size(), 2U);
}

// Asked for each candidate in turn on that position, the finder gives a
// step that removes it or nothing, and nothing for the solution's digits.
TEST(NiceLoop, AskedForACandidateItRemovesThatOneOrFindsNothing) {
    const Position p = ParsePosition(kHandLoop, false);
    const Digits solution =
        CountSolutions(
            testing::FromRows("59..2..4....9......4..68......1...72..8...4...1......6..92.3...7......3.25...7..."),
            false)
            .first;
    const Grid g(p);
    int found = 0;
    g.open.forEach([&](int c) {
        ForEachDigit(g.cand[c], [&](int d) {
            const Wanted want = Wanted::Removal(c, d);
            const std::optional<Step> s = FindGroupedNiceLoop(g, want);
            if (!s) return;
            ++found;
            EXPECT_NE(solution[c], d) << "r" << RowOf(c) << "c" << ColOf(c) << " " << d;
            EXPECT_TRUE(want.accepts(*s));
            ExpectHolds(p, *s);
        });
    });
    // The loop's five, and more from other chains.
    EXPECT_GE(found, 5);
}

}  // namespace
}  // namespace masume::analysis
