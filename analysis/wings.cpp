// XY-Wing, XYZ-Wing and W-Wing: small patterns of two- and three-candidate
// cells.  "Sees" counts the diagonals in X mode, in the pattern and in the
// cells that lose a candidate.
#include <bit>

#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

// Collects a few cells into a set for seenByAll and AddPattern. The order in which they are listed
// is lost.
CellSet Of(std::initializer_list<int> cells) {
    CellSet s;
    for (int c : cells) s.set(c);
    return s;
}

}  // namespace

// The wings walk a pivot's peers as bit sets rather than lists: they are
// tried at most steps and usually find nothing.
std::optional<Step> FindXYWing(const Grid& g, const Wanted& want) {
    for (int pivot = 0; pivot < kCellCount; ++pivot) {
        const unsigned pm = g.cand[pivot];
        if (Popcount(pm) != 2) continue;
        const CellSet peers = g.peers(pivot) & g.open;
        for (CellSet as = peers; as.any(); as.reset(as.first())) {
            const int a = as.first();
            const unsigned am = g.cand[a];
            if (Popcount(am) != 2 || Popcount(am & pm) != 1) continue;
            const unsigned z = am & ~pm;
            for (CellSet bs = as; bs.any(); bs.reset(bs.first())) {
                const int b = bs.first();
                if (b <= a || g.cand[b] != ((pm & ~am) | z)) continue;
                const int zd = std::countr_zero(z);
                CellSet targets = g.where[zd] & g.seenByAll(Of({a, b}));
                targets.reset(pivot);
                if (targets.empty() || !want.mayRemove(targets, zd)) continue;
                Step s{.technique = Technique::XYWing};
                AddPattern(s, Of({pivot, a, b}), g, kAllCandidates);
                AddRemovals(s.removals, targets, zd);
                s.reason = reason::XYWing{pivot, pm, a, b, zd, InReadingOrder(targets)};
                return s;
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindXYZWing(const Grid& g, const Wanted& want) {
    for (int pivot = 0; pivot < kCellCount; ++pivot) {
        const unsigned pm = g.cand[pivot];
        if (Popcount(pm) != 3) continue;
        const CellSet peers = g.peers(pivot) & g.open;
        for (CellSet as = peers; as.any(); as.reset(as.first())) {
            const int a = as.first();
            const unsigned am = g.cand[a];
            if (Popcount(am) != 2 || (am & ~pm)) continue;
            for (CellSet bs = as; bs.any(); bs.reset(bs.first())) {
                const int b = bs.first();
                const unsigned bm = g.cand[b];
                if (b <= a || Popcount(bm) != 2 || (bm & ~pm) || bm == am) continue;
                const unsigned z = am & bm;
                const int zd = std::countr_zero(z);
                CellSet targets = g.where[zd] & g.seenByAll(Of({pivot, a, b}));
                if (targets.empty() || !want.mayRemove(targets, zd)) continue;
                Step s{.technique = Technique::XYZWing};
                AddPattern(s, Of({pivot, a, b}), g, kAllCandidates);
                AddRemovals(s.removals, targets, zd);
                s.reason = reason::XYZWing{pivot, pm, a, am, b, bm, zd, InReadingOrder(targets)};
                return s;
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindWWing(const Grid& g, const Wanted& want) {
    for (int a = 0; a < kCellCount; ++a) {
        const unsigned m = g.cand[a];
        if (Popcount(m) != 2) continue;
        for (int b = a + 1; b < kCellCount; ++b) {
            if (g.cand[b] != m || g.sees(a, b)) continue;
            for (int x : {std::countr_zero(m), 31 - std::countl_zero(m)}) {
                const int y = std::countr_zero(m & ~DigitBit(x));
                CellSet targets = g.where[y] & g.seenByAll(Of({a, b}));
                if (targets.empty() || !want.mayRemove(targets, y)) continue;
                for (int u = 0; u < g.unitCount(); ++u) {
                    CellSet link = g.inUnit(u, x);
                    if (link.count() != 2 || link.test(a) || link.test(b)) continue;
                    int p = link.first();
                    link.reset(p);
                    int q = link.first();
                    if (!(g.sees(p, a) && g.sees(q, b)) && !(g.sees(p, b) && g.sees(q, a))) continue;
                    if (!g.sees(p, a) || !g.sees(q, b)) std::swap(p, q);
                    Step s{.technique = Technique::WWing};
                    AddPattern(s, Of({a, b}), g, m);
                    AddPattern(s, Of({p, q}), g, DigitBit(x));
                    AddRemovals(s.removals, targets, y);
                    s.reason = reason::WWing{a, b, m, u, x, p, q, y, InReadingOrder(targets)};
                    return s;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
