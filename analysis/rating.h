// A puzzle's level and score, from the techniques its logical solve needs.
// The level is the lowest one whose techniques finish the puzzle; since the
// technique table is sorted by level and the solve takes the easiest step
// each time, that is the level of the hardest technique the solve uses.
// The score adds up the weight of every step, so puzzles of one level can
// be ordered by how much work they take.  The levels and weights are in
// analysis/technique_table.cpp.
#pragma once

#include <array>
#include <optional>
#include <stop_token>

#include "analysis/analysis.h"

namespace masume::analysis {

// 1 Simple: plain elimination alone (what the step button does) finishes
// it; 2 Easy: hidden singles; 3 Medium: locked candidates, pairs and
// triples; 4 Hard; 5 Expert; 6 Extreme: forcing chains and nets.
inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 6;
// Beyond logic: the logical solve stops before the end (or the
// puzzle has no solution, or more than one).
inline constexpr int kBeyondLogic = 0;

struct Rating {
    int level = kBeyondLogic;
    int score = 0;                              // the sum of the weights of the solve's steps
    std::optional<Technique> hardest;           // the last in the table's order that was used
    std::array<int, kTechniqueCount> counts{};  // steps of each technique, by Technique
    int steps = 0;
    int solutions = 0;     // as CountSolutions says: 0, 1, or 2 meaning two or more
    bool stopped = false;  // a stop request ended the solve; the rest is not to be used
    // Masume's estimate on Sudoku Explainer's scale (analysis/se_rating.h),
    // to one decimal: RatePuzzle fills it in, which knows the givens the
    // solve starts from; 0 beyond logic, as the level is.
    double seRating = 0;
};

// Rates a solve already done (the command-line analyser also shows its
// trace).  `solutions` is the puzzle's solution count.
Rating RateSolve(const LogicalSolve& solve, int solutions);

// Counts the solutions and solves the puzzle by logic; a puzzle without
// exactly one solution is not solved and comes out beyond logic.
Rating RatePuzzle(const Digits& givens, bool xMode, std::stop_token stop = {});

// For a puzzle known to have exactly one solution: its rating when the
// techniques up to maxLevel finish it, else nullopt (also after a stop
// request).  Harder techniques are never tried, so asking whether a puzzle
// is at most Medium costs a Medium solve, never a forcing chain.
std::optional<Rating> RateUniqueUpTo(const Digits& givens, bool xMode, int maxLevel, std::stop_token stop = {});

int LevelOf(Technique t);
// A stable identifier of a level, as masume-analyze writes it: "Simple" ...
// "Extreme", "Beyond logic" (also for any other number).  The words library
// names levels in each language.
const char* LevelId(int level);

}  // namespace masume::analysis
