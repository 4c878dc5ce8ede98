// CountSolutions: none, one and more than one, in both modes, with the
// solutions it returns checked for validity and against the givens.
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

using testing::FromRows;
using testing::IsValidSolution;
using testing::LoadLines;
using testing::LoadPuzzles;

bool KeepsGivens(const Digits& givens, const Digits& solution) {
    for (int c = 0; c < kCellCount; ++c)
        if (givens[c] && givens[c] != solution[c]) return false;
    return true;
}

struct CountCase {
    const char* name;
    const char* puzzle;
    bool xMode;
    int count;
};

const CountCase kCases[] = {
    {"TwoFivesInRowOne", "55...............................................................................", false, 0},
    {"CellWithNoDigitLeft", "12345678.........9...............................................................", false,
     0},
    // Valid in Basic mode, but 1 twice on the main diagonal.
    {"TwoOnesOnTheDiagonal", "1.......................................1........................................", true,
     0},
    {"TwoOnesOnTheDiagonalIsFineInBasic",
     "1.......................................1........................................", false, 2},
    {"EmptyBasic", ".................................................................................", false, 2},
    {"EmptyX", ".................................................................................", true, 2},
    {"QqwingExpert", "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7", false, 1},
};

class CountSolutionsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountSolutionsTest, CountsAndReturnsValidSolutions) {
    const CountCase& c = GetParam();
    const Digits givens = FromRows(c.puzzle);
    const SolutionCount r = CountSolutions(givens, c.xMode);
    EXPECT_EQ(r.count, c.count);
    if (r.count >= 1) {
        EXPECT_TRUE(IsValidSolution(r.first, c.xMode));
        EXPECT_TRUE(KeepsGivens(givens, r.first));
    }
    if (r.count == 2) {
        EXPECT_TRUE(IsValidSolution(r.second, c.xMode));
        EXPECT_TRUE(KeepsGivens(givens, r.second));
        EXPECT_NE(r.first, r.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CountSolutionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(CountSolutionsSets, QqwingExpertSolutionsMatchQqwingsOwn) {
    const auto puzzles = LoadPuzzles("qqwing_expert.txt");
    const auto solutions = LoadPuzzles("qqwing_expert_solutions.txt");
    ASSERT_EQ(puzzles.size(), solutions.size());
    for (size_t i = 0; i < puzzles.size(); ++i) {
        const SolutionCount r = CountSolutions(puzzles[i], false);
        ASSERT_EQ(r.count, 1) << "puzzle " << i;
        EXPECT_EQ(r.first, solutions[i]) << "puzzle " << i;
    }
}

TEST(CountSolutionsSets, GeneratedXPuzzlesHaveOneSolutionInXAndMoreInBasic) {
    const auto puzzles = LoadPuzzles("x_minimal.txt");
    int moreInBasic = 0;
    for (size_t i = 0; i < puzzles.size(); ++i) {
        const SolutionCount r = CountSolutions(puzzles[i], true);
        ASSERT_EQ(r.count, 1) << "puzzle " << i;
        EXPECT_TRUE(IsValidSolution(r.first, true));
        EXPECT_TRUE(KeepsGivens(puzzles[i], r.first));
        if (CountSolutions(puzzles[i], false).count == 2) ++moreInBasic;
    }
    // Minimal X puzzles lean on the diagonals: without them most are open.
    EXPECT_GT(moreInBasic, static_cast<int>(puzzles.size()) / 2);
}

}  // namespace
}  // namespace masume::analysis
