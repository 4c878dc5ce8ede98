// NextStep, easiest technique first, and the whole logical solve.
#include <algorithm>
#include <bit>
#include <chrono>

#include "analysis/apply.h"
#include "analysis/technique_table.h"

namespace masume::analysis {
namespace {

// Sorts by cell, then digit, and drops repeats: (5,3), (2,7), (5,3) becomes (2,7), (5,3). The sort
// must come first, since std::unique compares only neighbours.
void SortCellDigits(std::vector<CellDigit>& v) {
    std::sort(v.begin(), v.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

// Works on its own copy. Afterwards a filled cell has mask 0 and no open cell holds the digit of a
// filled peer, which ApplyStep then preserves.
Position Normalised(Position p) {
    for (int c = 0; c < kCellCount; ++c) {
        if (p.digits[c] != 0) {
            p.candidates[c] = 0;
            continue;
        }
        unsigned mask = p.candidates[c] & kAllCandidates;
        // An empty mask counts as no marks made, so it opens to all nine digits before the peers
        // strike theirs.
        if (mask == 0) mask = kAllCandidates;
        const CellPeers& peers = kPeers[c];
        for (int i = 0; i < peers.count(p.xMode); ++i) {
            const int d = p.digits[peers.cell[i]];
            if (d >= 1 && d <= 9) mask &= ~DigitBit(d);
        }
        p.candidates[c] = static_cast<std::uint16_t>(mask & kAllCandidates);
    }
    return p;
}

std::optional<Step> NextStep(const Position& p, bool puzzleIsUnique, std::stop_token stop) {
    return NextStepUpTo(p, puzzleIsUnique, kTechniques.back().level, std::move(stop));
}

namespace {

std::optional<Step> Walk(const Position& p, bool puzzleIsUnique, int maxLevel, const Wanted& want,
                         std::stop_token stop) {
    const Grid g(p);
    SharedWork work(g, stop, want);
    for (const TechniqueInfo& t : kTechniques) {
        if (stop.stop_requested()) return std::nullopt;
        if (t.level > maxLevel) break;  // the table is sorted by level
        if (t.needsUniqueness && !puzzleIsUnique) continue;
        if (auto s = t.find(g, work)) {
            SortCellDigits(s->placements);
            SortCellDigits(s->removals);
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Step> NextStepUpTo(const Position& p, bool puzzleIsUnique, int maxLevel, std::stop_token stop) {
    return Walk(p, puzzleIsUnique, maxLevel, {}, std::move(stop));
}

std::optional<Step> NextWantedStep(const Position& p, bool puzzleIsUnique, const Wanted& want, std::stop_token stop) {
    return Walk(p, puzzleIsUnique, kTechniques.back().level, want, std::move(stop));
}

// Expects a normalised position. A placement strikes its digit from the peers here, so a step need
// not list those removals.
void ApplyStep(Position& p, const Step& s) {
    for (const CellDigit& r : s.removals)
        if (p.digits[r.cell] == 0)
            p.candidates[r.cell] = static_cast<std::uint16_t>(p.candidates[r.cell] & ~DigitBit(r.digit));
    for (const CellDigit& pl : s.placements) {
        p.digits[pl.cell] = static_cast<std::uint8_t>(pl.digit);
        p.candidates[pl.cell] = 0;
        const CellPeers& peers = kPeers[pl.cell];
        for (int i = 0; i < peers.count(p.xMode); ++i) {
            const int q = peers.cell[i];
            p.candidates[q] = static_cast<std::uint16_t>(p.candidates[q] & ~DigitBit(pl.digit));
        }
    }
}

LogicalSolve SolveLogically(const Digits& givens, bool xMode, bool puzzleIsUnique, std::stop_token stop) {
    return SolveLogicallyUpTo(givens, xMode, puzzleIsUnique, kTechniques.back().level, std::move(stop));
}

namespace {

LogicalSolve SolveFrom(Position p, bool puzzleIsUnique, int maxLevel, const std::stop_token& stop) {
    LogicalSolve out;
    // Every step places a digit or removes a candidate, so 81 * 9 steps bound
    // any solve; the bound only guards against a position gone wrong.
    for (int guard = 0; guard < kCellCount * 9; ++guard) {
        if (std::none_of(p.digits.begin(), p.digits.end(), [](std::uint8_t d) { return d == 0; })) {
            out.solved = true;
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        std::optional<Step> s = NextStepUpTo(p, puzzleIsUnique, maxLevel, stop);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        if (stop.stop_requested()) {
            out.stopped = true;
            break;
        }
        if (!s) break;
        if (!out.hardest || *out.hardest < s->technique) out.hardest = s->technique;
        ApplyStep(p, *s);
        for (const CellDigit& pl : s->placements) p.solved.set(pl.cell);  // placed here, so not a given
        out.trace.push_back(std::move(*s));
        out.stepMicros.push_back(took.count());
    }
    return out;
}

}  // namespace

LogicalSolve SolveLogicallyUpTo(const Digits& givens, bool xMode, bool puzzleIsUnique, int maxLevel,
                                std::stop_token stop) {
    Position p;
    p.xMode = xMode;
    p.digits = givens;
    return SolveFrom(Normalised(p), puzzleIsUnique, maxLevel, stop);
}

LogicalSolve SolveLogicallyFrom(const Position& start, bool puzzleIsUnique, std::stop_token stop) {
    return SolveFrom(Normalised(start), puzzleIsUnique, kTechniques.back().level, stop);
}

}  // namespace masume::analysis
