// The solution path: the position's soundness checked as for a hint, then
// one logical solve from it, replayed step by step to give each row the
// position it was found in.
#include "analysis/solution_path.h"

#include <algorithm>
#include <utility>

#include "analysis/apply.h"
#include "analysis/position_check.h"

namespace masume::analysis {

SolutionPath PathOfSolve(const Position& start, const LogicalSolve& solve) {
    SolutionPath path;
    path.stopped = solve.stopped;
    path.start = Normalised(start);
    Position at = path.start;
    for (std::size_t i = 0; i < solve.trace.size(); ++i) {
        const Step& s = solve.trace[i];
        PathRow row;
        row.number = static_cast<int>(i) + 1;
        row.technique = s.technique;
        row.level = LevelOf(s.technique);
        row.step = s;
        row.before = at;
        row.micros = i < solve.stepMicros.size() ? solve.stepMicros[i] : 0;
        path.rows.push_back(std::move(row));
        ApplyStep(at, s);
    }
    path.summary.solved = solve.solved && !solve.stopped;
    path.summary.rating = RateSolve(solve, 1);
    for (const PathRow& row : path.rows) path.summary.topLevel = std::max(path.summary.topLevel, row.level);
    for (PathRow& row : path.rows) row.hardest = row.level == path.summary.topLevel;
    return path;
}

SolutionPath FindSolutionPath(const Digits& givens, const Position& shown, std::stop_token stop) {
    const PositionCheck check = CheckPosition(givens, shown);
    if (check.verdict != Verdict::Step) {
        SolutionPath path;
        path.verdict = check.verdict;
        path.cell = check.cell;
        path.digit = check.digit;
        path.start = Normalised(shown);
        path.summary.solved = check.verdict == Verdict::Solved;
        if (path.summary.solved) {
            LogicalSolve none;
            none.solved = true;
            path.summary.rating = RateSolve(none, 1);
        }
        return path;
    }
    return PathOfSolve(check.position,
                       SolveLogicallyFrom(WithSolvedMarked(givens, check.position), true, std::move(stop)));
}

}  // namespace masume::analysis
