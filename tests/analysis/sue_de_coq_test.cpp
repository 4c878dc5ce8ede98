// Sue de Coq's finder on its own: what it removes in positions from solves
// (the removals outside the two units when a digit's places share a third,
// the digit locked in the meeting in X mode) and in small made-up ones (a
// diagonal's meeting with a box, which Basic mode must not read; two sets
// that share a digit, which prove nothing), its step's parts, Wanted, and
// the first instance on thinned positions of solves against a plain search
// of every set of cells, which the finder's shortcuts must not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/grid.h"
#include "analysis/random.h"
#include "analysis/techniques.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

// "r1c3=4 r2c5=1" as cell digits in cell order, as the finder lists them.
std::vector<CellDigit> CellDigits(const std::string& text) {
    std::vector<CellDigit> out;
    std::istringstream in(text);
    std::string t;
    while (in >> t) {
        int r = 0, c = 0, d = 0;
        if (std::sscanf(t.c_str(), "r%dc%d=%d", &r, &c, &d) == 3) out.push_back({CellIndex(c, r), d});
    }
    std::sort(out.begin(), out.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return out;
}

// An open grid with every candidate, but for the cells named ("r1c1=1234").
Position Made(const std::string& cells, bool xMode) {
    Position p;
    p.xMode = xMode;
    p.candidates.fill(kAllCandidates);
    std::istringstream in(cells);
    std::string t;
    while (in >> t) {
        int r = 0, c = 0;
        char digits[10] = {};
        if (std::sscanf(t.c_str(), "r%dc%d=%9s", &r, &c, digits) != 3) continue;
        CandidateSet mask = 0;
        for (const char* d = digits; *d; ++d) mask = static_cast<CandidateSet>(mask | DigitBit(*d - '0'));
        p.candidates[CellIndex(c, r)] = mask;
    }
    return p;
}

// Row 2 and box 1 in a position of top1465's solves: the box's set r1c1,
// r3c1 holds 8 only in column 1, so column 1 loses 8 too (r8c1).
const char* const kRowAndBox =
    ".18 .2689 7 .129 .1246 .1249 3 5 .2689 "
    ".135 .2569 .1346 .12359 7 8 .269 .469 .269 "
    ".358 .25689 .346 .2359 .2356 .2359 7 .4689 1 "
    "9 1 8 6 .234 .234 5 7 .34 "
    "6 4 2 .13578 .135 .1357 .189 .1389 .389 "
    "7 3 5 .18 9 .14 .168 2 .46 "
    "4 .56 9 .12357 8 .12357 .126 .136 .2356 "
    ".1358 7 .13 .12359 .1235 6 4 .1389 .23589 "
    "2 .568 .136 4 .135 .1359 .1689 .13689 7";

struct Case {
    const char* name;
    bool xMode;
    Position position;
    const char* removals;  // "": no Sue de Coq
};

std::vector<Case> Cases() {
    return {
        {"RemovesFromAThirdUnitToo", false, testing::ParsePosition(kRowAndBox, false),
         "r8c1=8 r1c2=8 r3c2=5 r3c2=8 r3c3=3 r2c4=2 r2c4=9"},
        // An X position: 4 is in neither set, so it is locked in the meeting
        // and leaves both row 1 and box 1.
        {"LocksADigitOfNeitherSetInTheMeeting", true,
         testing::ParsePosition(".479 .1248 .139 .4579 6 .1459 .13 .12 .78 "
                                ".89 6 .134 .479 .14 2 5 .789 .1379 "
                                "5 .12 .79 .789 .189 3 4 6 .1279 "
                                ".29 .47 .479 1 .349 6 8 .2349 5 "
                                ".1289 .18 6 .45 .39 .459 7 .134 .12 "
                                "3 5 .149 2 7 8 .19 .149 6 "
                                "6 9 5 3 .148 .147 2 .178 .178 "
                                ".47 .137 8 6 2 .179 .139 5 .49 "
                                ".17 .34 2 .89 5 .179 6 .789 .34",
                                true),
         "r2c3=4 r1c4=4 r1c6=1 r1c6=4"},
        // Row 1 meets box 1 in r1c1, r1c2 (1234); r1c5 (12) and r2c1 (34).
        {"BivalueCellsOfARowAndABox", false, Made("r1c1=1234 r1c2=1234 r1c5=12 r2c1=34", false),
         "r1c3=1 r1c3=2 r1c3=3 r1c3=4 r2c2=3 r2c2=4 r2c3=3 r2c3=4 r3c1=3 r3c1=4 r3c2=3 r3c2=4 r3c3=3 r3c3=4 "
         "r1c4=1 r1c4=2 r1c6=1 r1c6=2 r1c7=1 r1c7=2 r1c8=1 r1c8=2 r1c9=1 r1c9=2"},
        // The same with a box cell of 1 and 3: both sets could hold 1, so
        // the cells may take 1 twice and leave out 4.
        {"SetsSharingADigitProveNothing", false, Made("r1c1=1234 r1c2=1234 r1c5=12 r2c1=13", false), ""},
        // The main diagonal meets box 1 in r1c1, r2c2 (1234); r5c5 (12) on
        // the diagonal and r1c2 (34) in the box.
        {"DiagonalAndBox", true, Made("r1c1=1234 r2c2=1234 r5c5=12 r1c2=34", true),
         "r1c3=3 r1c3=4 r2c1=3 r2c1=4 r2c3=3 r2c3=4 r3c1=3 r3c1=4 r3c2=3 r3c2=4 r3c3=1 r3c3=2 r3c3=3 r3c3=4 "
         "r4c4=1 r4c4=2 r6c6=1 r6c6=2 r7c7=1 r7c7=2 r8c8=1 r8c8=2 r9c9=1 r9c9=2"},
        {"NoDiagonalInBasic", false, Made("r1c1=1234 r2c2=1234 r5c5=12 r1c2=34", false), ""},
    };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SueDeCoqCase : public ::testing::TestWithParam<Case> {};

TEST_P(SueDeCoqCase, RemovesExactlyWhatItsCellsRuleOut) {
    const Case& c = GetParam();
    const std::optional<Step> s = FindSueDeCoq(Grid(Normalised(c.position)));
    if (!*c.removals) {
        EXPECT_FALSE(s.has_value());
        return;
    }
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->technique, Technique::SueDeCoq);
    EXPECT_EQ(s->removals, CellDigits(c.removals));
}

INSTANTIATE_TEST_SUITE_P(Positions, SueDeCoqCase, ::testing::ValuesIn(Cases()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The board tells the meeting and the two sets apart (its outlines take
// turns, so the meeting, which touches both sets, comes between them), and
// the reason holds the line and the box with their sets.
TEST(SueDeCoq, NamesTheMeetingAndBothSetsByRole) {
    const Grid g(Normalised(testing::ParsePosition(kRowAndBox, false)));
    const std::optional<Step> s = FindSueDeCoq(g);
    ASSERT_TRUE(s.has_value());
    const std::vector<int> meeting = {CellIndex(1, 2), CellIndex(2, 2), CellIndex(3, 2)};
    const std::vector<int> line = {CellIndex(7, 2), CellIndex(8, 2), CellIndex(9, 2)};
    const std::vector<int> box = {CellIndex(1, 1), CellIndex(1, 3)};
    ASSERT_EQ(s->groups.size(), 3U);
    EXPECT_EQ(s->groups[0], line);
    EXPECT_EQ(s->groups[1], meeting);
    EXPECT_EQ(s->groups[2], box);
    auto roleOf = [&](int cell) {
        return std::find(meeting.begin(), meeting.end(), cell) != meeting.end() ? Role::Pattern
               : std::find(line.begin(), line.end(), cell) != line.end()        ? Role::ColorA
                                                                                : Role::ColorB;
    };
    int marks = 0;
    for (const PatternMark& m : s->pattern) {
        EXPECT_EQ(m.role, roleOf(m.cell)) << m.cell;
        EXPECT_TRUE(g.cand[m.cell] & DigitBit(m.digit));
        ++marks;
    }
    EXPECT_EQ(marks, 11 + 9 + 5);  // every candidate of the eight cells
    const auto* why = std::get_if<reason::SueDeCoq>(&s->reason);
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(why->line.unit, RowUnit(2));
    EXPECT_EQ(why->box.unit, BoxUnit(1));
    EXPECT_EQ(why->digits, 0b1001111110U);       // 1 to 6 and 9
    EXPECT_EQ(why->line.digits, 0b1001010100U);  // 2, 4, 6, 9
    EXPECT_EQ(why->box.digits, 0b0100101010U);   // 1, 3, 5, 8
    EXPECT_EQ(why->removals.size(), s->removals.size());
}

// Asked for one of its removals it gives a step that makes it; asked for a
// candidate it does not remove, or for a placement, none.
TEST(SueDeCoq, HonoursWanted) {
    const Position p = Normalised(testing::ParsePosition(kRowAndBox, false));
    const Grid g(p);
    const std::optional<Step> first = FindSueDeCoq(g);
    ASSERT_TRUE(first.has_value());
    for (const CellDigit& r : first->removals) {
        const std::optional<Step> s = FindSueDeCoq(g, Wanted::Removal(r.cell, r.digit));
        ASSERT_TRUE(s.has_value()) << r.cell << "=" << r.digit;
        EXPECT_NE(std::find(s->removals.begin(), s->removals.end(), r), s->removals.end());
    }
    // The solution's digits: no sound step removes one.
    Digits givens = p.digits;
    const SolutionCount solved = CountSolutions(givens, false);
    ASSERT_EQ(solved.count, 1);
    for (int c = 0; c < kCellCount; ++c) {
        if (p.digits[c] == 0) {
            EXPECT_FALSE(FindSueDeCoq(g, Wanted::Removal(c, solved.first[c]))) << c;
        }
    }
    EXPECT_FALSE(FindSueDeCoq(g, Wanted::Placement(CellIndex(4, 2), 2)));
}

// ---- The plain search: every meeting of a line and a box, every two or
// three of its open cells, every set of the line's and of the box's other
// open cells, in the finder's order (lines, then boxes they meet; sets by
// ascending pick of their cells in cell order), tried against the rule as
// written, cell by cell.

struct PlainSueDeCoq {
    std::vector<int> meeting, line, box;
    std::vector<CellDigit> removals;
};

std::vector<std::vector<int>> Picks(const std::vector<int>& cells) {
    std::vector<std::vector<int>> out;
    for (unsigned pick = 1; pick < (1U << cells.size()); ++pick) {
        std::vector<int> set;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (pick & (1U << i)) set.push_back(cells[i]);
        out.push_back(set);
    }
    return out;
}

unsigned DigitsOf(const Grid& g, const std::vector<int>& cells) {
    unsigned m = 0;
    for (int c : cells) m |= g.cand[c];
    return m;
}

std::optional<PlainSueDeCoq> PlainFind(const Grid& g) {
    for (int line = 0; line < g.unitCount(); ++line) {
        if (kUnits[line].kind == UnitKind::Box) continue;
        for (int box = kFirstBoxUnit; box < kFirstDiagonalUnit; ++box) {
            std::vector<int> meeting, lineRest, boxRest;
            for (int c = 0; c < kCellCount; ++c) {
                if (g.digit[c] != 0) continue;
                const bool inLine = kUnitSets[line].test(c), inBox = kUnitSets[box].test(c);
                if (inLine && inBox) meeting.push_back(c);
                else if (inLine) lineRest.push_back(c);
                else if (inBox) boxRest.push_back(c);
            }
            if ((kUnitSets[line] & kUnitSets[box]).count() < 2) continue;
            for (const std::vector<int>& c : Picks(meeting)) {
                const unsigned v = DigitsOf(g, c);
                if (c.size() < 2 || Popcount(v) < static_cast<int>(c.size()) + 2) continue;
                for (const std::vector<int>& a : Picks(lineRest)) {
                    const unsigned da = DigitsOf(g, a);
                    if (static_cast<int>(a.size()) <= Popcount(da & ~v)) continue;  // places none of V
                    for (const std::vector<int>& b : Picks(boxRest)) {
                        const unsigned db = DigitsOf(g, b);
                        if ((da & db) || static_cast<int>(b.size()) <= Popcount(db & ~v)) continue;
                        const unsigned all = v | da | db;
                        if (static_cast<int>(c.size() + a.size() + b.size()) != Popcount(all)) continue;
                        std::vector<int> cells = c;
                        cells.insert(cells.end(), a.begin(), a.end());
                        cells.insert(cells.end(), b.begin(), b.end());
                        PlainSueDeCoq found{c, a, b, {}};
                        for (int t = 0; t < kCellCount; ++t) {
                            if (std::find(cells.begin(), cells.end(), t) != cells.end()) continue;
                            for (int d = 1; d <= 9; ++d) {
                                if (!(all & DigitBit(d)) || !(g.cand[t] & DigitBit(d))) continue;
                                bool seesAll = true;
                                for (int n : cells)
                                    if ((g.cand[n] & DigitBit(d)) && !g.sees(t, n)) seesAll = false;
                                if (seesAll) found.removals.push_back({t, d});
                            }
                        }
                        if (!found.removals.empty()) return found;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

struct ThinCase {
    testing::SetSample sample;
    int percent;  // the chance of striking each candidate that may go
    std::uint64_t seed;
};

class SueDeCoqAgreesWhenThinned : public ::testing::TestWithParam<ThinCase> {};

// At each position of a solve, a copy with some candidates of the cells
// holding three or more struck (each keeps two): there Sue de Coq is
// common, while the solves themselves meet it seldom.
TEST_P(SueDeCoqAgreesWhenThinned, WithThePlainSearch) {
    const ThinCase& set = GetParam();
    Random random(set.seed);
    int found = 0;
    const int positions = testing::ForEachSolvePosition(set.sample, [&](const Position& p, const Step&, int) {
        Position thin = p;
        for (int c = 0; c < kCellCount; ++c) {
            if (thin.digits[c] != 0) continue;
            for (int d = 1; d <= 9; ++d)
                if ((thin.candidates[c] & DigitBit(d)) && Popcount(thin.candidates[c] & kAllCandidates) > 2 &&
                    static_cast<int>(random.Below(100)) < set.percent)
                    thin.candidates[c] = static_cast<CandidateSet>(thin.candidates[c] & ~DigitBit(d));
        }
        const Grid g(thin);
        const std::optional<Step> fast = FindSueDeCoq(g);
        const std::optional<PlainSueDeCoq> plain = PlainFind(g);
        ASSERT_EQ(fast.has_value(), plain.has_value());
        if (!fast) return;
        ++found;
        EXPECT_EQ(fast->removals, plain->removals);
        EXPECT_EQ(fast->groups, (std::vector<std::vector<int>>{plain->line, plain->meeting, plain->box}));
    });
    EXPECT_GT(positions, 0);
    EXPECT_GT(found, 10) << "too few thinned positions had a Sue de Coq to compare";
}

INSTANTIATE_TEST_SUITE_P(Sets, SueDeCoqAgreesWhenThinned,
                         ::testing::Values(ThinCase{{"x_minimal.txt", true, 8}, 30, 1},
                                           ThinCase{{"qqwing_expert.txt", false, 8}, 25, 2},
                                           ThinCase{{"top1465_sample.txt", false, 6}, 40, 3},
                                           ThinCase{{"hardest_sample.txt", false, 3}, 50, 4}),
                         [](const auto& tp) {
                             std::string n = tp.param.sample.file;
                             return n.substr(0, n.find('.')) + (tp.param.sample.xMode ? "_X" : "_Basic");
                         });

}  // namespace
}  // namespace masume::analysis
