// The hint the window shows: first whether the puzzle itself is sound, then
// whether the position on show still agrees with the solution, and only then
// the next logical step.  A position that has gone wrong gets the first wrong
// thing in reading order, never a step built on it.
#include <bit>

#include "analysis/grid.h"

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

Hint FindHint(const Digits& givens, const Position& shown, std::stop_token stop) {
    Hint h;
    const SolutionCount count = CountSolutions(givens, shown.xMode);
    if (count.count == 0) {
        h.verdict = Verdict::NoSolution;
        return h;
    }
    if (count.count > 1) {
        h.verdict = Verdict::MultipleSolutions;
        return h;
    }
    const Digits& solution = count.first;
    const Position p = Normalised(shown);

    int c = FirstInReadingOrder([&](int cell) { return p.digits[cell] != 0 && p.digits[cell] != solution[cell]; });
    if (c >= 0) {
        h.verdict = Verdict::WrongDigit;
        h.cell = c;
        h.digit = p.digits[c];
        return h;
    }
    c = FirstInReadingOrder(
        [&](int cell) { return p.digits[cell] == 0 && !(p.candidates[cell] & DigitBit(solution[cell])); });
    if (c >= 0) {
        h.verdict = Verdict::MissingCandidate;
        h.cell = c;
        h.digit = solution[c];
        return h;
    }
    if (p.digits == solution) {
        h.verdict = Verdict::Solved;
        return h;
    }
    if (std::optional<Step> s = NextStep(p, true, stop)) {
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
