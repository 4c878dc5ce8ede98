// The hint the window shows: first whether the puzzle itself is sound, then
// whether the position on show still agrees with the solution, and only then
// the next logical step.  A position that has gone wrong gets the first wrong
// thing in reading order, never a step built on it.
#include <bit>

#include "analysis/grid.h"
#include "analysis/position_check.h"

namespace masume::analysis {
namespace {

// Row 1 left to right, then row 2, ...
template <class F>
int FirstInReadingOrder(F wrong) {
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col)
            if (wrong(CellIndex(col, row))) return CellIndex(col, row);
    return -1;
}

}  // namespace

PositionCheck CheckPosition(const Digits& givens, const Position& shown) {
    PositionCheck out;
    const SolutionCount count = CountSolutions(givens, shown.xMode);
    if (count.count == 0) {
        out.verdict = Verdict::NoSolution;
        return out;
    }
    if (count.count > 1) {
        out.verdict = Verdict::MultipleSolutions;
        return out;
    }
    const Digits& solution = out.solution = count.first;
    const Position& p = out.position = Normalised(shown);

    int c = FirstInReadingOrder([&](int cell) { return p.digits[cell] != 0 && p.digits[cell] != solution[cell]; });
    if (c >= 0) {
        out.verdict = Verdict::WrongDigit;
        out.cell = c;
        out.digit = p.digits[c];
        return out;
    }
    c = FirstInReadingOrder(
        [&](int cell) { return p.digits[cell] == 0 && !(p.candidates[cell] & DigitBit(solution[cell])); });
    if (c >= 0) {
        out.verdict = Verdict::MissingCandidate;
        out.cell = c;
        out.digit = solution[c];
        return out;
    }
    if (p.digits == solution) out.verdict = Verdict::Solved;
    return out;
}

Position WithSolvedMarked(const Digits& givens, Position p) {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (p.digits[cell] != 0 && givens[cell] == 0) p.solved.set(cell);
    return p;
}

Hint FindHint(const Digits& givens, const Position& shown, std::stop_token stop) {
    Hint h;
    const PositionCheck check = CheckPosition(givens, shown);
    if (check.verdict != Verdict::Step) {
        h.verdict = check.verdict;
        h.cell = check.cell;
        h.digit = check.digit;
        return h;
    }
    const Position& p = check.position;
    const Digits& solution = check.solution;
    if (std::optional<Step> s = NextStep(WithSolvedMarked(givens, p), true, stop)) {
        h.verdict = Verdict::Step;
        h.step = std::move(s);
        return h;
    }
    int best = -1;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (p.digits[cell] == 0 && (best < 0 || Popcount(static_cast<unsigned>(p.candidates[cell])) <
                                                    Popcount(static_cast<unsigned>(p.candidates[best]))))
            best = cell;
    h.verdict = Verdict::NoTechnique;
    h.cell = best;
    h.digit = solution[best];
    return h;
}

}  // namespace masume::analysis
