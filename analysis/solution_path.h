// The whole logical solve from the position on show, as rows to list: each
// step with its technique, level and time, the position it was found in,
// and whether it is one of the hard part's steps; and a summary of the
// solve (its level and score as the rating gives them, its steps by
// technique, solved or not).  The 「解答手順」 page and the command line's
// --path read it; it runs off the GUI thread, so it takes a stop request.
//
// The hard part: the steps whose level is the solve's top level.  The
// level is what the rating and the difficulty window report, and within a
// level the table's order is no ranking (a BUG+1, listed after an XYZ-Wing,
// weighs less), so the steps of the top level are all of the part that
// makes the puzzle as hard as it is; marking only the last technique of the
// table would pick one of them by an accident of its order.
//
// Standard C++ only.
#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/rating.h"

namespace masume::analysis {

struct PathRow {
    int number = 0;  // 1, 2, ... from the position the path starts at
    Technique technique{};
    int level = 0;      // LevelOf(technique)
    Step step{};        // for its sentence and its marks
    Position before{};  // the position it was found in, normalised
    double micros = 0;  // the time taken to find it
    bool hardest = false;
};

struct PathSummary {
    // As RateSolve gives it for the rows (with one solution): the level of
    // the hardest step once the rows solve the puzzle, else beyond logic;
    // the score, the hardest technique, the steps of each technique.  From a
    // later position it rates the rest of the solve.
    Rating rating{};
    bool solved = false;  // the rows end in the solution (also: no rows, already solved)
    int topLevel = 0;     // the highest level among the rows, 0 for none; the hard part's
};

struct SolutionPath {
    // Step: the position agrees with the puzzle's one solution and the rows
    // follow (they may stop short of the end: summary.solved); Solved: there
    // is nothing left to do, no rows; NoSolution, MultipleSolutions: the
    // givens are not a puzzle to solve; WrongDigit, MissingCandidate: the
    // position has gone wrong at cell (digit), as FindHint says, and no
    // solve is built on it.
    Verdict verdict = Verdict::Step;
    int cell = -1;
    int digit = 0;
    bool stopped = false;  // a stop request ended it: the rest is not to be used
    Position start{};      // the position the rows start from, normalised
    std::vector<PathRow> rows;
    PathSummary summary{};
};

// The path from the position on show, given and shown as FindHint takes
// them: givens are the puzzle, shown the step on show.
SolutionPath FindSolutionPath(const Digits& givens, const Position& shown, std::stop_token stop = {});

// The rows of a solve already made from `start` (masume-analyze solves once
// for its trace and its page); the solve's steps, in its order.
SolutionPath PathOfSolve(const Position& start, const LogicalSolve& solve);

}  // namespace masume::analysis
