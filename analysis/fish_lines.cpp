// Fish on line masks.  A plain fish: `size` base lines whose positions lie in
// `size` cross lines.  A finned fish with its fins in the box of band b and
// stack s: every base line outside band b lies wholly in the covers, and the
// band's base lines do outside stack s; the positions left over in stack s
// that are not covers are the fins.  So the search takes the band's base
// lines and the stack first, which fix a part of the covers, and then only
// lines that fit in what is left of them.  That keeps the usual case, no
// fish at all, cheap.
#include "analysis/fish_lines.h"

#include <bit>

#include "analysis/bit_count.h"

namespace masume::analysis {
namespace {

constexpr const auto& kCount = kBitCount;
constexpr unsigned kTriple[3] = {0007, 0070, 0700};  // a band of lines, or a stack of cross positions

class Search {
public:
    Search(const std::array<unsigned, 9>& where, int size, bool xMode, std::vector<FishLines>& out)
        : where_(where), size_(size), x_(xMode), out_(out) {}

    void plain() {
        unsigned usable = 0;
        for (int line = 0; line < 9; ++line)
            if (where_[line] && kCount[where_[line]] <= size_) usable |= 1U << line;
        plainBases(usable, size_, 0, 0);
    }

    // Band by band, the base lines there (one at least holds a fin), then
    // the stack of the fins; what those lines hold outside the stack must
    // be covers.  Unless a diagonal reaches out of the box, another line of
    // the band holds the cell that loses the digit, at a cover in the stack.
    void finned() {
        unsigned small = 0;  // lines that may lie wholly in the covers
        for (int line = 0; line < 9; ++line)
            if (where_[line] && kCount[where_[line]] <= size_) small |= 1U << line;
        for (int b = 0; b < 3; ++b) {
            // The sets of lines outside the band that fit in `size` covers,
            // by their number of lines, found once for every choice of the
            // band's lines and the stack.
            groupCount_ = {};
            outsideGroups(small & ~kTriple[b], 0, 0);
            // reach[m]: the positions of the band's lines in m (bit j: line
            // 3b + j), the lines that hold the digit.
            std::array<unsigned, 8> reach{};
            unsigned band = 0;
            for (int j = 0; j < 3; ++j)
                if (where_[3 * b + j]) band |= 1U << j;
            for (unsigned m = 1; m < 8; ++m) reach[m] = reach[m & (m - 1)] | where_[3 * b + std::countr_zero(m)];
            for (unsigned inBand = band; inBand; inBand = (inBand - 1) & band) {
                const int k = kCount[inBand];
                if (k > size_ || (k < size_ && groupCount_[size_ - k] == 0)) continue;
                const unsigned all = reach[inBand];
                for (int s = 0; s < 3; ++s) {
                    const unsigned needed = all & ~kTriple[s];
                    if (!(all & kTriple[s]) || kCount[needed] > size_) continue;
                    unsigned targets = 0777;
                    if (!x_ || (b != s && b + s != 2)) {
                        targets = reach[band & ~inBand] & kTriple[s];
                        if (!targets || (kCount[needed] == size_ && !(needed & targets))) continue;
                    }
                    b_ = b;
                    s_ = s;
                    targets_ = targets;
                    const unsigned base = inBand << (3 * b);
                    if (k == size_) {
                        finnedBase(base, all, needed);
                        continue;
                    }
                    for (int i = 0; i < groupCount_[size_ - k]; ++i) {
                        const Group& group = groups_[size_ - k][i];
                        if (kCount[needed | group.reach] <= size_)
                            finnedBase(base | group.lines, all | group.reach, needed | group.reach);
                    }
                }
            }
        }
    }

private:
    // The lines of `candidates` that keep `covers` within `size` covers.
    unsigned fitting(unsigned candidates, unsigned covers) const {
        unsigned fit = 0;
        for (unsigned m = candidates; m; m &= m - 1) {
            const int line = std::countr_zero(m);
            if (kCount[covers | where_[line]] <= size_) fit |= 1U << line;
        }
        return fit;
    }

    // `candidates`: the lines that may still join, each below every base
    // line so far, so that a base set is met once.
    void plainBases(unsigned candidates, int left, unsigned base, unsigned all) {
        if (left == 0) {
            if (kCount[all] == size_ && (elsewhere(base) & all)) out_.push_back({base, all});
            return;
        }
        candidates = fitting(candidates, all);
        while (kCount[candidates] >= left) {
            const int line = 31 - std::countl_zero(candidates);
            candidates &= ~(1U << line);
            plainBases(candidates, left - 1, base | (1U << line), all | where_[line]);
        }
    }

    // A whole base set.  `needed`: the positions that must be covers
    // whatever the fins; the fins are what the band's lines hold in the
    // stack beyond them, and a cell that loses the digit is at a cover.
    void finnedBase(unsigned base, unsigned all, unsigned needed) {
        if (!(all & kTriple[s_] & ~needed)) return;
        if (kCount[needed] == size_ && !(needed & targets_)) return;
        const int fins = kCount[all] - size_;
        if (fins <= 0) return;
        const unsigned free = all & ~needed;
        for (unsigned f = free; f; f = (f - 1) & free)
            if (kCount[f] == fins && removes(base, f, all & ~f)) out_.push_back({base, all & ~f});
    }

    // Every set of up to size - 1 lines of `candidates` whose positions fit
    // in `size` covers; each line taken lies below the last, so that a set
    // is met once.
    void outsideGroups(unsigned candidates, unsigned lines, unsigned reach) {
        const int k = kCount[lines];
        if (k > 0) groups_[k][groupCount_[k]++] = {lines, reach};
        if (k == size_ - 1) return;
        for (unsigned m = candidates; m; m &= m - 1) {
            const int line = std::countr_zero(m);
            const unsigned more = reach | where_[line];
            if (kCount[more] <= size_) outsideGroups(candidates & ((1U << line) - 1), lines | (1U << line), more);
        }
    }

    // The cross positions held by lines outside the base set.
    unsigned elsewhere(unsigned base) const {
        unsigned m = 0;
        for (int line = 0; line < 9; ++line)
            if (!(base & (1U << line))) m |= where_[line];
        return m;
    }

    // Whether the finned fish with fins at cross positions f of the box
    // removes anything: every base line keeps a cover, and a cover position
    // on a line outside the base sees every fin.  Such a cell shares neither
    // line nor cross line with a fin, so it sees one only through the box or,
    // in X mode, a diagonal.  Outside the box it must then share a diagonal
    // with every fin; only the centre cell lies on both, and a box that it
    // does not belong to meets one diagonal at most, so the fins all lie on
    // one diagonal, and on a line of its own each (cross position i of line
    // i lies on the main diagonal, 8 - i on the other).
    bool removes(unsigned base, unsigned f, unsigned cover) const {
        for (int line = 3 * b_; line < 3 * b_ + 3; ++line)
            if ((base & (1U << line)) && !(where_[line] & cover)) return false;
        bool finsOnMain = x_, finsOnAnti = x_;
        for (int line = 3 * b_; line < 3 * b_ + 3; ++line) {
            if (!(base & (1U << line))) {
                if (where_[line] & kTriple[s_] & cover) return true;
                continue;
            }
            const unsigned finHere = where_[line] & f;
            if (finHere && finHere != 1U << line) finsOnMain = false;
            if (finHere && finHere != 1U << (8 - line)) finsOnAnti = false;
        }
        if (!finsOnMain && !finsOnAnti) return false;
        for (int line = 0; line < 9; ++line) {
            if (base & (1U << line)) continue;
            if (finsOnMain && (where_[line] & cover & (1U << line))) return true;
            if (finsOnAnti && (where_[line] & cover & (1U << (8 - line)))) return true;
        }
        return false;
    }

    const std::array<unsigned, 9> where_;  // a copy: read at every node
    int size_;
    bool x_;
    std::vector<FishLines>& out_;
    struct Group {
        unsigned lines = 0;
        unsigned reach = 0;
    };
    // groups_[k]: sets of k lines outside the fins' band; at most six lines
    // lie there, so at most 20 sets of a size.
    std::array<std::array<Group, 20>, 4> groups_;
    std::array<int, 4> groupCount_{};
    int b_ = 0, s_ = 0;     // the fins' box: band b_, stack s_
    unsigned targets_ = 0;  // where a cell that loses the digit may lie
};

}  // namespace

void FindFishLines(const std::array<unsigned, 9>& where, int size, bool finned, bool xMode,
                   std::vector<FishLines>& out) {
    Search search(where, size, xMode, out);
    if (finned) search.finned();
    else search.plain();
}

}  // namespace masume::analysis
