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
// counting.  In X mode a placement strikes the digit from its diagonals, and
// each diagonal gets its hidden single and its locked candidates with the
// boxes it crosses.
//
// When propagation stops, the search guesses in a cell with the fewest
// candidates (see Choose).  A grid is 128 bytes and copied at each guess;
// the last alternative reuses the parent's.  Two safeguards keep sparse
// boards (a puzzle being typed in) from taking seconds: a search that has
// made many guesses also checks that every digit still has a complete
// placement, and one that runs far too long starts again in another order
// (see Run).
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

// The box a diagonal crosses in each band.
constexpr std::array<std::array<std::uint32_t, 3>, 2> MakeDiagonalBoxes() {
    std::array<std::array<std::uint32_t, 3>, 2> out{};
    for (int b = 0; b < 3; ++b) {
        out[0][b] = (7U * kThreeRows) << (3 * b);
        out[1][b] = (7U * kThreeRows) << (3 * (2 - b));
    }
    return out;
}
constexpr auto kDiagonalBoxes = MakeDiagonalBoxes();

// Which diagonals a band bit lies on: bit 0 main, bit 1 anti.
constexpr std::array<std::array<std::uint8_t, 27>, 3> MakeOnDiagonal() {
    std::array<std::array<std::uint8_t, 27>, 3> out{};
    for (int k = 0; k < 2; ++k)
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < 3; ++i) out[b][kDiagonalPos[k][b][i]] |= static_cast<std::uint8_t>(1U << k);
    return out;
}
constexpr auto kOnDiagonal = MakeOnDiagonal();

// The seed of the restarts' order.
constexpr std::uint64_t kRestartSeed = 0x5EA5C0DE;

// The columns of the boxes of a band in a three-bit set.
constexpr std::array<std::uint32_t, 8> MakeBoxColumns() {
    std::array<std::uint32_t, 8> out{};
    for (unsigned m = 0; m < 8; ++m)
        for (int k = 0; k < 3; ++k)
            if (m & (1U << k)) out[m] |= 7U << (3 * k);
    return out;
}
constexpr std::array<std::uint32_t, 8> kBoxColumns = MakeBoxColumns();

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

// One guess: a cell, and its digits in the order they are tried.
struct Choice {
    int band = 0;
    int pos = 0;
    int count = 0;
    std::array<int, 9> digit{};
};

template <bool kX>
class Searcher {
public:
    Searcher(int limit, Digits* out, long placementCheckAfter)
        : limit_(limit), out_(out), placementCheckAfter_(placementCheckAfter) {}

    int found() const { return found_; }

    // One attempt from `start`, giving up after `budget` guesses; with
    // `order`, a guess's alternatives are tried in random order.  Solutions
    // found by earlier attempts are kept.  True when the attempt finished:
    // it found `limit` solutions, or it went through the whole tree.
    bool Attempt(const Grid& start, Random* order, long budget) {
        random_ = order;
        budget_ = budget;
        attemptGuesses_ = 0;
        Grid g = start;
        Search(g);
        return found_ >= limit_ || attemptGuesses_ <= budget_;
    }

    static bool Start(Grid& g, const Digits& givens) {
        g.cand.fill(kBandFull);
        g.open.fill(kBandFull);
        g.bandDirty = kBandFull;
        g.stackDirty = 0x1FF;  // every digit
        for (int c = 0; c < kCellCount; ++c) {
            const int d = givens[c];
            if (d == 0) continue;
            if (d > 9 || !Place(g, d - 1, kBandPos[c].band, kBandPos[c].pos)) return false;
        }
        return true;
    }

private:
    // Consumes g: the last alternative of a guess is tried in it.
    void Search(Grid& g) {
        if (!Propagate(g)) return;
        if ((g.open[0] | g.open[1] | g.open[2]) == 0) {
            Record(g);
            return;
        }
        if (++attemptGuesses_ > budget_) return;
        // A digit left with no complete placement is found by the rules
        // above only when it is simple; in a search that has gone deep
        // (valid puzzles seldom do) the full check pays for itself, and
        // costs more than it saves in the rest.
        if (++guesses_ > placementCheckAfter_)
            for (int d = 0; d < 9; ++d)
                if (!HasTemplate(g, d)) return;
        Choice choice = Choose(g);
        if (choice.count == 0) return;  // not reached; see Choose
        if (random_) random_->Shuffle(choice.digit.data(), static_cast<std::size_t>(choice.count));
        const std::uint32_t bit = 1U << choice.pos;
        for (int i = 0; i + 1 < choice.count; ++i) {
            const int d = choice.digit[i];
            Grid next = g;
            if (Place(next, d, choice.band, choice.pos)) Search(next);
            if (found_ >= limit_ || attemptGuesses_ > budget_) return;
            g.cand[choice.band * 9 + d] &= ~bit;
            g.bandDirty |= 1U << (choice.band * 9 + d);
            g.stackDirty |= 1U << d;
        }
        if (Place(g, choice.digit[choice.count - 1], choice.band, choice.pos)) Search(g);
    }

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
        // Digit e's bit lands on pos + e, so one shift at the end gives the
        // digits that lose this cell.
        std::uint64_t losing = 0;
        for (int e = 0; e < 9; ++e) losing |= std::uint64_t{band[e] & bit} << e;
        for (int e = 0; e < 9; ++e) band[e] &= ~bit;
        const std::uint32_t changed = static_cast<std::uint32_t>(losing >> pos) & ~(1U << d);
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
        if constexpr (kX)
            for (int k = 0; k < 2; ++k)
                if (!DiagonalPass(g, d, k, changed)) return false;
        return true;
    }

    // A diagonal crosses each band inside one box.  A box whose places for
    // the digit all lie on the diagonal holds the diagonal's digit, and a
    // diagonal whose places lie in one box holds that box's: locked
    // candidates both ways.  Then the diagonal's hidden single.
    static bool DiagonalPass(Grid& g, int d, int k, bool& changed) {
        std::array<std::uint32_t, 3> on, box, strike{};
        for (int b = 0; b < 3; ++b) {
            on[b] = g.cand[b * 9 + d] & kDiagonalBits[k][b];
            box[b] = g.cand[b * 9 + d] & kDiagonalBoxes[k][b];
        }
        for (int b = 0; b < 3; ++b)
            if (box[b] == on[b])
                for (int other = 0; other < 3; ++other)
                    if (other != b) strike[other] |= on[other];
        const unsigned bands = static_cast<unsigned>(on[0] != 0) | (static_cast<unsigned>(on[1] != 0) << 1) |
                               (static_cast<unsigned>(on[2] != 0) << 2);
        if (!bands) return false;
        if (IsSingleBit(bands)) {
            const int b = std::countr_zero(bands);
            strike[b] |= box[b] & ~on[b];
        }
        if (strike[0] | strike[1] | strike[2]) {
            for (int b = 0; b < 3; ++b) {
                if (!strike[b]) continue;
                g.cand[b * 9 + d] &= ~strike[b];
                on[b] &= ~strike[b];
                g.bandDirty |= 1U << (b * 9 + d);
            }
            g.stackDirty |= 1U << d;
            changed = true;
        }
        const unsigned left =
            static_cast<unsigned>(on[0] != 0) + static_cast<unsigned>(on[1] != 0) + static_cast<unsigned>(on[2] != 0);
        if (left != 1) return left != 0;
        const int b = on[0] ? 0 : on[1] ? 1 : 2;
        if (!IsSingleBit(on[b]) || !(g.open[b] & on[b])) return true;
        changed = true;
        return Place(g, d, b, std::countr_zero(on[b]));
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

    // The guess: a cell with the fewest candidates, and of those the one
    // with the most open peers, then the most peers with as few candidates.
    // Either answer then strikes the most, so each branch settles further
    // before the next guess: on hard puzzles a fifth fewer guesses than the
    // first such cell, and on sparse boards half the time.
    static Choice Choose(const Grid& g) {
        // Every cell's number of candidates at once, as four bit planes per
        // band (bit k of each cell's count in plane k).
        std::array<std::array<std::uint32_t, 4>, 3> planes{};
        for (int b = 0; b < 3; ++b)
            for (int d = 0; d < 9; ++d) {
                std::uint32_t carry = g.cand[b * 9 + d];
                for (std::uint32_t& plane : planes[b]) {
                    const std::uint32_t next = plane & carry;
                    plane ^= carry;
                    carry = next;
                }
            }
        Choice choice;
        // Propagation leaves no open cell with fewer than two.
        for (int n = 2; n <= 9; ++n) {
            std::array<std::uint32_t, 3> cells{};
            for (int b = 0; b < 3; ++b) {
                cells[b] = g.open[b];
                for (int k = 0; k < 4; ++k) cells[b] &= (n >> k) & 1 ? planes[b][k] : ~planes[b][k];
            }
            int bestScore = -1, bestBand = 0, bestPos = 0;
            for (int b = 0; b < 3; ++b)
                for (std::uint32_t t = cells[b]; t; t &= t - 1) {
                    const int pos = std::countr_zero(t);
                    const int score = 4 * PeersIn(g.open, b, pos) + PeersIn(cells, b, pos);
                    if (score > bestScore) {
                        bestScore = score;
                        bestBand = b;
                        bestPos = pos;
                    }
                }
            if (bestScore < 0) continue;
            choice.band = bestBand;
            choice.pos = bestPos;
            for (int d = 0; d < 9; ++d)
                if ((g.cand[bestBand * 9 + d] >> bestPos) & 1U) choice.digit[choice.count++] = d;
            break;
        }
        return choice;
    }

    // How many cells of `set` (one word per band) are peers of a cell.
    static int PeersIn(const std::array<std::uint32_t, 3>& set, int b, int pos) {
        const std::uint32_t column = kThreeRows << (pos % 9);
        const int b1 = b == 0 ? 1 : 0, b2 = b == 2 ? 1 : 2;
        // The peers in the other bands (bits 0, 9 and 18 of each column
        // word) go to bits 32 and up, for one count.
        const std::uint64_t others = ((set[b1] & column) >> (pos % 9)) | (((set[b2] & column) >> (pos % 9)) << 1);
        return Popcount(std::uint64_t{set[b] & kRowBoxPeers[pos]} | (others << 32));
    }

    // Keeps a solution unless an earlier attempt found it already.
    void Record(const Grid& g) {
        Digits& out = out_[found_];
        for (int d = 0; d < 9; ++d)
            for (int b = 0; b < 3; ++b)
                for (std::uint32_t m = g.cand[b * 9 + d]; m; m &= m - 1)
                    out[kCellAt[b * 27 + std::countr_zero(m)]] = static_cast<std::uint8_t>(d + 1);
        if (found_ == 1 && out == out_[0]) return;
        ++found_;
    }

    // Whether digit d can still take one cell in every row, column and box
    // (and one on each diagonal in X mode): a depth-first walk that fills
    // the row with the fewest free cells first and stops at the first
    // complete placement.
    static bool HasTemplate(const Grid& g, int d) {
        std::array<std::uint32_t, 9> rows;
        for (int r = 0; r < 9; ++r) rows[r] = (g.cand[(r / 3) * 9 + d] >> (9 * (r % 3))) & kRowFull;
        return TemplateFrom(rows, kRowFull, 0, 0, 0);
    }

    // With the rows still to fill, and the columns, boxes (bit 3 * band +
    // stack) and diagonals (bit 0 main, bit 1 anti) taken so far.
    static bool TemplateFrom(const std::array<std::uint32_t, 9>& rows, std::uint32_t left, std::uint32_t columns,
                             std::uint32_t boxes, unsigned diagonals) {
        if (!left) return !kX || diagonals == 3;
        int best = -1, fewest = 10;
        std::uint32_t bestFree = 0, reachable = 0;
        for (std::uint32_t l = left; l; l &= l - 1) {
            const int r = std::countr_zero(l);
            std::uint32_t free = rows[r] & ~columns & ~kBoxColumns[(boxes >> (3 * (r / 3))) & 7U];
            if constexpr (kX) {
                if (diagonals & 1U) free &= ~(1U << r);
                if (diagonals & 2U) free &= ~(1U << (8 - r));
            }
            const int n = Popcount(free);
            if (n == 0) return false;
            reachable |= free;
            if (n < fewest) {
                best = r;
                fewest = n;
                bestFree = free;
            }
        }
        if ((reachable | columns) != kRowFull) return false;  // an open column no row can fill
        for (std::uint32_t free = bestFree; free; free &= free - 1) {
            const int c = std::countr_zero(free);
            unsigned on = diagonals;
            if constexpr (kX) on |= (c == best ? 1U : 0U) | (c == 8 - best ? 2U : 0U);
            if (TemplateFrom(rows, left & ~(1U << best), columns | (1U << c), boxes | (1U << ((best / 3) * 3 + c / 3)),
                             on))
                return true;
        }
        return false;
    }

    int limit_;
    Digits* out_;
    long placementCheckAfter_;
    Random* random_ = nullptr;
    long budget_ = 0;
    long attemptGuesses_ = 0;
    long guesses_ = 0;  // over all attempts
    int found_ = 0;
};

// On a few sparse boards any fixed order of guesses runs, early on, into a
// part of the tree that holds no solution and takes millions of guesses to
// rule out, while other orders find two solutions at once.  So an attempt
// that takes too long gives way to one in another order, with twice the
// budget; the last attempt is complete, so the answer is exact, and the
// orders are seeded, so it is the same every time.
template <bool kX>
int Run(const Digits& givens, int limit, Digits out[2], Random* random, const SearchTuning& tuning) {
    Searcher<kX> searcher(limit, out, tuning.placementCheckAfter);
    Grid start;
    if (!Searcher<kX>::Start(start, givens)) return 0;
    Random restartOrder(kRestartSeed);
    long budget = tuning.firstAttemptGuesses < 1 ? 1 : tuning.firstAttemptGuesses;
    for (int attempt = 0;; ++attempt) {
        Random* order = random ? random : attempt == 0 ? nullptr : &restartOrder;
        if (searcher.Attempt(start, order, budget)) break;
        budget *= 2;
    }
    return searcher.found();
}

}  // namespace

int SearchSolutions(const Digits& givens, bool xMode, int limit, Digits out[2], Random* random,
                    const SearchTuning& tuning) {
    return xMode ? Run<true>(givens, limit, out, random, tuning) : Run<false>(givens, limit, out, random, tuning);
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
