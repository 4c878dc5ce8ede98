// The reason for one candidate: why the digit cannot be in the cell, or
// that it is the cell's digit.  A learner asks it of a candidate on show
// (the window's right-click menu and key; masume-analyze --why), so the
// answer is one logical step, as NextStep gives them, chosen for that
// candidate:
//   - a digit that is not the solution's: the easiest step of the technique
//     table (analysis/technique_table.h) whose removals include it, whatever
//     else the step does; failing every row, the net that assuming the digit
//     leads to a contradiction, nested deeper than the table's nets (from
//     that one assumption only, so it stays affordable).  Never a guess: a
//     digit that no step or net shows to be wrong is answered as such.
//   - the solution's digit: the easiest step whose placements include it,
//     when one applies at this position.
// Before any step, the answer says when the question has no logical answer:
// the digit is no candidate of the cell, the puzzle has no solution or
// several, or the board on show can no longer reach the solution (as
// FindHint's verdicts say, the first wrong thing in reading order).
//
// The answer is sound: a reason's removals never include a solution digit,
// and its placements are the solution's digits.  It runs in milliseconds
// on most candidates and in well under two seconds on the hardest known
// puzzles, so the window runs it off the GUI thread with a stop token and
// drops a stopped answer.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>

#include "analysis/analysis.h"

namespace masume::analysis {

enum class WhyKind : std::uint8_t {
    Removable,      // not the solution's digit; step is the easiest step that removes it
    Unexplained,    // not the solution's digit, but no step of the table or deeper net removes it; no step
    SolutionDigit,  // the cell's solution digit; step, when set, is the easiest step that places it here
    NotACandidate,  // the cell is filled, or its list (normalised as FindHint does) lacks the digit
    Unsound,        // the puzzle or the board: verdict, cell and digit say what, as FindHint's do
    Stopped,        // a stop request ended the search; the answer is of no use
};

struct CandidateWhy {
    WhyKind kind{};
    std::optional<Step> step;
    // With Unsound only: NoSolution or MultipleSolutions (the givens), or
    // WrongDigit or MissingCandidate (the board on show) with the cell and
    // digit as Hint gives them.
    Verdict verdict = Verdict::Step;
    int cell = -1;
    int digit = 0;
};

// The deepest nesting of the net that the last resort follows from the
// candidate (the table's nested net has nesting 1).
inline constexpr int kDeepestWhyNesting = 2;

// givens and shown as FindHint takes them: the puzzle, and the position on
// show (its open cells' candidates, an empty list meaning plain
// elimination's).  candidate: the cell (CellIndex) and the digit asked
// about; a cell or digit out of range is NotACandidate.
CandidateWhy WhyCandidate(const Digits& givens, const Position& shown, CellDigit candidate, std::stop_token stop = {});

}  // namespace masume::analysis
