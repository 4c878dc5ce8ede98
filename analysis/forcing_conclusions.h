// What the forcing chains and nets conclude from several branches: a fact
// that follows in every branch that does not contradict itself, and how the
// step states it.
#pragma once

#include <vector>

#include "analysis/branch.h"

namespace masume::analysis {

struct Common {
    int cell = -1, digit = 0;
    bool on = false;
    int cost = 1 << 30;  // the deepest fact among the branches
};

// The common fact with the shallowest branches, or cell -1 when there is
// none (or fewer than two branches are left).
Common Agreement(const Grid& g, const std::vector<const Branch*>& branches);
reason::Conclusion ConclusionOf(const Common& k);
void AddConclusion(Step& s, const Common& k);

}  // namespace masume::analysis
