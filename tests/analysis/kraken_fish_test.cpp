// Kraken fish: each step it gives is checked against the rules of the
// pattern from its reason alone (a fish that is no fish, a target that does
// not follow, or a chain link that does not hold fails here, whatever the
// finder believed), on every position of solves of committed sets; and the
// wanted removal and a search that wants a placement, on the committed
// fixtures.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <variant>

#include "analysis/chains.h"
#include "analysis/grid.h"
#include "analysis/kraken_fish.h"
#include "analysis/techniques.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

CellSet UnitCells(const std::vector<int>& units) {
    CellSet s;
    for (int u : units) s |= kUnitSets[u];
    return s;
}

CellSet SetOf(const std::vector<int>& cells) {
    CellSet s;
    for (int c : cells) s.set(c);
    return s;
}

// The fish argument, from the units alone: base sets that share no
// candidate, no unit both base and cover, each base candidate in a cover
// or a fin, and each removal in a cover, outside the base sets, seeing
// every fin.
void ExpectFishHolds(const Grid& g, int d, const std::vector<int>& base, const std::vector<int>& cover,
                     const std::vector<int>& finList, const std::vector<CellDigit>& removals) {
    CellSet baseCells;
    for (int u : base) {
        EXPECT_FALSE(g.inUnit(u, d).intersects(baseCells)) << "base sets overlap";
        baseCells |= g.inUnit(u, d);
        for (int v : cover) EXPECT_NE(u, v) << "a unit is base and cover";
    }
    const CellSet fins = SetOf(finList);
    EXPECT_EQ(baseCells.minus(UnitCells(cover)), fins) << "the fins are the base candidates outside the covers";
    for (const CellDigit& r : removals) {
        EXPECT_EQ(r.digit, d);
        EXPECT_TRUE(g.where[d].test(r.cell));
        EXPECT_TRUE(UnitCells(cover).test(r.cell)) << "a removal outside the covers";
        EXPECT_FALSE(baseCells.test(r.cell)) << "a removal in the base sets";
    }
}

// Whether the link holds on the grid: weak, the two cannot both be true;
// strong, they cannot both be false.  A node is a candidate or a group of
// one digit.
bool LinkHolds(const Grid& g, const reason::ChainNode& a, const reason::ChainNode& b, bool strong) {
    const CellSet ca = SetOf(a.cells), cb = SetOf(b.cells);
    for (int c : a.cells)
        if (!g.where[a.digit].test(c)) return false;
    for (int c : b.cells)
        if (!g.where[b.digit].test(c)) return false;
    if (a.cells.size() == 1 && b.cells.size() == 1 && a.cells[0] == b.cells[0]) {
        if (a.digit == b.digit) return false;
        return !strong || g.cand[a.cells[0]] == (DigitBit(a.digit) | DigitBit(b.digit));
    }
    if (a.digit != b.digit || ca.intersects(cb)) return false;
    if (!strong) {
        bool all = true;
        ca.forEach([&](int x) { cb.forEach([&](int y) { all = all && g.sees(x, y); }); });
        return all;
    }
    for (int u = 0; u < g.unitCount(); ++u)
        if (g.inUnit(u, a.digit) == (ca | cb)) return true;
    return false;
}

void ExpectKrakenHolds(const Grid& g, const Step& s) {
    const auto& k = std::get<reason::KrakenFish>(s.reason);
    ASSERT_EQ(s.removals.size(), 1U);
    EXPECT_EQ(s.removals[0].cell, k.target);
    ASSERT_FALSE(k.fins.empty());
    ASSERT_EQ(k.chains.size(), k.fins.size());
    for (int u : k.baseUnits) EXPECT_EQ(kUnits[u].kind, kUnits[k.baseUnits[0]].kind);
    for (int u : k.coverUnits) EXPECT_NE(kUnits[u].kind, kUnits[k.baseUnits[0]].kind);
    EXPECT_NE(kUnits[k.baseUnits[0]].kind, UnitKind::Box);
    ExpectFishHolds(g, k.digit, k.baseUnits, k.coverUnits, k.fins, s.removals);
    bool seenByAll = true;
    for (int f : k.fins) seenByAll = seenByAll && g.sees(f, k.target);
    EXPECT_FALSE(seenByAll) << "a finned fish, no Kraken";
    for (std::size_t i = 0; i < k.fins.size(); ++i) {
        const std::vector<reason::ChainNode>& chain = k.chains[i];
        ASSERT_GE(chain.size(), 2U);
        EXPECT_EQ(chain.front().cells, std::vector<int>{k.fins[i]});
        EXPECT_EQ(chain.front().digit, k.digit);
        EXPECT_EQ(chain.back().cells, std::vector<int>{k.target});
        EXPECT_EQ(chain.back().digit, k.digit);
        // Fin true, weak to false, strong to true, ..., weak to the target.
        for (std::size_t j = 1; j < chain.size(); ++j)
            EXPECT_TRUE(LinkHolds(g, chain[j - 1], chain[j], j % 2 == 0)) << "chain " << i << ", link " << j;
    }
}

struct SetCase {
    const char* file;
    bool xMode;
    int puzzles;
    int krakenAtLeast;  // how many steps the solves hold, so that the checks are not vacuous
};

class FishSolves : public ::testing::TestWithParam<SetCase> {};

TEST_P(FishSolves, EveryStepFollowsFromItsReason) {
    const SetCase& c = GetParam();
    int kraken = 0;
    testing::ForEachSolvePosition({c.file, c.xMode, c.puzzles}, [&](const Position& p, const Step& s, int) {
        const Grid g(p);
        if (s.technique == Technique::KrakenFish) {
            ++kraken;
            ExpectKrakenHolds(g, s);
        }
    });
    if (testing::SetStride() == 1) {
        EXPECT_GE(kraken, c.krakenAtLeast);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, FishSolves,
                         ::testing::Values(SetCase{"top1465_sample.txt", false, 40, 10},
                                           SetCase{"x_minimal.txt", true, 40, 50}),
                         [](const auto& param) { return param.param.xMode ? std::string("X") : std::string("Basic"); });

// The fixture of a technique: its position, and the candidate it removes.
struct Fixture {
    Position position;
    CellDigit removal;
};

Fixture LoadFixture(const std::string& file, const std::string& technique) {
    std::ifstream in(std::string(MASUME_ANALYSIS_DATA) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line != "technique: " + technique) continue;
        std::string mode, place, remove, rows, row;
        std::getline(in, mode);
        std::getline(in, place);
        std::getline(in, remove);
        for (int i = 0; i < 9 && std::getline(in, row); ++i) rows += row + " ";
        Fixture f;
        f.position = testing::ParsePosition(rows, mode == "mode: X");
        int r = 0, col = 0, d = 0;
        std::sscanf(remove.c_str(), "remove: r%dc%d=%d", &r, &col, &d);
        f.removal = {CellIndex(col, r), d};
        return f;
    }
    ADD_FAILURE() << "no fixture of " << technique << " in " << file;
    return {};
}

std::optional<Step> Find(const Grid& g, Technique, const Wanted& want) {
    SharedWork work(g, {}, want);
    return FindKrakenFish(g, work);
}

struct WantedCase {
    const char* file;
    const char* technique;
    Technique t;
};

class FishWanted : public ::testing::TestWithParam<WantedCase> {};

// Asked for the fixture's removal, the finder gives a step that makes it;
// asked for a candidate of the pattern (which no fish removes) or for a
// placement, nothing.
TEST_P(FishWanted, GivesTheWantedRemovalAndNothingElse) {
    const WantedCase& c = GetParam();
    const Fixture f = LoadFixture(c.file, c.technique);
    const Grid g(Normalised(f.position));
    const std::optional<Step> any = Find(g, c.t, {});
    ASSERT_TRUE(any);
    const std::optional<Step> wanted = Find(g, c.t, Wanted::Removal(f.removal.cell, f.removal.digit));
    ASSERT_TRUE(wanted);
    EXPECT_TRUE(Wanted::Removal(f.removal.cell, f.removal.digit).accepts(*wanted));
    const PatternMark& part = any->pattern.front();
    EXPECT_FALSE(Find(g, c.t, Wanted::Removal(part.cell, part.digit)));
    EXPECT_FALSE(Find(g, c.t, Wanted::Placement(f.removal.cell, f.removal.digit)));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FishWanted,
                         ::testing::Values(WantedCase{"technique_positions.txt", "Kraken Fish", Technique::KrakenFish},
                                           WantedCase{"diagonal_technique_positions.txt", "Kraken Fish",
                                                      Technique::KrakenFish}),
                         [](const auto& param) {
                             std::string name =
                                 std::string(param.param.file).substr(0, 4) + "_" + param.param.technique;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A forcing net's branch builds the XY chains' graph only; the Kraken fish
// needs every link, so it looks for nothing there rather than miss links.
TEST(KrakenFish, FindsNothingOnAGraphOfXYChainsOnly) {
    const Fixture f = LoadFixture("technique_positions.txt", "Kraken Fish");
    const Grid g(Normalised(f.position));
    SharedWork xyOnly(g, ChainKind::XY);
    EXPECT_FALSE(FindKrakenFish(g, xyOnly));
    SharedWork all(g);
    EXPECT_TRUE(FindKrakenFish(g, all));
}

}  // namespace
}  // namespace masume::analysis
