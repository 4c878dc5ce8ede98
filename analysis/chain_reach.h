// Which starts of a chain search can lead anywhere.  A walk from a start
// reaches the same states whatever the start (the links do not depend on
// it); only what counts as a conclusion does.  So the states reachable
// from each state are summed up once for the whole graph, over its
// strongly connected parts, as the cells the reachable true nodes see and
// the cells they lie in, by digit.  A start whose summary holds no
// conclusion cannot find a chain and needs no walk; the rest are walked as
// before, in the same order, so the chain found does not change.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/chains.h"

namespace masume::analysis {

class ChainReach {
public:
    ChainReach(const ChainGraph& graph, ChainKind kind);
    // False when no walk from start s (a node the kind may start at) can
    // reach a true node whose conclusion with s removes a candidate.
    bool mayConclude(int s) const;

private:
    const ChainGraph& gr_;
    ChainKind kind_;
    int words_;                       // a summary's size in words
    std::vector<int> part_;           // the part of each state, -1 if never reached
    std::vector<std::uint64_t> sum_;  // the summaries, part by part
};

}  // namespace masume::analysis
