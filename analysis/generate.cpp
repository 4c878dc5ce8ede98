// Seeded generation: every random choice, the full grid's guesses and the
// order in which givens are removed, draws from the analysis's own Random
// (analysis/random.h), so a seed gives the same puzzle on every machine and
// compiler.
#include "analysis/generate.h"

#include <array>

#include "analysis/random.h"
#include "analysis/search.h"
#include "engine/geometry.h"

namespace masume::analysis {
namespace {

Digits RandomFullGrid(Random& random, bool xMode) {
    Digits empty{};
    Digits found[2]{};
    SearchSolutions(empty, xMode, 1, found, &random);
    return found[0];
}

bool IsUnique(const Digits& puzzle, bool xMode) {
    Digits found[2]{};
    return SearchSolutions(puzzle, xMode, 2, found) == 1;
}

// The cells that are given or removed together: a cell and its partner (the
// one cell on the symmetry's axis or centre stands alone).
struct CellGroups {
    std::array<std::array<int, 2>, kCellCount> cells{};
    std::array<int, kCellCount> size{};
    std::size_t count = 0;
};

CellGroups GroupsOf(Symmetry s) {
    CellGroups g;
    for (int c = 0; c < kCellCount; ++c) {
        const int partner = SymmetricPartner(c, s);
        if (partner < c) continue;
        g.cells[g.count] = {c, partner};
        g.size[g.count] = partner == c ? 1 : 2;
        ++g.count;
    }
    return g;
}

// Below Expert, every removal keeps the puzzle within the target, so the
// attempt ends at the sparsest puzzle of at most that level; Expert and
// Extreme puzzles are too rare among such removals to be checked each time,
// so the puzzle goes down to minimal and is rated once.
constexpr int kFirstLevelRatedWhenMinimal = 5;

struct Attempt {
    Digits puzzle{};
    Digits solution{};
    std::optional<Rating> rating;  // at the target level, or nullopt
};

Attempt TryOnce(const LevelRequest& request, Random& random, const CellGroups& groups, std::stop_token stop) {
    Attempt a;
    const Digits solution = RandomFullGrid(random, request.xMode);
    a.solution = solution;
    a.puzzle = solution;
    std::array<int, kCellCount> order{};
    for (std::size_t i = 0; i < groups.count; ++i) order[i] = static_cast<int>(i);
    random.Shuffle(order.data(), groups.count);
    const bool keepWithinTarget = request.level < kFirstLevelRatedWhenMinimal;
    for (std::size_t i = 0; i < groups.count; ++i) {
        if (stop.stop_requested()) return a;
        const auto& cells = groups.cells[order[i]];
        const int size = groups.size[order[i]];
        for (int k = 0; k < size; ++k) a.puzzle[cells[k]] = 0;
        bool keep = IsUnique(a.puzzle, request.xMode);
        if (keep && keepWithinTarget) keep = RateUniqueUpTo(a.puzzle, request.xMode, request.level, stop).has_value();
        if (!keep)
            for (int k = 0; k < size; ++k) a.puzzle[cells[k]] = solution[cells[k]];
    }
    if (stop.stop_requested()) return a;
    // The level is at most the target when its techniques finish the
    // puzzle, and exactly the target when the level below does not.
    std::optional<Rating> within = RateUniqueUpTo(a.puzzle, request.xMode, request.level, stop);
    if (within && within->level == request.level) a.rating = std::move(within);
    return a;
}

}  // namespace

Generated GeneratePuzzle(std::uint32_t seed, bool xMode) {
    Random random(seed);
    Generated g;
    g.solution = RandomFullGrid(random, xMode);
    g.puzzle = g.solution;
    std::array<int, kCellCount> order;
    for (int i = 0; i < kCellCount; ++i) order[i] = i;
    random.Shuffle(order.data(), order.size());
    for (int c : order) {
        const std::uint8_t keep = g.puzzle[c];
        g.puzzle[c] = 0;
        if (!IsUnique(g.puzzle, xMode)) g.puzzle[c] = keep;
    }
    return g;
}

const char* SymmetryName(Symmetry s) {
    switch (s) {
        case Symmetry::None: return "none";
        case Symmetry::Rotate180: return "rotate180";
        case Symmetry::Mirror: return "mirror";
        case Symmetry::Diagonal: return "diagonal";
    }
    return "none";
}

std::optional<Symmetry> SymmetryNamed(std::string_view name) {
    for (Symmetry s : {Symmetry::None, Symmetry::Rotate180, Symmetry::Mirror, Symmetry::Diagonal})
        if (name == SymmetryName(s)) return s;
    return std::nullopt;
}

int SymmetricPartner(int cell, Symmetry s) {
    const int col = ColOf(cell), row = RowOf(cell);
    switch (s) {
        case Symmetry::None: return cell;
        case Symmetry::Rotate180: return CellIndex(10 - col, 10 - row);
        case Symmetry::Mirror: return CellIndex(10 - col, row);
        case Symmetry::Diagonal: return CellIndex(row, col);
    }
    return cell;
}

std::optional<LevelPuzzle> GenerateAtLevel(const LevelRequest& request, std::stop_token stop,
                                           const std::function<void(int attempts)>& progress) {
    if (request.level < kLowestLevel || request.level > kHighestLevel) return std::nullopt;
    Random random(request.seed);
    const CellGroups groups = GroupsOf(request.symmetry);
    for (int attempts = 1;; ++attempts) {
        if (stop.stop_requested()) return std::nullopt;
        Attempt a = TryOnce(request, random, groups, stop);
        if (a.rating) {
            LevelPuzzle out;
            out.puzzle = a.puzzle;
            out.solution = a.solution;
            out.rating = std::move(*a.rating);
            out.attempts = attempts;
            return out;
        }
        if (progress) progress(attempts);
    }
}

SparseBoard MakeSparseBoard(std::uint64_t seed) {
    Random random(seed);
    SparseBoard board;
    board.xMode = (seed & 1) != 0;
    Digits empty{};
    Digits found[2]{};
    SearchSolutions(empty, board.xMode, 1, found, &random);
    board.grid = found[0];
    std::array<int, kCellCount> cells;
    for (int i = 0; i < kCellCount; ++i) cells[i] = i;
    random.Shuffle(cells.data(), cells.size());
    const int count = 8 + static_cast<int>(random.Below(25));
    for (int i = 0; i < count; ++i) board.givens[cells[i]] = board.grid[cells[i]];
    board.altered = random.Below(3) == 0;
    if (board.altered) {
        const int c = cells[random.Below(static_cast<std::uint64_t>(count))];
        board.givens[c] = static_cast<std::uint8_t>((board.givens[c] + random.Below(8)) % 9 + 1);
    }
    return board;
}

}  // namespace masume::analysis
