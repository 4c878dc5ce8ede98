// Sue de Coq.  A line (row, column; in X mode also a diagonal) and a box
// meet in three cells.  Take n >= 2 open cells C of the meeting, holding the
// digits V with |V| >= n + 2, a set A of open cells of the line outside the
// box (digits DA) and a set B of open cells of the box outside the line
// (digits DB), with DA and DB disjoint and
//
//     |C| + |A| + |B| = |V ∪ DA ∪ DB|.
//
// Why it holds: call N = C ∪ A ∪ B and D = V ∪ DA ∪ DB.  A digit of D can
// be placed at most once in N: one of DA lies in N only in A ∪ C, all in the
// line; one of DB only in B ∪ C, all in the box (DA and DB share no digit,
// which is what keeps a digit from standing once in A and once in B); one
// of V in neither lies only in C, in both units.  N's cells each hold a digit
// of D and there are as many cells as digits, so every digit of D is placed
// exactly once in N.  Hence every cell outside N that sees all of N's places
// of a digit loses it: the line's other cells lose DA's digits, the box's
// other cells lose DB's, and a digit of V in neither set (the extended form,
// locked in C) leaves the other cells of both units.  The finder removes
// exactly that: for each digit of D, the candidates that see all its places
// in N, which also takes in a digit whose places in N happen to share some
// further unit.
//
// Writing the count as (|A| - |DA \ V|) + (|B| - |DB \ V|) = |V| - n says
// how many of V's digits beyond C's own n the two sets place.  Each set is
// asked to place at least one (else it is a locked set of its own digits
// apart from the rest, found as a subset, and the other set with C is one
// too).  The search takes each such A, then only the box's cells that hold
// none of A's digits, whose picks are the B apart from A; of those, the one
// that places the rest of V.  The classic form, two bivalue cells or two
// ALSs inside V, is the case DA, DB ⊆ V.
//
// On the board the meeting's candidates are the pattern's, A's and B's the
// two colours of a pair; the groups are A, C, B in that order, since the
// board's outlines take turns and C touches both sets while A and B, in
// different boxes and off each other's line, never share a cell's edge.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "analysis/bit_count.h"
#include "analysis/techniques.h"
#include "analysis/unit_meetings.h"

namespace masume::analysis {
namespace {

// The open cells of one side (the line's or the box's part outside the
// meeting), at most six, and every non-empty pick of them with its digits.
struct Side {
    std::array<int, 6> cell{};
    int count = 0;
    std::array<unsigned, 64> digits{};

    explicit Side(const Grid& g, const CellSet& cells) {
        cells.forEach([&](int c) { cell[count++] = c; });
        digits[0] = 0;
        for (unsigned pick = 1; pick < (1U << count); ++pick)
            digits[pick] = digits[pick & (pick - 1)] | g.cand[cell[std::countr_zero(pick)]];
    }
    unsigned picks() const { return 1U << count; }
    CellSet cellsOf(unsigned pick) const {
        CellSet s;
        for (unsigned m = pick; m; m &= m - 1) s.set(cell[std::countr_zero(m)]);
        return s;
    }
};

// How many of V's digits a pick of a side places: its cells less its
// digits outside V; 0 or less when it places none.
int Share(unsigned pick, unsigned digits, unsigned v) { return kBitCount[pick] - kBitCount[digits & ~v & 1023U]; }

}  // namespace

std::optional<Step> FindSueDeCoq(const Grid& g, const Wanted& want) {
    if (want.place) return std::nullopt;  // it only removes
    const int lastLine = g.x ? kXUnitCount : kFirstBoxUnit;
    for (int line = 0; line < lastLine; ++line) {
        if (line == kFirstBoxUnit) line = kFirstDiagonalUnit;  // the boxes are no lines; the diagonals come after
        const Meetings& meetings = kMeetings[line];
        for (int m = 0; m < meetings.count(g.x); ++m) {
            const int box = meetings.at[m].unit;
            if (box < kFirstBoxUnit || box >= kFirstDiagonalUnit) continue;
            const CellSet meeting = kUnitSets[line] & kUnitSets[box];
            const CellSet openMeeting = meeting & g.open;
            if (openMeeting.count() < 2) continue;
            const CellSet lineRest = (kUnitSets[line] & g.open).minus(meeting);
            const CellSet boxRest = (kUnitSets[box] & g.open).minus(meeting);
            if (lineRest.empty() || boxRest.empty()) continue;
            // The meeting's sets C with two more digits than cells; their
            // digits together bound every V.
            std::array<int, 3> meetingCells{};
            int open = 0;
            openMeeting.forEach([&](int c) { meetingCells[open++] = c; });
            std::array<CellSet, 4> cSets;
            std::array<unsigned, 4> cDigits{};
            int cCount = 0;
            unsigned widest = 0;
            for (unsigned cPick = 1; cPick < (1U << open); ++cPick) {
                if (kBitCount[cPick] < 2) continue;
                unsigned v = 0;
                CellSet cells;
                for (unsigned k = cPick; k; k &= k - 1) {
                    const int c = meetingCells[std::countr_zero(k)];
                    v |= g.cand[c];
                    cells.set(c);
                }
                if (kBitCount[v] < kBitCount[cPick] + 2) continue;
                cSets[cCount] = cells;
                cDigits[cCount++] = v;
                widest |= v;
            }
            if (cCount == 0) continue;
            // A line's pick that places no digit of the widest V places
            // none of any; the rest, few as a rule, are all the loop reads.
            const Side a(g, lineRest), b(g, boxRest);
            std::array<std::uint8_t, 64> aPicks;
            int aCount = 0;
            for (unsigned pick = 1; pick < a.picks(); ++pick)
                if (Share(pick, a.digits[pick], widest) >= 1) aPicks[aCount++] = static_cast<std::uint8_t>(pick);
            for (int ci = 0; ci < cCount; ++ci) {
                const CellSet& cCells = cSets[ci];
                const unsigned v = cDigits[ci];
                const int extra = kBitCount[v] - cCells.count();
                for (int ai = 0; ai < aCount; ++ai) {
                    const unsigned aPick = aPicks[ai];
                    const unsigned da = a.digits[aPick];
                    const int sh = Share(aPick, da, v);
                    if (sh < 1 || sh >= extra) continue;
                    // The box's picks apart from A's digits are the picks
                    // of its cells that hold none of them, met in ascending
                    // order; the one that places the rest of V's digits.
                    unsigned apart = 0;
                    for (int i = 0; i < b.count; ++i)
                        if (!(g.cand[b.cell[i]] & da)) apart |= 1U << i;
                    for (unsigned bPick = (0U - apart) & apart; bPick; bPick = (bPick - apart) & apart) {
                        const unsigned db = b.digits[bPick];
                        if (Share(bPick, db, v) != extra - sh) continue;
                        const CellSet aCells = a.cellsOf(aPick), bCells = b.cellsOf(bPick);
                        const CellSet all = cCells | aCells | bCells;
                        const unsigned digits = v | da | db;
                        if (!want.any() && !(digits & DigitBit(want.digit))) continue;
                        // The removals of a digit: the candidates outside N
                        // that see all its places in N.  First only whether
                        // there are any (or the wanted one), then, for the
                        // set kept, the list.
                        auto targetsOf = [&](int d) { return (g.where[d] & g.seenByAll(g.where[d] & all)).minus(all); };
                        bool any = false;
                        if (want.any()) {
                            ForEachDigit(digits, [&](int d) { any = any || targetsOf(d).any(); });
                        } else {
                            any = want.mayRemove(targetsOf(want.digit), want.digit);
                        }
                        if (!any) continue;
                        Step st{.technique = Technique::SueDeCoq};
                        ForEachDigit(digits, [&](int d) { AddRemovals(st.removals, targetsOf(d), d); });
                        std::sort(st.removals.begin(), st.removals.end(), [](const CellDigit& x, const CellDigit& y) {
                            return x.cell != y.cell ? x.cell < y.cell : x.digit < y.digit;
                        });
                        all.forEach([&](int c) {
                            st.cells.push_back(c);
                            const Role role = cCells.test(c)   ? Role::Pattern
                                              : aCells.test(c) ? Role::ColorA
                                                               : Role::ColorB;
                            ForEachDigit(g.cand[c], [&](int d) { st.pattern.push_back({c, d, role}); });
                        });
                        st.groups = {CellsOf(aCells), CellsOf(cCells), CellsOf(bCells)};
                        reason::SueDeCoq why{InReadingOrder(cCells),
                                             v,
                                             {line, InReadingOrder(aCells), da},
                                             {box, InReadingOrder(bCells), db},
                                             {}};
                        for (const CellDigit& r : st.removals) why.removals.push_back({r.cell, r.digit});
                        st.reason = std::move(why);
                        return st;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
