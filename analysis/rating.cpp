// Rating a solve: the level of its hardest step, the sum of its weights.
#include "analysis/rating.h"

#include <algorithm>

#include "analysis/se_rating.h"
#include "analysis/technique_table.h"

namespace masume::analysis {
namespace {

constexpr std::array<const char*, kHighestLevel + 1> kLevelIds = {
    "Beyond logic", "Simple", "Easy", "Medium", "Hard", "Expert", "Extreme",
};

}  // namespace

Rating RateSolve(const LogicalSolve& solve, int solutions) {
    Rating r;
    r.solutions = solutions;
    r.stopped = solve.stopped;
    r.hardest = solve.hardest;
    r.steps = static_cast<int>(solve.trace.size());
    // Tallied even when the solve falls short, so a level 0 rating can still have a score.
    for (const Step& s : solve.trace) {
        ++r.counts[static_cast<int>(s.technique)];
        r.score += InfoOf(s.technique).weight;
    }
    // A puzzle with all its cells given is finished by plain elimination.
    if (solve.solved && !solve.stopped && solutions == 1)
        r.level = solve.hardest ? std::max(kLowestLevel, LevelOf(*solve.hardest)) : kLowestLevel;
    return r;
}

Rating RatePuzzle(const Digits& givens, bool xMode, std::stop_token stop) {
    const SolutionCount count = CountSolutions(givens, xMode);
    if (count.count != 1) return RateSolve(LogicalSolve{}, count.count);
    const LogicalSolve solve = SolveLogically(givens, xMode, true, std::move(stop));
    Rating r = RateSolve(solve, 1);
    if (r.level != kBeyondLogic) r.seRating = EstimateSeRating(solve, givens, xMode);
    return r;
}

std::optional<Rating> RateUniqueUpTo(const Digits& givens, bool xMode, int maxLevel, std::stop_token stop) {
    const LogicalSolve solve = SolveLogicallyUpTo(givens, xMode, true, maxLevel, std::move(stop));
    if (!solve.solved || solve.stopped) return std::nullopt;
    return RateSolve(solve, 1);
}

int LevelOf(Technique t) { return InfoOf(t).level; }
const char* LevelId(int level) {
    return kLevelIds[level >= kLowestLevel && level <= kHighestLevel ? level : kBeyondLogic];
}

}  // namespace masume::analysis
