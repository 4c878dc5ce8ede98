// Whether a position on show can be analysed at all: the puzzle must have
// one solution, and the position must agree with it (no wrong digit, no
// struck candidate that the solution needs).  The hint and the solution
// path ask the same questions in the same order, so that both name the
// same first wrong thing in reading order.
#pragma once

#include "analysis/analysis.h"

namespace masume::analysis {

struct PositionCheck {
    // Step: sound and open, a step may be sought; Solved; NoSolution;
    // MultipleSolutions; WrongDigit and MissingCandidate with cell and digit.
    Verdict verdict = Verdict::Step;
    int cell = -1;
    int digit = 0;
    Position position{};  // the position normalised
    Digits solution{};    // when the puzzle has one
};

PositionCheck CheckPosition(const Digits& givens, const Position& shown);

// The position with every filled cell that is not a given marked as filled
// by the solve (Position::solved), for the analysis: what the givens tell.
// The position on show stays as it was, so that it compares equal to the
// window's.
Position WithSolvedMarked(const Digits& givens, Position p);

}  // namespace masume::analysis
