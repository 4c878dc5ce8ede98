// Solution search with singles propagation.  A state is 81 candidate masks
// and 81 digits (under 250 bytes), copied at each branch: cheaper than undo
// logs for searches this shallow.
#include "analysis/search.h"

#include "analysis/cellset.h"

#include <array>
#include <bit>

#include "engine/geometry.h"

namespace masume::analysis {
namespace {

struct State {
    Candidates cand;
    Digits digit;
};

class Searcher {
public:
    Searcher(bool xMode, int limit, Digits* out, std::mt19937* rng)
        : x_(xMode), units_(UnitCount(xMode)), limit_(limit), out_(out), rng_(rng) {}

    int found() const { return found_; }

    bool Start(State& s, const Digits& givens) {
        s.cand.fill(static_cast<std::uint16_t>(kAllCandidates));
        s.digit.fill(0);
        for (int c = 0; c < kCellCount; ++c) {
            int d = givens[c];
            if (d == 0) continue;
            if (d < 0 || d > 9 || !Place(s, c, d)) return false;
        }
        return true;
    }

    void Run(State& s) {
        if (!Propagate(s)) return;
        int best = -1, bestCount = 10;
        for (int c = 0; c < kCellCount; ++c) {
            if (s.digit[c]) continue;
            int n = Popcount(static_cast<unsigned>(s.cand[c]));
            if (n < bestCount) {
                best = c;
                bestCount = n;
                if (n == 2) break;
            }
        }
        if (best < 0) {
            out_[found_++] = s.digit;
            return;
        }
        int digits[9];
        int n = 0;
        for (int d = 1; d <= 9; ++d)
            if (s.cand[best] & (1U << d)) digits[n++] = d;
        if (rng_)
            for (int i = n - 1; i > 0; --i) {
                int j = static_cast<int>((*rng_)() % static_cast<unsigned>(i + 1));
                std::swap(digits[i], digits[j]);
            }
        for (int i = 0; i < n && found_ < limit_; ++i) {
            State next = s;
            if (Place(next, best, digits[i])) Run(next);
        }
    }

private:
    // Places d in c and strikes d from its peers; cells left with one
    // candidate are placed in turn.  False on a contradiction.
    bool Place(State& s, int c, int d) {
        int stack[81];
        int sp = 0;
        if (!PlaceOne(s, c, d, stack, sp)) return false;
        while (sp > 0) {
            int p = stack[--sp];
            if (s.digit[p]) continue;
            int pd = std::countr_zero(static_cast<unsigned>(s.cand[p]));
            if (!PlaceOne(s, p, pd, stack, sp)) return false;
        }
        return true;
    }

    bool PlaceOne(State& s, int c, int d, int* stack, int& sp) {
        if (s.digit[c]) return s.digit[c] == d;
        const unsigned bit = 1U << d;
        if (!(s.cand[c] & bit)) return false;
        s.digit[c] = static_cast<std::uint8_t>(d);
        s.cand[c] = static_cast<std::uint16_t>(bit);
        const CellPeers& peers = kPeers[c];
        const int count = peers.count(x_);
        for (int i = 0; i < count; ++i) {
            int p = peers.cell[i];
            if (s.digit[p]) {
                if (s.digit[p] == d) return false;
                continue;
            }
            if (!(s.cand[p] & bit)) continue;
            s.cand[p] = static_cast<std::uint16_t>(s.cand[p] & ~bit);
            if (s.cand[p] == 0) return false;
            if ((s.cand[p] & (s.cand[p] - 1)) == 0) stack[sp++] = p;
        }
        return true;
    }

    // Hidden singles in every unit until none is left.
    bool Propagate(State& s) {
        bool changed = true;
        while (changed) {
            changed = false;
            for (int u = 0; u < units_; ++u) {
                unsigned once = 0, twice = 0, placed = 0;
                for (int c : kUnits[u].cells) {
                    if (s.digit[c]) {
                        placed |= 1U << s.digit[c];
                    } else {
                        twice |= once & s.cand[c];
                        once |= s.cand[c];
                    }
                }
                if ((once | placed) != kAllCandidates) return false;
                unsigned hidden = once & ~twice & ~placed;
                while (hidden) {
                    int d = std::countr_zero(hidden);
                    hidden &= hidden - 1;
                    for (int c : kUnits[u].cells)
                        if (!s.digit[c] && (s.cand[c] & (1U << d))) {
                            if (!Place(s, c, d)) return false;
                            changed = true;
                            break;
                        }
                }
            }
        }
        return true;
    }

    bool x_;
    int units_;
    int limit_;
    Digits* out_;
    std::mt19937* rng_;
    int found_ = 0;
};

}  // namespace

int SearchSolutions(const Digits& givens, bool xMode, int limit, Digits out[2], std::mt19937* rng) {
    Searcher searcher(xMode, limit, out, rng);
    State s;
    if (!searcher.Start(s, givens)) return 0;
    searcher.Run(s);
    return searcher.found();
}

SolutionCount CountSolutions(const Digits& givens, bool xMode) {
    SolutionCount r;
    Digits out[2]{};
    r.count = SearchSolutions(givens, xMode, 2, out);
    if (r.count >= 1) r.first = out[0];
    if (r.count >= 2) r.second = out[1];
    return r;
}

}  // namespace masume::analysis
