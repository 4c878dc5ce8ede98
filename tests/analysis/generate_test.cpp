// The generator: same seed, same puzzle; one solution, in the mode asked
// for; minimal (every given is needed).
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/generate.h"
#include "engine/puzzle_line.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

struct PinnedPuzzle {
    std::uint32_t seed;
    bool xMode;
    const char* puzzle;
};

// What the generator makes today.  A change here means every seed gives
// other puzzles than before: fine when the generator or the search's guesses
// changed on purpose (then pin the new ones), a fault otherwise.
const PinnedPuzzle kPinned[] = {
    {1, false, ".....4...3.7.2..542.85..7..5.6...8..47...2..6.23.5......2....48......931....6...."},
    {2, false, ".1...46.9.6.37.........5.3...7...2..3.28.1.7.....6.......1....89.....3..87.....4."},
    {1, true, "...79.3.2..4........21....58........6...8.13.....49...............6............2."},
    {2, true, ".......5..8.........976.......6..3.7...9..5...3...........23............2..51.7.."},
};

TEST(GeneratePuzzle, SameSeedSamePuzzleOnEveryMachine) {
    EXPECT_EQ(GeneratePuzzle(7, true).puzzle, GeneratePuzzle(7, true).puzzle);
    EXPECT_NE(GeneratePuzzle(7, true).puzzle, GeneratePuzzle(8, true).puzzle);
    for (const PinnedPuzzle& p : kPinned)
        EXPECT_EQ(PuzzleLine(GeneratePuzzle(p.seed, p.xMode).puzzle), p.puzzle)
            << "seed " << p.seed << " x " << p.xMode;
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
