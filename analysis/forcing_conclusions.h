// What the forcing chains and nets conclude from several branches: a fact
// that follows in every branch that does not contradict itself, and how the
// step states it.
#pragma once

#include <vector>

#include "analysis/branch.h"
#include "analysis/wanted.h"

namespace masume::analysis {

struct Common {
    int cell = -1, digit = 0;
    bool on = false;
    int cost = 1 << 30;  // the deepest fact among the branches
};

// The common fact with the shallowest branches, or cell -1 when there is
// none (or fewer than two branches are left); with a wanted placement or
// removal, only the fact that makes it.
Common Agreement(const Grid& g, const std::vector<const Branch*>& branches, const Wanted& want = {});
// Whether a branch, followed as far as it was, rules out the wanted fact as
// the common one of a set of branches: it goes on without it.
bool WithoutWanted(const Branch& b, const Wanted& want);
reason::Conclusion ConclusionOf(const Common& k);

// The branches of the assumptions of a cell or a unit (digits in cells, in
// order), each got by follow(cell, digit), for Agreement; empty when one of
// them rules out the wanted fact.  The branches followed before (known gives
// them, or nullptr) are looked at first, then the true digit's when the
// solution is known, so that a cell or unit is ruled out at the cost of as
// few new branches as possible.
template <class Known, class Follow>
std::vector<const Branch*> BranchesOf(const std::vector<CellDigit>& assumptions, const Wanted& want, Known known,
                                      Follow follow) {
    std::vector<const Branch*> out;
    if (!want.any()) {
        for (const CellDigit& a : assumptions)
            if (const Branch* b = known(a.cell, a.digit); b && WithoutWanted(*b, want)) return out;
        if (want.solution)
            for (const CellDigit& a : assumptions)
                if ((*want.solution)[a.cell] == a.digit && WithoutWanted(follow(a.cell, a.digit), want)) return out;
    }
    for (const CellDigit& a : assumptions) {
        out.push_back(&follow(a.cell, a.digit));
        if (WithoutWanted(*out.back(), want)) return {};
    }
    return out;
}
void AddConclusion(Step& s, const Common& k);

}  // namespace masume::analysis
