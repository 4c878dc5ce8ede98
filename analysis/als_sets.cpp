// The almost locked sets of a grid (analysis/als_sets.h): made unit by
// unit from the subsets of its open cells, each subset's digits and seen
// cells from a smaller one's, so that a set costs a few operations.
#include "analysis/als_sets.h"

namespace masume::analysis::als {

std::vector<const Als*> FindAlss(const Grid& g, std::vector<Als>& found) {
    std::array<int, kXUnitCount> openCount{};
    for (int u = 0; u < g.unitCount(); ++u) openCount[u] = (g.open & kUnitSets[u]).count();
    found.clear();
    found.reserve(1024);
    std::array<int, 10> sizeFrom{};  // counts by size, then where each size starts
    // By a pick of the unit's open cells: their digits, and the cells that
    // see them all (a set's places of a digit are a pick too).
    std::array<unsigned, 512> digitsOf;
    std::array<CellSet, 512> seenOf;
    digitsOf[0] = 0;
    seenOf[0] = kAllCells;
    for (int u = 0; u < g.unitCount(); ++u) {
        std::array<int, 9> open;
        std::array<unsigned, 10> placesOf{};  // by digit: the open cells holding it, as a pick
        int n = 0;
        (g.open & kUnitSets[u]).forEach([&](int c) {
            ForEachDigit(g.cand[c], [&](int d) { placesOf[d] |= 1U << n; });
            open[n++] = c;
        });
        const std::uint32_t earlier = (std::uint32_t{1} << u) - 1;
        const unsigned whole = (1U << n) - 1;
        // The subsets of the unit's open cells in the order of
        // ForEachCellSubset (ascending picks), those with highest cell b
        // made from the smaller picks by adding it.
        for (int b = 0; b < n; ++b) {
            const unsigned top = 1U << b;
            const unsigned cand = g.cand[open[b]];
            const CellSet& peers = g.peers(open[b]);
            for (unsigned rest = 0; rest < top; ++rest) {
                const unsigned pick = top | rest;
                const unsigned digits = digitsOf[rest] | cand;
                digitsOf[pick] = digits;
                seenOf[pick] = seenOf[rest] & peers;
                const int k = kBitCount[pick];
                // The whole unit is no ALS.
                if (kBitCount[digits & 1023] != k + 1 || pick == whole) continue;
                CellSet cells;
                std::uint32_t units = ~std::uint32_t{0};
                for (unsigned m = pick; m; m &= m - 1) {
                    const int c = open[std::countr_zero(m)];
                    cells.set(c);
                    units &= CellUnitBits(c, true);  // `earlier` below keeps the units looked at before u
                }
                bool again = false;
                for (std::uint32_t m = units & earlier; m && !again; m &= m - 1)
                    again = openCount[std::countr_zero(m)] > k;
                if (again) continue;
                Als& a = found.emplace_back();
                a.cells = cells;
                a.digits = digits;
                a.unit = u;
                ForEachDigit(digits, [&](int d) {
                    a.seen[d] = seenOf[pick & placesOf[d]];
                    if ((a.seen[d] & g.where[d]).any()) a.live |= DigitBit(d);
                });
                if (kBitCount[a.live] >= 2) ++sizeFrom[k + 1];
                else found.pop_back();
            }
        }
    }
    for (int k = 1; k < 10; ++k) sizeFrom[k] += sizeFrom[k - 1];
    // Each size's sets in the order found, the smaller sizes first.
    std::vector<const Als*> order(found.size());
    for (const Als& a : found) order[sizeFrom[a.cells.count()]++] = &a;
    return order;
}

}  // namespace masume::analysis::als
