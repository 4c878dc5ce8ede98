// The uniqueness techniques beyond the fixtures' first instances: the
// Avoidable Rectangles' knowledge of which digits the solve placed, carried
// from the solve and from the givens and absent where nobody knows it; the
// BUG+n candidates checked against the rule itself; and rectangles with a
// corner on a diagonal left alone in X mode.  The positions are the
// fixtures of data/technique_positions.txt and
// data/diagonal_technique_positions.txt.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/grid.h"
#include "analysis/technique_table.h"
#include "analysis/techniques.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

// The first fixture of the technique in the file, normalised.
Position FixtureOf(const std::string& file, const std::string& technique) {
    std::ifstream in(std::string(MASUME_ANALYSIS_DATA) + "/" + file);
    std::string line, mode;
    bool found = false;
    while (std::getline(in, line)) {
        if (line == "technique: " + technique) found = true;
        if (!found) continue;
        if (line.rfind("mode: ", 0) == 0) mode = line.substr(6);
        if (line.rfind("remove:", 0) != 0) continue;
        std::string rows;
        for (int row = 0; row < 9 && std::getline(in, line); ++row) rows += line + " ";
        return Normalised(testing::ParsePosition(rows, mode == "X"));
    }
    ADD_FAILURE() << "no fixture of " << technique << " in " << file;
    return {};
}

std::string Name(int cell) {
    std::string name = "r";
    name += std::to_string(RowOf(cell));
    name += 'c';
    name += std::to_string(ColOf(cell));
    return name;
}

// The puzzle a fixture came from: its digits less those the solve placed.
Digits GivensOf(const Position& p) {
    Digits givens = p.digits;
    for (int c = 0; c < kCellCount; ++c)
        if (p.solved.test(c)) givens[c] = 0;
    return givens;
}

struct AvoidableCase {
    const char* technique;
    Technique expected;
    int type;
};
const AvoidableCase kAvoidable[] = {
    {"Avoidable Rectangle Type 1", Technique::AvoidableRectangle1, 1},
    {"Avoidable Rectangle Type 2", Technique::AvoidableRectangle2, 2},
};

// Without the marks every digit may be a given: the same candidates give
// no Avoidable Rectangle, and NextStep something else.
TEST(AvoidableRectangle, NeverUsedWhereTheGivensAreUnknown) {
    for (const AvoidableCase& c : kAvoidable) {
        SCOPED_TRACE(c.technique);
        Position p = FixtureOf("technique_positions.txt", c.technique);
        ASSERT_TRUE(p.solved.any());
        ASSERT_TRUE(FindAvoidableRectangle(Grid(p), c.type).has_value());
        p.solved.reset();
        EXPECT_FALSE(FindAvoidableRectangle(Grid(p), c.type).has_value());
        const std::optional<Step> s = NextStep(p, true);
        ASSERT_TRUE(s.has_value());
        EXPECT_NE(s->technique, c.expected);
    }
}

// A digit given is never swapped: marking one corner's digit as given
// (the others still placed by the solve) loses the rectangle.
TEST(AvoidableRectangle, AGivenCornerBreaksIt) {
    for (const AvoidableCase& c : kAvoidable) {
        SCOPED_TRACE(c.technique);
        Position p = FixtureOf("technique_positions.txt", c.technique);
        const std::optional<Step> s = FindAvoidableRectangle(Grid(p), c.type);
        ASSERT_TRUE(s.has_value());
        for (int corner : s->cells) {
            if (!p.solved.test(corner)) continue;
            Position q = p;
            q.solved.reset(corner);
            const std::optional<Step> t = FindAvoidableRectangle(Grid(q), c.type);
            EXPECT_TRUE(!t || t->cells != s->cells) << Name(corner);
        }
    }
}

// The hint knows the givens: on the fixture's board with the marks gone,
// the hint from its puzzle still finds the rectangle, and so does the
// reason for the candidate it removes.
TEST(AvoidableRectangle, TheHintMarksWhatTheGivensDoNotHold) {
    for (const AvoidableCase& c : kAvoidable) {
        SCOPED_TRACE(c.technique);
        const Position fixture = FixtureOf("technique_positions.txt", c.technique);
        const Digits givens = GivensOf(fixture);
        ASSERT_EQ(CountSolutions(givens, fixture.xMode).count, 1);
        Position shown = fixture;
        shown.solved.reset();
        const Hint h = FindHint(givens, shown);
        ASSERT_TRUE(h.step.has_value());
        EXPECT_EQ(h.step->technique, c.expected);
        // Only where the caller knows the givens: the board alone says nothing.
        EXPECT_NE(FindHint(shown.digits, shown).step->technique, c.expected);
    }
}

// The solve marks the digits it places: from the puzzle of the Type 1
// fixture, found on the way of its solve, SolveLogically uses one.
TEST(AvoidableRectangle, TheSolveKnowsTheDigitsItPlaced) {
    const Digits givens = GivensOf(FixtureOf("technique_positions.txt", "Avoidable Rectangle Type 1"));
    const LogicalSolve solve = SolveLogically(givens, false, true);
    EXPECT_TRUE(solve.solved);
    int used = 0;
    for (const Step& s : solve.trace) used += s.technique == Technique::AvoidableRectangle1;
    EXPECT_GE(used, 1);
}

// BUG+n's candidates, checked against the rule rather than the search:
// without them every open cell has two candidates and every digit two
// places (or none, being placed) in every unit; each removed candidate is
// ruled out by every one of them.
TEST(BugPlusN, TheExtrasLeaveABugAndEveryOneOfThemStrikesEachRemoval) {
    for (const char* file : {"technique_positions.txt", "diagonal_technique_positions.txt"}) {
        SCOPED_TRACE(file);
        const Position p = FixtureOf(file, "BUG+n");
        const Grid g(p);
        const std::optional<Step> s = FindBugPlusN(g);
        ASSERT_TRUE(s.has_value());
        const auto& why = std::get<reason::BugPlusN>(s->reason);
        ASSERT_GE(why.extraCells.size(), 2U);
        Candidates left = p.candidates;
        for (std::size_t i = 0; i < why.extraCells.size(); ++i)
            left[why.extraCells[i]] =
                static_cast<CandidateSet>(left[why.extraCells[i]] & ~DigitBit(why.extraDigits[i]));
        for (int c = 0; c < kCellCount; ++c) {
            if (p.digits[c] == 0) {
                EXPECT_EQ(Popcount(left[c]), 2) << Name(c);
            }
        }
        for (int u = 0; u < UnitCount(p.xMode); ++u)
            for (int d = 1; d <= 9; ++d) {
                int places = 0;
                bool placed = false;
                for (int c : kUnits[u].cells) {
                    places += p.digits[c] == 0 && (left[c] & DigitBit(d)) != 0;
                    placed = placed || p.digits[c] == d;
                }
                EXPECT_EQ(places, placed ? 0 : 2) << "unit " << u << " " << d;
            }
        ASSERT_FALSE(s->removals.empty());
        for (const CellDigit& r : s->removals)
            for (std::size_t i = 0; i < why.extraCells.size(); ++i) {
                const int q = why.extraCells[i], e = why.extraDigits[i];
                EXPECT_TRUE(e == r.digit ? g.sees(q, r.cell) : q == r.cell)
                    << Name(r.cell) << " " << r.digit << " by " << Name(q) << " " << e;
            }
    }
}

// One cell off the bivalue pattern is BUG+1's; a position far from a BUG
// has none.
TEST(BugPlusN, LeavesOneCellToBugPlusOneAndFindsNoneFarFromABug) {
    EXPECT_FALSE(FindBugPlusN(Grid(FixtureOf("technique_positions.txt", "BUG+1"))).has_value());
    EXPECT_FALSE(FindBugPlusN(Grid(FixtureOf("technique_positions.txt", "Hidden Rectangle"))).has_value());
}

// In X mode a rectangle with a corner on a diagonal is never used: each
// Basic fixture's candidates read in X mode give no step of the technique
// with such a corner (the Type 6 one has two).
TEST(UniquenessXMode, NoRectangleWithACornerOnADiagonal) {
    struct Case {
        const char* technique;
        std::optional<Step> (*find)(const Grid&);
    };
    const Case cases[] = {
        {"Unique Rectangle Type 5", [](const Grid& g) { return FindUniqueRectangle(g, 5); }},
        {"Unique Rectangle Type 6", [](const Grid& g) { return FindUniqueRectangle(g, 6); }},
        {"Hidden Rectangle", [](const Grid& g) { return FindHiddenRectangle(g); }},
        {"Avoidable Rectangle Type 1", [](const Grid& g) { return FindAvoidableRectangle(g, 1); }},
        {"Avoidable Rectangle Type 2", [](const Grid& g) { return FindAvoidableRectangle(g, 2); }},
    };
    int onADiagonal = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.technique);
        Position p = FixtureOf("technique_positions.txt", c.technique);
        const std::optional<Step> basic = c.find(Grid(p));
        ASSERT_TRUE(basic.has_value());
        for (int cell : basic->cells) onADiagonal += OnMainDiagonal(cell) || OnAntiDiagonal(cell);
        p.xMode = true;
        if (const std::optional<Step> x = c.find(Grid(p))) {
            for (int cell : x->cells) {
                EXPECT_FALSE(OnMainDiagonal(cell) || OnAntiDiagonal(cell)) << Name(cell);
            }
        }
    }
    EXPECT_GE(onADiagonal, 2);  // so the check above has something to refuse
}

// Type 5 leaves two roofs in one line to type 2.
TEST(UniqueRectangle5, LeavesRoofsInALineToType2) {
    const Grid g(FixtureOf("technique_positions.txt", "Unique Rectangle Type 2"));
    const std::optional<Step> two = FindUniqueRectangle(g, 2);
    ASSERT_TRUE(two.has_value());
    const std::optional<Step> five = FindUniqueRectangle(g, 5);
    EXPECT_TRUE(!five || five->cells != two->cells);
}

}  // namespace
}  // namespace masume::analysis
