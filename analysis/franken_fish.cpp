// Franken fish (Franken X-Wing, Swordfish, Jellyfish): a fish whose base
// sets are rows and boxes and whose cover sets are columns and boxes, or
// the same turned a quarter (columns and boxes, covered by rows and boxes),
// with a box among them somewhere; one of lines only is a row or column
// fish, found earlier (fish.cpp).
//
// Why it holds: the n base sets share none of the digit's candidates, so
// the digit stands n times in them, at n different cells.  If no fin (a
// base candidate outside every cover) holds it, those n cells lie in the n
// covers, and since a cover holds the digit once, they fill every cover:
// so no other cell of a cover holds it.  That stays true when two covers
// meet (a cell in both would fill two covers at once, and the n cells
// could then not fill all n), so covers may overlap; only the cells outside
// the base sets lose the digit, the candidates a base cell shares with two
// covers (the "cannibalistic" removals) are left alone.  With fins, either
// a fin holds the digit or the fish stands, so a removal must also see
// every fin ("see" counts the diagonals in X mode).  The fins lie in one
// box, as those of the row and column fish do.
//
// The diagonals take no part as base or cover sets: they would give fish
// of another kind (mutant fish) and multiply the search; leaving them out
// keeps the argument above as it is in X mode.
//
// The search runs at every step that gets this far, for nine digits and
// two orientations, and nearly always finds nothing, so it is kept to bit
// operations.  Base sets are taken in unit order, each adding candidates
// that no earlier one holds, and a bound on the covers they need cuts the
// hopeless ones early.  For a whole base set its cells are numbered, and
// covers are chosen on masks of those numbers: the lowest cell not yet
// settled is covered by its cross line or its box, or taken as a fin.  A
// fin is kept only while some cell outside the base sets still sees every
// fin; only a fish that removes something is put into cells.
//
// Whether a digit has a fish depends on its candidates alone (and on X
// mode, through what sees a fin), and most steps of a solve leave most
// digits' candidates as they were.  So each thread remembers, for the last
// few thousand candidate sets searched in full, that they had none, and
// does not search them again: the answer is the same, only sooner.
#include <array>
#include <bit>
#include <cstdint>

#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

Technique FrankenTechnique(int size) {
    static constexpr Technique kBySize[] = {Technique::FrankenXWing, Technique::FrankenSwordfish,
                                            Technique::FrankenJellyfish};
    return kBySize[size - 2];
}

// A fish has two fins at most: on top1465 the search with no limit found
// none with more, and took longer.
constexpr bool MoreThanTwo(std::uint64_t m) {
    m &= m - 1;
    return (m & (m - 1)) != 0;
}

constexpr std::uint32_t Bit(int unit) { return std::uint32_t{1} << unit; }
constexpr std::uint32_t kBoxUnits = ((std::uint32_t{1} << 9) - 1) << kFirstBoxUnit;

std::vector<int> UnitsOf(std::uint32_t mask) {
    std::vector<int> v;
    for (int u = 0; u < kBasicUnitCount; ++u)
        if (mask & Bit(u)) v.push_back(u);
    return v;
}

// Whether the cells lie in one row (or one column).
bool InOneLine(const CellSet& cells, bool row) {
    const int first = cells.first();
    return kUnitSets[row ? RowUnit(RowOf(first)) : ColumnUnit(ColOf(first))].contains(cells);
}

// Base cells that no one cover can hold two of: each needs a cover of its
// own, but for the fins, which lie in one box.  Two cells can share a cover
// when they lie in one cross line, or in one box that is not a base set (a
// box of the base sets is no cover).  Cells are taken as they come, so the
// set is not the largest, only a bound that is cheap to keep: if more of
// them lie outside their fullest box than there are covers, no fish has
// these base sets, nor any base sets that hold them.
struct Apart {
    unsigned cross = 0, boxes = 0;  // cross lines and cover-able boxes taken, bit i: number i + 1
    std::array<std::int8_t, 9> perBox{};
    int count = 0, fullest = 0;

    void add(const CellSet& cells, bool baseBox, bool rowsAreBase) {
        cells.forEach([&](int c) {
            const unsigned line = 1U << ((rowsAreBase ? ColOf(c) : RowOf(c)) - 1);
            const int box = BoxOf(c) - 1;
            if ((cross & line) || (!baseBox && (boxes & (1U << box)))) return;
            cross |= line;
            if (!baseBox) boxes |= 1U << box;
            ++count;
            if (++perBox[box] > fullest) fullest = perBox[box];
        });
    }
};

// Candidate sets of a digit that were searched in full for a fish of a
// size and found none: direct-mapped by a hash of the set, each slot
// keeping the whole set so that a hit is exact.
class Fishless {
public:
    bool has(const CellSet& cells, int size, bool x) const {
        const Slot& s = slots_[index(cells, size, x)];
        return s.tag == tag(size, x) && s.cells == cells;
    }
    void add(const CellSet& cells, int size, bool x) { slots_[index(cells, size, x)] = {cells, tag(size, x)}; }

private:
    struct Slot {
        CellSet cells;
        int tag = 0;  // 0: empty
    };
    static int tag(int size, bool x) { return size * 2 + (x ? 1 : 0); }
    static std::size_t index(const CellSet& cells, int size, bool x) {
        std::uint64_t h = (cells.lo ^ (cells.hi * 0x9E3779B97F4A7C15ULL)) + static_cast<std::uint64_t>(tag(size, x));
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 32;
        return static_cast<std::size_t>(h & (kSlots - 1));
    }
    static constexpr std::size_t kSlots = 4096;
    std::array<Slot, kSlots> slots_{};
};

class FrankenSearch {
public:
    FrankenSearch(const Grid& g, int size, const Wanted& want) : g_(g), size_(size), want_(want) {}

    std::optional<Step> run() {
        for (int d = 1; d <= 9; ++d) {
            if (!want_.mayRemove(d) || (!want_.any() && !g_.where[d].test(want_.cell))) continue;
            d_ = d;
            cand_ = g_.where[d];
            // No fish at all, so none that is wanted either.
            thread_local Fishless fishless;
            if (fishless.has(cand_, size_, g_.x)) continue;
            for (int u = 0; u < kBasicUnitCount; ++u) unitCand_[u] = cand_ & kUnitSets[u];
            for (bool rowsAreBase : {true, false}) {
                rowsAreBase_ = rowsAreBase;
                baseCount_ = 0;
                // A box whose candidates lie in one line holds what that line
                // holds, once the locked candidates are gone: as a base set
                // it is that row (or column), and as a cover that column (or
                // row), so a fish with it is met with the line instead.
                notCover_ = 0;
                for (int first : {rowsAreBase ? kFirstRowUnit : kFirstColumnUnit, kFirstBoxUnit})
                    for (int u = first; u < first + 9; ++u) {
                        const CellSet& in = unitCand_[u];
                        if (in.empty()) continue;
                        if (u >= kFirstBoxUnit) {
                            if (InOneLine(in, rowsAreBase)) continue;
                            if (InOneLine(in, !rowsAreBase)) notCover_ |= Bit(u);
                        }
                        base_[baseCount_++] = u;
                    }
                if (bases(0, 0, 0, {}, {})) return std::move(found_);
            }
            if (want_.any()) fishless.add(cand_, size_, g_.x);
        }
        return std::nullopt;
    }

private:
    int crossOf(int c) const { return rowsAreBase_ ? ColumnUnit(ColOf(c)) : RowUnit(RowOf(c)); }

    // Base sets from base_[from] on; `mask` holds their units.
    bool bases(int from, int count, std::uint32_t mask, const CellSet& cells, const Apart& apart) {
        if (apart.count - apart.fullest > size_) return false;
        if (count == size_) return baseSet(mask, cells);
        for (int i = from; i + (size_ - count) <= baseCount_; ++i) {
            const int u = base_[i];
            if (unitCand_[u].intersects(cells)) continue;
            Apart more = apart;
            more.add(unitCand_[u], u >= kFirstBoxUnit, rowsAreBase_);
            if (bases(i + 1, count + 1, mask | Bit(u), cells | unitCand_[u], more)) return true;
        }
        return false;
    }

    // Numbers the base cells (at most 4 x 9) and sets up, for each unit
    // that may be a cover, the mask of those it holds.
    bool baseSet(std::uint32_t mask, const CellSet& cells) {
        if (!want_.any() && cells.test(want_.cell)) return false;
        baseMask_ = mask;
        baseCells_ = cells;
        cellCount_ = 0;
        for (int u : touched_) holds_[u] = 0;
        touched_.clear();
        const std::uint32_t closed = mask | notCover_;
        CellSet reach;  // the cells of the units that may be covers
        cells.forEach([&](int c) {
            const int i = cellCount_++;
            cell_[i] = static_cast<std::int8_t>(c);
            for (int u : {crossOf(c), BoxUnit(BoxOf(c))}) {
                if (closed & Bit(u)) continue;
                if (!holds_[u]) touched_.push_back(u);
                holds_[u] |= std::uint64_t{1} << i;
                reach |= unitCand_[u];
            }
        });
        // A cell that loses the digit lies outside the base sets, in a cover.
        CellSet outside = reach.minus(cells);
        if (!want_.any()) {
            if (!outside.test(want_.cell)) return false;
            outside = {};
            outside.set(want_.cell);
        }
        if (outside.empty()) return false;
        const std::uint64_t all = cellCount_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << cellCount_) - 1;
        return covers(0, 0, closed, all, 0, outside);
    }

    // `open`: base cells (by number) neither covered nor fins; `seers`: the
    // cells outside the base sets that may still lose the digit and see
    // every fin so far (the wanted one alone, when one is wanted).
    // `closed`: units that may not be covers: the base sets, and so that
    // each set of covers is met once, a fin's cross line and box (a cover
    // there would make it no fin) and the box of a cell covered by its
    // cross line (covered by the box instead, the cell is met on that
    // branch).
    bool covers(int count, std::uint32_t chosen, std::uint32_t closed, std::uint64_t open, std::uint64_t fins,
                const CellSet& seers) {
        if (!open || count == size_) {
            if (count < size_ || MoreThanTwo(fins | open)) return false;
            CellSet seen = seers;
            for (std::uint64_t m = open; m; m &= m - 1) seen &= g_.peers(cell_[std::countr_zero(m)]);
            return finish(chosen, fins | open, seen);
        }
        const int i = std::countr_zero(open);
        const int c = cell_[i];
        const int cross = crossOf(c), box = BoxUnit(BoxOf(c));
        if (!(closed & Bit(cross)) &&
            covers(count + 1, chosen | Bit(cross), closed | Bit(cross) | Bit(box), open & ~holds_[cross], fins, seers))
            return true;
        if (!(closed & Bit(box)) &&
            covers(count + 1, chosen | Bit(box), closed | Bit(box), open & ~holds_[box], fins, seers))
            return true;
        if (fins && ((fins & (fins - 1)) || BoxOf(cell_[std::countr_zero(fins)]) != BoxOf(c))) return false;
        const CellSet seen = seers & g_.peers(c);
        const std::uint64_t bit = std::uint64_t{1} << i;
        return seen.any() && covers(count, chosen, closed | Bit(cross) | Bit(box), open & ~bit, fins | bit, seen);
    }

    bool finish(std::uint32_t chosen, std::uint64_t finBits, const CellSet& seers) {
        if (!((baseMask_ | chosen) & kBoxUnits)) return false;  // a row or column fish
        CellSet covered;
        for (std::uint32_t m = chosen; m; m &= m - 1) covered |= unitCand_[std::countr_zero(m)];
        const CellSet targets = covered & seers;
        if (targets.empty()) return false;
        CellSet fins;
        int box = 0;
        for (std::uint64_t m = finBits; m; m &= m - 1) {
            const int c = cell_[std::countr_zero(m)];
            if (box && BoxOf(c) != box) return false;
            box = BoxOf(c);
            fins.set(c);
        }
        Step s{.technique = FrankenTechnique(size_)};
        AddPattern(s, baseCells_.minus(fins), g_, DigitBit(d_));
        AddPattern(s, fins, g_, DigitBit(d_), Role::Fin);
        AddRemovals(s.removals, targets, d_);
        if (fins.empty()) {
            s.reason = reason::Fish{d_, UnitsOf(baseMask_), UnitsOf(chosen), InReadingOrder(targets)};
        } else {
            s.reason = reason::FinnedFish{d_, UnitsOf(baseMask_), UnitsOf(chosen), InReadingOrder(fins),
                                          InReadingOrder(targets)};
        }
        found_ = std::move(s);
        return true;
    }

    const Grid& g_;
    int size_;
    const Wanted& want_;
    int d_ = 0;
    CellSet cand_;
    std::array<CellSet, kBasicUnitCount> unitCand_{};  // the digit's candidates in each unit
    bool rowsAreBase_ = true;
    std::array<int, 18> base_{};  // the units that may be base sets
    int baseCount_ = 0;
    std::uint32_t notCover_ = 0;  // boxes left out as covers
    // The base set in hand: its units and cells, the cells by number, and
    // for each unit that may cover them the mask of those it holds.
    std::uint32_t baseMask_ = 0;
    CellSet baseCells_;
    std::array<std::int8_t, 36> cell_{};
    int cellCount_ = 0;
    std::array<std::uint64_t, kBasicUnitCount> holds_{};
    std::vector<int> touched_;
    std::optional<Step> found_;
};

}  // namespace

std::optional<Step> FindFrankenFish(const Grid& g, int size, const Wanted& want) {
    return FrankenSearch(g, size, want).run();
}

}  // namespace masume::analysis
