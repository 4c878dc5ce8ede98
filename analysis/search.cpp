// Solution search on bit boards.
//
// The grid is kept per digit: for each digit, the cells where it can still
// go, as three 27-bit words, one per band (three rows of boxes).  Inside a
// band a cell's bit is 9 * (row in band) + (column - 1), so a row is nine
// neighbouring bits and a box three groups of three; a placed digit keeps
// its own cell.  One word operation thus updates a whole band of a digit.
//
// Propagation works a digit at a time.  In a band the digit takes one cell
// in each of the three rows and each of the three boxes, so the row-and-box
// pieces ("triads", three cells of one row in one box) it occupies form a
// permutation of the 3 x 3 pieces; every piece that lies on no permutation
// inside the pieces still open is struck.  The same holds in a stack (three
// columns of boxes) for the vertical pieces.  Those two rules cover locked
// candidates in both directions, and they leave a digit that is alone in a
// row, column or box alone in its row too, so hidden singles are read off
// the rows.  Naked singles are found across the nine digits with bitwise
// counting.  In X mode each diagonal is checked for the digit's hidden single
// and a placement strikes the digit from its diagonals.
//
// When propagation stops, the search guesses on the choice with the fewest
// alternatives: a cell with two candidates, else a digit with two places in
// a unit, else the cell with the fewest candidates.  A grid is about 130
// bytes and copied at each guess; the last alternative reuses the parent's.
#include "analysis/search.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/geometry.h"

namespace masume::analysis {
namespace {

constexpr std::uint32_t kBandFull = (1U << 27) - 1;
constexpr std::uint32_t kRowFull = 0x1FF;
// Replicates a nine-bit column pattern on the three rows of a band.
constexpr std::uint32_t kThreeRows = 1U | (1U << 9) | (1U << 18);

// Where each cell lives: its band and its bit in the band, and back.
struct BandPos {
    std::uint8_t band;
    std::uint8_t pos;
};

constexpr std::array<BandPos, kCellCount> MakeBandPos() {
    std::array<BandPos, kCellCount> out{};
    for (int c = 0; c < kCellCount; ++c) {
        const int row = RowOf(c) - 1, col = ColOf(c) - 1;
        out[c] = {static_cast<std::uint8_t>(row / 3), static_cast<std::uint8_t>(9 * (row % 3) + col)};
    }
    return out;
}
constexpr std::array<BandPos, kCellCount> kBandPos = MakeBandPos();

constexpr std::array<std::uint8_t, 81> MakeCellAt() {
    std::array<std::uint8_t, 81> out{};
    for (int c = 0; c < kCellCount; ++c) out[kBandPos[c].band * 27 + kBandPos[c].pos] = static_cast<std::uint8_t>(c);
    return out;
}
constexpr std::array<std::uint8_t, 81> kCellAt = MakeCellAt();  // band * 27 + pos -> cell

// For every set T of open pieces of a band or stack (bit 3 * i + j: piece
// of row i in box j, or of box i in column j), the pieces that lie on a
// permutation inside T.  Zero when there is none: the digit cannot go.
constexpr std::array<std::uint16_t, 512> MakePermutations() {
    constexpr int kPerms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::array<std::uint16_t, 512> out{};
    for (unsigned t = 0; t < 512; ++t) {
        unsigned keep = 0;
        for (const auto& p : kPerms) {
            const unsigned m = (1U << p[0]) | (1U << (3 + p[1])) | (1U << (6 + p[2]));
            if ((t & m) == m) keep |= m;
        }
        out[t] = static_cast<std::uint16_t>(keep);
    }
    return out;
}
constexpr std::array<std::uint16_t, 512> kPermutations = MakePermutations();

// The cells of a set of row pieces of a band.
constexpr std::array<std::uint32_t, 512> MakePieceCells() {
    std::array<std::uint32_t, 512> out{};
    for (unsigned t = 0; t < 512; ++t)
        for (int i = 0; i < 9; ++i)
            if (t & (1U << i)) out[t] |= 7U << (9 * (i / 3) + 3 * (i % 3));
    return out;
}
constexpr std::array<std::uint32_t, 512> kPieceCells = MakePieceCells();

// A placed digit's other cells in its band: its row and its box.
constexpr std::array<std::uint32_t, 27> MakeRowBoxPeers() {
    std::array<std::uint32_t, 27> out{};
    for (int p = 0; p < 27; ++p) {
        const std::uint32_t row = kRowFull << (9 * (p / 9));
        const std::uint32_t box = (7U * kThreeRows) << (3 * ((p % 9) / 3));
        out[p] = (row | box) & ~(1U << p);
    }
    return out;
}
constexpr std::array<std::uint32_t, 27> kRowBoxPeers = MakeRowBoxPeers();

// The diagonals' cells in each band (X mode), and for a diagonal's cells in
// order down the grid, their bits: diagonal k, band b, i-th row of the band.
constexpr std::array<std::array<std::array<std::uint8_t, 3>, 3>, 2> MakeDiagonalPos() {
    std::array<std::array<std::array<std::uint8_t, 3>, 3>, 2> out{};
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 3; ++i) {
            const int row = 3 * b + i;
            out[0][b][i] = static_cast<std::uint8_t>(9 * i + row);
            out[1][b][i] = static_cast<std::uint8_t>(9 * i + 8 - row);
        }
    return out;
}
constexpr auto kDiagonalPos = MakeDiagonalPos();

constexpr std::array<std::array<std::uint32_t, 3>, 2> MakeDiagonalBits() {
    std::array<std::array<std::uint32_t, 3>, 2> out{};
    for (int k = 0; k < 2; ++k)
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < 3; ++i) out[k][b] |= 1U << kDiagonalPos[k][b][i];
    return out;
}
constexpr auto kDiagonalBits = MakeDiagonalBits();

// Which diagonals a band bit lies on: bit 0 main, bit 1 anti.
constexpr std::array<std::array<std::uint8_t, 27>, 3> MakeOnDiagonal() {
    std::array<std::array<std::uint8_t, 27>, 3> out{};
    for (int k = 0; k < 2; ++k)
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < 3; ++i) out[b][kDiagonalPos[k][b][i]] |= static_cast<std::uint8_t>(1U << k);
    return out;
}
constexpr auto kOnDiagonal = MakeOnDiagonal();

constexpr bool IsSingleBit(std::uint32_t x) { return x != 0 && (x & (x - 1)) == 0; }

// The open row pieces of a band, as a set for kPermutations.
inline std::uint32_t RowPieces(std::uint32_t a) {
    std::uint32_t t = (a | (a >> 1) | (a >> 2)) & 0x1249249U;  // bit 3k: piece k has a cell
    t |= (t >> 2) | (t >> 4);                                  // row r's three now at 9r .. 9r + 2
    return (t & 7U) | ((t >> 6) & 0x38U) | ((t >> 12) & 0x1C0U);
}

// The cells of a band that are alone in their row.  The rows are spread to
// 16-bit lanes so that one subtraction clears each row's lowest bit; a lane
// left non-zero had two cells or more.  Every row must have a cell.
inline std::uint32_t LoneInRow(std::uint32_t a) {
    constexpr std::uint64_t kLaneOnes = 0x0000000100010001ULL;
    const std::uint64_t s = (a & 0x1FFU) | (std::uint64_t{a & 0x3FE00U} << 7) | (std::uint64_t{a & 0x7FC0000U} << 14);
    const std::uint64_t rest = s & (s - kLaneOnes);
    const std::uint64_t many = (((rest + kLaneOnes * 0x1FF) >> 9) & kLaneOnes) * 0x1FF;
    const std::uint64_t lone = s & ~many;
    return static_cast<std::uint32_t>((lone & 0x1FF) | ((lone >> 7) & 0x3FE00) | ((lone >> 14) & 0x7FC0000));
}

// The columns in which a band has a cell.
inline std::uint32_t Columns(std::uint32_t a) { return (a | (a >> 9) | (a >> 18)) & kRowFull; }

struct Grid {
    std::array<std::uint32_t, 27> cand;  // band * 9 + digit (0 to 8)
    std::array<std::uint32_t, 3> open;   // cells not yet placed
    std::uint32_t bandDirty;             // bit band * 9 + digit: changed since its band rule
    std::uint32_t stackDirty;            // bit digit: changed since its stack rule
};

// One guess's alternatives: the same cell with different digits, or the
// same digit in different cells.
struct Choice {
    int count = 0;
    std::array<std::uint8_t, 9> digit{};
    std::array<std::uint8_t, 9> band{};
    std::array<std::uint8_t, 9> pos{};
};

template <bool kX>
class Searcher {
public:
    Searcher(int limit, Digits* out, Random* random) : limit_(limit), out_(out), random_(random) {}

    int found() const { return found_; }

    static bool Start(Grid& g, const Digits& givens) {
        g.cand.fill(kBandFull);
        g.open.fill(kBandFull);
        g.bandDirty = kBandFull;
        g.stackDirty = kRowFull;
        for (int c = 0; c < kCellCount; ++c) {
            const int d = givens[c];
            if (d == 0) continue;
            if (d > 9 || !Place(g, d - 1, kBandPos[c].band, kBandPos[c].pos)) return false;
        }
        return true;
    }

    // Consumes g: the last alternative of a guess is tried in it.
    void Search(Grid& g) {
        if (!Propagate(g)) return;
        if ((g.open[0] | g.open[1] | g.open[2]) == 0) {
            Record(g);
            return;
        }
        Choice choice = Choose(g);
        if (random_) Shuffle(choice);
        for (int i = 0; i + 1 < choice.count; ++i) {
            Grid next = g;
            if (Place(next, choice.digit[i], choice.band[i], choice.pos[i])) Search(next);
            if (found_ >= limit_) return;
            g.cand[choice.band[i] * 9 + choice.digit[i]] &= ~(1U << choice.pos[i]);
            g.bandDirty |= 1U << (choice.band[i] * 9 + choice.digit[i]);
            g.stackDirty |= 1U << choice.digit[i];
        }
        const int last = choice.count - 1;
        if (Place(g, choice.digit[last], choice.band[last], choice.pos[last])) Search(g);
    }

private:
    // Puts digit d (0 to 8) in a cell and strikes it from the cell's peers
    // and the cell's other digits.  False when d cannot go there.
    static bool Place(Grid& g, int d, int b, int pos) {
        const std::uint32_t bit = 1U << pos;
        std::uint32_t* band = &g.cand[b * 9];
        const std::uint32_t own = band[d];
        if (!(own & bit)) return false;
        if (!(g.open[b] & bit)) return true;
        g.open[b] &= ~bit;
        // Only the words that lose something need their rules again.
        std::uint32_t changed = 0;  // the other digits that lose this cell
        for (int e = 0; e < 9; ++e) changed |= (band[e] & bit) ? 1U << e : 0U;
        for (int e = 0; e < 9; ++e) band[e] &= ~bit;
        changed &= ~(1U << d);
        const std::uint32_t column = kThreeRows << (pos % 9);
        const int b1 = b == 0 ? 1 : 0, b2 = b == 2 ? 1 : 2;
        const std::uint32_t ownDirty = (static_cast<std::uint32_t>((own & kRowBoxPeers[pos]) != 0) << (9 * b)) |
                                       (static_cast<std::uint32_t>((g.cand[b1 * 9 + d] & column) != 0) << (9 * b1)) |
                                       (static_cast<std::uint32_t>((g.cand[b2 * 9 + d] & column) != 0) << (9 * b2));
        band[d] = (own & ~kRowBoxPeers[pos]) | bit;
        g.cand[b1 * 9 + d] &= ~column;
        g.cand[b2 * 9 + d] &= ~column;
        g.bandDirty |= (changed << (9 * b)) | (ownDirty << d);
        g.stackDirty |= changed | (static_cast<std::uint32_t>(ownDirty != 0) << d);
        if constexpr (kX) {
            const unsigned on = kOnDiagonal[b][pos];
            if (on) {
                for (int k = 0; k < 2; ++k)
                    if (on & (1U << k))
                        for (int bb = 0; bb < 3; ++bb) g.cand[bb * 9 + d] &= ~kDiagonalBits[k][bb];
                band[d] |= bit;
                g.bandDirty |= kThreeRows << d;
                g.stackDirty |= 1U << d;
            }
        }
        return true;
    }

    // The band rule on one digit's band, then the digit's hidden singles
    // there (a row with one cell left).
    static bool BandPass(Grid& g, int b, int d) {
        const std::uint32_t before = g.cand[b * 9 + d];
        const std::uint32_t a = before & kPieceCells[kPermutations[RowPieces(before)]];
        if (!a) return false;
        if (a != before) {
            g.cand[b * 9 + d] = a;
            g.stackDirty |= 1U << d;
        }
        for (std::uint32_t singles = LoneInRow(a) & g.open[b]; singles; singles &= singles - 1)
            if (!Place(g, d, b, std::countr_zero(singles))) return false;
        return true;
    }

    // The stack rule on one digit, and in X mode its diagonals.  Sets
    // `changed` when it strikes anything.
    static bool StackPass(Grid& g, int d, bool& changed) {
        const std::uint32_t a0 = g.cand[d], a1 = g.cand[9 + d], a2 = g.cand[18 + d];
        const std::uint32_t f0 = Columns(a0), f1 = Columns(a1), f2 = Columns(a2);
        std::uint32_t g0 = 0, g1 = 0, g2 = 0;
        for (int s = 0; s < 9; s += 3) {
            const unsigned t = ((f0 >> s) & 7U) | (((f1 >> s) & 7U) << 3) | (((f2 >> s) & 7U) << 6);
            const std::uint32_t p = kPermutations[t];
            g0 |= (p & 7U) << s;
            g1 |= ((p >> 3) & 7U) << s;
            g2 |= (p >> 6) << s;
        }
        const std::uint32_t c0 = a0 & (g0 * kThreeRows);
        const std::uint32_t c1 = a1 & (g1 * kThreeRows);
        const std::uint32_t c2 = a2 & (g2 * kThreeRows);
        if (!c0 || !c1 || !c2) return false;
        if ((c0 ^ a0) | (c1 ^ a1) | (c2 ^ a2)) {
            changed = true;
            g.cand[d] = c0;
            g.cand[9 + d] = c1;
            g.cand[18 + d] = c2;
            g.bandDirty |= kThreeRows << d;
        }
        if constexpr (kX) {
            for (int k = 0; k < 2; ++k) {
                unsigned on = 0;
                for (int b = 0; b < 3; ++b)
                    for (int i = 0; i < 3; ++i)
                        on |= ((g.cand[b * 9 + d] >> kDiagonalPos[k][b][i]) & 1U) << (3 * b + i);
                if (!on) return false;
                if (!IsSingleBit(on)) continue;
                const int at = std::countr_zero(on);
                const int b = at / 3, pos = kDiagonalPos[k][b][at % 3];
                if ((g.open[b] >> pos) & 1U) {
                    if (!Place(g, d, b, pos)) return false;
                    changed = true;
                }
            }
        }
        return true;
    }

    // Cells with one candidate left.  False when a cell has none.
    static bool NakedSingles(Grid& g, bool& changed) {
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t* band = &g.cand[b * 9];
            std::uint32_t once = 0, twice = 0;
            for (int d = 0; d < 9; ++d) {
                twice |= once & band[d];
                once |= band[d];
            }
            if (g.open[b] & ~once) return false;
            std::uint32_t singles = g.open[b] & ~twice;
            while (singles) {
                const int pos = std::countr_zero(singles);
                singles &= singles - 1;
                int d = 0;
                while (d < 9 && !((band[d] >> pos) & 1U)) ++d;
                if (d == 9 || !Place(g, d, b, pos)) return false;
                changed = true;
            }
        }
        return true;
    }

    // The band rule wherever a band changed, until none does; then naked
    // singles; then the stack rule; again until nothing changes.
    static bool Propagate(Grid& g) {
        for (;;) {
            while (g.bandDirty) {
                const int i = std::countr_zero(g.bandDirty);
                g.bandDirty &= g.bandDirty - 1;
                if (!BandPass(g, i / 9, i % 9)) return false;
            }
            bool changed = false;
            if (!NakedSingles(g, changed)) return false;
            if (changed) continue;
            while (g.stackDirty) {
                const int d = std::countr_zero(g.stackDirty);
                g.stackDirty &= g.stackDirty - 1;
                if (!StackPass(g, d, changed)) return false;
            }
            if (!changed) return true;
        }
    }

    // The guess with the fewest alternatives (see the note at the top).
    static Choice Choose(const Grid& g) {
        Choice choice;
        // Cells with exactly two candidates.
        std::array<std::uint32_t, 3> two{};
        for (int b = 0; b < 3; ++b) {
            std::uint32_t once = 0, twice = 0, thrice = 0;
            for (int d = 0; d < 9; ++d) {
                const std::uint32_t x = g.cand[b * 9 + d];
                thrice |= twice & x;
                twice |= once & x;
                once |= x;
            }
            two[b] = twice & ~thrice & g.open[b];
        }
        // Of those, the one with the most open peers, then the most peers
        // with two candidates: either answer strikes more, so each branch
        // settles further before the next guess (about half the guesses of
        // taking the first such cell on hard puzzles).
        int bestScore = -1, bestBand = 0, bestPos = 0;
        for (int b = 0; b < 3; ++b)
            for (std::uint32_t t = two[b]; t; t &= t - 1) {
                const int pos = std::countr_zero(t);
                const std::uint32_t rowBox = kRowBoxPeers[pos], column = kThreeRows << (pos % 9);
                const int b1 = b == 0 ? 1 : 0, b2 = b == 2 ? 1 : 2;
                const int open =
                    Popcount(g.open[b] & rowBox) + Popcount(g.open[b1] & column) + Popcount(g.open[b2] & column);
                const int pairs = Popcount(two[b] & rowBox) + Popcount(two[b1] & column) + Popcount(two[b2] & column);
                const int score = 4 * open + pairs;
                if (score > bestScore) {
                    bestScore = score;
                    bestBand = b;
                    bestPos = pos;
                }
            }
        if (bestScore >= 0) {
            CellChoice(g, bestBand, bestPos, choice);
            return choice;
        }
        if (UnitChoice(g, choice)) return choice;
        // The open cell with the fewest candidates.
        int best = 10;
        for (int b = 0; b < 3; ++b)
            for (std::uint32_t open = g.open[b]; open; open &= open - 1) {
                const int pos = std::countr_zero(open);
                int n = 0;
                for (int d = 0; d < 9; ++d) n += static_cast<int>((g.cand[b * 9 + d] >> pos) & 1U);
                if (n < best) {
                    best = n;
                    bestBand = b;
                    bestPos = pos;
                }
            }
        CellChoice(g, bestBand, bestPos, choice);
        return choice;
    }

    static void CellChoice(const Grid& g, int b, int pos, Choice& choice) {
        choice.count = 0;
        for (int d = 0; d < 9; ++d)
            if ((g.cand[b * 9 + d] >> pos) & 1U) {
                choice.digit[choice.count] = static_cast<std::uint8_t>(d);
                choice.band[choice.count] = static_cast<std::uint8_t>(b);
                choice.pos[choice.count] = static_cast<std::uint8_t>(pos);
                ++choice.count;
            }
    }

    static void AddCells(int d, int b, std::uint32_t cells, Choice& choice) {
        for (; cells; cells &= cells - 1) {
            choice.digit[choice.count] = static_cast<std::uint8_t>(d);
            choice.band[choice.count] = static_cast<std::uint8_t>(b);
            choice.pos[choice.count] = static_cast<std::uint8_t>(std::countr_zero(cells));
            ++choice.count;
        }
    }

    // A digit with exactly two places in a row, box, column or diagonal.
    static bool UnitChoice(const Grid& g, Choice& choice) {
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t m[3] = {g.cand[d], g.cand[9 + d], g.cand[18 + d]};
            std::uint32_t once = 0, twice = 0, thrice = 0;  // per column
            for (int b = 0; b < 3; ++b) {
                for (int r = 0; r < 27; r += 9) {
                    const std::uint32_t row = (m[b] >> r) & kRowFull;
                    if (Popcount(row) == 2) {
                        choice.count = 0;
                        AddCells(d, b, row << r, choice);
                        return true;
                    }
                    thrice |= twice & row;
                    twice |= once & row;
                    once |= row;
                }
                for (int s = 0; s < 9; s += 3) {
                    const std::uint32_t box = m[b] & ((7U * kThreeRows) << s);
                    if (Popcount(box) == 2) {
                        choice.count = 0;
                        AddCells(d, b, box, choice);
                        return true;
                    }
                }
            }
            const std::uint32_t columns = twice & ~thrice;
            if (columns) {
                const std::uint32_t column = kThreeRows << std::countr_zero(columns);
                choice.count = 0;
                for (int b = 0; b < 3; ++b) AddCells(d, b, m[b] & column, choice);
                return true;
            }
            if constexpr (kX) {
                for (int k = 0; k < 2; ++k) {
                    int n = 0;
                    for (int b = 0; b < 3; ++b) n += Popcount(m[b] & kDiagonalBits[k][b]);
                    if (n == 2) {
                        choice.count = 0;
                        for (int b = 0; b < 3; ++b) AddCells(d, b, m[b] & kDiagonalBits[k][b], choice);
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void Shuffle(Choice& choice) {
        for (int i = choice.count; i > 1; --i) {
            const int j = static_cast<int>(random_->Below(static_cast<std::uint64_t>(i)));
            std::swap(choice.digit[i - 1], choice.digit[j]);
            std::swap(choice.band[i - 1], choice.band[j]);
            std::swap(choice.pos[i - 1], choice.pos[j]);
        }
    }

    void Record(const Grid& g) {
        Digits& out = out_[found_++];
        for (int d = 0; d < 9; ++d)
            for (int b = 0; b < 3; ++b)
                for (std::uint32_t m = g.cand[b * 9 + d]; m; m &= m - 1)
                    out[kCellAt[b * 27 + std::countr_zero(m)]] = static_cast<std::uint8_t>(d + 1);
    }

    int limit_;
    Digits* out_;
    Random* random_;
    int found_ = 0;
};

template <bool kX>
int Run(const Digits& givens, int limit, Digits out[2], Random* random) {
    Searcher<kX> searcher(limit, out, random);
    Grid g;
    if (!Searcher<kX>::Start(g, givens)) return 0;
    searcher.Search(g);
    return searcher.found();
}

}  // namespace

int SearchSolutions(const Digits& givens, bool xMode, int limit, Digits out[2], Random* random) {
    return xMode ? Run<true>(givens, limit, out, random) : Run<false>(givens, limit, out, random);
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
