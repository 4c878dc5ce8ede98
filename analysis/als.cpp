// ALS-XZ.  An almost locked set (ALS) is n open cells of one unit holding
// n + 1 digits together; without one of its digits it would be locked.  Two
// ALSs with a restricted common digit X (every X of one sees every X of the
// other, so at most one of them holds X) lock each other: whichever does not
// hold X is locked, so any other common digit Z is in one of them, and a
// cell seeing every Z of both loses Z.  When two common digits are both
// restricted (doubly linked), both sets are locked: every digit of each set
// leaves the cells that see all its places in that set.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "analysis/bit_count.h"
#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

struct Als {
    CellSet cells;
    unsigned digits = 0;
    int unit = 0;
    unsigned live = 0;  // digits with a candidate outside that sees all its places
    // seen[d]: the cells that see all its places of d (those places are
    // cells & where[d], two words, and not kept).
    std::array<CellSet, 10> seen;

    // Only the set's own digits of `seen` are ever read, so the rest is
    // left unset: zeroing it for every set made cost more than filling it.
    Als() {}
};

// Every ALS that can take part in an elimination, the smaller first; those
// of one size by unit, and in a unit in the order ForEachCellSubset meets
// them.  A set that lies in several units is an ALS of each that leaves a
// cell open beside it, and is kept once, under the first of them.
//
// A set takes part only with two live digits, each with a candidate outside
// it that sees all its places: a restricted common digit X has the other
// set's places of X there, and a removed Z (or, doubly linked, the second
// restricted digit) lies there too.  Sets with fewer are left out; no pair
// with them removes anything, so the first pair that does is the same.
//
// The sets are kept in `found` as made, unit by unit; the list returned
// points into it in the order above (a set's record is large, and is not
// copied to be put in order).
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

reason::Als ReasonOf(const Als& a) { return {a.unit, InReadingOrder(a.cells), a.digits}; }

// The pairs worth a closer look, as bit rows over the sets: for set i,
// the later sets with a live digit X whose every place in one sees every
// place in the other.  Built from rows per digit and open cell holding it,
// so that a pair costs nothing unless it is one; a set's rows are gathered
// once and read a word at a time.  (Sharing two live digits and no cell,
// which a pair also needs, is tested by the caller on the few pairs left.)
class PairFilter {
public:
    PairFilter(const Grid& g, const std::vector<const Als*>& alss) : words_((static_cast<int>(alss.size()) + 63) / 64) {
        // Rows only for the open cells that hold the digit: the others
        // would stay empty.
        int rows = 0;
        for (int d = 1; d <= 9; ++d)
            g.where[d].forEach([&](int c) { rowOf_[d][c] = static_cast<std::int16_t>(rows++); });
        seeing_.assign(static_cast<size_t>(rows) * words_, 0);
        row_.resize(words_);
        for (size_t b = 0; b < alss.size(); ++b) {
            const Als& B = *alss[b];
            ForEachDigit(B.live, [&](int x) {
                // B's places of x all see the cells of seen[x].
                (B.seen[x] & g.where[x]).forEach([&](int a) { Set(Row(x, a), b); });
            });
        }
    }

    // The candidates for partners of set i, ascending (words before i's
    // are left as they were: the caller starts at i's word).
    const std::vector<std::uint64_t>& PartnersOf(const Grid& g, const std::vector<const Als*>& alss, size_t i) {
        const Als& A = *alss[i];
        // The rows this set reads: per live digit, the rows of its places.
        std::array<int, 10> placesFrom{};
        std::array<const std::uint64_t*, 81> places;
        int digits = 0, placeCount = 0;
        ForEachDigit(A.live, [&](int d) {
            placesFrom[digits++] = placeCount;
            (A.cells & g.where[d]).forEach([&](int a) { places[placeCount++] = Row(d, a); });
        });
        placesFrom[digits] = placeCount;
        for (int w = static_cast<int>(i / 64); w < words_; ++w) {
            std::uint64_t linked = 0;
            for (int k = 0; k < digits; ++k) {
                // The sets whose places of the digit all see every place of
                // it in A.
                std::uint64_t all = places[placesFrom[k]][w];
                for (int p = placesFrom[k] + 1; p < placesFrom[k + 1] && all; ++p) all &= places[p][w];
                linked |= all;
            }
            // Only the sets after i.
            const int from = static_cast<int>(i) + 1 - 64 * w;
            const std::uint64_t later = from <= 0 ? ~std::uint64_t{0} : from >= 64 ? 0 : ~std::uint64_t{0} << from;
            row_[w] = linked & later;
        }
        return row_;
    }

private:
    std::uint64_t* Row(int d, int c) { return &seeing_[static_cast<size_t>(rowOf_[d][c]) * words_]; }
    static void Set(std::uint64_t* row, size_t b) { row[b / 64] |= std::uint64_t{1} << (b % 64); }

    int words_;
    std::array<std::array<std::int16_t, kCellCount>, 10> rowOf_;  // by digit and open cell holding it: its row
    std::vector<std::uint64_t> seeing_;                           // the sets whose places of the digit all see the cell
    std::vector<std::uint64_t> row_;
};

}  // namespace

std::optional<Step> FindAlsXz(const Grid& g, const Wanted& want) {
    if (want.place) return std::nullopt;  // it only removes
    std::vector<Als> found;
    const std::vector<const Als*> alss = FindAlss(g, found);
    PairFilter filter(g, alss);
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
