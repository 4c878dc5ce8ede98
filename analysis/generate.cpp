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

Generated GeneratePuzzle(std::uint32_t seed, bool xMode) {
    Random random(seed);
    Generated g;
    Digits empty{};
    Digits found[2]{};
    SearchSolutions(empty, xMode, 1, found, &random);
    g.solution = found[0];
    g.puzzle = g.solution;
    std::array<int, kCellCount> order;
    for (int i = 0; i < kCellCount; ++i) order[i] = i;
    random.Shuffle(order.data(), order.size());
    for (int c : order) {
        const std::uint8_t keep = g.puzzle[c];
        g.puzzle[c] = 0;
        if (SearchSolutions(g.puzzle, xMode, 2, found) != 1) g.puzzle[c] = keep;
    }
    return g;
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
