// Forcing chains and forcing nets on candidates.  Each candidate is assumed
// true (for the plain net also false) in a branch (analysis/branch.h) and its
// consequences followed, so each conclusion below comes with the facts it
// rests on:
//   cell forcing: whichever candidate a cell holds, the same fact follows;
//   unit forcing: wherever a digit goes in a unit, the same fact follows;
//   contradiction: assuming a candidate leads to an impossible position;
//   both ways (nets only): a candidate true and the same candidate false
//     lead to the same fact.
// The chains follow each assumption through singles and locked candidates,
// and only when that finds nothing in any of the three forms through the
// easier techniques as well; each branch is shown as one chain of facts.
// The forcing net also assumes each candidate false and takes the harder
// techniques of the easy families; the nested net instead takes, inside its
// propagation, every candidate that an inner branch of singles shows to be
// contradictory.  A net is shown with every fact its conclusion rests on.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/branch.h"
#include "analysis/outcome.h"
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
    // The branch when of() has followed it already, else nullptr.
    const Branch* followed(int cell, int digit, bool on, BranchRules rules);
    // The branch of singles that assumes the digit in the cell, followed at
    // least until it has found every fact of `on` and `off` (by digit, the
    // cells found to hold it or to lack it): enough to weigh a conclusion
    // those facts can give.  of() finishes it when it is wanted whole.
    const Branch& ofUntilFound(int cell, int digit, const std::array<CellSet, 10>& on,
                               const std::array<CellSet, 10>& off);
    // What assuming the digit in the cell leads to through singles: the
    // cheap outcome that tells which branches of singles are worth building.
    const Outcome& outcomeOf(int cell, int digit);

private:
    struct Level {
        BranchRules rules;
        std::array<std::unique_ptr<Branch>, kFactCodeCount> at;  // by FactCode
        std::array<bool, kFactCodeCount> whole{};                // run to its end
    };
    Level& levelOf(BranchRules rules);
    const Grid& g_;
    const SharedWork& work_;
    std::vector<std::unique_ptr<Level>> levels_;
    std::array<std::int16_t, kCandidateIndexCount> outcomeAt_;  // index into outcomes_, -1 for none yet
    std::vector<Outcome> outcomes_;
    std::optional<OutcomeStart> start_;
};

std::optional<Step> FindCellForcingChain(const Grid& g, SharedWork& work);
std::optional<Step> FindUnitForcingChain(const Grid& g, SharedWork& work);
std::optional<Step> FindForcingChainContradiction(const Grid& g, SharedWork& work);

// nets.cpp: nesting 0 (the chains' rules, with branching and both ways) or
// deeper.  The table offers 0 and 1: nesting 1 finishes every puzzle of the
// hardest sets tried, and a second level costs about a hundred times more.
std::optional<Step> FindForcingNet(const Grid& g, SharedWork& work, int nesting);
// The net that rules out the digit in the cell by the contradiction that
// assuming it leads to, followed with the rules of any nesting, or nullopt:
// the reason for one candidate (analysis/why.h) goes on to deeper nesting
// than the table offers, from that one assumption only.
std::optional<Step> FindContradictionNet(const Grid& g, SharedWork& work, int nesting, int cell, int digit);

}  // namespace masume::analysis
