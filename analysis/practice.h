// Practice puzzles: a puzzle made for one chosen technique.  Its logical
// solve (SolveLogically, easiest first, the puzzle known to be unique) uses
// that technique at least once and nothing later in the technique table, so
// the solve's `hardest` is exactly the technique asked for, and a learner who
// solves it meets the technique where nothing easier helps.
//
// The techniques on offer are those of Medium, Hard and Expert
// (Technique::LockedPointing to Technique::AlsXz): below them a puzzle of the
// level already practises its one or two techniques (GenerateAtLevel), and
// the forcing chains and nets of Extreme are a last resort, not something
// one learns to spot in a pattern.  PracticeOffered says which of them can
// be made in each mode; the window's list of 「練習する手筋」 and
// masume-analyze's --technique ask it, and GeneratePractice refuses the rest.
//
// How a puzzle is made (practice.cpp tells the details): a random full grid
// and a minimal puzzle from it, givens removed a symmetric group at a time;
// then, wherever the solve restricted to the table up to the technique gets
// stuck, a symmetric group of the solution's digits is added as givens, the
// group chosen by looking ahead at what each one would let the solve do —
// first one after which the technique is the easiest step, then ones that
// let the rest of the solve finish without anything harder, while the
// technique stays in the solve.  Finally givens that are not needed for
// that are taken away again, so the puzzle is no fuller than it must be.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/generate.h"

namespace masume::analysis {

// The first and last technique a practice puzzle can be asked for, in the
// table's order; PracticeOffered narrows them down for each mode.
inline constexpr Technique kFirstPracticeTechnique = Technique::LockedPointing;
inline constexpr Technique kLastPracticeTechnique = Technique::AlsXz;

// Whether GeneratePractice makes puzzles for the technique in the mode
// (Basic when xMode is false): only the techniques from
// kFirstPracticeTechnique to kLastPracticeTechnique, less those that
// practice.cpp's table of exceptions leaves out of a mode, each with why.
bool PracticeOffered(Technique t, bool xMode);

// Every technique offered in the mode, in the table's order (easiest
// first): the choices of a list to pick one from.  A window names them with
// words::TechniqueName, and runs GeneratePractice off its own thread with a
// stop token and a progress callback, as it runs GenerateAtLevel.
std::vector<Technique> PracticeTechniques(bool xMode);

// The technique whose identifier (TechniqueId: "X-Wing", "ALS-XZ", as
// masume-analyze's "technique" and "hardest" spell it) is `id`, exactly, or
// nullopt.  Any technique of the table, offered or not.
std::optional<Technique> TechniqueWithId(std::string_view id);

struct PracticeRequest {
    Technique technique = Technique::XWing;
    bool xMode = false;
    Symmetry symmetry = Symmetry::Rotate180;  // as LevelRequest's
    std::uint64_t seed = 0;
};

// A puzzle with exactly one solution whose logical solve uses
// request.technique and nothing harder: rating.hardest is the technique,
// rating.level its level, rating.counts[technique] at least 1.  The givens
// are symmetric as request.symmetry asks.  The same request makes the same
// puzzle on every machine (every random choice draws from the seed, none
// depends on time).  `progress` hears the number of full grids tried so
// far after each that gave nothing, and the stop token is checked between
// every two solves, as GenerateAtLevel does.  nullopt when a stop request
// ends the search, or for a technique that PracticeOffered does not offer
// in the mode.
std::optional<LevelPuzzle> GeneratePractice(const PracticeRequest& request, std::stop_token stop = {},
                                            const std::function<void(int attempts)>& progress = {});

}  // namespace masume::analysis
