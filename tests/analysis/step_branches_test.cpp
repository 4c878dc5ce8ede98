// The branches of forcing chains and nets, which the hint window shows one
// at a time: on every such step of whole solves of the hardest sample, the
// branches are as many as the reason's, each starts with its assumption
// (the reason's), and together they hold exactly the step's marks and links;
// no other step has any.  The views drawn from them: the overview without
// links, each branch's with its own links only.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "analysis/analysis.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

namespace r = reason;

// What the reason says of each branch: what it assumes.
struct Assumed {
    int cell = 0, digit = 0;
    bool on = true;
    friend bool operator==(const Assumed&, const Assumed&) = default;
};

struct ReasonBranches {
    const char* kind = nullptr;  // nullptr: a step that is no forcing chain or net
    std::vector<Assumed> assumed;
};

struct BranchesVisit {
    ReasonBranches operator()(const r::CellForcingChain& s) const {
        ReasonBranches out{"CellForcingChain", {}};
        for (int d : s.digits) out.assumed.push_back({s.cell, d, true});
        EXPECT_EQ(s.digits.size(), s.branches.size());
        return out;
    }
    ReasonBranches operator()(const r::UnitForcingChain& s) const {
        ReasonBranches out{"UnitForcingChain", {}};
        for (int c : s.cells) out.assumed.push_back({c, s.digit, true});
        EXPECT_EQ(s.cells.size(), s.branches.size());
        return out;
    }
    ReasonBranches operator()(const r::ForcingChainContradiction& s) const {
        return {"ForcingChainContradiction", {{s.cell, s.digit, true}}};
    }
    ReasonBranches operator()(const r::NetContradiction& s) const {
        return {"NetContradiction", {{s.cell, s.digit, s.assumedTrue}}};
    }
    ReasonBranches operator()(const r::NetBothWays& s) const {
        return {"NetBothWays", {{s.cell, s.digit, true}, {s.cell, s.digit, false}}};
    }
    ReasonBranches operator()(const r::NetCell& s) const {
        ReasonBranches out{"NetCell", {}};
        for (int d : s.digits) out.assumed.push_back({s.cell, d, true});
        EXPECT_EQ(s.digits.size(), s.branches.size());
        return out;
    }
    ReasonBranches operator()(const r::NetUnit& s) const {
        ReasonBranches out{"NetUnit", {}};
        for (int c : s.cells) out.assumed.push_back({c, s.digit, true});
        EXPECT_EQ(s.cells.size(), s.branches.size());
        return out;
    }
    ReasonBranches operator()(const auto&) const { return {}; }
};
ReasonBranches BranchesOfReason(const StepReason& why) { return std::visit(BranchesVisit{}, why); }

bool Marked(const std::vector<PatternMark>& marks, const CellDigit& cd) {
    return std::any_of(marks.begin(), marks.end(),
                       [&](const PatternMark& m) { return m.cell == cd.cell && m.digit == cd.digit; });
}

bool SameLinks(const std::vector<ChainLink>& a, const std::vector<ChainLink>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ChainLink& x, const ChainLink& y) {
        return x.from == y.from && x.to == y.to && x.strong == y.strong;
    });
}

// What every step of a branch must be: checked on each step of the solves.
void ExpectBranchesHoldTheStep(const Step& s, std::map<std::string, int>& kinds) {
    const ReasonBranches why = BranchesOfReason(s.reason);
    if (!why.kind) {
        EXPECT_TRUE(s.branches.empty()) << TechniqueId(s.technique) << " has no branches";
        return;
    }
    ++kinds[why.kind];
    SCOPED_TRACE(std::string(why.kind) + ": " + words::Explain(s, words::Language::Japanese).text);
    ASSERT_EQ(s.branches.size(), why.assumed.size()) << "one branch for each of the reason's";

    std::vector<PatternMark> marks;
    std::vector<ChainLink> links;
    for (std::size_t i = 0; i < s.branches.size(); ++i) {
        const StepBranch& b = s.branches[i];
        ASSERT_LE(0, b.patternBegin);
        ASSERT_LT(b.patternBegin, b.patternEnd) << "branch " << i << " marks something";
        ASSERT_LE(b.patternEnd, static_cast<int>(s.pattern.size()));
        ASSERT_LE(0, b.linkBegin);
        ASSERT_LE(b.linkBegin, b.linkEnd);
        ASSERT_LE(b.linkEnd, static_cast<int>(s.links.size()));
        EXPECT_EQ((Assumed{b.assumption.cell, b.assumption.digit, b.on}), why.assumed[i]) << "branch " << i;
        EXPECT_EQ(s.pattern[b.patternBegin], (PatternMark{b.assumption.cell, b.assumption.digit, Role::Assumption}))
            << "branch " << i << " starts with its assumption";
        const std::vector<PatternMark> own(s.pattern.begin() + b.patternBegin, s.pattern.begin() + b.patternEnd);
        EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](const PatternMark& m) { return m.role == Role::End; }))
            << "branch " << i << " has an end";
        for (int k = b.linkBegin; k < b.linkEnd; ++k) {
            EXPECT_TRUE(Marked(own, s.links[k].from) && Marked(own, s.links[k].to))
                << "branch " << i << ": a link between its own marks, so that it can be drawn alone";
        }
        marks.insert(marks.end(), own.begin(), own.end());
        links.insert(links.end(), s.links.begin() + b.linkBegin, s.links.begin() + b.linkEnd);
    }
    EXPECT_EQ(marks, s.pattern) << "the branches together hold the whole pattern";
    EXPECT_TRUE(SameLinks(links, s.links)) << "and every link";

    // The views: the overview starts from the assumptions and has no link;
    // each branch's draws its own links and marks, and the conclusion.
    const Step overview = StepView(s, 0);
    EXPECT_TRUE(overview.links.empty());
    for (const StepBranch& b : s.branches) EXPECT_TRUE(Marked(overview.pattern, b.assumption));
    for (std::size_t i = 0; i < s.branches.size(); ++i) {
        const StepBranch& b = s.branches[i];
        const Step view = StepView(s, static_cast<int>(i) + 1);
        EXPECT_TRUE(SameLinks(view.links, {s.links.begin() + b.linkBegin, s.links.begin() + b.linkEnd}));
        for (int k = b.patternBegin; k < b.patternEnd; ++k)
            EXPECT_NE(std::find(view.pattern.begin(), view.pattern.end(), s.pattern[k]), view.pattern.end());
        EXPECT_EQ(view.removals, s.removals);
        EXPECT_EQ(view.placements, s.placements);
        EXPECT_EQ(view.cells, s.cells);
    }
}

// The hardest sample's solves use every form of the forcing chains and nets
// but two (NetBranches below).  Debug and sanitizer builds solve the first
// two puzzles only.
TEST(StepBranches, OfEveryForcingStepOfTheHardestSolvesHoldTheWholeStep) {
    const auto puzzles = testing::LoadPuzzles("hardest_sample.txt");
#ifdef MASUME_ANALYSIS_SLOW_BUILD
    const size_t count = 2;
#else
    const size_t count = puzzles.size();
#endif
    std::map<std::string, int> kinds;
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE("puzzle " + std::to_string(i));
        const LogicalSolve solve = SolveLogically(puzzles[i], false, true);
        for (const Step& s : solve.trace) {
            ExpectBranchesHoldTheStep(s, kinds);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
#ifndef MASUME_ANALYSIS_SLOW_BUILD
    for (const char* kind :
         {"CellForcingChain", "UnitForcingChain", "ForcingChainContradiction", "NetContradiction", "NetCell"})
        EXPECT_GT(kinds[kind], 0) << kind << " is met in the sample";
#endif
    EXPECT_FALSE(kinds.empty());
}

// The two forms of net that the sample's solves do not reach, at positions
// of the solves of puzzles 3 and 96 of the whole hardest set
// (../shared/data/hardest175.txt) where each is the next step.
struct NetCase {
    const char* kind;
    const char* position;
};

class NetBranches : public ::testing::TestWithParam<NetCase> {};

TEST_P(NetBranches, HoldTheWholeStep) {
    const std::optional<Step> s = NextStep(testing::ParsePosition(GetParam().position, false), true);
    ASSERT_TRUE(s.has_value());
    std::map<std::string, int> kinds;
    ExpectBranchesHoldTheStep(*s, kinds);
    EXPECT_EQ(kinds[GetParam().kind], 1) << TechniqueId(s->technique);
}

INSTANTIATE_TEST_SUITE_P(Forms, NetBranches,
                         ::testing::Values(NetCase{"NetUnit",
                                                   ".78 .2478 6 .789 .2578 1 .34589 .3459 .2458 "
                                                   ".1278 5 .478 .26789 3 .2679 .1489 .1469 .24689 "
                                                   "9 .128 3 4 .2568 .256 .158 .156 7 "
                                                   ".5678 .6789 1 .678 .4678 .347 .34579 2 .45689 "
                                                   ".26 3 .578 1 9 .2467 .4578 .4567 .4568 "
                                                   "4 .26789 .789 5 .2678 .2367 .3789 .3679 1 "
                                                   "3 .1479 .4579 .27 .12457 .4579 6 8 .459 "
                                                   ".15678 .146789 .45789 3 .14567 .45679 2 .1457 .459 "
                                                   ".1567 .14679 2 .679 .1456 8 .14579 .14579 3"},
                                           NetCase{"NetBothWays",
                                                   ".1579 2 .3579 4 .3567 .1367 .137 8 .139 "
                                                   ".148 .1458 .3457 .1235 .3578 9 .1237 .123 6 "
                                                   "6 .189 .379 .123 .378 .1237 5 .1239 4 "
                                                   ".12459 .14569 8 7 .34569 .14 .1236 .123569 .12359 "
                                                   "3 .14569 .24569 .1569 .4569 8 .126 7 .1259 "
                                                   ".159 7 .569 .13569 2 .136 4 .13569 8 "
                                                   ".2479 .469 1 .2369 .3479 5 8 .236 .237 "
                                                   ".48 .4568 .24567 .236 1 .23467 9 .2356 .2357 "
                                                   ".2579 3 .2569 8 .679 .267 .126 4 .1257"}),
                         [](const ::testing::TestParamInfo<NetCase>& param) { return std::string(param.param.kind); });

// A step made by hand shows what each view holds: the overview each
// branch's assumption and end once (the two branches meet in one end), a
// branch its own marks after the overview's of other candidates, whose
// assumption it marks as false in its own role.
TEST(StepView, OverviewHoldsStartAndEndAndABranchItsOwnMarks) {
    const int a = CellIndex(1, 1), b = CellIndex(2, 1), c = CellIndex(5, 5), end = CellIndex(9, 9);
    Step s{.technique = Technique::UnitForcingChain, .cells = {a, b, end}, .removals = {{end, 4}}};
    s.pattern = {{a, 4, Role::Assumption}, {b, 4, Role::FalseFact},  {c, 7, Role::TrueFact},
                 {end, 4, Role::End},      {b, 4, Role::Assumption}, {end, 4, Role::End}};
    s.links = {{{a, 4}, {b, 4}, false}, {{b, 4}, {c, 7}, true}, {{c, 7}, {end, 4}, false}, {{b, 4}, {end, 4}, false}};
    s.branches = {{{a, 4}, true, 0, 4, 0, 3}, {{b, 4}, true, 4, 6, 3, 4}};

    const Step overview = StepView(s, 0);
    EXPECT_EQ(overview.pattern,
              (std::vector<PatternMark>{{a, 4, Role::Assumption}, {end, 4, Role::End}, {b, 4, Role::Assumption}}));
    EXPECT_TRUE(overview.links.empty());
    EXPECT_EQ(overview.removals, s.removals);
    EXPECT_EQ(overview.cells, s.cells);

    const Step first = StepView(s, 1);
    EXPECT_EQ(first.pattern, (std::vector<PatternMark>(s.pattern.begin(), s.pattern.begin() + 4)))
        << "r1c2 is false in this branch, not the other's assumption";
    EXPECT_TRUE(SameLinks(first.links, {s.links.begin(), s.links.begin() + 3}));

    const Step second = StepView(s, 2);
    EXPECT_EQ(second.pattern,
              (std::vector<PatternMark>{{a, 4, Role::Assumption}, {b, 4, Role::Assumption}, {end, 4, Role::End}}));
    EXPECT_TRUE(SameLinks(second.links, {s.links.back()}));

    // Beyond the branches, and for a step without any: the whole step.
    for (const Step& whole : {StepView(s, 3), StepView(s, -1)}) {
        EXPECT_EQ(whole.pattern, s.pattern);
        EXPECT_TRUE(SameLinks(whole.links, s.links));
    }
    Step single{.technique = Technique::HiddenSingle, .cells = {a}, .pattern = {{a, 4}}, .placements = {{a, 4}}};
    EXPECT_EQ(StepView(single, 0).pattern, single.pattern);
}

}  // namespace
}  // namespace masume::analysis
