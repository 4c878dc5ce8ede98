// The forcing nets: sound and finishing on a sample of the hardest puzzles
// known, what a net step shows (its sentence, the full text of a long or
// nested net, its marks), and the stop request that ends a long search.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stop_token>

#include "analysis/analysis.h"
#include "analysis/branch.h"
#include "analysis/forcing.h"
#include "analysis/grid.h"
#include "analysis/technique_table.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

using testing::FromRows;

// Easter Monster: nothing before the nested net applies at its start.
const char* const kEasterMonster = "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";

Position Start(const char* line) {
    Position p;
    p.digits = FromRows(line);
    return Normalised(p);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whole solves: every placement is the solution's digit, no removal strikes
// it, and at least 95 in 100 finish.  Debug and sanitizer builds solve the
// first two puzzles only.
TEST(HardestSample, EveryStepAgreesWithTheSolutionAndAtLeast95In100Solve) {
    const auto puzzles = testing::LoadPuzzles("hardest_sample.txt");
#ifdef MASUME_ANALYSIS_SLOW_BUILD
    const size_t count = 2;
#else
    const size_t count = puzzles.size();
#endif
    int solved = 0;
    std::set<Technique> used;
    for (size_t i = 0; i < count; ++i) {
        const SolutionCount sc = CountSolutions(puzzles[i], false);
        ASSERT_EQ(sc.count, 1) << "puzzle " << i;
        const LogicalSolve solve = SolveLogically(puzzles[i], false, true);
        if (solve.solved) ++solved;
        for (const Step& s : solve.trace) {
            used.insert(s.technique);
            for (const CellDigit& p : s.placements)
                EXPECT_EQ(sc.first[p.cell], p.digit)
                    << "puzzle " << i << ": " << words::Explain(s, words::Language::Japanese).text;
            for (const CellDigit& r : s.removals)
                EXPECT_NE(sc.first[r.cell], r.digit)
                    << "puzzle " << i << ": " << words::Explain(s, words::Language::Japanese).text;
        }
    }
    EXPECT_GE(solved * 100, static_cast<int>(count) * 95) << solved << " of " << count << " solved by logic";
    EXPECT_TRUE(used.count(Technique::ForcingNet));
    EXPECT_TRUE(used.count(Technique::NestedForcingNet));
}

// A nested net's sentence names each inner contradiction by its assumption
// only (and cuts a long net short); the full text spells each out; the marks hold the assumption, the end, and links
// between marked candidates only.
TEST(NestedForcingNet, ShowsTheNetBrieflyAndInFull) {
    const std::optional<Step> s = NextStep(Start(kEasterMonster), true);
    ASSERT_TRUE(s.has_value());
    ASSERT_EQ(s->technique, Technique::NestedForcingNet);
    EXPECT_EQ(s->placements.size() + s->removals.size(), 1U);
    const words::Sentence sentence = words::Explain(*s, words::Language::Japanese);
    EXPECT_FALSE(Contains(sentence.text, " で矛盾）")) << sentence.text;
    ASSERT_FALSE(sentence.full.empty());
    EXPECT_GT(sentence.full.size(), sentence.text.size());
    EXPECT_TRUE(Contains(sentence.full, "だと ")) << sentence.full;
    EXPECT_TRUE(Contains(sentence.full, " で矛盾）")) << sentence.full;
    EXPECT_FALSE(Contains(sentence.full, "…"));
    EXPECT_FALSE(s->cells.empty());
    auto has = [&](Role role) {
        return std::any_of(s->pattern.begin(), s->pattern.end(), [&](const PatternMark& m) { return m.role == role; });
    };
    EXPECT_TRUE(has(Role::Assumption));
    EXPECT_TRUE(has(Role::End));
    EXPECT_TRUE(has(Role::TrueFact) || has(Role::FalseFact));
    EXPECT_FALSE(has(Role::ColorA) || has(Role::ColorB)) << "a net's facts are no colouring";
    ASSERT_FALSE(s->links.empty());
    auto marked = [&](const CellDigit& cd) {
        return std::any_of(s->pattern.begin(), s->pattern.end(),
                           [&](const PatternMark& m) { return m.cell == cd.cell && m.digit == cd.digit; });
    };
    for (const ChainLink& l : s->links) {
        EXPECT_TRUE(marked(l.from));
        EXPECT_TRUE(marked(l.to));
    }
}

// A short net's sentence is complete, so it has no full text.
TEST(ForcingChains, AreCompleteInTheirSentence) {
    const auto lines = testing::LoadPuzzles("hardest_sample.txt");
    const LogicalSolve solve = SolveLogically(lines.back(), false, true);
    int chains = 0;
    for (const Step& s : solve.trace)
        if (InfoOf(s.technique).level == 6 && s.technique < Technique::ForcingNet) {
            ++chains;
            const words::Sentence sentence = words::Explain(s, words::Language::Japanese);
            EXPECT_TRUE(sentence.full.empty()) << sentence.text;
        }
    EXPECT_GT(chains, 0);
}

// The window may cancel a search that runs off its thread: a net finder
// asked to stop gives nothing, and so does NextStep.
TEST(ForcingNet, GivesNothingOnceAskedToStop) {
    const Position p = Start(kEasterMonster);
    const Grid g(p);
    std::stop_source stop;
    stop.request_stop();
    SharedWork work(g, stop.get_token());
    EXPECT_FALSE(FindForcingNet(g, work, 1).has_value());
    EXPECT_FALSE(NextStep(p, true, stop.get_token()).has_value());
}

// What a net's branch applies are easier techniques of the table, each
// once, none resting on the puzzle's uniqueness nor a forcing chain or net
// (a branch within a branch is what nesting is for).
TEST(ForcingNet, BranchesApplyEasierTechniquesOfTheTable) {
    const std::span<const Technique> all = BranchTechniques(2);
    ASSERT_FALSE(BranchTechniques(1).empty());
    EXPECT_TRUE(BranchTechniques(0).empty());
    EXPECT_TRUE(std::equal(BranchTechniques(1).begin(), BranchTechniques(1).end(), all.begin()))
        << "the easier ones come first";
    std::set<Technique> seen;
    for (const Technique t : all) {
        SCOPED_TRACE(TechniqueId(t));
        EXPECT_TRUE(seen.insert(t).second) << "listed twice";
        EXPECT_LT(InfoOf(t).level, 6);
        EXPECT_FALSE(InfoOf(t).needsUniqueness);
    }
}

}  // namespace
}  // namespace masume::analysis
