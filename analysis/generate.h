// Puzzle generators.  GeneratePuzzle makes the test and benchmark sets: a
// random full grid (X mode makes both diagonals hold 1 to 9 too), then givens
// removed one by one in random order whenever the solution stays unique, down
// to a minimal puzzle (no given can be removed).  GenerateAtLevel makes the
// puzzles a user asks for: one solution, exactly the level asked for, givens
// placed symmetrically.  The same seed gives the same puzzle.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/rating.h"

namespace masume::analysis {

struct Generated {
    Digits puzzle{};
    Digits solution{};
};

Generated GeneratePuzzle(std::uint32_t seed, bool xMode);

// How the givens lie: every given's partner under the symmetry is a given
// too.  Rotate180 is the usual one of published puzzles (the cell at row r,
// column c pairs with row 10 - r, column 10 - c); Mirror pairs the columns c
// and 10 - c of a row; Diagonal pairs row r, column c with row c, column r.
enum class Symmetry : std::uint8_t { None, Rotate180, Mirror, Diagonal };

const char* SymmetryName(Symmetry s);  // "none", "rotate180", "mirror", "diagonal"
std::optional<Symmetry> SymmetryNamed(std::string_view name);
int SymmetricPartner(int cell, Symmetry s);

struct LevelRequest {
    bool xMode = false;
    int level = 3;  // kLowestLevel to kHighestLevel
    Symmetry symmetry = Symmetry::Rotate180;
    std::uint64_t seed = 0;
};

struct LevelPuzzle {
    Digits puzzle{};
    Digits solution{};
    Rating rating;     // rating.level is the level asked for
    int attempts = 0;  // full grids tried, this one included
};

// A puzzle with exactly one solution, rated at exactly request.level, its
// givens symmetric.  Each attempt fills a random full grid and removes
// givens, a symmetric group at a time, while the solution stays unique:
// for a target below Expert a removal is also taken back when the puzzle
// would need a technique above the target, so the puzzle ends as sparse as
// the target allows; from Expert on the removal goes down to a minimal
// puzzle, which is kept when it rates at the target.  `progress` hears the
// number of attempts so far after each failed one.  nullopt only when a
// stop request ends the search, or for a level out of range.
std::optional<LevelPuzzle> GenerateAtLevel(const LevelRequest& request, std::stop_token stop = {},
                                           const std::function<void(int attempts)>& progress = {});

// A sparse board for sweeps of the solution count, the same for a seed
// everywhere: Basic for even seeds, X for odd; 8 to 32 givens taken at
// random from a random full grid; in one board of three, one given changed
// to another digit, which mostly leaves no solution.
struct SparseBoard {
    bool xMode = false;
    Digits givens{};
    Digits grid{};         // the full grid the givens come from
    bool altered = false;  // when true, one given differs from grid
};
SparseBoard MakeSparseBoard(std::uint64_t seed);

}  // namespace masume::analysis
