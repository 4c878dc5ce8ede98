// ALS-XY-Wing, ALS-XY-Chain and Death Blossom against their rules read
// plainly: every step they give is taken apart through its reason (each
// set an ALS of its unit, each link a restricted digit of the two sets it
// joins, the removals exactly the candidates that see every place of the
// digit), cell by cell with Grid::sees rather than with the finders' bit
// sets.  On the solves of the committed sets in both modes, and on their
// fixtures for every removal one could ask of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <map>

#include "analysis/grid.h"
#include "analysis/techniques.h"
#include "engine/cell_names.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

using Finder = std::optional<Step> (*)(const Grid&, const Wanted&);

// The cells of `cells` holding d.
std::vector<int> PlacesOf(const Grid& g, const std::vector<int>& cells, int d) {
    std::vector<int> out;
    for (int c : cells)
        if (g.cand[c] & DigitBit(d)) out.push_back(c);
    return out;
}

bool SeesAll(const Grid& g, int c, const std::vector<int>& cells) {
    return std::all_of(cells.begin(), cells.end(), [&](int o) { return o != c && g.sees(c, o); });
}

// n open cells of the unit with n + 1 digits between them.
void ExpectAls(const Grid& g, const reason::Als& set) {
    unsigned digits = 0;
    for (int c : set.cells) {
        EXPECT_TRUE(g.open.test(c)) << CellName(c);
        EXPECT_TRUE(kUnitSets[set.unit].test(c)) << CellName(c) << " outside unit " << set.unit;
        digits |= g.cand[c];
    }
    EXPECT_LT(set.unit, g.unitCount());
    EXPECT_EQ(digits, set.digits);
    EXPECT_EQ(std::popcount(digits), static_cast<int>(set.cells.size()) + 1);
}

// The groups as the step lists them: each set's cells in cell order.
std::vector<std::vector<int>> AsGroups(std::vector<std::vector<int>> sets) {
    for (std::vector<int>& s : sets) std::sort(s.begin(), s.end());
    return sets;
}

void ExpectDisjoint(const std::vector<std::vector<int>>& sets) {
    std::vector<int> all;
    for (const std::vector<int>& s : sets) all.insert(all.end(), s.begin(), s.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "sets share a cell";
}

// The candidates of digit z that see every one of `places`.
std::vector<CellDigit> Seeing(const Grid& g, int z, const std::vector<int>& places) {
    std::vector<CellDigit> out;
    for (int c = 0; c < kCellCount; ++c)
        if ((g.cand[c] & DigitBit(z)) && SeesAll(g, c, places)) out.push_back({c, z});
    return out;
}

std::vector<CellDigit> Sorted(std::vector<CellDigit> v) {
    std::sort(v.begin(), v.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return v;
}

void ExpectChainRule(const Grid& g, const Step& s) {
    const auto* why = std::get_if<reason::AlsChain>(&s.reason);
    ASSERT_NE(why, nullptr);
    const size_t n = why->sets.size();
    if (s.technique == Technique::AlsXyWing) EXPECT_EQ(n, 3U);
    else EXPECT_TRUE(n >= 4 && n <= 6) << n << " sets";
    ASSERT_EQ(why->links.size(), n - 1);
    std::vector<std::vector<int>> cells;
    for (const reason::Als& set : why->sets) {
        ExpectAls(g, set);
        cells.push_back(set.cells);
    }
    ExpectDisjoint(cells);
    for (size_t i = 0; i + 1 < n; ++i) {
        const int x = why->links[i];
        if (i > 0) {
            EXPECT_NE(x, why->links[i - 1]) << "a set left by the digit it is entered by";
        }
        const std::vector<int> here = PlacesOf(g, cells[i], x), there = PlacesOf(g, cells[i + 1], x);
        EXPECT_FALSE(here.empty() || there.empty()) << x << " not in both sets";
        for (int c : here) EXPECT_TRUE(SeesAll(g, c, there)) << x << " is not restricted";
    }
    const int z = why->digit;
    EXPECT_NE(z, why->links.front());
    EXPECT_NE(z, why->links.back());
    std::vector<int> ends = PlacesOf(g, cells.front(), z);
    const std::vector<int> last = PlacesOf(g, cells.back(), z);
    ASSERT_FALSE(ends.empty() || last.empty()) << z << " not in both end sets";
    ends.insert(ends.end(), last.begin(), last.end());
    EXPECT_EQ(Sorted(s.removals), Seeing(g, z, ends));
    EXPECT_EQ(s.groups, AsGroups(cells));
}

void ExpectBlossomRule(const Grid& g, const Step& s) {
    const auto* why = std::get_if<reason::DeathBlossom>(&s.reason);
    ASSERT_NE(why, nullptr);
    const int z = why->digit;
    ASSERT_TRUE(g.open.test(why->stem));
    const unsigned stemDigits = g.cand[why->stem];
    EXPECT_EQ(why->inStem, (stemDigits & DigitBit(z)) != 0);
    unsigned covered = why->inStem ? DigitBit(z) : 0U;
    std::vector<std::vector<int>> cells{{why->stem}};
    std::vector<int> places;
    if (why->inStem) places.push_back(why->stem);
    for (const reason::DeathBlossomPetal& p : why->petals) {
        ExpectAls(g, p.set);
        EXPECT_NE(p.digit, z);
        covered |= DigitBit(p.digit);
        const std::vector<int> digitPlaces = PlacesOf(g, p.set.cells, p.digit);
        EXPECT_FALSE(digitPlaces.empty());
        for (int c : digitPlaces) EXPECT_TRUE(g.sees(c, why->stem)) << CellName(c) << " does not see the stem";
        const std::vector<int> zs = PlacesOf(g, p.set.cells, z);
        EXPECT_FALSE(zs.empty()) << "a petal without " << z;
        places.insert(places.end(), zs.begin(), zs.end());
        cells.push_back(p.set.cells);
    }
    EXPECT_EQ(covered, stemDigits) << "a candidate of the stem without a petal";
    ExpectDisjoint(cells);
    std::vector<CellDigit> expected;
    for (const CellDigit& cd : Seeing(g, z, places))
        if (cd.cell != why->stem) expected.push_back(cd);
    EXPECT_EQ(Sorted(s.removals), expected);
    EXPECT_EQ(s.groups, AsGroups(std::vector<std::vector<int>>(cells.begin() + 1, cells.end())));
}

void ExpectRule(const Grid& g, const Step& s) {
    EXPECT_FALSE(s.removals.empty());
    EXPECT_TRUE(s.placements.empty());
    if (s.technique == Technique::DeathBlossom) ExpectBlossomRule(g, s);
    else ExpectChainRule(g, s);
}

bool Ours(Technique t) {
    return t == Technique::AlsXyWing || t == Technique::AlsXyChain || t == Technique::DeathBlossom;
}

class AlsChainsOnSolves : public ::testing::TestWithParam<testing::SetSample> {};

// Each step of theirs in the solves, and what each finder gives at every
// position the easier techniques leave to ALS-XZ or later.
TEST_P(AlsChainsOnSolves, KeepTheRule) {
    std::map<Technique, int> steps;
    testing::ForEachSolvePosition(GetParam(), [&](const Position& p, const Step& step, int) {
        if (step.technique < Technique::AlsXz) return;
        const Grid g(p);
        for (Finder find : {&FindAlsXyWing, &FindAlsXyChain, &FindDeathBlossom})
            if (const std::optional<Step> s = find(g, {})) {
                SCOPED_TRACE(TechniqueId(s->technique));
                ExpectRule(g, *s);
            }
        if (Ours(step.technique)) ++steps[step.technique];
    });
    // The samples are big enough for each to be the easiest step somewhere.
    EXPECT_GT(steps[Technique::AlsXyWing], 0);
    EXPECT_GT(steps[Technique::AlsXyChain], 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, AlsChainsOnSolves,
                         ::testing::Values(testing::SetSample{"top1465_sample.txt", false, 40},
                                           testing::SetSample{"x_minimal.txt", true, 30},
                                           testing::SetSample{"hardest_sample.txt", false, 4}));

struct Fixture {
    Technique technique;
    const char* file;
    bool xMode;
};

// The fixture's position of the technique (the first in the file).
Position FixturePosition(const Fixture& f) {
    std::ifstream in(std::string(MASUME_ANALYSIS_DATA) + "/" + f.file);
    std::string line;
    const std::string wanted = std::string("technique: ") + TechniqueId(f.technique);
    while (std::getline(in, line))
        if (line == wanted) {
            for (int skip = 0; skip < 3; ++skip) std::getline(in, line);  // mode, place, remove
            std::string tokens, row;
            for (int r = 0; r < 9 && std::getline(in, row); ++r) tokens += row + " ";
            return testing::ParsePosition(tokens, f.xMode);
        }
    ADD_FAILURE() << "no fixture of " << TechniqueId(f.technique) << " in " << f.file;
    return {};
}

Finder FinderOf(Technique t) {
    return t == Technique::AlsXyWing    ? &FindAlsXyWing
           : t == Technique::AlsXyChain ? &FindAlsXyChain
                                        : &FindDeathBlossom;
}

const Fixture kFixtures[] = {
    {Technique::AlsXyWing, "technique_positions.txt", false},
    {Technique::AlsXyChain, "technique_positions.txt", false},
    {Technique::DeathBlossom, "technique_positions.txt", false},
    {Technique::AlsXyWing, "diagonal_technique_positions.txt", true},
    {Technique::AlsXyChain, "diagonal_technique_positions.txt", true},
    {Technique::DeathBlossom, "diagonal_technique_positions.txt", true},
};

// Asked for one candidate, a finder gives an instance that removes it, or
// none; it never places.  What it removes unasked it also removes when asked.
TEST(AlsChainsWanted, EveryCandidateOfTheFixtures) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(std::string(TechniqueId(f.technique)) + (f.xMode ? " X" : " B"));
        const Position p = Normalised(FixturePosition(f));
        const Grid g(p);
        const Finder find = FinderOf(f.technique);
        const std::optional<Step> any = find(g, {});
        ASSERT_TRUE(any.has_value());
        int found = 0;
        for (int c = 0; c < kCellCount; ++c)
            ForEachDigit(g.cand[c], [&](int d) {
                EXPECT_FALSE(find(g, Wanted::Placement(c, d)).has_value());
                const std::optional<Step> s = find(g, Wanted::Removal(c, d));
                const bool removedUnasked =
                    std::find(any->removals.begin(), any->removals.end(), CellDigit{c, d}) != any->removals.end();
                if (removedUnasked) {
                    EXPECT_TRUE(s.has_value()) << CellName(c) << "=" << d;
                }
                if (!s) return;
                ++found;
                EXPECT_EQ(s->technique, f.technique);
                EXPECT_NE(std::find(s->removals.begin(), s->removals.end(), CellDigit{c, d}), s->removals.end())
                    << CellName(c) << "=" << d;
                ExpectRule(g, *s);
            });
        EXPECT_GE(found, static_cast<int>(any->removals.size()));
    }
}

// The X fixtures need a diagonal: the wing's removal sees one end set only
// along the anti-diagonal, and the blossom's 9-petal sees the stem only
// along the main one; as a Basic grid, nothing of theirs is there.
TEST(AlsChainsXMode, TheDiagonalsAreUnitsOfTheSets) {
    for (const Fixture& f : kFixtures) {
        if (!f.xMode || f.technique == Technique::AlsXyChain) continue;
        SCOPED_TRACE(TechniqueId(f.technique));
        Position p = FixturePosition(f);
        const std::optional<Step> x = FinderOf(f.technique)(Grid(p), {});
        ASSERT_TRUE(x.has_value());
        p.xMode = false;
        const Grid basic(p);
        for (const CellDigit& r : x->removals)
            EXPECT_FALSE(FinderOf(f.technique)(basic, Wanted::Removal(r.cell, r.digit)).has_value());
    }
}

// The stem's own candidate: the X blossom has 8 in its stem and no petal
// for it; the Basic one has the removed digit in its petals only.
TEST(DeathBlossom, TakesTheStemsOwnDigitAsAPlace) {
    for (const Fixture& f : kFixtures) {
        if (f.technique != Technique::DeathBlossom) continue;
        const std::optional<Step> s = FindDeathBlossom(Grid(FixturePosition(f)), {});
        ASSERT_TRUE(s.has_value());
        const auto& why = std::get<reason::DeathBlossom>(s->reason);
        EXPECT_EQ(why.inStem, f.xMode);
        EXPECT_EQ(why.petals.size(), f.xMode ? 2U : 3U);
    }
}

}  // namespace
}  // namespace masume::analysis
