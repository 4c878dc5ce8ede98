// Every technique in one table, easiest first: its identifier, its
// difficulty level and weight, whether it rests on the puzzle having one
// solution, and the finder that looks for it.  NextStep walks the table in
// order; the rating, masume-analyze's usage and the forcing nets' branches
// (analysis/branch.h names the techniques they apply) read it too, and the
// tests hold the words library's names and the help's list of techniques to
// it.  So adding a technique is one row here, one finder in the file of its
// family, its names in each language and its description in the help.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stop_token>

#include "analysis/analysis.h"
#include "analysis/grid.h"
#include "analysis/wanted.h"

namespace masume::analysis {

class ChainGraph;
class ForcingAssumptions;
enum class ChainKind;
namespace als {
class Sets;
}

// Work that several finders of one NextStep call need, done once by the
// first that asks: the chains' graph of nodes and links, which X-Chain,
// XY-Chain and AIC walk each in its own way, the almost locked sets that
// the ALS techniques share, and the assumptions the forcing chains follow.
// It also carries the call's stop request, which long finders check between
// pieces of work, and the placement or removal the call wants (any step
// for NextStep), which every finder honours.
class SharedWork {
public:
    explicit SharedWork(const Grid& g, std::stop_token stop = {}, const Wanted& want = {});
    // The chain finders walk the graph of AICs, which holds the links of
    // every kind; a caller that looks for one kind of chain only may have
    // the smaller graph of that kind built instead (a forcing net's branch
    // looks for XY-Chains only).
    SharedWork(const Grid& g, ChainKind chains);
    ~SharedWork();
    SharedWork(const SharedWork&) = delete;
    SharedWork& operator=(const SharedWork&) = delete;

    const ChainGraph& chainGraph();
    als::Sets& alsSets();
    ForcingAssumptions& assumptions();
    bool stopRequested() const { return stop_.stop_requested(); }
    const Wanted& wanted() const { return want_; }

private:
    const Grid& grid_;
    std::stop_token stop_;
    ChainKind chains_;
    Wanted want_;
    std::unique_ptr<ChainGraph> chainGraph_;
    std::unique_ptr<als::Sets> alsSets_;
    std::unique_ptr<ForcingAssumptions> assumptions_;
};

// The first instance of the technique on the grid that places a digit or
// removes a candidate (the one that work.wanted() asks for), or nullopt.
using Finder = std::optional<Step> (*)(const Grid&, SharedWork&);

struct TechniqueInfo {
    Technique technique;
    // HoDoKu's English name, as masume-analyze writes it: an identifier that
    // stays, not a text to show (the words library names techniques).
    const char* id;
    // The difficulty level a puzzle has when this is the hardest technique
    // its solve needs: 1 Simple (what the step button does: a cell with one candidate
    // is solved), 2 Easy, 3 Medium, 4 Hard, 5 Expert, 6 Extreme.
    int level;
    // What one step of it adds to a solve's score.
    int weight;
    bool needsUniqueness;
    Finder find;
};

extern const std::array<TechniqueInfo, kTechniqueCount> kTechniques;

inline const TechniqueInfo& InfoOf(Technique t) { return kTechniques[static_cast<int>(t)]; }

// NextStep and SolveLogically with the techniques up to a level only: the
// rating and the generator ask whether a puzzle is finished by the
// techniques of its target level without ever trying harder ones.
std::optional<Step> NextStepUpTo(const Position& p, bool puzzleIsUnique, int maxLevel, std::stop_token stop = {});
// The easiest step of the whole table that makes the wanted placement or
// removal (whatever else it does), or nullopt; NextStep when want.any().
std::optional<Step> NextWantedStep(const Position& p, bool puzzleIsUnique, const Wanted& want,
                                   std::stop_token stop = {});
LogicalSolve SolveLogicallyUpTo(const Digits& givens, bool xMode, bool puzzleIsUnique, int maxLevel,
                                std::stop_token stop = {});

}  // namespace masume::analysis
