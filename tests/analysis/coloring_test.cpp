// Multi-colouring and 3D Medusa beyond their fixtures: every instance their
// finders see at every position of the committed sets' solves (not only
// where they are the easiest step) checked against the solution, each kind
// of conclusion met at least once, and Wanted honoured: asked for one of a
// step's results they give a step with it, asked for what no instance gives
// they give none.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "analysis/grid.h"
#include "analysis/techniques.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

// The kind of a step's conclusion, as the tests count them.
std::string KindOf(const Step& s) {
    if (std::holds_alternative<reason::MultiColoringTrap>(s.reason)) return "multi trap";
    if (std::holds_alternative<reason::MultiColoringWrap>(s.reason)) return "multi wrap";
    if (std::holds_alternative<reason::MedusaTrap>(s.reason)) return "medusa trap";
    if (const auto* c = std::get_if<reason::MedusaContradiction>(&s.reason)) {
        switch (c->clash) {
            case reason::MedusaClash::TwoInCell: return "medusa two in a cell";
            case reason::MedusaClash::TwiceInUnit: return "medusa twice in a unit";
            case reason::MedusaClash::CellEmptied: return "medusa cell emptied";
        }
    }
    return "other";
}

void ExpectSound(const Step& s, const Digits& solution) {
    for (const CellDigit& p : s.placements)
        EXPECT_EQ(solution[p.cell], p.digit) << KindOf(s) << " places r" << RowOf(p.cell) << "c" << ColOf(p.cell);
    for (const CellDigit& r : s.removals)
        EXPECT_NE(solution[r.cell], r.digit) << KindOf(s) << " removes r" << RowOf(r.cell) << "c" << ColOf(r.cell);
    EXPECT_FALSE(s.removals.empty());
}

// Asked for each of the step's results, the finder gives a step with it.
void ExpectEachResultWanted(const Grid& g, const Step& s, std::optional<Step> (*find)(const Grid&, const Wanted&)) {
    for (const CellDigit& r : s.removals) {
        const Wanted want = Wanted::Removal(r.cell, r.digit);
        const std::optional<Step> again = find(g, want);
        ASSERT_TRUE(again) << KindOf(s);
        EXPECT_TRUE(want.accepts(*again));
    }
    for (const CellDigit& p : s.placements) {
        const Wanted want = Wanted::Placement(p.cell, p.digit);
        const std::optional<Step> again = find(g, want);
        ASSERT_TRUE(again) << KindOf(s);
        EXPECT_TRUE(want.accepts(*again));
    }
}

TEST(ColoringAcrossSolves, EveryInstanceHoldsAndEachKindIsMet) {
    const testing::SetSample sets[] = {
        {"top1465_sample.txt", false, 200},
        {"hardest_sample.txt", false, 100},
        {"x_minimal.txt", true, 100},
    };
    std::map<std::string, int> kinds;
    int xMulti = 0;
    for (const testing::SetSample& set : sets) {
        std::map<int, Digits> solutions;
        const std::vector<Digits> puzzles = testing::LoadPuzzles(set.file);
        testing::ForEachSolvePosition(set, [&](const Position& p, const Step&, int puzzle) {
            if (!solutions.count(puzzle)) solutions[puzzle] = CountSolutions(puzzles[puzzle], set.xMode).first;
            const Grid g(p);
            for (auto find : {&FindMultiColoring, &FindMedusa3D}) {
                const std::optional<Step> s = find(g, {});
                if (!s) continue;
                ++kinds[KindOf(*s)];
                if (set.xMode && s->technique == Technique::MultiColoring) ++xMulti;
                ExpectSound(*s, solutions[puzzle]);
                ExpectEachResultWanted(g, *s, find);
            }
        });
    }
    for (const char* kind : {"multi trap", "multi wrap", "medusa trap", "medusa two in a cell",
                             "medusa twice in a unit", "medusa cell emptied"})
        EXPECT_GE(kinds[kind], 1) << kind;
    EXPECT_EQ(kinds["other"], 0);
    EXPECT_GE(xMulti, 1);
}

// The fixtures' positions (technique_positions.txt): multi-colouring's
// type 2, which strikes r5c4 and r6c8, and Medusa's cell emptied, which
// places five digits.
const char* const kMultiWrap =
    "6 .47 .479 1 .3459 .3459 2 8 .35 .48 5 3 2 .468 .468 1 9 7 .29 .128 .189 7 .3589 .3589 6 4 .35 "
    ".357 .14 .45 8 .139 .2379 .49 6 .24 .48 9 .1468 .35 .16 .26 7 .35 .1248 .37 .368 2 4 .13569 .35679 "
    ".89 .35 .18 .25 .248 .458 6 7 .148 3 .12 9 .39 .4678 .4678 .39 2 .148 5 .17 .48 1 .237 .79 .359 "
    ".3458 .3458 .48 .27 6";
const char* const kMedusa =
    ".289 .89 3 4 7 .58 .25 1 6 4 6 .28 3 .18 .158 9 7 .25 1 7 5 9 6 2 3 8 4 3 .59 .28 6 .28 4 7 .59 1 "
    ".29 1 4 5 .38 7 .26 .369 .28 6 .258 7 .12 9 .138 4 .35 .258 .25 .23 1 7 .235 6 8 4 9 7 4 6 8 .15 9 "
    ".15 2 3 .58 .238 9 .12 4 .13 .156 .56 7";

struct WantCase {
    const char* name;
    const char* position;
    std::optional<Step> (*find)(const Grid&, const Wanted&);
    Wanted want;
    bool found;
};

TEST(ColoringWanted, GivesTheWantedResultOrNothing) {
    const WantCase cases[] = {
        {"multi: the second removal", kMultiWrap, &FindMultiColoring, Wanted::Removal(CellIndex(8, 6), 3), true},
        {"multi: never places", kMultiWrap, &FindMultiColoring, Wanted::Placement(CellIndex(8, 5), 3), false},
        // r6c7's 8: no two clusters of 8 meet here.
        {"multi: another digit", kMultiWrap, &FindMultiColoring, Wanted::Removal(CellIndex(7, 6), 8), false},
        {"medusa: a placement", kMedusa, &FindMedusa3D, Wanted::Placement(CellIndex(9, 5), 8), true},
        {"medusa: a removal", kMedusa, &FindMedusa3D, Wanted::Removal(CellIndex(6, 9), 1), true},
        // The solution's digits: no instance strikes them, none places the others.
        {"medusa: a true candidate", kMedusa, &FindMedusa3D, Wanted::Removal(CellIndex(9, 5), 8), false},
        {"medusa: a false digit", kMedusa, &FindMedusa3D, Wanted::Placement(CellIndex(9, 5), 2), false},
    };
    for (const WantCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Position p = Normalised(testing::ParsePosition(c.position, false));
        const std::optional<Step> s = c.find(Grid(p), c.want);
        ASSERT_EQ(s.has_value(), c.found);
        if (s) {
            EXPECT_TRUE(c.want.accepts(*s));
        }
    }
}

// Medusa's colours are candidates of several digits: the step marks each in
// its colour once, names each cell once, and links only candidates of the
// pattern.
TEST(Medusa, MarksEachColouredCandidateOnce) {
    const Position p = Normalised(testing::ParsePosition(kMedusa, false));
    const std::optional<Step> s = FindMedusa3D(Grid(p), {});
    ASSERT_TRUE(s);
    const auto& why = std::get<reason::MedusaContradiction>(s->reason);
    EXPECT_EQ(why.clash, reason::MedusaClash::CellEmptied);
    EXPECT_EQ(why.cell, CellIndex(2, 6));
    EXPECT_EQ(s->pattern.size(), why.colours.colourA.size() + why.colours.colourB.size());
    EXPECT_EQ(std::set<int>(s->cells.begin(), s->cells.end()).size(), s->cells.size());
    std::set<std::pair<int, int>> marked;
    for (const PatternMark& m : s->pattern) marked.insert({m.cell, m.digit});
    for (const ChainLink& l : s->links) {
        EXPECT_TRUE(l.strong);
        EXPECT_TRUE(marked.count({l.from.cell, l.from.digit}) && marked.count({l.to.cell, l.to.digit}));
    }
}

}  // namespace
}  // namespace masume::analysis
