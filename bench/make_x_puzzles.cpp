// make_x_puzzles N [SEED]: writes N minimal X-mode puzzles with one solution
// each, one 81-character line per puzzle ('.' for open).  Puzzle i uses seed
// SEED + i, so a set can be made again or extended.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "analysis/generate.h"
#include "engine/puzzle_line.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: make_x_puzzles N [SEED]\n";
        return 2;
    }
    const long n = std::strtol(argv[1], nullptr, 10);
    const unsigned long seed = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 1;
    for (long i = 0; i < n; ++i) {
        const auto g =
            masume::analysis::GeneratePuzzle(static_cast<std::uint32_t>(seed + static_cast<unsigned long>(i)), true);
        std::cout << masume::PuzzleLine(g.puzzle) << '\n';
    }
    return 0;
}
