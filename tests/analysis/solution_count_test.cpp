// CountSolutions: none, one and more than one, in both modes, with every
// solution it returns checked for validity and against the givens.  Beyond
// the table of cases: committed samples of the known hard sets, and a seeded
// sweep of random sparse boards where the count is checked against the grid
// each board came from and against a slow independent search, so that a
// counter that misses solutions (or invents them) is caught.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/generate.h"
#include "engine/puzzle_line.h"
#include "analysis/search.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

using testing::FromRows;
using testing::IsValidSolution;
using testing::LoadPuzzles;

bool KeepsGivens(const Digits& givens, const Digits& solution) {
    for (int c = 0; c < kCellCount; ++c)
        if (givens[c] && givens[c] != solution[c]) return false;
    return true;
}

// Empty when the result is well formed: a count of 0, 1 or 2, and every
// solution it claims valid, true to the givens, and the two different.
std::string Malformed(const Digits& givens, bool xMode, const SolutionCount& r) {
    if (r.count < 0 || r.count > 2) return "count " + std::to_string(r.count);
    if (r.count >= 1 && !IsValidSolution(r.first, xMode)) return "first solution invalid";
    if (r.count >= 1 && !KeepsGivens(givens, r.first)) return "first solution changes a given";
    if (r.count == 2 && !IsValidSolution(r.second, xMode)) return "second solution invalid";
    if (r.count == 2 && !KeepsGivens(givens, r.second)) return "second solution changes a given";
    if (r.count == 2 && r.first == r.second) return "the two solutions are the same";
    return "";
}

struct CountCase {
    const char* name;
    const char* puzzle;
    bool xMode;
    int count;
};

const CountCase kCases[] = {
    {"TwoFivesInRowOne", "55...............................................................................", false, 0},
    {"TwoSevensInColumnOne", "7..........................7.....................................................", false,
     0},
    {"TwoThreesInBoxNine", "............................................................3.........3..........", false,
     0},
    {"CellWithNoDigitLeft", "12345678.........9...............................................................", false,
     0},
    // Valid in Basic mode, but 1 twice on the main diagonal.
    {"TwoOnesOnTheDiagonal", "1.......................................1........................................", true,
     0},
    {"TwoOnesOnTheDiagonalIsFineInBasic",
     "1.......................................1........................................", false, 2},
    {"TwoNinesOnTheAntiDiagonal", "........9.......................9................................................",
     true, 0},
    {"EmptyBasic", ".................................................................................", false, 2},
    {"EmptyX", ".................................................................................", true, 2},
    {"QqwingExpert", "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7", false, 1},
    {"SeventeenClues", ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...", false, 1},
    {"SeventeenCluesLessOne", ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.....",
     false, 2},
    {"Top1465First", "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........", false, 1},
    // Sparse X boards: a typo that leaves no solution, and two open ones, on
    // which a search with singles alone spent seconds to minutes.
    {"SparseXWithATypo", "2....71.8...............2............9.......................9...9.....2....2....", true, 0},
    {"SparseXOpenA", "...6.58.7...............2.........7...1.......4.............................2..1.", true, 2},
    {"SparseXOpenB", "...5.........2.....9..1.....6..............6.....................9.6.....5.3.....", true, 2},
};

class CountSolutionsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountSolutionsTest, CountsAndReturnsValidSolutions) {
    const CountCase& c = GetParam();
    const Digits givens = FromRows(c.puzzle);
    const SolutionCount r = CountSolutions(givens, c.xMode);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(Malformed(givens, c.xMode, r), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CountSolutionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(CountSolutionsSets, QqwingExpertSolutionsMatchQqwingsOwn) {
    const auto puzzles = LoadPuzzles("qqwing_expert.txt");
    const auto solutions = LoadPuzzles("qqwing_expert_solutions.txt");
    ASSERT_EQ(puzzles.size(), solutions.size());
    for (size_t i = 0; i < puzzles.size(); ++i) {
        const SolutionCount r = CountSolutions(puzzles[i], false);
        ASSERT_EQ(r.count, 1) << "puzzle " << i;
        EXPECT_EQ(r.first, solutions[i]) << "puzzle " << i;
    }
}

TEST(CountSolutionsSets, GeneratedXPuzzlesHaveOneSolutionInXAndMoreInBasic) {
    const auto puzzles = LoadPuzzles("x_minimal.txt");
    int moreInBasic = 0;
    for (size_t i = 0; i < puzzles.size(); ++i) {
        const SolutionCount r = CountSolutions(puzzles[i], true);
        ASSERT_EQ(r.count, 1) << "puzzle " << i;
        EXPECT_EQ(Malformed(puzzles[i], true, r), "") << "puzzle " << i;
        if (CountSolutions(puzzles[i], false).count == 2) ++moreInBasic;
    }
    // Minimal X puzzles lean on the diagonals: without them most are open.
    EXPECT_GT(moreInBasic, static_cast<int>(puzzles.size()) / 2);
}

// Samples of the 17-clue list and of top1465: one solution each.  A clue
// fewer leaves a 17-clue puzzle open (none with 16 clues is known), which
// checks that the second solution is found too.
TEST(CountSolutionsSets, HardSetSamplesHaveOneSolution) {
    for (const char* file : {"sudoku17_sample.txt", "top1465_sample.txt"}) {
        const auto puzzles = LoadPuzzles(file);
        ASSERT_GE(puzzles.size(), 100U) << file;
        for (size_t i = 0; i < puzzles.size(); ++i) {
            const SolutionCount r = CountSolutions(puzzles[i], false);
            EXPECT_EQ(r.count, 1) << file << " puzzle " << i;
            EXPECT_EQ(Malformed(puzzles[i], false, r), "") << file << " puzzle " << i;
        }
    }
    const auto seventeen = LoadPuzzles("sudoku17_sample.txt");
    for (size_t i = 0; i < seventeen.size(); i += 10) {
        Digits fewer = seventeen[i];
        for (int c = 0; c < kCellCount; ++c)
            if (fewer[c]) {
                fewer[c] = 0;
                break;
            }
        const SolutionCount r = CountSolutions(fewer, false);
        EXPECT_EQ(r.count, 2) << "puzzle " << i << " less its first clue";
        EXPECT_EQ(Malformed(fewer, false, r), "") << "puzzle " << i;
    }
}

// An independent, slow count for the sweep: candidate lists per cell, naked
// and hidden singles, a guess on the cell with the fewest candidates (the
// program's search before the bit boards).  It gives up after `budget`
// guesses, since some sparse boards take it minutes.
class ReferenceCount {
public:
    ReferenceCount(bool xMode, long budget) : xMode_(xMode), budget_(budget) {}

    // 0, 1 or 2 (two or more); -1 when the budget ran out.
    int Count(const Digits& givens) {
        State s;
        s.candidates.fill(kAllCandidates);
        s.digits.fill(0);
        for (int c = 0; c < kCellCount; ++c)
            if (givens[c] && !Place(s, c, givens[c])) return 0;
        Search(s);
        return guesses_ > budget_ ? -1 : found_;
    }

private:
    struct State {
        Candidates candidates;
        Digits digits;
    };

    // Places d and every naked single that follows; false on a clash.
    bool Place(State& s, int cell, int d) {
        if (s.digits[cell]) return s.digits[cell] == d;
        if (!(s.candidates[cell] & DigitBit(d))) return false;
        int pending[kCellCount * 9];
        int count = 0;
        pending[count++] = cell;
        s.candidates[cell] = DigitBit(d);
        while (count > 0) {
            const int c = pending[--count];
            if (s.digits[c]) continue;
            const int digit = LowestDigit(s.candidates[c]);
            s.digits[c] = static_cast<std::uint8_t>(digit);
            for (int i = 0; i < kPeers[c].count(xMode_); ++i) {
                const int p = kPeers[c].cell[i];
                if (s.digits[p] == digit) return false;
                if (s.digits[p] || !(s.candidates[p] & DigitBit(digit))) continue;
                s.candidates[p] = static_cast<CandidateSet>(s.candidates[p] & ~DigitBit(digit));
                if (s.candidates[p] == 0) return false;
                if (std::has_single_bit(static_cast<unsigned>(s.candidates[p]))) pending[count++] = p;
            }
        }
        return true;
    }

    bool HiddenSingles(State& s) {
        for (bool changed = true; changed;) {
            changed = false;
            for (int u = 0; u < UnitCount(xMode_); ++u) {
                unsigned once = 0, twice = 0, placed = 0;
                for (int c : kUnits[u].cells) {
                    if (s.digits[c]) {
                        placed |= DigitBit(s.digits[c]);
                    } else {
                        twice |= once & s.candidates[c];
                        once |= s.candidates[c];
                    }
                }
                if ((once | placed) != kAllCandidates) return false;
                for (unsigned hidden = once & ~twice & ~placed; hidden; hidden &= hidden - 1) {
                    const int d = LowestDigit(hidden);
                    for (int c : kUnits[u].cells)
                        if (!s.digits[c] && (s.candidates[c] & DigitBit(d))) {
                            if (!Place(s, c, d)) return false;
                            changed = true;
                            break;
                        }
                }
            }
        }
        return true;
    }

    void Search(State& s) {
        if (++guesses_ > budget_ || !HiddenSingles(s)) return;
        int best = -1, fewest = 10;
        for (int c = 0; c < kCellCount; ++c)
            if (!s.digits[c] && Popcount(s.candidates[c]) < fewest) {
                best = c;
                fewest = Popcount(s.candidates[c]);
            }
        if (best < 0) {
            ++found_;
            return;
        }
        for (int d = 1; d <= 9 && found_ < 2; ++d)
            if (s.candidates[best] & DigitBit(d)) {
                State next = s;
                if (Place(next, best, d)) Search(next);
            }
    }

    bool xMode_;
    long budget_;
    long guesses_ = 0;
    int found_ = 0;
};

// Random sparse boards in both modes (analysis/generate.h), each count
// checked three ways: the result is well formed; a board taken unchanged
// from a full grid has that grid as a solution, so its count is not 0 and a
// single solution is that grid; and on every fourth board (every board in
// slow builds) the count equals the reference's, where the reference
// finishes within its budget (almost always).  A unique answer is also
// challenged: another digit in an open cell must leave none.
TEST(CountSolutionsSweep, RandomSparseBoardsAgreeWithTheirGridAndTheReference) {
#ifdef MASUME_ANALYSIS_SLOW_BUILD
    constexpr std::uint64_t kBoards = 10000;
    constexpr std::uint64_t kReferenceEvery = 1;
#else
    constexpr std::uint64_t kBoards = 100000;
    constexpr std::uint64_t kReferenceEvery = 4;
#endif
    constexpr std::uint64_t kFirstSeed = 20260101;
    int counts[2][3] = {};
    std::uint64_t checkedByReference = 0;
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kBoards; ++seed) {
        const SparseBoard board = MakeSparseBoard(seed);
        const SolutionCount r = CountSolutions(board.givens, board.xMode);
        const std::string where =
            "seed " + std::to_string(seed) + (board.xMode ? " X " : " Basic ") + PuzzleLine(board.givens);
        ASSERT_EQ(Malformed(board.givens, board.xMode, r), "") << where;
        ++counts[board.xMode][r.count];
        if (!board.altered) {
            ASSERT_NE(r.count, 0) << where;
            if (r.count == 1) {
                ASSERT_EQ(r.first, board.grid) << where;
            }
        }
        if ((seed - kFirstSeed) % kReferenceEvery == 0) {
            const int reference = ReferenceCount(board.xMode, 2000).Count(board.givens);
            if (reference >= 0) {
                ++checkedByReference;
                ASSERT_EQ(r.count, reference) << where;
            }
        }
        if (r.count == 1) {
            Digits challenged = board.givens;
            for (int c = 0; c < kCellCount; ++c)
                if (!challenged[c]) {
                    challenged[c] = static_cast<std::uint8_t>(r.first[c] % 9 + 1);
                    break;
                }
            ASSERT_EQ(CountSolutions(challenged, board.xMode).count, 0) << where;
        }
    }
    // The sweep must exercise all three answers in both modes, and the
    // reference must have had its say on nearly every board.
    for (int x = 0; x < 2; ++x)
        for (int count = 0; count < 3; ++count) EXPECT_GT(counts[x][count], 0) << "x " << x << " count " << count;
    EXPECT_GT(checkedByReference, kBoards / kReferenceEvery * 99 / 100);
}

// The search's safeguards for sparse boards: a search that takes too many
// guesses starts again in another order, keeping what it found, and a deep
// one checks that every digit still has a complete placement.  Valid
// puzzles and the sweep's boards seldom get there, so here the first
// attempt may take one guess or a few, and the check runs from the first
// guess: the counts must not change, nor may a solution be counted twice.
TEST(CountSolutionsSweep, SafeguardsGiveTheSameCounts) {
#ifdef MASUME_ANALYSIS_SLOW_BUILD
    constexpr std::uint64_t kBoards = 300;
#else
    constexpr std::uint64_t kBoards = 3000;
#endif
    std::vector<Digits> boards;
    std::vector<bool> modes;
    for (std::uint64_t seed = 7000; seed < 7000 + kBoards; ++seed) {
        const SparseBoard board = MakeSparseBoard(seed);
        boards.push_back(board.givens);
        modes.push_back(board.xMode);
    }
    for (const Digits& p : LoadPuzzles("top1465_sample.txt")) {
        boards.push_back(p);
        modes.push_back(false);
    }
    for (size_t i = 0; i < boards.size(); ++i) {
        const int expected = CountSolutions(boards[i], modes[i]).count;
        for (const SearchTuning& tuning : {SearchTuning{1, 0}, SearchTuning{3, 0}, SearchTuning{1L << 30, 0}}) {
            Digits out[2]{};
            const int count = SearchSolutions(boards[i], modes[i], 2, out, nullptr, tuning);
            ASSERT_EQ(count, expected) << "board " << i << " first attempt " << tuning.firstAttemptGuesses << " "
                                       << PuzzleLine(boards[i]);
            SolutionCount r;
            r.count = count;
            r.first = out[0];
            r.second = out[1];
            ASSERT_EQ(Malformed(boards[i], modes[i], r), "") << "board " << i << " " << PuzzleLine(boards[i]);
        }
    }
}

}  // namespace
}  // namespace masume::analysis
