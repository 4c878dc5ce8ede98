// Every technique on a small fixture where it is the easiest step, with
// its exact placements and removals; the positions are in
// data/technique_positions.txt and data/diagonal_technique_positions.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "analysis/analysis.h"
#include "analysis/grid.h"
#include "analysis/technique_table.h"
#include "analysis/techniques.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

// Checks the step finder against recorded positions. The loaders parse a text file into Fixture
// values and keep them in function-local statics; the parameterised suites pass only an index into
// those lists, so test names, test bodies and suite sizes all come from the same data.
// CheckFixture then asks NextStep for one step and compares it with the recorded one. The list
// sizes are needed while gtest registers the suites, so a malformed file throws before any test
// body runs. The remaining tests build positions by hand and call single finders, the name tables
// or Normalised directly.
struct Fixture {
    Technique technique{};
    bool xMode = false;
    std::string position;
    std::vector<CellDigit> placements;  // in cell order, as NextStep gives them
    std::vector<CellDigit> removals;
};

// "r5c8=8 r2c6=3" as cell digits in cell order.
std::vector<CellDigit> ReadCellDigits(const std::string& text) {
    std::vector<CellDigit> out;
    std::istringstream in(text);
    std::string t;
    while (in >> t) {
        int r = 0, c = 0, d = 0;
        // All three numbers must be read, so a token such as "r5c8" throws. An empty text yields
        // no tokens and gives an empty list.
        if (std::sscanf(t.c_str(), "r%dc%d=%d", &r, &c, &d) != 3) throw std::runtime_error("bad cell digit: " + t);
        // The text names the row first but CellIndex takes the column first: "r5c8=8" becomes
        // CellIndex(8, 5) with digit 8.
        out.push_back({CellIndex(c, r), d});
    }
    // The vectors are later compared element by element, so the order in the file must not matter.
    // Digits break ties within one cell.
    std::sort(out.begin(), out.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return out;
}

Technique TechniqueNamed(const std::string& english) {
    for (const TechniqueInfo& t : kTechniques)
        if (english == t.id) return t.technique;
    throw std::runtime_error("no technique named " + english);
}

// The positions of a data file (see its head for the form).
std::vector<Fixture> LoadFixtures(const std::string& name) {
    std::vector<Fixture> out;
    std::ifstream in(std::string(MASUME_ANALYSIS_DATA) + "/" + name);
    std::string line;
    // Consumes the next line, insists on its key and returns what follows it. Since it advances
    // the shared stream, the calls below must stay in the file's order: mode, place, remove.
    auto value = [&](const char* key) {
        if (!std::getline(in, line) || line.rfind(key, 0) != 0)
            throw std::runtime_error(name + ": " + key + " expected");
        return line.substr(std::string(key).size());
    };
    while (std::getline(in, line)) {
        // Lines outside a record are skipped here. The heading is 11 characters long, hence
        // substr(11) below.
        if (line.rfind("technique: ", 0) != 0) continue;
        Fixture f;
        f.technique = TechniqueNamed(line.substr(11));
        f.xMode = value("mode: ") == "X";
        f.placements = ReadCellDigits(value("place:"));
        f.removals = ReadCellDigits(value("remove:"));
        // The row count is tested before getline, so the line after the ninth row stays unread for
        // the outer loop.
        for (int row = 0; row < 9 && std::getline(in, line); ++row) f.position += line + " ";
        out.push_back(std::move(f));
    }
    // Also catches a file that could not be opened, because the first getline then fails at once.
    if (out.empty()) throw std::runtime_error("no positions in " + name);
    return out;
}

const std::vector<Fixture>& Fixtures() {
    static const std::vector<Fixture> all = LoadFixtures("technique_positions.txt");
    return all;
}

// X mode: patterns that use a diagonal as a unit.
const std::vector<Fixture>& DiagonalFixtures() {
    static const std::vector<Fixture> all = LoadFixtures("diagonal_technique_positions.txt");
    return all;
}

std::string FixtureName(const Fixture& f, size_t index) {
    std::string n = std::to_string(index) + "_";
    for (char ch : std::string(TechniqueId(f.technique)))
        if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
    return n + (f.xMode ? "_X" : "_Basic");
}

void CheckFixture(const Fixture& f) {
    const Position p = testing::ParsePosition(f.position, f.xMode);
    const std::optional<Step> s = NextStep(p, true);
    ASSERT_TRUE(s.has_value());
    const std::string sentence = words::Explain(*s, words::Language::Japanese).text;
    EXPECT_EQ(TechniqueId(s->technique), std::string(TechniqueId(f.technique)));
    EXPECT_EQ(s->placements, f.placements) << sentence;
    EXPECT_EQ(s->removals, f.removals) << sentence;
    EXPECT_FALSE(sentence.empty());
    EXPECT_FALSE(s->cells.empty());
    if (NeedsUniqueness(f.technique)) {
        const std::optional<Step> plain = NextStep(p, false);
        EXPECT_TRUE(!plain || !NeedsUniqueness(plain->technique));
    }
}

class TechniqueFixture : public ::testing::TestWithParam<size_t> {};

TEST_P(TechniqueFixture, IsTheEasiestStepWithItsResults) { CheckFixture(Fixtures()[GetParam()]); }

INSTANTIATE_TEST_SUITE_P(Techniques, TechniqueFixture, ::testing::Range<size_t>(0, Fixtures().size()),
                         [](const auto& tp) { return FixtureName(Fixtures()[tp.param], tp.param); });

class DiagonalFixture : public ::testing::TestWithParam<size_t> {};

TEST_P(DiagonalFixture, IsTheEasiestStepWithItsResults) { CheckFixture(DiagonalFixtures()[GetParam()]); }

INSTANTIATE_TEST_SUITE_P(Techniques, DiagonalFixture, ::testing::Range<size_t>(0, DiagonalFixtures().size()),
                         [](const auto& tp) { return FixtureName(DiagonalFixtures()[tp.param], tp.param); });

TEST(TechniqueFixtures, EveryTechniqueHasOne) {
    std::set<int> seen;
    for (const Fixture& f : Fixtures()) seen.insert(static_cast<int>(f.technique));
    for (int t = 0; t < kTechniqueCount; ++t) EXPECT_TRUE(seen.count(t)) << TechniqueId(static_cast<Technique>(t));
}

// BUG+1's finder on its own, on a position from a real solve, and with one
// candidate more, where the pattern is gone.
TEST(BugPlusOne, PlacesTheDigitThatBreaksTheDeadlyPattern) {
    // Each open cell has two candidates except r2c2 with 3, 5 and 9. There 5 occurs three times in
    // row 2, in column 2 and in the box, while 3 and 9 occur twice in the row, so 5 is the digit
    // to place.
    const char* position =
        "6 .35 8 1 .23 4 9 .25 7 "
        ".59 .359 7 6 8 .23 1 .25 4 "
        "1 2 4 5 7 9 6 3 8 "
        ".59 1 3 8 .29 7 .25 4 6 "
        "7 4 6 .23 5 1 .23 8 9 "
        "8 .59 2 4 .39 6 .35 7 1 "
        "4 8 9 .23 1 .23 7 6 5 "
        "2 7 5 9 6 8 4 1 3 "
        "3 6 1 7 4 5 8 9 2 ";
    const Position p = testing::ParsePosition(position, false);
    const std::optional<Step> s = FindBugPlusOne(Grid(p));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->technique, Technique::BugPlusOne);
    EXPECT_EQ(s->placements, (std::vector<CellDigit>{{CellIndex(2, 2), 5}}));
    // Counting from the digits alone confirms the placement independently of the candidate lists.
    const SolutionCount count = CountSolutions(p.digits, false);
    ASSERT_EQ(count.count, 1);
    EXPECT_EQ(count.first[CellIndex(2, 2)], 5);
    // One more candidate anywhere and it is no longer a BUG+1.
    Position q = p;
    // Bit d stands for digit d, so this adds 1 to r2c1, turning 59 into 159 and leaving two cells
    // with three candidates.
    q.candidates[CellIndex(1, 2)] = static_cast<std::uint16_t>(q.candidates[CellIndex(1, 2)] | (1U << 1));
    EXPECT_FALSE(FindBugPlusOne(Grid(q)).has_value());
}

// A rectangle with a corner on a diagonal is a unique rectangle in Basic
// mode only: in X mode swapping its digits would break the diagonal.
TEST(UniqueRectangle, NotUsedInXModeWhenACornerLiesOnADiagonal) {
    Position p;
    // 0x3FE has bits 1 to 9 set: every digit is possible everywhere, so only the four corners
    // below form a pattern.
    for (int c = 0; c < kCellCount; ++c) p.candidates[c] = 0x3FE;
    const unsigned ab = (1U << 1) | (1U << 2);
    p.candidates[CellIndex(1, 1)] = ab;  // on the main diagonal
    p.candidates[CellIndex(4, 1)] = ab;
    p.candidates[CellIndex(1, 2)] = ab;
    // The corners r1c1, r1c4, r2c1 and r2c4 span two rows, two columns and two boxes. Were r2c4
    // also just 1 and 2, the pairs could be swapped, so both digits leave it and 3 remains.
    p.candidates[CellIndex(4, 2)] = ab | (1U << 3);
    p.xMode = false;
    const std::optional<Step> basic = FindUniqueRectangle(Grid(p), 1);
    ASSERT_TRUE(basic.has_value());
    EXPECT_EQ(basic->removals, (std::vector<CellDigit>{{CellIndex(4, 2), 1}, {CellIndex(4, 2), 2}}));
    p.xMode = true;
    EXPECT_FALSE(FindUniqueRectangle(Grid(p), 1).has_value());
}

// The identifiers are masume-analyze's "technique" and "hardest"; the names
// in each language are the words library's (tests/words).
TEST(TechniqueIds, AreAllThereAndDistinct) {
    std::set<std::string> ids;
    for (int t = 0; t < kTechniqueCount; ++t) {
        const auto tech = static_cast<Technique>(t);
        EXPECT_STRNE(TechniqueId(tech), "");
        ids.insert(TechniqueId(tech));
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(kTechniqueCount));
    EXPECT_STREQ(TechniqueId(Technique::HiddenSingle), "Hidden Single");
    EXPECT_STREQ(TechniqueId(Technique::LockedPointing), "Locked Candidates Type 1 (Pointing)");
    EXPECT_STREQ(TechniqueId(Technique::AlsXz), "ALS-XZ");
}

TEST(Normalised, FillsEmptyListsAndStrikesPeersDigitsIncludingDiagonalsInX) {
    Position p;
    p.digits[CellIndex(1, 1)] = 5;                          // main diagonal
    p.candidates[CellIndex(9, 9)] = 0;                      // same diagonal, not a Basic peer
    p.candidates[CellIndex(2, 1)] = (1U << 5) | (1U << 7);  // same row: keeps only 7
    for (bool x : {false, true}) {
        p.xMode = x;
        const Position n = Normalised(p);
        EXPECT_EQ(n.candidates[CellIndex(2, 1)], 1U << 7);
        // The 5 at r1c1 reaches r9c9 only along the diagonal, so the bit survives in Basic mode
        // and goes in X mode.
        EXPECT_EQ((n.candidates[CellIndex(9, 9)] & (1U << 5)) != 0, !x);
        // Putting bit 5 back must give the full list in both modes: X mode leaves 0x3DE, and 0x3DE
        // | 0x20 is 0x3FE. Nothing else may have been struck.
        EXPECT_EQ(n.candidates[CellIndex(9, 9)] | (1U << 5), 0x3FEU);
    }
}

}  // namespace
}  // namespace masume::analysis
