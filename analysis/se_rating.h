// Masume's own estimate of a puzzle's difficulty on Sudoku Explainer's
// scale ("ER", 1.0 to about 11.9), the figure setters and solvers quote.
// It is read off Masume's own logical solve: each step gets the figure that
// scale gives its technique, chains and nets more as they grow longer and
// nest deeper, and the puzzle gets the largest figure of its steps.  No
// other program's solver is run or copied; the figures are the published
// ones per technique, and the lengths' weight is calibrated against a
// thousand rated puzzles (bench/se_rating_bench.cpp, the README).
//
// Masume's easiest-first order is not that scale's: Masume takes a naked
// single before a hidden one and tries a hidden pair before an X-Wing.
// So a step is rated where it stands.  A run of singles gets the figure of
// the hardest move that the easiest way through it needs, among the singles
// and their "direct" forms (locked candidates or a hidden subset whose
// removals at once leave a hidden single); any other step the easiest of
// its own figure, a direct step, and the techniques later in Masume's table
// that rate lower and apply there.  The solve itself stays Masume's.
//
// X puzzles get a figure on the same scale: their diagonals are units like
// any other (no rater of that scale knows X sudoku).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace masume::analysis {

// How a technique's figure grows with its step's size.
enum class SeGrowth : std::uint8_t {
    Fixed,       // one figure for every instance
    Chain,       // by the number of its nodes
    SteepChain,  // the same, twice as fast
    Forcing,     // by the facts of all its branches
    Net,         // by the facts of all its branches and inner nets, and how deep they nest
};

struct SeFigure {
    Technique technique;
    double figure;  // the published figure, for the shortest instance of a chain or net
    SeGrowth growth;
};

// One row per technique, in the enum's order (a new technique needs its row).
extern const std::array<SeFigure, kTechniqueCount> kSeFigures;
inline const SeFigure& SeFigureOf(Technique t) { return kSeFigures[static_cast<int>(t)]; }

// What a step's size is for its figure: nodes of a chain, facts of a
// forcing chain or net (its inner nets' too), and the depth of the inner
// nets (0 for a net without any).
struct SeSize {
    int length = 0;
    int nesting = 0;
};
SeSize SeSizeOf(const Step& s);

// The step alone: its technique's figure, a hidden single in a line more
// than in a box, a chain or net more for its length and nesting.
double StepSeRating(const Step& s);

// Each step of a solve from `start` (the position it began at) where it
// stands: a run of singles gets the figure of the hardest move the easiest
// way through it needs; any other step the easiest figure its position
// offers, at most its own.  `puzzleIsUnique` lets the uniqueness
// techniques be weighed.
std::vector<double> SeRatingsOfSteps(const LogicalSolve& solve, const Position& start, bool puzzleIsUnique = true);

// The estimate for a whole solve: the largest figure of its steps where
// they stand, to one decimal; 0 for a solve that did not fill every cell
// (or was stopped), as level 0 is.
double EstimateSeRating(const LogicalSolve& solve, const Position& start, bool puzzleIsUnique = true);
// The same for a solve from the givens.
double EstimateSeRating(const LogicalSolve& solve, const Digits& givens, bool xMode);

// How well estimates agree with published ratings of the same puzzles:
// Spearman's rank correlation (ties take their mean rank) and the share of
// puzzles whose estimate lies within `tolerance` of the published figure.
// The calibration benchmark and its test measure the estimate with it.
struct SeAgreement {
    double spearman = 0;
    double withinShare = 0;
};
SeAgreement CompareRatings(const std::vector<double>& estimates, const std::vector<double>& published,
                           double tolerance = 0.3);

// The figure as written everywhere ("7.2"), with a point whatever the locale.
std::string SeRatingText(double rating);

}  // namespace masume::analysis
