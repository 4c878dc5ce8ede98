// FindHint: one case per verdict, from the puzzle's soundness through the
// position's agreement with the solution to the next step.
#include <gtest/gtest.h>

#include <bit>
#include <stop_token>

#include "analysis/analysis.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

using testing::FromRows;

// qqwing expert; its solution starts 683154972 / 159372846.
const char* const kPuzzle = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";
// Easter Monster: only a nested forcing net gets past its start.
const char* const kEasterMonster = "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";

Position Shown(const Digits& digits, bool xMode = false) {
    Position p;
    p.xMode = xMode;
    p.digits = digits;
    return p;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What the hint window says, in Japanese.
std::string Text(const Hint& h) { return words::HintText(h, words::Language::Japanese); }

TEST(FindHint, GivensWithoutSolution) {
    Digits givens = FromRows(kPuzzle);
    givens[CellIndex(9, 1)] = 6;  // row 1 already has a 6
    const Hint h = FindHint(givens, Shown(givens));
    EXPECT_EQ(h.verdict, Verdict::NoSolution);
    EXPECT_TRUE(Contains(Text(h), "解がありません"));
}

TEST(FindHint, GivensWithMoreThanOneSolution) {
    const Digits givens{};
    const Hint h = FindHint(givens, Shown(givens));
    EXPECT_EQ(h.verdict, Verdict::MultipleSolutions);
    EXPECT_TRUE(Contains(Text(h), "複数"));
}

TEST(FindHint, FirstWrongDigitInReadingOrder) {
    const Digits givens = FromRows(kPuzzle);
    Digits shown = givens;
    shown[CellIndex(1, 2)] = 2;  // row 2, column 1: the solution has 1
    shown[CellIndex(9, 1)] = 1;  // row 1, column 9: the solution has 2; comes first
    const Hint h = FindHint(givens, Shown(shown));
    EXPECT_EQ(h.verdict, Verdict::WrongDigit);
    EXPECT_EQ(h.cell, CellIndex(9, 1));
    EXPECT_EQ(h.digit, 1);
    EXPECT_TRUE(Contains(Text(h), "1行9列")) << Text(h);
}

TEST(FindHint, StruckCandidateTheSolutionNeeds) {
    const Digits givens = FromRows(kPuzzle);
    Position shown = Normalised(Shown(givens));
    // The solution has 5 at row 1, column 5 and 3 at row 2, column 5.
    shown.candidates[CellIndex(5, 2)] = static_cast<std::uint16_t>(shown.candidates[CellIndex(5, 2)] & ~(1U << 3));
    shown.candidates[CellIndex(5, 1)] = static_cast<std::uint16_t>(shown.candidates[CellIndex(5, 1)] & ~(1U << 5));
    const Hint h = FindHint(givens, shown);
    EXPECT_EQ(h.verdict, Verdict::MissingCandidate);
    EXPECT_EQ(h.cell, CellIndex(5, 1));
    EXPECT_EQ(h.digit, 5);
    EXPECT_TRUE(Contains(Text(h), "1行5列")) << Text(h);
}

TEST(FindHint, WrongDigitComesBeforeMissingCandidate) {
    const Digits givens = FromRows(kPuzzle);
    Position shown = Normalised(Shown(givens));
    shown.candidates[CellIndex(5, 1)] = static_cast<std::uint16_t>(shown.candidates[CellIndex(5, 1)] & ~(1U << 5));
    shown.digits[CellIndex(9, 9)] = 1;  // the last cell, wrong
    EXPECT_EQ(FindHint(givens, shown).verdict, Verdict::WrongDigit);
}

TEST(FindHint, SolvedPosition) {
    const Digits givens = FromRows(kPuzzle);
    const Hint h = FindHint(givens, Shown(CountSolutions(givens, false).first));
    EXPECT_EQ(h.verdict, Verdict::Solved);
}

TEST(FindHint, NextStepFromTheStartInBothModes) {
    struct Case {
        Digits givens;
        bool xMode;
    };
    const Case cases[] = {{FromRows(kPuzzle), false}, {testing::LoadPuzzles("x_minimal.txt")[0], true}};
    for (const Case& c : cases) {
        const Hint h = FindHint(c.givens, Shown(c.givens, c.xMode));
        ASSERT_EQ(h.verdict, Verdict::Step);
        ASSERT_TRUE(h.step.has_value());
        EXPECT_EQ(Text(h).rfind(words::TechniqueName(h.step->technique, words::Language::Japanese) + "：", 0), 0U)
            << Text(h);
        const Digits solution = CountSolutions(c.givens, c.xMode).first;
        for (const CellDigit& p : h.step->placements) EXPECT_EQ(solution[p.cell], p.digit);
        for (const CellDigit& r : h.step->removals) EXPECT_NE(solution[r.cell], r.digit);
    }
}

// No known puzzle is beyond the nested nets, so a search stopped before it
// starts stands for one that finds nothing: the hint falls back to the
// solution's digit in the cell with the fewest candidates.
TEST(FindHint, NoTechniqueOffersTheSolutionsDigitInTheCellWithFewestCandidates) {
    const Digits givens = FromRows(kEasterMonster);
    const Position shown = Normalised(Shown(givens));
    std::stop_source stopped;
    stopped.request_stop();
    const Hint h = FindHint(givens, shown, stopped.get_token());
    ASSERT_EQ(h.verdict, Verdict::NoTechnique);
    ASSERT_GE(h.cell, 0);
    EXPECT_EQ(shown.digits[h.cell], 0);
    for (int c = 0; c < kCellCount; ++c) {
        if (shown.digits[c] != 0) continue;
        EXPECT_LE(std::popcount(static_cast<unsigned>(shown.candidates[h.cell])),
                  std::popcount(static_cast<unsigned>(shown.candidates[c])));
    }
    EXPECT_EQ(h.digit, CountSolutions(givens, false).first[h.cell]);
    EXPECT_TRUE(Contains(Text(h), "解から取った答え")) << Text(h);
}

// The hint at Easter Monster's start is a logical step, not the solution's
// digit, and it agrees with the solution.
TEST(FindHint, EasterMonsterGetsANestedNet) {
    const Digits givens = FromRows(kEasterMonster);
    const Hint h = FindHint(givens, Normalised(Shown(givens)));
    ASSERT_EQ(h.verdict, Verdict::Step) << Text(h);
    ASSERT_TRUE(h.step.has_value());
    EXPECT_EQ(h.step->technique, Technique::NestedForcingNet);
    const Digits solution = CountSolutions(givens, false).first;
    for (const CellDigit& p : h.step->placements) EXPECT_EQ(solution[p.cell], p.digit);
    for (const CellDigit& r : h.step->removals) EXPECT_NE(solution[r.cell], r.digit);
    EXPECT_FALSE(Contains(Text(h), "解から取った答え"));
}

}  // namespace
}  // namespace masume::analysis
