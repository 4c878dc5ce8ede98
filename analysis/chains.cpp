// Chain search: a breadth-first walk from every start node over the graph
// of chain_graph.cpp.  A walk may meet a node twice; every link is still a
// valid implication, so its conclusion stands.  The walk tests each node it
// makes true as it reaches it, with bit operations alone; only the chain
// that is kept is put into a step.  What a walk has reached is kept as cell
// sets and group bits by digit, so it is cleared in a few words a start;
// AIC starts that cannot conclude anything are not walked (chain_reach.h).
#include "analysis/chains.h"

#include <array>
#include <bit>
#include <memory>

#include "analysis/chain_reach.h"

namespace masume::analysis {
namespace {

using Node = ChainGraph::Node;

// The nodes a walk has made true, or false: cells and groups by digit,
// cleared whole at each start (cheaper than tracking the digits touched,
// now that few starts are walked).
struct Reached {
    std::array<CellSet, 10> cells{};
    std::array<std::uint64_t, 10> groups{};

    bool Has(const Node& v) const {
        return v.cell >= 0 ? cells[v.digit].test(v.cell) : ((groups[v.digit] >> v.group) & 1U) != 0;
    }
    void Set(const Node& v) {
        if (v.cell >= 0) cells[v.digit].set(v.cell);
        else groups[v.digit] |= std::uint64_t{1} << v.group;
    }
    void Clear() {
        cells = {};
        groups = {};
    }
    // An X walk keeps to its start's digit, so only that needs clearing.
    void Clear(int digit) {
        cells[digit] = {};
        groups[digit] = 0;
    }
};

Technique ChainTechnique(ChainKind kind) {
    return kind == ChainKind::X ? Technique::XChain : kind == ChainKind::XY ? Technique::XYChain : Technique::Aic;
}

}  // namespace

std::optional<ChainConclusion> ConcludeFromEnds(const Grid& g, const ChainGraph::Node& s, const ChainGraph::Node& e,
                                                bool acrossDigits) {
    ChainConclusion out;
    if (s.digit == e.digit) {
        const int d = s.digit;
        const CellSet targets = g.where[d] & g.seenByAll(s.cells | e.cells);
        if (targets.empty()) return std::nullopt;
        AddRemovals(out.removals, targets, d);
        out.ends = reason::EndsShareADigit{d, InReadingOrder(targets)};
        return out;
    }
    if (!acrossDigits || s.cell < 0 || e.cell < 0) return std::nullopt;
    if (s.cell == e.cell) {
        const unsigned others = g.cand[s.cell] & ~(DigitBit(s.digit) | DigitBit(e.digit));
        if (!others) return std::nullopt;
        for (int d = 1; d <= 9; ++d)
            if (others & DigitBit(d)) out.removals.push_back({s.cell, d});
        out.ends = reason::EndsInOneCell{s.cell, s.digit, e.digit, others};
        return out;
    }
    if (!g.sees(s.cell, e.cell)) return std::nullopt;
    reason::EndsSeeEachOther see{s.cell, s.digit, e.cell, e.digit};
    if (g.cand[s.cell] & DigitBit(e.digit)) {
        out.removals.push_back({s.cell, e.digit});
        see.fromStart = true;
    }
    if (g.cand[e.cell] & DigitBit(s.digit)) {
        out.removals.push_back({e.cell, s.digit});
        see.fromEnd = true;
    }
    if (out.removals.empty()) return std::nullopt;
    out.ends = see;
    return out;
}

bool EndsRemoveWanted(const Grid& g, const ChainGraph::Node& s, const ChainGraph::Node& e, bool acrossDigits,
                      const Wanted& want) {
    const int c = want.cell, d = want.digit;
    if (!g.where[d].test(c)) return false;
    if (s.digit == e.digit) return s.digit == d && s.seenByAll.test(c) && e.seenByAll.test(c);
    if (!acrossDigits || s.cell < 0 || e.cell < 0) return false;
    if (s.cell == e.cell) return s.cell == c && d != s.digit && d != e.digit;
    if (!g.sees(s.cell, e.cell)) return false;
    return (s.cell == c && e.digit == d) || (e.cell == c && s.digit == d);
}

std::optional<Step> FindChain(const ChainGraph& gr, ChainKind kind, int maxNodes, const Wanted& want) {
    if (want.place) return std::nullopt;  // a chain only removes
    const Grid& g = gr.grid();
    const int n = gr.size();
    const int groupsFrom = gr.groupsFrom();
    // A walk's states in the order reached: a node made false (off) or true
    // (on), with the state it was reached from.
    struct Entry {
        std::int16_t node;
        std::int16_t parent;
        bool on;
        std::int8_t depth;
    };
    // Left unset: every entry is written before it is read, and filling a
    // queue the size of all states on every call was a good share of a
    // call whose walks are few and short.
    const std::unique_ptr<Entry[]> queue(new Entry[2 * static_cast<size_t>(n) + 1]);
    std::vector<int> bestChain;
    int bestStart = -1, bestEnd = -1;
    int bestLinks = maxNodes;  // chains must have fewer links than this
    Reached on, off;
    // AIC starts that cannot conclude anything are passed over unwalked.
    // X and XY walks stay within a digit or two-candidate cells and are
    // short, so summing up their reach costs more than it saves.  A wanted
    // removal needs a start in its cell, or of its digit and seeing its cell
    // (the end that removes it shares the start's digit, or sees the start),
    // which leaves so few starts that no summary is needed.
    std::optional<ChainReach> promising;
    if (kind == ChainKind::Aic && want.any()) promising.emplace(gr, kind);
    for (int s = 0; s < n; ++s) {
        if (!gr.starts(s, kind) || (promising && !promising->mayConclude(s))) continue;
        const Node& start = gr.node(s);
        if (!want.any() && start.cell != want.cell && !(start.digit == want.digit && start.seenByAll.test(want.cell)))
            continue;
        const CellSet targets = g.where[start.digit] & start.seenByAll;
        if (kind == ChainKind::X) {
            on.Clear(start.digit);
            off.Clear(start.digit);
        } else {
            on.Clear();
            off.Clear();
        }
        off.Set(start);
        queue[0] = {static_cast<std::int16_t>(s), -1, false, 0};
        int tail = 1, found = -1;
        // Reaching a state; true when it is a node made true whose
        // conclusion with the start removes a candidate (as ConcludeFromEnds finds),
        // or the one wanted.
        auto reach = [&](int next, bool nowOn, int from) {
            const Node& v = gr.node(next);
            queue[tail++] = {static_cast<std::int16_t>(next), static_cast<std::int16_t>(from), nowOn,
                             static_cast<std::int8_t>(queue[from].depth + 1)};
            if (!nowOn || next == s) return false;
            if (!want.any()) return EndsRemoveWanted(g, start, v, kind == ChainKind::Aic, want);
            if (v.digit == start.digit) return (targets & v.seenByAll).any();
            if (kind != ChainKind::Aic || start.cell < 0 || v.cell < 0) return false;
            if (start.cell == v.cell) return (g.cand[v.cell] & ~(DigitBit(start.digit) | DigitBit(v.digit))) != 0;
            return g.sees(start.cell, v.cell) &&
                   ((g.cand[start.cell] & DigitBit(v.digit)) || (g.cand[v.cell] & DigitBit(start.digit)));
        };
        for (int head = 0; head < tail && found < 0; ++head) {
            const Entry here = queue[head];
            // The queue runs by depth: nothing after this can be shorter.
            if (here.depth + 1 >= bestLinks) break;
            const Node& v = gr.node(here.node);
            if (!here.on) {
                const ChainGraph::Strong& links = gr.strong(here.node);
                auto strongTo = [&](int next) {
                    if (found >= 0 || on.Has(gr.node(next))) return;
                    on.Set(gr.node(next));
                    if (reach(next, true, head)) found = tail - 1;
                };
                if (kind != ChainKind::XY)
                    for (int k = 0; k < links.unitCount; ++k)
                        if (kind == ChainKind::Aic || links.throughUnit[k] < groupsFrom) strongTo(links.throughUnit[k]);
                if (kind != ChainKind::X && links.inCell >= 0) strongTo(links.inCell);
                continue;
            }
            // From a true node along weak links, to nodes that go on: the
            // cell's other digits (AIC), then the digit's cells and groups.
            const int d = v.digit;
            if (kind == ChainKind::Aic && v.cell >= 0)
                ForEachDigit(g.cand[v.cell] & ~DigitBit(d), [&](int e) {
                    if (!gr.onwardCells(kind, e).test(v.cell) || off.cells[e].test(v.cell)) return;
                    const int next = gr.idOf(v.cell, e);
                    off.Set(gr.node(next));
                    reach(next, false, head);
                });
            const CellSet cells = (v.seenByAll & gr.onwardCells(kind, d)).minus(off.cells[d]);
            off.cells[d] |= cells;
            cells.forEach([&](int c) { reach(gr.idOf(c, d), false, head); });
            if (kind != ChainKind::Aic) continue;
            const std::uint64_t groups = gr.weakGroups(here.node) & gr.onwardGroups(d) & ~off.groups[d];
            off.groups[d] |= groups;
            for (std::uint64_t m = groups; m; m &= m - 1) reach(gr.groupId(d, std::countr_zero(m)), false, head);
        }
        if (found < 0) continue;
        bestLinks = queue[found].depth;
        bestStart = s;
        bestEnd = queue[found].node;
        bestChain.clear();
        for (int t = found; t >= 0; t = queue[t].parent) bestChain.push_back(queue[t].node);
    }
    if (bestStart < 0) return std::nullopt;
    std::optional<ChainConclusion> best =
        ConcludeFromEnds(g, gr.node(bestStart), gr.node(bestEnd), kind == ChainKind::Aic);
    Step step{.technique = ChainTechnique(kind)};
    reason::Chain chain;
    // bestChain runs from the end back to the start; links alternate strong
    // ("=") and weak ("-"), starting with a strong one at the start.
    // The nodes alternate between the two colour roles: every other one
    // is true whichever end is.
    const Node* previous = nullptr;
    for (size_t i = bestChain.size(); i-- > 0;) {
        const Node& node = gr.node(bestChain[i]);
        const size_t index = bestChain.size() - 1 - i;
        const bool strong = index % 2 == 1;
        if (previous)
            step.links.push_back(
                {{previous->cells.first(), previous->digit}, {node.cells.first(), node.digit}, strong});
        chain.nodes.push_back({InReadingOrder(node.cells), node.digit});
        if (node.cell < 0) step.groups.push_back(CellsOf(node.cells));
        node.cells.forEach([&](int c) {
            bool seen = false;
            for (int x : step.cells) seen = seen || x == c;
            if (!seen) step.cells.push_back(c);
            step.pattern.push_back({c, node.digit, index % 2 == 0 ? Role::ColorA : Role::ColorB});
        });
        previous = &node;
    }
    step.removals = std::move(best->removals);
    chain.ends = std::move(best->ends);
    step.reason = std::move(chain);
    return step;
}

std::optional<Step> FindChain(const Grid& g, ChainKind kind, int maxNodes, const Wanted& want) {
    return FindChain(ChainGraph(g, kind), kind, maxNodes, want);
}

std::optional<Step> FindXChain(const Grid& g, const Wanted& want) { return FindChain(g, ChainKind::X, 20, want); }
std::optional<Step> FindXYChain(const Grid& g, const Wanted& want) { return FindChain(g, ChainKind::XY, 20, want); }
std::optional<Step> FindAic(const Grid& g, const Wanted& want) { return FindChain(g, ChainKind::Aic, 20, want); }

}  // namespace masume::analysis
