// The almost locked sets that the ALS techniques share (ALS-XZ, the
// ALS-XY-Wing and -Chain, Death Blossom): every ALS of a grid that can take
// part in an elimination, and a filter of the pairs with a restricted common
// digit.  They hold for all of them because each of those techniques needs,
// of every set it uses, two digits with a candidate outside that sees all
// their places in the set (see FindAlss).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/bit_count.h"
#include "analysis/technique_table.h"
#include "analysis/techniques.h"

namespace masume::analysis::als {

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
std::vector<const Als*> FindAlss(const Grid& g, std::vector<Als>& found);

inline reason::Als ReasonOf(const Als& a) { return {a.unit, InReadingOrder(a.cells), a.digits}; }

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

    // The sets whose places of live digit d all see cell c (an open cell
    // holding d), as a row of words() words.
    const std::uint64_t* SeeingRow(int d, int c) { return Row(d, c); }
    int words() const { return words_; }

private:
    std::uint64_t* Row(int d, int c) { return &seeing_[static_cast<size_t>(rowOf_[d][c]) * words_]; }
    static void Set(std::uint64_t* row, size_t b) { row[b / 64] |= std::uint64_t{1} << (b % 64); }

    int words_;
    std::array<std::array<std::int16_t, kCellCount>, 10> rowOf_;  // by digit and open cell holding it: its row
    std::vector<std::uint64_t> seeing_;                           // the sets whose places of the digit all see the cell
    std::vector<std::uint64_t> row_;
};

// The links between the sets that the ALS chains walk: each pair of
// disjoint sets with restricted common digits, both ways, as lists by set
// (links[from[i], from[i + 1])).  A link is small, and a walk tests the set
// it leads to against bit rows (withCell), not against its cells: the walks
// read links by the hundred million on a hard puzzle set, so each byte per
// link counts.
struct Links {
    struct Link {
        int to = 0;
        unsigned digits = 0;  // the restricted common digits
    };
    std::vector<int> from;
    std::vector<Link> links;
    // By cell: the sets holding it, as a bit row of `words` words.
    int words = 0;
    std::vector<std::uint64_t> withCell;
};

// The sets of one grid with their pair filter and links, made once for
// ALS-XZ, the ALS chains and Death Blossom, which one NextStep call tries
// one after another on the same grid (SharedWork holds them); the filter
// and the links only when first asked for.
class Sets {
public:
    explicit Sets(const Grid& g) : g_(g), list_(FindAlss(g, found_)) {}
    Sets(const Sets&) = delete;
    Sets& operator=(const Sets&) = delete;

    const std::vector<const Als*>& list() const { return list_; }
    PairFilter& filter() {
        if (!filter_) filter_.emplace(g_, list_);
        return *filter_;
    }
    const Links& links();  // als_chains.cpp

private:
    const Grid& g_;
    std::vector<Als> found_;
    std::vector<const Als*> list_;  // points into found_
    std::optional<PairFilter> filter_;
    std::optional<Links> links_;
};

}  // namespace masume::analysis::als

namespace masume::analysis {

// The finders on the sets of a NextStep call (work.alsSets()); those of
// techniques.h make the sets of their grid for one call.
std::optional<Step> FindAlsXz(const Grid& g, SharedWork& work);
std::optional<Step> FindAlsXyWing(const Grid& g, SharedWork& work);
std::optional<Step> FindAlsXyChain(const Grid& g, SharedWork& work);
std::optional<Step> FindDeathBlossom(const Grid& g, SharedWork& work);

}  // namespace masume::analysis
