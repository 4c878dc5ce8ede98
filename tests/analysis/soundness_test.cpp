// Soundness first, then coverage, on the committed sets: whole logical
// solves from the givens, where every placement must be the solution's digit
// and no removal may strike it; and at least 98 in 100 puzzles solved to the
// end.
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

struct SetCase {
    const char* file;
    bool xMode;
};

struct SetResult {
    int puzzles = 0;
    int solved = 0;
    std::vector<std::string> faults;  // one line per unsound step
};

std::string Describe(const Step& s, const CellDigit& cd, const char* what) {
    return std::string(TechniqueId(s.technique)) + " " + what + " r" + std::to_string(RowOf(cd.cell)) + "c" +
           std::to_string(ColOf(cd.cell)) + " " + std::to_string(cd.digit) + ": " +
           words::Explain(s, words::Language::Japanese).text;
}

SetResult Solve(const SetCase& set) {
    SetResult r;
    const auto puzzles = testing::LoadPuzzles(set.file);
    for (size_t i = 0; i < puzzles.size(); i += static_cast<size_t>(testing::SetStride())) {
        const SolutionCount count = CountSolutions(puzzles[i], set.xMode);
        if (count.count != 1) {
            r.faults.push_back("puzzle " + std::to_string(i) + " has " + std::to_string(count.count) + " solutions");
            continue;
        }
        const Digits& solution = count.first;
        const LogicalSolve solve = SolveLogically(puzzles[i], set.xMode, true);
        ++r.puzzles;
        if (solve.solved) ++r.solved;
        for (const Step& s : solve.trace) {
            for (const CellDigit& p : s.placements)
                if (solution[p.cell] != p.digit)
                    r.faults.push_back("puzzle " + std::to_string(i) + ": " + Describe(s, p, "places"));
            for (const CellDigit& rm : s.removals)
                if (solution[rm.cell] == rm.digit)
                    r.faults.push_back("puzzle " + std::to_string(i) + ": " + Describe(s, rm, "removes"));
        }
    }
    return r;
}

class PuzzleSetTest : public ::testing::TestWithParam<SetCase> {};

// One test for both, since CTest runs each test in a process of its own and
// the solves are the expensive part.
TEST_P(PuzzleSetTest, EveryStepAgreesWithTheSolutionAndAtLeast98In100Solve) {
    const SetResult r = Solve(GetParam());
    ASSERT_GT(r.puzzles, 0);
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
    EXPECT_GE(r.solved * 100, r.puzzles * 98) << r.solved << " of " << r.puzzles << " solved by logic";
}

INSTANTIATE_TEST_SUITE_P(Sets, PuzzleSetTest,
                         ::testing::Values(SetCase{"qqwing_expert.txt", false}, SetCase{"qqwing_mixed.txt", false},
                                           SetCase{"x_minimal.txt", true}),
                         [](const auto& tp) {
                             std::string n = tp.param.file;
                             n = n.substr(0, n.find('.'));
                             return n + (tp.param.xMode ? "_X" : "_Basic");
                         });

// Without the uniqueness promise the solve must not use uniqueness
// techniques, and must stay sound.
TEST(PuzzleSetWithoutUniqueness, NoUniquenessTechniqueAndStillSound) {
    const auto puzzles = testing::LoadPuzzles("qqwing_expert.txt");
    for (size_t i = 0; i < puzzles.size(); i += 4 * static_cast<size_t>(testing::SetStride())) {
        const Digits solution = CountSolutions(puzzles[i], false).first;
        for (const Step& s : SolveLogically(puzzles[i], false, false).trace) {
            EXPECT_FALSE(NeedsUniqueness(s.technique)) << "puzzle " << i;
            for (const CellDigit& p : s.placements) EXPECT_EQ(solution[p.cell], p.digit) << "puzzle " << i;
            for (const CellDigit& rm : s.removals) EXPECT_NE(solution[rm.cell], rm.digit) << "puzzle " << i;
        }
    }
}

}  // namespace
}  // namespace masume::analysis
