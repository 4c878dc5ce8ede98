// ALS-XZ.  An almost locked set (ALS) is n open cells of one unit holding
// n + 1 digits together; without one of its digits it would be locked.  Two
// ALSs with a restricted common digit X (every X of one sees every X of the
// other, so at most one of them holds X) lock each other: whichever does not
// hold X is locked, so any other common digit Z is in one of them, and a
// cell seeing every Z of both loses Z.  When two common digits are both
// restricted (doubly linked), both sets are locked: every digit of each set
// leaves the cells that see all its places in that set.
#include <algorithm>

#include "analysis/als_sets.h"

namespace masume::analysis {

using als::Als;
using als::PairFilter;
using als::ReasonOf;

std::optional<Step> FindAlsXz(const Grid& g, const Wanted& want) {
    SharedWork work(g, {}, want);
    return FindAlsXz(g, work);
}

std::optional<Step> FindAlsXz(const Grid& g, SharedWork& work) {
    const Wanted& want = work.wanted();
    if (want.place) return std::nullopt;  // it only removes
    const std::vector<const Als*>& alss = work.alsSets().list();
    PairFilter& filter = work.alsSets().filter();
    for (size_t i = 0; i < alss.size(); ++i) {
        const std::vector<std::uint64_t>& partners = filter.PartnersOf(g, alss, i);
        for (size_t w = i / 64; w < partners.size(); ++w)
            for (std::uint64_t m = partners[w]; m; m &= m - 1) {
                const size_t j = 64 * w + std::countr_zero(m);
                const Als& A = *alss[i];
                const Als& B = *alss[j];
                // A restricted digit, and a removed one, is live in both.
                const unsigned live = A.live & B.live;
                if (kBitCount[live] < 2 || A.cells.intersects(B.cells)) continue;
                unsigned restricted = 0;
                ForEachDigit(live, [&](int x) {
                    if (A.seen[x].contains(B.cells & g.where[x])) restricted |= DigitBit(x);
                });
                if (!restricted) continue;
                const CellSet both = A.cells | B.cells;
                // The removals by digit, in the order they are listed: first
                // only whether there are any, with bit operations (most pairs
                // have none), then as a list for the pair kept.
                const bool doubly = Popcount(restricted) >= 2;
                auto forEachRemoval = [&](auto f) {
                    if (doubly) {
                        // Doubly linked: each set is locked on its own digits
                        // (less the restricted ones, which the other set shares).
                        for (const Als* set : {&A, &B})
                            ForEachDigit(set->digits, [&](int d) {
                                if ((restricted & DigitBit(d)) && set == &B) return;
                                const CellSet places = g.where[d] & ((restricted & DigitBit(d)) ? both : set->cells);
                                f((g.where[d] & g.seenByAll(places)).minus(both), d);
                            });
                    } else {
                        const int x = std::countr_zero(restricted);
                        ForEachDigit(live & ~DigitBit(x),
                                     [&](int z) { f((g.where[z] & A.seen[z] & B.seen[z]).minus(both), z); });
                    }
                };
                CellSet any;
                bool wanted = want.any();
                forEachRemoval([&](const CellSet& cells, int d) {
                    any |= cells;
                    wanted = wanted || want.mayRemove(cells, d);
                });
                if (any.empty() || !wanted) continue;
                std::vector<CellDigit> removals;
                forEachRemoval([&](const CellSet& cells, int d) { AddRemovals(removals, cells, d); });
                Step s{.technique = Technique::AlsXz, .removals = std::move(removals)};
                std::sort(s.removals.begin(), s.removals.end(), [](const CellDigit& a, const CellDigit& b) {
                    return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
                });
                s.removals.erase(std::unique(s.removals.begin(), s.removals.end()), s.removals.end());
                // The restricted digits in a role of their own, the others as the pattern.
                both.forEach([&](int c) {
                    s.cells.push_back(c);
                    ForEachDigit(g.cand[c], [&](int d) {
                        s.pattern.push_back({c, d, (restricted & DigitBit(d)) ? Role::Restricted : Role::Pattern});
                    });
                });
                s.groups = {CellsOf(A.cells), CellsOf(B.cells)};
                reason::AlsXz why{ReasonOf(A), ReasonOf(B), restricted, {}};
                for (const CellDigit& r : s.removals) why.removals.push_back({r.cell, r.digit});
                s.reason = std::move(why);
                return s;
            }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
