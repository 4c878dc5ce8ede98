// The reason for one candidate (why.h).  The questions without a logical
// answer are settled first and cheaply, by the hint's own checks of the
// puzzle and the board (position_check.h); then the technique table is walked once for the one
// placement or removal wanted, every finder going on past the instances
// that do not make it (analysis/wanted.h).  Only a wrong digit that no row
// of the table removes is followed further: a net from the assumption of
// that digit alone, one nesting deeper at a time, which costs a fraction of
// a whole nested net since no other candidate is assumed at the top.
#include "analysis/why.h"

#include "analysis/forcing.h"
#include "analysis/grid.h"
#include "analysis/position_check.h"
#include "analysis/technique_table.h"

namespace masume::analysis {
namespace {

CandidateWhy Unsound(Verdict verdict, int cell = -1, int digit = 0) {
    CandidateWhy out;
    out.kind = WhyKind::Unsound;
    out.verdict = verdict;
    out.cell = cell;
    out.digit = digit;
    return out;
}

CandidateWhy Answer(WhyKind kind, std::optional<Step> step = std::nullopt) {
    CandidateWhy out;
    out.kind = kind;
    out.step = std::move(step);
    return out;
}

}  // namespace

CandidateWhy WhyCandidate(const Digits& givens, const Position& shown, CellDigit candidate, std::stop_token stop) {
    const int cell = candidate.cell, digit = candidate.digit;
    const Position p = Normalised(shown);
    if (cell < 0 || cell >= kCellCount || digit < 1 || digit > 9 || p.digits[cell] != 0 ||
        !(p.candidates[cell] & DigitBit(digit)))
        return Answer(WhyKind::NotACandidate);

    // The cell is open, so the board is not solved: any other verdict than
    // Step says what is wrong, as the hint says it.
    const PositionCheck check = CheckPosition(givens, shown);
    if (check.verdict != Verdict::Step) return Unsound(check.verdict, check.cell, check.digit);
    const Digits& solution = check.solution;

    // The board agrees with the one solution, so every technique (those
    // that rest on uniqueness too) is sound here.
    const bool isSolution = solution[cell] == digit;
    const Wanted want =
        isSolution ? Wanted::Placement(cell, digit, &solution) : Wanted::Removal(cell, digit, &solution);
    std::optional<Step> step = NextWantedStep(WithSolvedMarked(givens, check.position), true, want, stop);
    if (stop.stop_requested()) return Answer(WhyKind::Stopped);
    if (isSolution) return Answer(WhyKind::SolutionDigit, std::move(step));
    if (step) return Answer(WhyKind::Removable, std::move(step));

    const Grid g(p);
    SharedWork work(g, stop);
    for (int nesting = 2; nesting <= kDeepestWhyNesting; ++nesting) {
        std::optional<Step> net = FindContradictionNet(g, work, nesting, cell, digit);
        if (stop.stop_requested()) return Answer(WhyKind::Stopped);
        if (net) return Answer(WhyKind::Removable, std::move(net));
    }
    return Answer(WhyKind::Unexplained);
}

}  // namespace masume::analysis
