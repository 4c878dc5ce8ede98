// Rating a solve: the level of its hardest step, the sum of its weights.
#include "analysis/rating.h"

#include <algorithm>

#include "analysis/technique_table.h"

namespace masume::analysis {
namespace {

// Turns a finished logical solve into a rating and maps level numbers to names. RateSolve does the
// tallying for both other raters: one counts solutions before solving, the other takes uniqueness
// as given and caps the techniques. Nothing is kept between calls.
struct LevelNames {
    const char* english;
    const char* japanese;
};

// Indexed by level, so row order matters; a level added without a row would get null names.
constexpr std::array<LevelNames, kHighestLevel + 1> kLevelNames = {{
    {"Beyond logic", "論理外"},
    {"Simple", "入門"},
    {"Easy", "初級"},
    {"Medium", "中級"},
    {"Hard", "上級"},
    {"Expert", "難問"},
    {"Extreme", "超難問"},
}};

const LevelNames& NamesOf(int level) {
    // Checked before indexing: 7 or -1 picks row 0.
    return kLevelNames[level >= kLowestLevel && level <= kHighestLevel ? level : kBeyondLogic];
}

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
    // With a count of 0 or 2 the level stays kBeyondLogic, whatever the empty solve holds.
    if (count.count != 1) return RateSolve(LogicalSolve{}, count.count);
    return RateSolve(SolveLogically(givens, xMode, true, std::move(stop)), 1);
}

std::optional<Rating> RateUniqueUpTo(const Digits& givens, bool xMode, int maxLevel, std::stop_token stop) {
    const LogicalSolve solve = SolveLogicallyUpTo(givens, xMode, true, maxLevel, std::move(stop));
    if (!solve.solved || solve.stopped) return std::nullopt;
    return RateSolve(solve, 1);
}

int LevelOf(Technique t) { return InfoOf(t).level; }
const char* LevelEnglishName(int level) { return NamesOf(level).english; }
const char* LevelJapaneseName(int level) { return NamesOf(level).japanese; }

}  // namespace masume::analysis
