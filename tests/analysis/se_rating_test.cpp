// The estimate on Sudoku Explainer's scale: a figure for every technique,
// chains and nets that grow with their size, the rungs below the pairs read
// where Masume's own order would hide them, and the agreement with the
// published ratings of the committed sample.
#include "analysis/se_rating.h"

#include <gtest/gtest.h>

#include <sstream>

#include "analysis/technique_table.h"
#include "engine/puzzle_line.h"
#include "puzzle_sets.h"

namespace masume::analysis {
namespace {

// Every technique of the table has its own row, on the scale.  A technique
// added to the enum without a row fails here (and at compile time).
TEST(SeFigures, EveryTechniqueHasAFigureOnTheScale) {
    for (int t = 0; t < kTechniqueCount; ++t) {
        const auto technique = static_cast<Technique>(t);
        const SeFigure& row = SeFigureOf(technique);
        EXPECT_EQ(row.technique, technique) << TechniqueId(technique);
        EXPECT_GE(row.figure, 1.0) << TechniqueId(technique);
        EXPECT_LE(row.figure, 11.9) << TechniqueId(technique);
    }
}

// The techniques that scale names itself keep its published figures.
TEST(SeFigures, PublishedFiguresOfTheNamedTechniques) {
    const struct {
        Technique technique;
        double figure;
    } cases[] = {
        {Technique::FullHouse, 1.0},        {Technique::NakedSingle, 2.3}, {Technique::LockedPointing, 2.6},
        {Technique::LockedClaiming, 2.8},   {Technique::NakedPair, 3.0},   {Technique::XWing, 3.2},
        {Technique::HiddenPair, 3.4},       {Technique::NakedTriple, 3.6}, {Technique::Swordfish, 3.8},
        {Technique::HiddenTriple, 4.0},     {Technique::XYWing, 4.2},      {Technique::XYZWing, 4.4},
        {Technique::NakedQuad, 5.0},        {Technique::Jellyfish, 5.2},   {Technique::HiddenQuad, 5.4},
        {Technique::UniqueRectangle1, 4.5}, {Technique::BugPlusOne, 5.6},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(SeFigureOf(c.technique).figure, c.figure) << TechniqueId(c.technique);
}

TEST(StepSeRating, HiddenSingleInABoxBelowOneInALine) {
    Step s{.technique = Technique::HiddenSingle};
    s.reason = reason::HiddenSingle{BoxUnit(5), CellIndex(5, 5), 3};
    EXPECT_DOUBLE_EQ(StepSeRating(s), 1.2);
    s.reason = reason::HiddenSingle{RowUnit(5), CellIndex(5, 5), 3};
    EXPECT_DOUBLE_EQ(StepSeRating(s), 1.5);
    s.reason = reason::HiddenSingle{ColumnUnit(5), CellIndex(5, 5), 3};
    EXPECT_DOUBLE_EQ(StepSeRating(s), 1.5);
}

Step XChainOf(int nodes) {
    reason::Chain chain;
    for (int i = 0; i < nodes; ++i) chain.nodes.push_back({{i}, 4});
    chain.ends = reason::EndsShareADigit{4, {80}};
    Step s{.technique = Technique::XChain};
    s.reason = chain;
    return s;
}

// Within the X-chains' published range a longer chain rates higher; the
// shortest has the range's first figure.
TEST(StepSeRating, LongerChainRatesHigher) {
    EXPECT_EQ(SeSizeOf(XChainOf(6)).length, 6);
    EXPECT_DOUBLE_EQ(StepSeRating(XChainOf(4)), 6.5);
    double before = 0;
    for (int nodes : {4, 6, 8, 12, 16}) {
        const double figure = StepSeRating(XChainOf(nodes));
        EXPECT_GT(figure, before) << nodes << " nodes";
        EXPECT_LE(figure, 6.9 + 1e-9) << nodes << " nodes stay in the X-chains' range";
        before = figure;
    }
    EXPECT_GE(StepSeRating(XChainOf(40)), StepSeRating(XChainOf(16)));
}

// A net whose branch of `facts` facts rests on inner nets nested `depth`
// deep (each inner net's last fact found by the one before it).
Step NetOf(int facts, int depth) {
    reason::NetContradiction net{.cell = 0, .digit = 1, .assumedTrue = true, .branch = {}, .inner = {}};
    for (int d = 0; d < depth; ++d) {
        reason::InnerNet inner;
        inner.facts.push_back({.cell = 1, .digit = 2, .on = false, .technique = {}, .inner = d - 1, .parents = {}});
        net.inner.push_back(inner);
    }
    for (int i = 0; i < facts; ++i)
        net.branch.facts.push_back({.cell = i, .digit = 3, .on = true, .technique = {}, .inner = -1, .parents = {}});
    if (depth > 0) net.branch.facts.back().inner = depth - 1;
    Step s{.technique = depth > 0 ? Technique::NestedForcingNet : Technique::ForcingNet};
    s.reason = net;
    return s;
}

TEST(StepSeRating, NestingRaisesANet) {
    EXPECT_EQ(SeSizeOf(NetOf(20, 0)).nesting, 0);
    EXPECT_EQ(SeSizeOf(NetOf(20, 1)).nesting, 1);
    EXPECT_EQ(SeSizeOf(NetOf(20, 3)).nesting, 3);
    EXPECT_EQ(SeSizeOf(NetOf(20, 3)).length, 23) << "the inner nets' facts count too";
    const double plain = StepSeRating(NetOf(20, 0));
    EXPECT_GE(plain, 8.8) << "the dynamic chains' range";
    EXPECT_LE(plain, 9.6);
    EXPECT_GT(StepSeRating(NetOf(20, 1)), plain);
    EXPECT_GT(StepSeRating(NetOf(20, 2)), StepSeRating(NetOf(20, 1)));
    EXPECT_GT(StepSeRating(NetOf(200, 1)), StepSeRating(NetOf(20, 1))) << "and a bigger net";
    EXPECT_LE(StepSeRating(NetOf(5000, 6)), 11.9) << "the top of the scale";
}

double EstimateOf(const std::string& line, bool xMode = false) {
    const Digits givens = *ReadPuzzleLine(line);
    return EstimateSeRating(SolveLogically(givens, xMode, true), givens, xMode);
}

// One rated puzzle for each rung from the singles to the pairs, each rated
// as published.  Masume takes naked singles first and no "direct" step at
// all, so these hold only when the rungs are read where the solve stands.
TEST(EstimateSeRating, EachRungOfTheSinglesAndDirectSteps) {
    const struct {
        const char* puzzle;
        double er;
    } cases[] = {
        {".5.7.3.6...7...8.....816.......3......5...1..73..4..869.6...2.484.572.93...4.9...", 1.2},  // box singles
        {"..1.....96.721.35.58.4......1.6......53...62......7.1......2.38.78.659.23.....1..", 1.5},  // line singles
        {"..5..1.86...2.7.13.6..8....9.1....4...........4....1.9....7..6.47.5.6...25.1..4..", 1.7},  // direct pointing
        {"3....6.8969.8...7...12..3..4.....91.....2.....35.....2..3..85...4...3.9195.7....4", 2.0},  // direct pair
        {".2.9......48....31....63.2...94.7..3..3.8.2..4..1.56...3.57....25....18......6.5.", 2.3},  // naked single
        {"..9..3...71.......8..7953...5...98..2.7...9.6..65...7...5812..9.......42...9..6..", 2.5},  // direct triple
        {"6..589..2.3.4.2.6.....7.............1.2.6.9.4..6.5.8..8...4...1.1.....7.75..2..98", 2.6},  // pointing
        {"..4...5...86...42.52.....68..3...2..2..178..4...3.6.....2.1.8...1.....5.4.82.59.6", 2.8},  // claiming
        {"6...2...9..49.87..2.......3.168.237.4..1.7..8....5.....2.....4...8...9..1.93.45.7", 3.0},  // naked pair
        {"......46....67.8.9.26.8...3.85.97.......3.......86.21.9...4.38.8.3.19....47......", 3.2},  // X-Wing
        {".8.2..4..57....1....23.....82..9...5...715...7...2..41.....67....3....18..7..9.5.", 3.4},  // hidden pair
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(EstimateOf(c.puzzle), c.er) << c.puzzle;
}

// The committed sample of rated puzzles: Spearman's rank correlation with
// the published ratings and the share within 0.3 of them, at the levels
// the whole file (bench/se_rating_bench) is held to.  The sample measures
// 0.978 and 92 %.
TEST(EstimateSeRating, AgreesWithThePublishedRatingsOfTheSample) {
    std::vector<double> estimates, published;
    for (const std::string& line : testing::LoadLines("se_rated_sample.txt")) {
        std::istringstream fields(line);
        std::string puzzle;
        double er = 0;
        fields >> puzzle >> er;
        ASSERT_TRUE(fields) << line;
        estimates.push_back(EstimateOf(puzzle));
        published.push_back(er);
    }
    ASSERT_EQ(estimates.size(), 100U);
    const SeAgreement agreement = CompareRatings(estimates, published);
    EXPECT_GE(agreement.spearman, 0.97);
    EXPECT_GE(agreement.withinShare, 0.85);
}

// X puzzles get a figure on the same scale (their diagonals are units).
TEST(EstimateSeRating, XPuzzlesToo) {
    int rated = 0;
    for (const Digits& givens : testing::LoadPuzzles("x_minimal.txt")) {
        if (++rated > 10) break;
        const LogicalSolve solve = SolveLogically(givens, true, true);
        ASSERT_TRUE(solve.solved);
        const double estimate = EstimateSeRating(solve, givens, true);
        EXPECT_GE(estimate, 1.0);
        EXPECT_LE(estimate, 11.9);
    }
}

TEST(EstimateSeRating, NoneForASolveThatDidNotFinish) {
    LogicalSolve unfinished;
    unfinished.solved = false;
    EXPECT_EQ(EstimateSeRating(unfinished, Digits{}, false), 0);
    LogicalSolve stopped;
    stopped.solved = true;
    stopped.stopped = true;
    EXPECT_EQ(EstimateSeRating(stopped, Digits{}, false), 0);
    LogicalSolve whole;  // every cell given: the last value is all it takes
    whole.solved = true;
    EXPECT_EQ(EstimateSeRating(whole, Digits{}, false), 1.0);
}

TEST(CompareRatings, RanksWithTiesAndTheShareWithin) {
    const std::vector<double> published = {1.2, 1.2, 2.5, 7.2, 9.0};
    EXPECT_NEAR(CompareRatings({1, 1, 2, 3, 4}, published).spearman, 1.0, 1e-12) << "ties on both sides";
    EXPECT_NEAR(CompareRatings({5, 5, 4, 3, 2}, published).spearman, -1.0, 1e-12);
    // 7.5 is 0.3 from 7.2 (in, whatever the binary fractions), 9.4 is not.
    const SeAgreement a = CompareRatings({1.2, 1.5, 2.0, 7.5, 9.4}, published);
    EXPECT_DOUBLE_EQ(a.withinShare, 0.6) << "1.2, 1.5 and 7.5 are within 0.3; 2.0 and 9.4 are not";
    EXPECT_EQ(CompareRatings({}, {}).spearman, 0);
}

TEST(SeRatingText, OneDecimalWithAPoint) {
    EXPECT_EQ(SeRatingText(7.2), "7.2");
    EXPECT_EQ(SeRatingText(10.0), "10.0");
    EXPECT_EQ(SeRatingText(1.25 + 1e-9), "1.3");
    EXPECT_EQ(SeRatingText(0), "0.0");
}

}  // namespace
}  // namespace masume::analysis
