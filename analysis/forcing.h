// Forcing chains and forcing nets on candidates.  Each candidate is assumed
// true (for the nets also false) in a branch (analysis/branch.h) and its
// consequences followed, so each conclusion below comes with the facts it
// rests on:
//   cell forcing: whichever candidate a cell holds, the same fact follows;
//   unit forcing: wherever a digit goes in a unit, the same fact follows;
//   contradiction: assuming a candidate leads to an impossible position;
//   both ways (nets only): a candidate true and the same candidate false
//     lead to the same fact.
// The chains follow each assumption through singles, locked candidates and
// the easier techniques, and show each branch as one chain of facts.  The
// nets follow the same rules, with the assumption false as well; the nested
// nets add, inside the propagation, the contradictions of smaller nets; a
// net is shown with every fact its conclusion rests on.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/branch.h"
#include "analysis/technique_table.h"
#include "analysis/techniques.h"

namespace masume::analysis {

// The branches of one NextStep call, each followed when first asked for and
// kept for the other forcing techniques of the call (they share their
// assumptions).
class ForcingAssumptions {
public:
    ForcingAssumptions(const Grid& g, const SharedWork& work);
    ~ForcingAssumptions();
    const Branch& of(int cell, int digit, bool on, BranchRules rules);

private:
    struct Level {
        BranchRules rules;
        std::array<std::unique_ptr<Branch>, kCellCount * 20> at;
    };
    const Grid& g_;
    const SharedWork& work_;
    std::vector<std::unique_ptr<Level>> levels_;
};

std::optional<Step> FindCellForcingChain(const Grid& g, SharedWork& work);
std::optional<Step> FindUnitForcingChain(const Grid& g, SharedWork& work);
std::optional<Step> FindForcingChainContradiction(const Grid& g, SharedWork& work);

// nets.cpp: nesting 0 (the chains' rules, with branching and both ways) or
// deeper.  The table offers 0 and 1: nesting 1 finishes every puzzle of the
// hardest sets tried, and a second level costs about a hundred times more.
std::optional<Step> FindForcingNet(const Grid& g, SharedWork& work, int nesting);

}  // namespace masume::analysis
