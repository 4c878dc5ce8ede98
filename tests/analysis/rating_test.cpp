// Levels and scores: qqwing's simple, easy and intermediate puzzles come out
// as levels 1, 2 and 3; level 1 is exactly what the window's 「進」 finishes;
// the level is the lowest whose techniques finish the puzzle; puzzles
// without one solution are beyond logic.
#include <gtest/gtest.h>

#include <map>

#include "analysis/rating.h"
#include "analysis/technique_table.h"
#include "engine/engine.h"
#include "engine/null_screen.h"
#include "engine/puzzle_line.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

// How many puzzles of a qqwing sample got each level.
std::map<int, int> LevelsOf(const std::string& set) {
    std::map<int, int> levels;
    for (const Digits& givens : testing::LoadPuzzles(set)) ++levels[RatePuzzle(givens, false).level];
    return levels;
}

TEST(RatePuzzle, QqwingSimpleEasyAndIntermediateAreLevelsOneTwoAndThree) {
    EXPECT_EQ(LevelsOf("qqwing_simple.txt"), (std::map<int, int>{{1, 50}}));
    EXPECT_EQ(LevelsOf("qqwing_easy.txt"), (std::map<int, int>{{2, 50}}));
    EXPECT_EQ(LevelsOf("qqwing_intermediate.txt"), (std::map<int, int>{{3, 50}}));
}

// The window's 「進」 from the confirmed puzzle until it stops: whether every
// cell is then filled.
bool PlainEliminationFinishes(const Digits& givens) {
    NullScreen screen;
    Engine engine(screen);
    StepTexts texts;
    for (int c = 0; c < kCellCount; ++c) texts[c] = std::to_string(givens[c]);
    engine.TakeProblem(texts, false);
    engine.Confirm();
    for (int press = 0; press < kCellCount && !engine.Finished(); ++press) engine.Step();
    return engine.Finished();
}

TEST(RatePuzzle, LevelOneIsExactlyWhatPlainEliminationFinishes) {
    int simple = 0, harder = 0;
    for (const char* set : {"qqwing_simple.txt", "qqwing_easy.txt", "qqwing_mixed.txt"})
        for (const Digits& givens : testing::LoadPuzzles(set)) {
            const bool levelOne = RatePuzzle(givens, false).level == 1;
            EXPECT_EQ(PlainEliminationFinishes(givens), levelOne) << PuzzleLine(givens);
            ++(levelOne ? simple : harder);
        }
    EXPECT_GE(simple, 50);
    EXPECT_GE(harder, 50);
}

// Over sets that reach every level: the techniques of a puzzle's level
// finish it and those of the level below do not; the score is the sum of
// its steps' weights, and the hardest technique is of the puzzle's level.
TEST(RatePuzzle, TheLevelIsTheLowestWhoseTechniquesFinishThePuzzle) {
    std::map<int, int> seen;
    const auto check = [&](const Digits& givens, bool x) {
        const Rating r = RatePuzzle(givens, x);
        ASSERT_EQ(r.solutions, 1);
        ++seen[r.level];
        if (r.level == kBeyondLogic) return;
        ASSERT_TRUE(r.hardest.has_value());
        EXPECT_EQ(LevelOf(*r.hardest), r.level);
        int score = 0, steps = 0;
        for (int t = 0; t < kTechniqueCount; ++t) {
            score += r.counts[t] * kTechniques[t].weight;
            steps += r.counts[t];
            if (r.counts[t] > 0) {
                EXPECT_LE(kTechniques[t].level, r.level);
            }
        }
        EXPECT_EQ(r.score, score);
        EXPECT_EQ(r.steps, steps);
        const std::optional<Rating> within = RateUniqueUpTo(givens, x, r.level);
        ASSERT_TRUE(within.has_value());
        EXPECT_EQ(within->score, r.score);
        EXPECT_EQ(within->level, r.level);
        if (r.level > kLowestLevel) {
            EXPECT_FALSE(RateUniqueUpTo(givens, x, r.level - 1).has_value());
        }
    };
    const int stride = testing::SetStride();
    for (const char* set : {"qqwing_mixed.txt", "qqwing_expert.txt"}) {
        const auto puzzles = testing::LoadPuzzles(set);
        for (size_t i = 0; i < puzzles.size(); i += static_cast<size_t>(stride) * 3) check(puzzles[i], false);
    }
    const auto x = testing::LoadPuzzles("x_minimal.txt");
    for (size_t i = 0; i < x.size(); i += static_cast<size_t>(stride) * 10) check(x[i], true);
    for (int level = 1; level <= kHighestLevel; ++level) EXPECT_GT(seen[level], 0) << "no puzzle of level " << level;
}

// Puzzles of every level in both modes keep their level.
TEST(RatePuzzle, SamplesOfEveryLevelInBothModes) {
    std::map<std::pair<char, int>, int> seen;
    for (const std::string& line : testing::LoadLines("level_samples.txt")) {
        const int level = line[0] - '0';
        const char mode = line[2];
#ifdef MASUME_ANALYSIS_SLOW_BUILD
        if (level == kHighestLevel && mode == 'B') continue;  // seconds each, unoptimised
#endif
        const Rating r = RatePuzzle(testing::FromRows(line.substr(4)), mode == 'X');
        EXPECT_EQ(r.level, level) << line;
        ++seen[{mode, level}];
    }
    EXPECT_GE(seen.size(), 11U);
}

TEST(RatePuzzle, PuzzlesWithoutOneSolutionAreBeyondLogic) {
    Digits clash = testing::LoadPuzzles("qqwing_simple.txt")[0];
    ASSERT_EQ(RatePuzzle(clash, false).level, 1);
    // A given's digit copied into an open cell of its row.
    int given = 0;
    while (clash[given] == 0 || clash[CellIndex(ColOf(given) % 9 + 1, RowOf(given))] != 0) ++given;
    clash[CellIndex(ColOf(given) % 9 + 1, RowOf(given))] = clash[given];
    const Rating none = RatePuzzle(clash, false);
    EXPECT_EQ(none.solutions, 0);
    EXPECT_EQ(none.level, kBeyondLogic);
    const Rating many = RatePuzzle(Digits{}, false);
    EXPECT_EQ(many.solutions, 2);
    EXPECT_EQ(many.level, kBeyondLogic);
    EXPECT_EQ(many.steps, 0);
}

TEST(RatePuzzle, AStopRequestGivesAStoppedRating) {
    std::stop_source source;
    source.request_stop();
    const Rating r = RatePuzzle(testing::LoadPuzzles("qqwing_expert.txt")[0], false, source.get_token());
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.level, kBeyondLogic);
}

// The identifiers masume-analyze writes as "level_name"; the names in each
// language are the words library's (tests/words).
TEST(LevelIds, ForEveryLevelAndBeyondLogicForAnythingElse) {
    const char* ids[] = {"Beyond logic", "Simple", "Easy", "Medium", "Hard", "Expert", "Extreme"};
    for (int level = 0; level <= kHighestLevel; ++level) EXPECT_STREQ(LevelId(level), ids[level]);
    EXPECT_STREQ(LevelId(7), "Beyond logic");
    EXPECT_STREQ(LevelId(-1), "Beyond logic");
}

}  // namespace
}  // namespace masume::analysis
