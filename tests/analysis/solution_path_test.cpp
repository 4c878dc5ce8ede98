// The solution path: from the givens its rows are the logical solve's trace
// (what masume-analyze --steps writes), each with the position it was found
// in; from a later position they are the rest of that solve; the summary is
// the rating's; the hard part is every step of the top level; a position
// that cannot be solved gets the hint's verdict and no rows.
#include <gtest/gtest.h>

#include <stop_token>

#include "analysis/apply.h"
#include "analysis/rating.h"
#include "analysis/solution_path.h"
#include "analysis/technique_table.h"
#include "engine/puzzle_line.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

// qqwing expert: Expert, its top level reached by a Finned X-Wing, an
// XY-Chain and AICs, the last of which is the table's hardest.
const char* const kExpert = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";

Position GivensPosition(const Digits& givens, bool xMode) {
    Position p;
    p.xMode = xMode;
    p.digits = givens;
    return p;
}

bool SameStep(const Step& a, const Step& b) {
    return a.technique == b.technique && a.placements == b.placements && a.removals == b.removals && a.cells == b.cells;
}

// A puzzle of each level in both modes, and some of qqwing's.
std::vector<std::pair<Digits, bool>> Puzzles() {
    std::vector<std::pair<Digits, bool>> out;
    for (const std::string& line : testing::LoadLines("level_samples.txt")) {
#ifdef MASUME_ANALYSIS_SLOW_BUILD
        if (line[0] == '6') continue;  // seconds each, unoptimised
#endif
        out.emplace_back(testing::FromRows(line.substr(4)), line[2] == 'X');
    }
    const std::vector<Digits> expert = testing::LoadPuzzles("qqwing_expert.txt");
    for (std::size_t i = 0; i < expert.size(); i += 40) out.emplace_back(expert[i], false);
    return out;
}

TEST(SolveLogicallyFrom, FromTheGivensItIsSolveLogically) {
    for (const auto& [givens, xMode] : Puzzles()) {
        const LogicalSolve from = SolveLogicallyFrom(GivensPosition(givens, xMode), true);
        const LogicalSolve solve = SolveLogically(givens, xMode, true);
        EXPECT_EQ(from.solved, solve.solved) << PuzzleLine(givens);
        EXPECT_EQ(from.hardest, solve.hardest) << PuzzleLine(givens);
        ASSERT_EQ(from.trace.size(), solve.trace.size()) << PuzzleLine(givens);
        EXPECT_EQ(from.stepMicros.size(), solve.stepMicros.size());
        for (std::size_t i = 0; i < solve.trace.size(); ++i)
            EXPECT_TRUE(SameStep(from.trace[i], solve.trace[i])) << PuzzleLine(givens) << " step " << i + 1;
    }
}

// Rows as masume-analyze's trace: the same techniques, placements and
// removals in the same order, numbered from 1, each found in the position
// the rows before it leave; the summary is the rating's.
TEST(FindSolutionPath, FromTheGivensTheRowsAreTheTrace) {
    for (const auto& [givens, xMode] : Puzzles()) {
        const SolutionPath path = FindSolutionPath(givens, GivensPosition(givens, xMode));
        const LogicalSolve solve = SolveLogically(givens, xMode, true);
        ASSERT_EQ(path.verdict, Verdict::Step) << PuzzleLine(givens);
        ASSERT_EQ(path.rows.size(), solve.trace.size()) << PuzzleLine(givens);
        Position at = Normalised(GivensPosition(givens, xMode));
        EXPECT_EQ(path.start, at);
        for (std::size_t i = 0; i < path.rows.size(); ++i) {
            const PathRow& row = path.rows[i];
            EXPECT_EQ(row.number, static_cast<int>(i) + 1);
            EXPECT_EQ(row.technique, solve.trace[i].technique);
            EXPECT_EQ(row.level, LevelOf(row.technique));
            EXPECT_TRUE(SameStep(row.step, solve.trace[i])) << PuzzleLine(givens) << " step " << i + 1;
            EXPECT_EQ(row.before, at) << PuzzleLine(givens) << " step " << i + 1;
            ApplyStep(at, row.step);
        }
        const Rating rating = RatePuzzle(givens, xMode);
        EXPECT_EQ(path.summary.solved, solve.solved);
        EXPECT_EQ(path.summary.rating.level, rating.level) << PuzzleLine(givens);
        EXPECT_EQ(path.summary.rating.score, rating.score);
        EXPECT_EQ(path.summary.rating.counts, rating.counts);
        EXPECT_EQ(path.summary.rating.hardest, rating.hardest);
        EXPECT_EQ(path.summary.topLevel, rating.level) << PuzzleLine(givens);
    }
}

// From the position on show after k steps (with its candidate lists, as
// the window records them): the rest of the same solve, numbered from 1, and
// a summary of that rest only.
TEST(FindSolutionPath, FromALaterPositionTheRowsAreTheRestOfTheSolve) {
    const Digits givens = testing::FromRows(kExpert);
    const LogicalSolve solve = SolveLogically(givens, false, true);
    ASSERT_GT(solve.trace.size(), 30U);
    for (const std::size_t k : {std::size_t{1}, std::size_t{19}, solve.trace.size() - 1, solve.trace.size()}) {
        Position shown = Normalised(GivensPosition(givens, false));
        for (std::size_t i = 0; i < k; ++i) ApplyStep(shown, solve.trace[i]);
        const SolutionPath path = FindSolutionPath(givens, shown);
        if (k == solve.trace.size()) {
            EXPECT_EQ(path.verdict, Verdict::Solved);
            EXPECT_TRUE(path.rows.empty());
            EXPECT_TRUE(path.summary.solved);
            continue;
        }
        ASSERT_EQ(path.verdict, Verdict::Step);
        ASSERT_EQ(path.rows.size(), solve.trace.size() - k) << "after " << k;
        EXPECT_EQ(path.start, shown);
        int score = 0;
        for (std::size_t i = 0; i < path.rows.size(); ++i) {
            EXPECT_EQ(path.rows[i].number, static_cast<int>(i) + 1);
            EXPECT_TRUE(SameStep(path.rows[i].step, solve.trace[k + i])) << "after " << k << ", row " << i + 1;
            score += InfoOf(path.rows[i].technique).weight;
        }
        EXPECT_EQ(path.rows.front().before, shown);
        EXPECT_TRUE(path.summary.solved);
        EXPECT_EQ(path.summary.rating.score, score);
        EXPECT_EQ(path.summary.rating.steps, static_cast<int>(path.rows.size()));
    }
}

// The hard part is every step of the top level, whatever its technique:
// here a Finned X-Wing and an XY-Chain besides the AICs that "hardest" names.
TEST(FindSolutionPath, TheHardPartIsEveryStepOfTheTopLevel) {
    const Digits givens = testing::FromRows(kExpert);
    const SolutionPath path = FindSolutionPath(givens, GivensPosition(givens, false));
    ASSERT_EQ(path.summary.topLevel, 5);
    ASSERT_EQ(path.summary.rating.hardest, Technique::Aic);
    int hard = 0;
    bool otherTechnique = false;
    for (const PathRow& row : path.rows) {
        EXPECT_EQ(row.hardest, row.level == 5) << "row " << row.number;
        if (!row.hardest) continue;
        ++hard;
        otherTechnique = otherTechnique || row.technique != Technique::Aic;
    }
    EXPECT_EQ(hard, 8);
    EXPECT_TRUE(otherTechnique);
}

// A position that cannot be solved from: the hint's verdict, cell and
// digit, and no rows.
TEST(FindSolutionPath, APositionThatCannotBeSolvedFromGetsTheHintsVerdict) {
    const Digits givens = testing::FromRows(kExpert);
    const Position start = Normalised(GivensPosition(givens, false));
    Digits clash = givens;
    clash[CellIndex(9, 1)] = 6;  // row 1 already has a 6
    Position wrong = start;
    wrong.digits[CellIndex(9, 1)] = 1;  // the solution has 2 there
    Position struck = start;
    struck.candidates[CellIndex(5, 1)] = static_cast<std::uint16_t>(struck.candidates[CellIndex(5, 1)] & ~(1U << 5));
    struct Case {
        const char* name;
        Digits givens;
        Position shown;
        Verdict verdict;
    };
    const Case cases[] = {
        {"no solution", clash, GivensPosition(clash, false), Verdict::NoSolution},
        {"several solutions", Digits{}, GivensPosition(Digits{}, false), Verdict::MultipleSolutions},
        {"a wrong digit", givens, wrong, Verdict::WrongDigit},
        {"a struck candidate the solution needs", givens, struck, Verdict::MissingCandidate},
    };
    for (const Case& c : cases) {
        const SolutionPath path = FindSolutionPath(c.givens, c.shown);
        const Hint hint = FindHint(c.givens, c.shown);
        EXPECT_EQ(path.verdict, c.verdict) << c.name;
        EXPECT_EQ(hint.verdict, c.verdict) << c.name;
        EXPECT_EQ(path.cell, hint.cell) << c.name;
        EXPECT_EQ(path.digit, hint.digit) << c.name;
        EXPECT_TRUE(path.rows.empty()) << c.name;
        EXPECT_FALSE(path.summary.solved) << c.name;
    }
}

TEST(FindSolutionPath, AStopRequestGivesAStoppedPath) {
    const Digits givens = testing::FromRows(kExpert);
    std::stop_source source;
    source.request_stop();
    const SolutionPath path = FindSolutionPath(givens, GivensPosition(givens, false), source.get_token());
    EXPECT_TRUE(path.stopped);
    EXPECT_FALSE(path.summary.solved);
    EXPECT_TRUE(path.rows.empty());
}

}  // namespace
}  // namespace masume::analysis
