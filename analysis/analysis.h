// The analysis library's public face: solution count, the next logical step
// and the hint that the window shows.  Standard C++ only.
//
// Cells are indexed as everywhere in the program (engine/geometry.h):
// CellIndex(col, row), column first.  A candidate set is a 16-bit mask with
// bit d set for digit d (bits 1 to 9).  X mode adds both main diagonals as
// units in every rule.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "analysis/step_reason.h"
#include "engine/digits.h"

namespace masume::analysis {

// --- Solution count ---------------------------------------------------------

struct SolutionCount {
    int count = 0;    // 0, 1, or 2 meaning "two or more"
    Digits first{};   // the solution when count >= 1
    Digits second{};  // a second, different solution when count == 2
};
SolutionCount CountSolutions(const Digits& givens, bool xMode);

// --- Techniques ---------------------------------------------------------------

// Easiest first; the order is the order in which they are tried.  It is
// sorted by level (analysis/technique_table.h), so the hardest technique an
// easiest-first solve uses has the lowest level that finishes the puzzle.
enum class Technique : std::uint8_t {
    // Level 1, Simple: what plain elimination does.
    FullHouse,
    NakedSingle,
    // Level 2, Easy.
    HiddenSingle,
    // Level 3, Medium.
    LockedPointing,
    LockedClaiming,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    // Level 4, Hard.
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    Jellyfish,
    XYWing,
    XYZWing,
    WWing,
    Skyscraper,
    TwoStringKite,
    EmptyRectangle,
    SimpleColoring,
    MultiColoring,
    UniqueRectangle1,
    UniqueRectangle2,
    UniqueRectangle3,
    UniqueRectangle4,
    BugPlusOne,
    UniqueRectangle5,
    UniqueRectangle6,
    HiddenRectangle,
    AvoidableRectangle1,
    AvoidableRectangle2,
    BugPlusN,
    // Level 5, Expert.
    FinnedXWing,
    FinnedSwordfish,
    FinnedJellyfish,
    XChain,
    XYChain,
    Aic,
    AlsXz,
    SueDeCoq,
    Medusa3D,
    AlsXyWing,
    AlsXyChain,
    DeathBlossom,
    GroupedNiceLoop,
    // Level 6, Extreme.  Forcing chains: singles followed from each
    // assumption (see forcing.h).
    KrakenFish,
    CellForcingChain,
    UnitForcingChain,
    ForcingChainContradiction,
    // Forcing nets: the chains' rules with branching, then nested once (see forcing.h).
    ForcingNet,
    NestedForcingNet,
};
inline constexpr int kTechniqueCount = static_cast<int>(Technique::NestedForcingNet) + 1;

// The properties of each technique are in analysis/technique_table.h; its
// names in each language in the words library (words/words.h).
// A stable identifier: HoDoKu's English name, as masume-analyze writes it
// ("Hidden Single", "Locked Candidates Type 1 (Pointing)").
const char* TechniqueId(Technique t);
// Whether the technique rests on the puzzle having exactly one solution.
bool NeedsUniqueness(Technique t);

struct CellDigit {
    int cell = 0;   // CellIndex(col, row)
    int digit = 0;  // 1 to 9
    friend bool operator==(const CellDigit&, const CellDigit&) = default;
};

// What a candidate is in a step's pattern, so that the board can show each
// part of it in a colour of its own.
enum class Role : std::uint8_t {
    Pattern,     // it forms the pattern
    Fin,         // a fin of a finned fish
    ColorA,      // one colour class of a colouring; in a chain, every other node from the first
    ColorB,      // the other colour class; in a chain, the nodes between
    Assumption,  // what a forcing chain or net assumes
    End,         // where a forcing chain's branches meet, or the contradiction they reach
    TrueFact,    // in a forcing chain or net, a candidate that follows as true
    FalseFact,   // ... and one that follows as false
    Restricted,  // the restricted common digits that link almost locked sets (ALS-XZ, ALS chains, Death Blossom)
};

struct PatternMark {
    int cell = 0;
    int digit = 0;
    Role role = Role::Pattern;
    friend bool operator==(const PatternMark&, const PatternMark&) = default;
};

// A link of a chain, between two of its candidates (a group node is named
// by its first cell; its cells are one of the step's groups).  Strong: at
// least one of the two is true; weak: not both are.
struct ChainLink {
    CellDigit from{};
    CellDigit to{};
    bool strong = false;
};

// A branch of a forcing chain or net: what it assumes, and which of its
// step's pattern marks and links it made, so that the window can draw it
// alone: pattern[patternBegin, patternEnd) and links[linkBegin, linkEnd).
// Its first mark is its assumption; the branches' ranges follow each other
// and together hold the whole pattern and every link.
struct StepBranch {
    CellDigit assumption{};
    bool on = true;  // assumed to hold the digit (else: to lack it)
    int patternBegin = 0, patternEnd = 0;
    int linkBegin = 0, linkEnd = 0;
};

// One logical step.
struct Step {
    Technique technique{};
    std::vector<int> cells{};                // the cells that form the pattern
    std::vector<PatternMark> pattern{};      // the candidates that form it, by role; a chain's in chain order
    std::vector<CellDigit> placements{};     // digits it places
    std::vector<CellDigit> removals{};       // candidates it removes
    std::vector<ChainLink> links{};          // a chain's links, in order
    std::vector<std::vector<int>> groups{};  // cells that act as one: an almost locked set, a group node
    // Why it holds, as data; the words library says it in each language.
    StepReason reason{};
    // A forcing chain's or net's branches, one for each of its reason's, in
    // the same order; no other step has any.
    std::vector<StepBranch> branches{};
};

// One view of a step with branches, for a board that shows it a branch at a
// time.  View 0, the overview: the start (each branch's assumption) and the
// conclusion (each branch's end, the removals and placements), no links.
// View k (1 to branches.size()): branch k's own marks and links, over the
// overview's marks of the other candidates.  The cells, groups, removals,
// placements and reason are the step's in every view.  A step without
// branches, or a view outside these, is the whole step.
Step StepView(const Step& s, int view);

// A grid as shown: digits, and the candidates of the open cells.
struct Position {
    bool xMode = false;
    Digits digits{};
    Candidates candidates{};  // open cells only; ignored where digits[c] != 0
    // Filled cells known to have been filled by the solve, not given: the
    // Avoidable Rectangles swap only such digits.  A cell not marked may be
    // either, so a caller that does not know the givens leaves it empty and
    // those techniques are never used.  SolveLogically marks the digits it
    // places; FindHint and WhyCandidate the filled cells that are not givens.
    std::bitset<kCellCount> solved{};
    friend bool operator==(const Position&, const Position&) = default;
};

// Fills in the candidates of every open cell whose mask is 0 by plain
// elimination, and strikes from every list the digits its peers hold.
Position Normalised(Position p);

// The easiest step that applies to a normalised position, or nullopt.
// Uniqueness techniques are tried only when puzzleIsUnique is true.
// A stop request (the window's cancel) ends the search early; the result
// is then nullopt, and the caller, who asked for the stop, drops it.
std::optional<Step> NextStep(const Position& p, bool puzzleIsUnique, std::stop_token stop = {});

// --- A whole logical solve (command-line analyser, tests, benchmarks) -------

struct LogicalSolve {
    bool solved = false;               // every cell filled by logic
    bool stopped = false;              // a stop request ended it
    std::optional<Technique> hardest;  // the last in the order above that was used
    std::vector<Step> trace;
    std::vector<double> stepMicros;  // the time taken to find each step of the trace, in microseconds
};
LogicalSolve SolveLogically(const Digits& givens, bool xMode, bool puzzleIsUnique, std::stop_token stop = {});
// The same from a position on show (normalised first): the rest of the solve
// from there.  From the givens' position with no candidate lists it is
// SolveLogically, step for step.
LogicalSolve SolveLogicallyFrom(const Position& start, bool puzzleIsUnique, std::stop_token stop = {});

// --- The hint the window shows -------------------------------------------------

enum class Verdict : std::uint8_t {
    Step,               // step holds the next logical step
    Solved,             // every cell holds the solution's digit
    NoTechnique,        // no technique applies; cell and digit offer the solution's digit there
    WrongDigit,         // cell holds digit, which is not the solution's
    MissingCandidate,   // cell's list lacks digit, which the solution needs there
    NoSolution,         // the givens have no solution
    MultipleSolutions,  // the givens have more than one solution
};

struct Hint {
    Verdict verdict{};
    std::optional<Step> step;
    int cell = -1;
    int digit = 0;
};

// givens: the puzzle (step 0's digits, or the digits on show before the
// puzzle is confirmed); shown: the step on show.
// A stop request gives a hint of no use (the caller drops it).
Hint FindHint(const Digits& givens, const Position& shown, std::stop_token stop = {});

}  // namespace masume::analysis
