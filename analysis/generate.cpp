// Seeded generation: std::mt19937 is specified bit for bit by the standard,
// and the shuffles below draw from it directly (std::shuffle and the
// distributions are not), so a seed gives the same puzzle everywhere.
#include "analysis/generate.h"

#include <array>
#include <random>

#include "analysis/search.h"
#include "engine/geometry.h"

namespace masume::analysis {

Generated GeneratePuzzle(std::uint32_t seed, bool xMode) {
    std::mt19937 rng(seed);
    Generated g;
    Digits empty{};
    Digits found[2]{};
    SearchSolutions(empty, xMode, 1, found, &rng);
    g.solution = found[0];
    g.puzzle = g.solution;
    std::array<int, kCellCount> order;
    for (int i = 0; i < kCellCount; ++i) order[i] = i;
    for (int i = kCellCount - 1; i > 0; --i) {
        const int j = static_cast<int>(rng() % static_cast<unsigned>(i + 1));
        std::swap(order[i], order[j]);
    }
    for (int c : order) {
        const std::uint8_t keep = g.puzzle[c];
        g.puzzle[c] = 0;
        if (SearchSolutions(g.puzzle, xMode, 2, found) != 1) g.puzzle[c] = keep;
    }
    return g;
}

}  // namespace masume::analysis
