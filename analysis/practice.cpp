// Practice puzzles, made around the technique rather than found by chance.
//
// Making puzzles at random until the hardest technique of one is the one
// asked for works for the common techniques of a level and not for the rare
// ones: most random puzzles that need a Jellyfish or a BUG+1 need something
// harder somewhere else.  So the puzzle is grown instead.  With T the
// technique asked for and "the solve" the easiest-first solve with the
// techniques of the table up to T only:
//
//  1. A random full grid, and from it a minimal puzzle (symmetric groups of
//     givens removed while the solution stays unique).  Such a puzzle is
//     mostly too hard for the solve, which gets stuck somewhere.
//     For the big subsets and fish, which show only where a unit or a digit
//     is still wide open, the givens of one unit or digit go first (see
//     FocusFirst).
//  2. Where the solve is stuck, each symmetric group of the solution's digits
//     not yet given (and not yet found there) is tried as more givens on the
//     stuck position, and the solve carried on from there — a cheap look
//     ahead, since it starts where the stuck solve stopped.  Until T has
//     been used the first group after which the carried-on solve uses T is
//     taken; after that the first after which it finishes the grid (else
//     one after which it at least moves on).  A group after which the solve
//     would finish without ever using T is never taken: the puzzle would be
//     too easy for its purpose.
//  3. The look ahead is only a guide (a solve from the new givens may take
//     another path), so the puzzle with the group added is solved again
//     from its givens and the group kept only when that solve still has T
//     in it once T was there, and does not finish without it.
//  4. Once the solve finishes with T in it, every group of givens is tried
//     for removal again (the solution must stay unique, the solve finish
//     and use T), so the puzzle is no fuller than it needs to be.
//  5. The answer is checked with SolveLogically over the whole table,
//     which must finish with T as its hardest technique: the restricted
//     solve takes the same steps when nothing past T is needed, so this
//     holds whenever step 4 ended well, and it is what the caller is
//     promised.
//
// Every choice draws from the request's seed through the analysis's own
// Random, and none depends on time, so a request makes the same puzzle
// everywhere.  Nothing here needs the symmetry relaxed: a group of two
// cells added or removed at once serves every technique.
#include "analysis/practice.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "analysis/apply.h"
#include "analysis/random.h"
#include "analysis/rating.h"
#include "analysis/search.h"
#include "analysis/technique_table.h"
#include "engine/geometry.h"

namespace masume::analysis {
namespace {

// The techniques left out of a mode, and why.  Every other one makes a
// puzzle in well under 2 s (the median of bench/practice_bench's seeds).
struct LeftOut {
    Technique technique;
    bool xMode;
};
constexpr std::array<LeftOut, 2> kLeftOut{{
    // A hidden quad is the easiest step only in a unit with all nine cells
    // open (with eight, the other four form a naked quad, found first),
    // whose other five cells then hold a naked quint, while no smaller
    // subset, no locked candidate and no single is there anywhere.  Basic
    // puzzles keep too many givens for that: even with one unit emptied
    // first (FocusFirst), one full grid in some 60000 comes out right: a
    // median of 7.7 s a puzzle over seven seeds, up to 12 s.  X puzzles,
    // sparser, make one in 0.4 s (the median of ten), so X offers it.
    {Technique::HiddenQuad, false},
    // A Franken X-Wing is never the easiest step of a Basic solve of
    // top1465, hardest175 or sudoku17: what a fish of two units with a box
    // removes, a simpler pattern (locked candidates, a skyscraper, a kite, a
    // finned X-Wing) has removed first.  In X mode a fin seen along a
    // diagonal makes one.
    {Technique::FrankenXWing, false},
}};

constexpr int kFirst = static_cast<int>(kFirstPracticeTechnique);
constexpr int kLast = static_cast<int>(kLastPracticeTechnique);

bool Filled(const Position& p) {
    return std::none_of(p.digits.begin(), p.digits.end(), [](std::uint8_t d) { return d == 0; });
}

// The easiest step of the table's techniques 0 to `target`, as NextStep finds
// it when nothing later is needed.  The puzzle is always unique here, so the
// uniqueness techniques take part.
std::optional<Step> EasiestUpTo(const Position& p, int target, std::stop_token stop) {
    const Grid g(p);
    SharedWork work(g, stop);
    for (int i = 0; i <= target; ++i) {
        if (stop.stop_requested()) return std::nullopt;
        if (std::optional<Step> s = kTechniques[i].find(g, work)) return s;
    }
    return std::nullopt;
}

// A solve in progress: where it is, whether it is done, whether it used T.
struct Run {
    Position at;
    bool solved = false;
    bool used = false;
};

void Place(Position& p, int cell, int digit) {
    p.digits[cell] = static_cast<std::uint8_t>(digit);
    p.candidates[cell] = 0;
    const CellPeers& peers = kPeers[cell];
    for (int i = 0; i < peers.count(p.xMode); ++i)
        p.candidates[peers.cell[i]] = static_cast<std::uint16_t>(p.candidates[peers.cell[i]] & ~DigitBit(digit));
}

// Every full house, naked and hidden single there is, and those they make,
// placed at once.  Singles only place digits, each of which stays a single
// whatever else is placed first, so the position they lead to is the same
// in whatever order they come: the one the solve reaches when it takes them
// one at a time, easiest first, before anything else.  That is most of a
// solve's steps, and this spares each of them a Grid of its own.
void PlaceSingles(Position& p) {
    for (bool placed = true; placed;) {
        placed = false;
        for (int c = 0; c < kCellCount; ++c)
            if (p.digits[c] == 0 && std::has_single_bit(static_cast<unsigned>(p.candidates[c]))) {
                Place(p, c, std::countr_zero(static_cast<unsigned>(p.candidates[c])));
                placed = true;
            }
        for (int u = 0; u < UnitCount(p.xMode); ++u) {
            // The digits that one open cell of the unit holds: seen once, not twice.
            unsigned once = 0, twice = 0;
            for (int c : kUnits[u].cells) {
                const unsigned cand = p.digits[c] == 0 ? p.candidates[c] : 0U;
                twice |= once & cand;
                once |= cand;
            }
            ForEachDigit(once & ~twice, [&](int d) {
                for (int c : kUnits[u].cells)
                    if (p.digits[c] == 0 && (p.candidates[c] & DigitBit(d))) {
                        Place(p, c, d);
                        placed = true;
                        return;
                    }
            });
        }
    }
}

// Carries the solve on from run.at until the grid is full or no technique up
// to `target` applies.
void CarryOn(Run& run, int target, std::stop_token stop) {
    for (int guard = 0; guard < kCellCount * 9; ++guard) {
        PlaceSingles(run.at);
        if (Filled(run.at)) {
            run.solved = true;
            return;
        }
        std::optional<Step> s = EasiestUpTo(run.at, target, stop);
        if (!s) return;
        if (static_cast<int>(s->technique) == target) run.used = true;
        ApplyStep(run.at, *s);
    }
}

Run SolveUpTo(const Digits& givens, bool xMode, int target, std::stop_token stop) {
    Run run;
    run.at.xMode = xMode;
    run.at.digits = givens;
    run.at = Normalised(run.at);
    CarryOn(run, target, stop);
    return run;
}

bool IsUnique(const Digits& puzzle, bool xMode) {
    Digits found[2]{};
    return SearchSolutions(puzzle, xMode, 2, found) == 1;
}

// The cells given or removed together: a cell and its partner under the
// symmetry (a cell on the axis or at the centre alone).
struct Group {
    std::array<int, 2> cells{};
    int size = 0;
};

std::vector<Group> GroupsOf(Symmetry s) {
    std::vector<Group> groups;
    for (int c = 0; c < kCellCount; ++c) {
        const int partner = SymmetricPartner(c, s);
        if (partner < c) continue;
        groups.push_back(Group{{c, partner}, partner == c ? 1 : 2});
    }
    return groups;
}

void Give(Digits& puzzle, const Group& g, const Digits& solution) {
    for (int k = 0; k < g.size; ++k) puzzle[g.cells[k]] = solution[g.cells[k]];
}
void TakeAway(Digits& puzzle, const Group& g) {
    for (int k = 0; k < g.size; ++k) puzzle[g.cells[k]] = 0;
}

// The stuck position with the group's digits placed, as a step would place
// them.
Position WithPlaced(const Position& p, const Group& g, const Digits& solution) {
    Step place;
    for (int k = 0; k < g.size; ++k)
        if (p.digits[g.cells[k]] == 0) place.placements.push_back({g.cells[k], solution[g.cells[k]]});
    Position out = p;
    ApplyStep(out, place);
    return out;
}

// How many of the groups that the look ahead ranks a stuck solve may try
// with a solve from the givens before the grid is given up: the look ahead
// is mostly right, so a run of misses means a grid that is poor for the
// technique, and a new one is cheaper.
constexpr int kResolvesPerStuck = 4;

class Maker {
public:
    Maker(const PracticeRequest& request, std::stop_token stop)
        : x_(request.xMode),
          target_(static_cast<int>(request.technique)),
          stop_(std::move(stop)),
          groups_(GroupsOf(request.symmetry)) {}

    // One full grid; the puzzle when it gave one.
    std::optional<LevelPuzzle> Try(Random& random) {
        Digits found[2]{};
        SearchSolutions(Digits{}, x_, 1, found, &random);
        solution_ = found[0];
        puzzle_ = solution_;
        std::vector<int> order(groups_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        random.Shuffle(order.data(), order.size());
        FocusFirst(order, random);
        for (int i : order) {
            if (stop_.stop_requested()) return std::nullopt;
            TakeAway(puzzle_, groups_[i]);
            if (!IsUnique(puzzle_, x_)) Give(puzzle_, groups_[i], solution_);
        }
        Run run = SolveUpTo(puzzle_, x_, target_, stop_);
        // Each round adds a group of givens, so the rounds are bounded by the
        // number of groups.
        for (std::size_t round = 0; !run.solved && round < groups_.size(); ++round) {
            if (stop_.stop_requested()) return std::nullopt;
            if (!AddGroup(run, random)) return std::nullopt;
        }
        if (!run.solved || !run.used || stop_.stop_requested()) return std::nullopt;
        Thin(random);
        return Checked();
    }

private:
    // Big subsets and fish hide behind smaller ones: a hidden quad in a unit
    // of n open cells is a naked subset of n - 4 cells there, a fish of size
    // k in the n rows still without its digit one of size n - k in columns,
    // and the smaller is found first.  So a Naked or Hidden Quad is the
    // easiest step only in a unit with 8 or 9 open cells (a Hidden Triple
    // with 7 or more), a Jellyfish only for a digit placed at most once, and
    // such positions are seldom seen once a puzzle is under way.  For these,
    // the givens of one unit (or of one digit) are the first taken away, so
    // the puzzle starts with one, and no group of it is given back later.
    void FocusFirst(std::vector<int>& order, Random& random) {
        CellSet& focus = focus_;
        focus = CellSet{};
        const Technique t = static_cast<Technique>(target_);
        if (t == Technique::NakedQuad || t == Technique::HiddenQuad || t == Technique::HiddenTriple) {
            focus = kUnitSets[random.Below(static_cast<std::uint64_t>(UnitCount(x_)))];
        } else if (t == Technique::Jellyfish || t == Technique::FinnedJellyfish) {
            const int d = 1 + static_cast<int>(random.Below(9));
            for (int c = 0; c < kCellCount; ++c)
                if (solution_[c] == d) focus.set(c);
        } else {
            return;
        }
        std::stable_partition(order.begin(), order.end(), [&](int i) {
            const Group& g = groups_[i];
            return focus.test(g.cells[0]) || focus.test(g.cells[1]);
        });
    }

    // Adds a group of givens where `run` is stuck, as the notes at the top
    // say; false when no group will do.
    bool AddGroup(Run& run, Random& random) {
        std::vector<int> open;
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            const Group& g = groups_[i];
            bool any = false;
            for (int k = 0; k < g.size; ++k) any = any || run.at.digits[g.cells[k]] == 0;
            if (focus_.test(g.cells[0]) || focus_.test(g.cells[1])) any = false;
            if (any) open.push_back(static_cast<int>(i));
        }
        random.Shuffle(open.data(), open.size());
        // Ranked by what the look ahead says: 0 best.  Until T is used: 0 the
        // solve uses T and finishes, 1 uses T, 2 moves on without T.  After:
        // 0 finishes, 1 moves on.  Never taken: finishes without T.
        std::array<std::vector<int>, 3> ranked;
        for (int i : open) {
            if (stop_.stop_requested()) return false;
            Run ahead;
            ahead.at = WithPlaced(run.at, groups_[i], solution_);
            ahead.used = run.used;
            CarryOn(ahead, target_, stop_);
            if (ahead.solved && !ahead.used) continue;
            int rank;
            if (!run.used) rank = ahead.used ? (ahead.solved ? 0 : 1) : 2;
            else rank = ahead.solved ? 0 : 1;
            ranked[rank].push_back(i);
            if (rank == 0) break;  // nothing beats it
        }
        int resolves = 0;
        for (const std::vector<int>& candidates : ranked)
            for (int i : candidates) {
                if (resolves++ == kResolvesPerStuck || stop_.stop_requested()) return false;
                Give(puzzle_, groups_[i], solution_);
                Run again = SolveUpTo(puzzle_, x_, target_, stop_);
                const bool keeps = again.used || (!run.used && !again.solved);
                if (keeps) {
                    run = std::move(again);
                    return true;
                }
                TakeAway(puzzle_, groups_[i]);
            }
        return false;
    }

    // Takes away every group of givens that the puzzle can do without.
    void Thin(Random& random) {
        std::vector<int> given;
        for (std::size_t i = 0; i < groups_.size(); ++i)
            if (puzzle_[groups_[i].cells[0]] != 0) given.push_back(static_cast<int>(i));
        random.Shuffle(given.data(), given.size());
        for (int i : given) {
            if (stop_.stop_requested()) return;
            TakeAway(puzzle_, groups_[i]);
            bool keep = IsUnique(puzzle_, x_);
            if (keep) {
                const Run run = SolveUpTo(puzzle_, x_, target_, stop_);
                keep = run.solved && run.used;
            }
            if (!keep) Give(puzzle_, groups_[i], solution_);
        }
    }

    // The puzzle as the caller gets it, after the whole table's solve agrees.
    std::optional<LevelPuzzle> Checked() {
        if (stop_.stop_requested() || !IsUnique(puzzle_, x_)) return std::nullopt;
        const LogicalSolve solve = SolveLogically(puzzle_, x_, true, stop_);
        const Rating rating = RateSolve(solve, 1);
        if (rating.stopped || !rating.hardest || static_cast<int>(*rating.hardest) != target_) return std::nullopt;
        LevelPuzzle out;
        out.puzzle = puzzle_;
        out.solution = solution_;
        out.rating = rating;
        return out;
    }

    bool x_;
    int target_;
    std::stop_token stop_;
    std::vector<Group> groups_;
    Digits solution_{};
    Digits puzzle_{};
    CellSet focus_;  // see FocusFirst
};

}  // namespace

bool PracticeOffered(Technique t, bool xMode) {
    const int i = static_cast<int>(t);
    if (i < kFirst || i > kLast) return false;
    return std::none_of(kLeftOut.begin(), kLeftOut.end(),
                        [&](const LeftOut& l) { return l.technique == t && l.xMode == xMode; });
}

std::vector<Technique> PracticeTechniques(bool xMode) {
    std::vector<Technique> out;
    for (int i = kFirst; i <= kLast; ++i)
        if (PracticeOffered(static_cast<Technique>(i), xMode)) out.push_back(static_cast<Technique>(i));
    return out;
}

std::optional<Technique> TechniqueWithId(std::string_view id) {
    for (const TechniqueInfo& t : kTechniques)
        if (id == t.id) return t.technique;
    return std::nullopt;
}

std::optional<LevelPuzzle> GeneratePractice(const PracticeRequest& request, std::stop_token stop,
                                            const std::function<void(int attempts)>& progress) {
    if (!PracticeOffered(request.technique, request.xMode)) return std::nullopt;
    Random random(request.seed);
    Maker maker(request, stop);
    for (int attempts = 1;; ++attempts) {
        if (stop.stop_requested()) return std::nullopt;
        if (std::optional<LevelPuzzle> made = maker.Try(random)) {
            made->attempts = attempts;
            return made;
        }
        if (stop.stop_requested()) return std::nullopt;
        if (progress) progress(attempts);
    }
}

}  // namespace masume::analysis
