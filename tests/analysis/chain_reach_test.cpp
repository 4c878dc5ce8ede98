// The chain search's start filter against a plain reachability: on the
// positions of whole solves, a start may be passed over exactly when a
// breadth-first walk from it, over links found by comparing nodes pairwise
// and with no length limit, reaches no true node that removes a candidate
// together with it.  (The start's own true state counts: the summaries
// cannot leave it out, and a start that proves itself is walked.)  Passing
// over a start that concludes would lose chains; walking one that cannot
// would keep the filter from sparing any work.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/apply.h"
#include "analysis/chain_reach.h"
#include "analysis/chains.h"
#include "analysis/grid.h"
#include "analysis/techniques.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

bool SeesAll(const Grid& g, const CellSet& a, const CellSet& b) {
    bool all = true;
    a.forEach([&](int x) { b.forEach([&](int y) { all = all && x != y && g.sees(x, y); }); });
    return all;
}

// Whether the ends s and e, one of them true, remove a candidate.
bool Removes(const Grid& g, ChainKind kind, const ChainGraph::Node& s, const ChainGraph::Node& e) {
    if (s.digit == e.digit) {
        bool any = false;
        g.where[s.digit].forEach([&](int c) {
            CellSet one;
            one.set(c);
            any = any || SeesAll(g, one, s.cells | e.cells);
        });
        return any;
    }
    if (kind != ChainKind::Aic || s.cell < 0 || e.cell < 0) return false;
    if (s.cell == e.cell) return Popcount(g.cand[s.cell]) > 2;
    return g.sees(s.cell, e.cell) && ((g.cand[s.cell] & DigitBit(e.digit)) || (g.cand[e.cell] & DigitBit(s.digit)));
}

// The starts that reach a conclusion, by plain walks over states
// 2 * node + (1 when true).
std::vector<bool> PlainConcluding(const Grid& g, const ChainGraph& gr, ChainKind kind) {
    const int n = gr.size();
    std::vector<std::vector<int>> weak(n);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            if (b == a || !gr.starts(b, kind)) continue;
            const ChainGraph::Node& A = gr.node(a);
            const ChainGraph::Node& B = gr.node(b);
            const bool sameCell = kind == ChainKind::Aic && A.cell >= 0 && A.cell == B.cell;
            if (sameCell || (A.digit == B.digit && !A.cells.intersects(B.cells) && SeesAll(g, A.cells, B.cells)))
                weak[a].push_back(b);
        }
    std::vector<bool> out(n, false);
    for (int s = 0; s < n; ++s) {
        if (!gr.starts(s, kind)) continue;
        std::vector<bool> seen(2 * n, false);
        std::vector<int> queue{2 * s};
        seen[2 * s] = true;
        for (size_t qi = 0; qi < queue.size() && !out[s]; ++qi) {
            const int node = queue[qi] / 2;
            const bool on = queue[qi] % 2 == 1;
            if (on && Removes(g, kind, gr.node(s), gr.node(node))) out[s] = true;
            std::vector<int> next;
            if (on) next = weak[node];
            else {
                const ChainGraph::Strong& links = gr.strong(node);
                if (kind != ChainKind::XY)
                    for (int k = 0; k < links.unitCount; ++k)
                        if (kind == ChainKind::Aic || gr.node(links.throughUnit[k]).cell >= 0)
                            next.push_back(links.throughUnit[k]);
                if (kind != ChainKind::X && links.inCell >= 0) next.push_back(links.inCell);
            }
            for (int t : next) {
                const int state = 2 * t + (on ? 0 : 1);
                if (!seen[state]) {
                    seen[state] = true;
                    queue.push_back(state);
                }
            }
        }
    }
    return out;
}

class ChainReachFilter : public ::testing::TestWithParam<testing::SetSample> {};

TEST_P(ChainReachFilter, PassesOverExactlyTheStartsThatConcludeNothing) {
    int passedOver = 0, walked = 0;
    const int positions = testing::ForEachSolvePosition(GetParam(), [&](const Position& p, const Step&, int) {
        const Grid g(p);
        const ChainGraph gr(g, ChainKind::Aic);
        for (ChainKind kind : {ChainKind::X, ChainKind::XY, ChainKind::Aic}) {
            const ChainReach reach(gr, kind);
            const std::vector<bool> plain = PlainConcluding(g, gr, kind);
            for (int s = 0; s < gr.size(); ++s) {
                if (!gr.starts(s, kind)) continue;
                (plain[s] ? walked : passedOver) += 1;
                EXPECT_EQ(reach.mayConclude(s), plain[s])
                    << "kind " << static_cast<int>(kind) << ", start " << s << ", digit " << gr.node(s).digit;
            }
        }
    });
    EXPECT_GT(positions, 0);
    EXPECT_GT(passedOver, 0);
    EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, ChainReachFilter,
                         ::testing::Values(testing::SetSample{"x_minimal.txt", true, 8},
                                           testing::SetSample{"qqwing_expert.txt", false, 6},
                                           testing::SetSample{"top1465_sample.txt", false, 6},
                                           testing::SetSample{"hardest_sample.txt", false, 3}),
                         [](const auto& tp) {
                             std::string n = tp.param.file;
                             return n.substr(0, n.find('.')) + (tp.param.xMode ? "_X" : "_Basic");
                         });

}  // namespace
}  // namespace masume::analysis
