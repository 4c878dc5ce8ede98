// Practice puzzles: for every technique offered in each mode, one solution,
// a solve that uses the technique and nothing harder, symmetric givens, the
// same puzzle for the same request; what is offered where; a stop request
// ends the search.  Unoptimised and sanitizer builds make one technique of
// each family only, the whole table taking minutes there.
#include "analysis/practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "analysis/rating.h"
#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

// What a practice puzzle must be, checked by the whole table's solve: one
// solution, the one given; the solve finishes, uses the technique and
// nothing later in the table; symmetric givens taken from the solution.
void ExpectAsAsked(const PracticeRequest& request, const LevelPuzzle& made) {
    const std::string line = PuzzleLine(made.puzzle);
    const SolutionCount count = CountSolutions(made.puzzle, request.xMode);
    ASSERT_EQ(count.count, 1) << line;
    EXPECT_EQ(count.first, made.solution) << line;
    EXPECT_TRUE(testing::IsValidSolution(made.solution, request.xMode));
    for (int c = 0; c < kCellCount; ++c) {
        if (made.puzzle[c]) {
            EXPECT_EQ(made.puzzle[c], made.solution[c]) << line;
        }
        EXPECT_EQ(made.puzzle[c] != 0, made.puzzle[SymmetricPartner(c, request.symmetry)] != 0)
            << SymmetryName(request.symmetry) << ": cell " << c << " of " << line;
    }
    const LogicalSolve solve = SolveLogically(made.puzzle, request.xMode, true);
    EXPECT_TRUE(solve.solved) << line;
    EXPECT_EQ(solve.hardest, request.technique) << line;
    EXPECT_TRUE(std::any_of(solve.trace.begin(), solve.trace.end(), [&](const Step& s) {
        return s.technique == request.technique;
    })) << line;
    const Rating rating = RateSolve(solve, 1);
    EXPECT_EQ(made.rating.level, LevelOf(request.technique)) << line;
    EXPECT_EQ(made.rating.level, rating.level) << line;
    EXPECT_EQ(made.rating.hardest, request.technique) << line;
    EXPECT_GE(made.rating.counts[static_cast<int>(request.technique)], 1) << line;
    EXPECT_EQ(made.rating.score, rating.score) << line;
    EXPECT_GE(made.attempts, 1);
}

// One technique of each family, for the slow builds: of the subsets and
// fish a smaller one, the quads and the jellyfish taking many full grids.
[[maybe_unused]] bool InSample(Technique t) {
    switch (t) {
        case Technique::LockedClaiming:
        case Technique::HiddenPair:
        case Technique::NakedTriple:
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::XYZWing:
        case Technique::TwoStringKite:
        case Technique::SimpleColoring:
        case Technique::UniqueRectangle4:
        case Technique::BugPlusOne:
        case Technique::FinnedSwordfish:
        case Technique::XYChain:
        case Technique::AlsXz: return true;
        default: return false;
    }
}

struct Case {
    bool xMode;
    Technique technique;
};

std::vector<Case> EveryOffered() {
    std::vector<Case> out;
    for (bool x : {false, true})
        for (Technique t : PracticeTechniques(x)) out.push_back({x, t});
    return out;
}

class PracticeTest : public ::testing::TestWithParam<Case> {};

TEST_P(PracticeTest, UsesTheTechniqueAndNothingHarderTheSameForTheSameSeed) {
    const Case c = GetParam();
#ifdef MASUME_ANALYSIS_SLOW_BUILD
    if (!InSample(c.technique)) GTEST_SKIP() << "one technique of each family in unoptimised builds";
#endif
    const PracticeRequest request{c.technique, c.xMode, Symmetry::Rotate180, 2024};
    const std::optional<LevelPuzzle> made = GeneratePractice(request);
    ASSERT_TRUE(made.has_value());
    ExpectAsAsked(request, *made);
    const std::optional<LevelPuzzle> again = GeneratePractice(request);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->puzzle, made->puzzle);
    EXPECT_EQ(again->attempts, made->attempts);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.xMode ? "X_" : "Basic_") + TechniqueId(info.param.technique);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryOfferedTechnique, PracticeTest, ::testing::ValuesIn(EveryOffered()), CaseName);

TEST(PracticeOffered, MediumToExpertLessWhatAModeCannotMakeInTime) {
    for (bool x : {false, true}) {
        const std::vector<Technique> offered = PracticeTechniques(x);
        EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
        for (int i = 0; i < kTechniqueCount; ++i) {
            const auto t = static_cast<Technique>(i);
            const bool listed = std::find(offered.begin(), offered.end(), t) != offered.end();
            EXPECT_EQ(PracticeOffered(t, x), listed) << TechniqueId(t);
            const int level = LevelOf(t);
            if (level < 3 || level > 5) {
                EXPECT_FALSE(listed) << TechniqueId(t);
            }
        }
        EXPECT_TRUE(PracticeOffered(Technique::LockedPointing, x));
        EXPECT_TRUE(PracticeOffered(Technique::XWing, x));
        EXPECT_TRUE(PracticeOffered(Technique::AlsXz, x));
        EXPECT_FALSE(PracticeOffered(Technique::HiddenSingle, x));
        EXPECT_FALSE(PracticeOffered(Technique::CellForcingChain, x));
    }
    // The one left out, and of Basic only (practice.cpp says why).
    EXPECT_FALSE(PracticeOffered(Technique::HiddenQuad, false));
    EXPECT_TRUE(PracticeOffered(Technique::HiddenQuad, true));
    // ... and, of Basic only, the Unique Rectangle Type 5; of both modes the
    // Avoidable Rectangles.
    EXPECT_FALSE(PracticeOffered(Technique::UniqueRectangle5, false));
    EXPECT_TRUE(PracticeOffered(Technique::UniqueRectangle5, true));
    for (bool x : {false, true}) {
        EXPECT_FALSE(PracticeOffered(Technique::AvoidableRectangle1, x));
        EXPECT_FALSE(PracticeOffered(Technique::AvoidableRectangle2, x));
    }
    EXPECT_EQ(PracticeTechniques(false).size() + 2, PracticeTechniques(true).size());
}

TEST(GeneratePractice, RefusesWhatIsNotOffered) {
    for (const PracticeRequest& request : {PracticeRequest{Technique::HiddenSingle, false, Symmetry::Rotate180, 1},
                                           PracticeRequest{Technique::ForcingNet, true, Symmetry::Rotate180, 1},
                                           PracticeRequest{Technique::HiddenQuad, false, Symmetry::Rotate180, 1}})
        EXPECT_FALSE(GeneratePractice(request).has_value()) << TechniqueId(request.technique);
}

TEST(GeneratePractice, EverySymmetryInBothModes) {
    for (bool x : {false, true})
        for (Symmetry s : {Symmetry::None, Symmetry::Rotate180, Symmetry::Mirror, Symmetry::Diagonal}) {
            const PracticeRequest request{Technique::Skyscraper, x, s, 31};
            const std::optional<LevelPuzzle> made = GeneratePractice(request);
            ASSERT_TRUE(made.has_value()) << SymmetryName(s);
            ExpectAsAsked(request, *made);
        }
}

// The same request gives these puzzles on every machine and build; a change
// here means other puzzles for every seed (pin the new ones when that was
// meant: a change of the generator, or of the technique table's order).
TEST(GeneratePractice, PinnedPuzzles) {
    struct Pinned {
        PracticeRequest request;
        const char* puzzle;
    };
    const Pinned cases[] = {
        {{Technique::XWing, false, Symmetry::Rotate180, 5},
         "68.2...35..47.3...5.......1.28..5...4.......8...8..39.1.......4...9.65..86...2.13"},
        {{Technique::XYChain, true, Symmetry::Mirror, 9},
         "..................48.....65.64...93............5.4.8...56...12.1...2...8.2.1.3.7."},
    };
    for (const Pinned& c : cases) {
        const std::optional<LevelPuzzle> made = GeneratePractice(c.request);
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(PuzzleLine(made->puzzle), c.puzzle) << TechniqueId(c.request.technique);
    }
}

TEST(GeneratePractice, DifferentSeedsDifferentPuzzles) {
    std::set<std::string> seen;
    for (std::uint64_t seed : {0ULL, 1ULL, 2ULL, 1ULL << 32, ~0ULL})
        seen.insert(PuzzleLine(GeneratePractice({Technique::XWing, false, Symmetry::Rotate180, seed})->puzzle));
    EXPECT_EQ(seen.size(), 5U);
}

TEST(GeneratePractice, ReportsItsAttemptsAndStopsWhenAsked) {
    // A Naked Quad takes many full grids, so there is something to hear.
    const PracticeRequest request{Technique::NakedQuad, true, Symmetry::Rotate180, 2024};
    std::vector<int> heard;
    const std::optional<LevelPuzzle> made =
        GeneratePractice(request, {}, [&](int attempts) { heard.push_back(attempts); });
    ASSERT_TRUE(made.has_value());
    ASSERT_GT(made->attempts, 3);
    ASSERT_EQ(heard.size(), static_cast<size_t>(made->attempts - 1));
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], static_cast<int>(i) + 1);

    std::stop_source before;
    before.request_stop();
    EXPECT_FALSE(GeneratePractice(request, before.get_token()).has_value());
    // Asked while it works: it ends at the next check, without a puzzle,
    // and hears of no more attempts.
    std::stop_source during;
    int attemptsHeard = 0;
    EXPECT_FALSE(GeneratePractice(request, during.get_token(), [&](int attempts) {
                     attemptsHeard = attempts;
                     if (attempts == 3) during.request_stop();
                 }).has_value());
    EXPECT_EQ(attemptsHeard, 3);
}

TEST(TechniqueWithId, EveryIdentifierBackToItsTechnique) {
    for (int i = 0; i < kTechniqueCount; ++i) {
        const auto t = static_cast<Technique>(i);
        EXPECT_EQ(TechniqueWithId(TechniqueId(t)), t) << TechniqueId(t);
    }
    EXPECT_EQ(TechniqueWithId("X-Wing"), Technique::XWing);
    EXPECT_EQ(TechniqueWithId("ALS-XZ"), Technique::AlsXz);
    for (const char* wrong : {"", "x-wing", "X-Wing ", "XWing", "Locked Candidates"})
        EXPECT_FALSE(TechniqueWithId(wrong).has_value()) << wrong;
}

}  // namespace
}  // namespace masume::analysis
