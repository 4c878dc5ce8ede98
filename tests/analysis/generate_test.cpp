// The generator: same seed, same puzzle; one solution, in the mode asked
// for; minimal (every given is needed).
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/generate.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

TEST(GeneratePuzzle, SameSeedSamePuzzleAndTheCommittedSetIsReproduced) {
    EXPECT_EQ(GeneratePuzzle(7, true).puzzle, GeneratePuzzle(7, true).puzzle);
    EXPECT_NE(GeneratePuzzle(7, true).puzzle, GeneratePuzzle(8, true).puzzle);
    // x_minimal.txt holds seeds 1 to 100.
    const auto set = testing::LoadPuzzles("x_minimal.txt");
    EXPECT_EQ(GeneratePuzzle(1, true).puzzle, set[0]);
    EXPECT_EQ(GeneratePuzzle(2, true).puzzle, set[1]);
}

TEST(GeneratePuzzle, UniqueMinimalAndValidInBothModes) {
    for (bool x : {false, true})
        for (std::uint32_t seed : {11U, 12U}) {
            const Generated g = GeneratePuzzle(seed, x);
            EXPECT_TRUE(testing::IsValidSolution(g.solution, x));
            const SolutionCount count = CountSolutions(g.puzzle, x);
            ASSERT_EQ(count.count, 1);
            EXPECT_EQ(count.first, g.solution);
            for (int c = 0; c < kCellCount; ++c) {
                if (!g.puzzle[c]) continue;
                Digits fewer = g.puzzle;
                fewer[c] = 0;
                EXPECT_EQ(CountSolutions(fewer, x).count, 2) << "given at " << c << " is not needed";
            }
        }
}

}  // namespace
}  // namespace masume::analysis
