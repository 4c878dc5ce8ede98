// The generators: same seed, same puzzle; one solution, in the mode asked
// for; GeneratePuzzle's are minimal (every given is needed); GenerateAtLevel's
// rate at exactly the level asked for, with their givens symmetric.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/analysis.h"
#include "analysis/generate.h"
#include "analysis/rating.h"
#include "engine/puzzle_line.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

// Runs both generators on fixed seeds and judges the results with the solver and the rater instead
// of relying on what the generators report. GeneratePuzzle is checked against pinned lines and by
// taking givens away one at a time. The level tests mostly go through ExpectAsAsked, which solves
// and rates the puzzle afresh and hands its givens to ExpectSymmetric. The tests share only
// constants, so they can run in any order.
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
    // Two calls in one run show only that nothing carries over from call to call; the pinned lines
    // below extend the check to other builds and machines.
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
                // An empty cell has nothing to take away: the puzzle would stay as it is, count 1
                // and fail the check below.
                if (!g.puzzle[c]) continue;
                Digits fewer = g.puzzle;
                fewer[c] = 0;
                // Here 2 stands for "more than one", which needs a count that stops at the second
                // solution. A count of 1 would mean a spare given; 0 cannot come up, since the
                // full puzzle's solution still fits.
                EXPECT_EQ(CountSolutions(fewer, x).count, 2) << "given at " << c << " is not needed";
            }
        }
}

// Compares only filled against empty, so partner cells may hold different digits.
void ExpectSymmetric(const Digits& puzzle, Symmetry s) {
    for (int c = 0; c < kCellCount; ++c)
        EXPECT_EQ(puzzle[c] != 0, puzzle[SymmetricPartner(c, s)] != 0)
            << SymmetryName(s) << ": cell " << c << " of " << PuzzleLine(puzzle);
}

// What a generated puzzle must be: one solution, the one given; exactly the
// level asked for, as the rating says; symmetric givens.
void ExpectAsAsked(const LevelRequest& request, const LevelPuzzle& made) {
    const std::string line = PuzzleLine(made.puzzle);
    const SolutionCount count = CountSolutions(made.puzzle, request.xMode);
    // In a helper, ASSERT leaves the helper only: the calling test carries on, but the checks
    // below are skipped for this puzzle.
    ASSERT_EQ(count.count, 1) << line;
    EXPECT_EQ(count.first, made.solution) << line;
    EXPECT_TRUE(testing::IsValidSolution(made.solution, request.xMode));
    for (int c = 0; c < kCellCount; ++c)
        if (made.puzzle[c]) {
            EXPECT_EQ(made.puzzle[c], made.solution[c]);
        }
    // Rated again from the givens alone, so a wrong level or score stored in the result shows up.
    const Rating rating = RatePuzzle(made.puzzle, request.xMode);
    EXPECT_EQ(rating.level, request.level) << line;
    EXPECT_EQ(made.rating.level, request.level) << line;
    EXPECT_EQ(made.rating.score, rating.score) << line;
    EXPECT_GE(made.attempts, 1);
    ExpectSymmetric(made.puzzle, request.symmetry);
}

// The parameters are X mode, then level; the test body and the naming lambda both rely on that
// order.
class GenerateAtLevelTest : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(GenerateAtLevelTest, OneSolutionExactlyTheLevelSymmetricAndTheSameForTheSameSeed) {
    const auto [xMode, level] = GetParam();
#ifdef MASUME_ANALYSIS_SLOW_BUILD
    if (level == kHighestLevel && !xMode) GTEST_SKIP() << "Extreme Basic puzzles take too long unoptimised";
#endif
    LevelRequest request;
    request.xMode = xMode;
    request.level = level;
    // Each level has its own seed, shared by both modes: level 3 uses 1003.
    request.seed = 1000 + static_cast<std::uint64_t>(level);
    const std::optional<LevelPuzzle> made = GenerateAtLevel(request);
    ASSERT_TRUE(made.has_value());
    ExpectAsAsked(request, *made);
    const std::optional<LevelPuzzle> again = GenerateAtLevel(request);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->puzzle, made->puzzle);
    // Equal attempts show that both runs took equally many tries, not just that they ended at the
    // same puzzle.
    EXPECT_EQ(again->attempts, made->attempts);
}

// Range leaves out its end, hence the + 1 to include the highest level.
INSTANTIATE_TEST_SUITE_P(BothModesEveryLevel, GenerateAtLevelTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(kLowestLevel, kHighestLevel + 1)),
                         [](const auto& test) {
                             // Gives names such as X_level3; gtest needs them unique and free of
                             // spaces and punctuation.
                             return std::string(std::get<0>(test.param) ? "X" : "Basic") + "_level" +
                                    std::to_string(std::get<1>(test.param));
                         });

TEST(GenerateAtLevel, EverySymmetryInBothModes) {
    for (bool x : {false, true})
        for (Symmetry s : {Symmetry::None, Symmetry::Rotate180, Symmetry::Mirror, Symmetry::Diagonal}) {
            LevelRequest request;
            request.xMode = x;
            request.level = 3;
            request.symmetry = s;
            request.seed = 77;
            const std::optional<LevelPuzzle> made = GenerateAtLevel(request);
            ASSERT_TRUE(made.has_value());
            ExpectAsAsked(request, *made);
        }
}

// The same seed and options give these puzzles on every machine and build:
// every random choice is our own arithmetic on a generator defined bit for
// bit.
TEST(GenerateAtLevel, PinnedPuzzles) {
    struct Case {
        bool xMode;
        int level;
        Symmetry symmetry;
        std::uint64_t seed;
        const char* puzzle;
    };
    const Case cases[] = {
        {false, 3, Symmetry::Rotate180, 42,
         "...7..65....2..1.7.8.......2...3.4....51829....3.9...6.......4.9.6..4....28..5..."},
        {true, 4, Symmetry::Mirror, 7,
         "8.......2............1.4.....6.3.8...7.5.8.6.3.......79..6.1..8..7...2..4...9...5"},
        {false, 5, Symmetry::Diagonal, 2026,
         "9.68.......5......41.3..2..7.2..4........6.74...59.1.8..9..874.....4.892....23.6."},
    };
    for (const Case& c : cases) {
        const LevelRequest request{c.xMode, c.level, c.symmetry, c.seed};
        const std::optional<LevelPuzzle> made = GenerateAtLevel(request);
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(PuzzleLine(made->puzzle), c.puzzle) << c.seed;
    }
}

TEST(GenerateAtLevel, DifferentSeedsDifferentPuzzles) {
    LevelRequest request;
    request.level = 2;
    std::set<std::string> seen;
    // 1 << 32 has the same low 32 bits as 0, so a seed cut to 32 bits would repeat a puzzle and
    // leave 4 in the set.
    for (std::uint64_t seed : {0ULL, 1ULL, 2ULL, 1ULL << 32, ~0ULL}) {
        request.seed = seed;
        seen.insert(PuzzleLine(GenerateAtLevel(request)->puzzle));
    }
    EXPECT_EQ(seen.size(), 5U);
}

TEST(GenerateAtLevel, ReportsItsAttemptsAndStopsWhenAsked) {
    LevelRequest request;
    request.level = 5;
    request.seed = 3;
    std::vector<int> heard;
    const std::optional<LevelPuzzle> made =
        GenerateAtLevel(request, {}, [&](int attempts) { heard.push_back(attempts); });
    ASSERT_TRUE(made.has_value());
    // Only failed attempts are reported: success on the fourth gives 1, 2, 3, and success on the
    // first gives nothing.
    ASSERT_EQ(heard.size(), static_cast<size_t>(made->attempts - 1));
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], static_cast<int>(i) + 1);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(GenerateAtLevel(request, stop.get_token()).has_value());
    request.level = 7;
    // No stop token is passed here, so the empty result comes from the level alone.
    EXPECT_FALSE(GenerateAtLevel(request).has_value());
}

TEST(Symmetry, NamesAndPartners) {
    for (Symmetry s : {Symmetry::None, Symmetry::Rotate180, Symmetry::Mirror, Symmetry::Diagonal}) {
        EXPECT_EQ(SymmetryNamed(SymmetryName(s)), s);
        // Partners must pair up both ways.
        for (int c = 0; c < kCellCount; ++c) EXPECT_EQ(SymmetricPartner(SymmetricPartner(c, s), s), c);
    }
    EXPECT_FALSE(SymmetryNamed("rotate90").has_value());
    // CellIndex takes the column first, counting from 1. Column 2, row 1 lies off every axis, so
    // each symmetry moves it elsewhere: the half turn gives 10 - 2 and 10 - 1, the mirror changes
    // only the column, and the diagonal swaps the two.
    EXPECT_EQ(SymmetricPartner(CellIndex(2, 1), Symmetry::Rotate180), CellIndex(8, 9));
    EXPECT_EQ(SymmetricPartner(CellIndex(2, 1), Symmetry::Mirror), CellIndex(8, 1));
    EXPECT_EQ(SymmetricPartner(CellIndex(2, 1), Symmetry::Diagonal), CellIndex(1, 2));
    // The centre is its own partner under the half turn.
    EXPECT_EQ(SymmetricPartner(CellIndex(5, 5), Symmetry::Rotate180), CellIndex(5, 5));
}

}  // namespace
}  // namespace masume::analysis
