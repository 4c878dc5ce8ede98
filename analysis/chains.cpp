// Chain search: build the nodes and links once per call, then a
// breadth-first walk from every start node.  A walk may meet a node twice;
// every link is still a valid implication, so its conclusion stands.
#include "analysis/chains.h"

#include <array>
#include <bit>

#include "analysis/wording.h"

namespace masume::analysis {
namespace {

struct Node {
    CellSet cells;
    int digit = 0;
    int cell = -1;  // the cell of a one-cell node, -1 for a group
    CellSet seenByAll;
};

struct Graph {
    std::vector<Node> nodes;
    std::vector<std::vector<int>> strong, weak;
};

Graph Build(const Grid& g, ChainKind kind) {
    Graph gr;
    std::array<std::array<int, 10>, 81> idOf;
    for (auto& a : idOf) a.fill(-1);
    std::array<std::vector<int>, 10> byDigit;
    auto add = [&](const CellSet& cells, int d, int cell) {
        int id = static_cast<int>(gr.nodes.size());
        gr.nodes.push_back({cells, d, cell, g.seenByAll(cells)});
        byDigit[d].push_back(id);
        return id;
    };
    for (int c = 0; c < kCellCount; ++c) {
        if (!g.open.test(c)) continue;
        if (kind == ChainKind::XY && Popcount(g.cand[c]) != 2) continue;
        for (int d = 1; d <= 9; ++d)
            if (g.cand[c] & DigitBit(d)) {
                CellSet one;
                one.set(c);
                idOf[c][d] = add(one, d, c);
            }
    }
    std::array<std::vector<int>, 10> groups;
    if (kind == ChainKind::Aic)
        for (int box = kFirstBoxUnit; box < kFirstDiagonalUnit; ++box)
            for (int line = 0; line < g.unitCount(); ++line) {
                if (line >= kFirstBoxUnit && line < kFirstDiagonalUnit) continue;
                const CellSet meet = kUnitSets[box] & kUnitSets[line];
                if (meet.count() < 2) continue;
                for (int d = 1; d <= 9; ++d) {
                    CellSet at = g.where[d] & meet;
                    if (at.count() >= 2) groups[d].push_back(add(at, d, -1));
                }
            }
    const size_t n = gr.nodes.size();
    gr.strong.assign(n, {});
    gr.weak.assign(n, {});
    auto link = [](std::vector<std::vector<int>>& lists, int a, int b) {
        lists[a].push_back(b);
        lists[b].push_back(a);
    };
    if (kind != ChainKind::XY)
        for (int u = 0; u < g.unitCount(); ++u)
            for (int d = 1; d <= 9; ++d) {
                const CellSet at = g.inUnit(u, d);
                if (at.count() < 2) continue;
                std::vector<int> inside;
                at.forEach([&](int c) { inside.push_back(idOf[c][d]); });
                for (int id : groups[d])
                    if (kUnitSets[u].contains(gr.nodes[id].cells)) inside.push_back(id);
                for (size_t i = 0; i < inside.size(); ++i)
                    for (size_t j = i + 1; j < inside.size(); ++j) {
                        const CellSet& a = gr.nodes[inside[i]].cells;
                        const CellSet& b = gr.nodes[inside[j]].cells;
                        if (!a.intersects(b) && (a | b) == at) link(gr.strong, inside[i], inside[j]);
                    }
            }
    if (kind != ChainKind::X)
        for (int c = 0; c < kCellCount; ++c) {
            const unsigned m = g.cand[c];
            if (!g.open.test(c)) continue;
            if (Popcount(m) == 2) {
                const int a = std::countr_zero(m), b = 31 - std::countl_zero(m);
                if (idOf[c][a] >= 0) link(gr.strong, idOf[c][a], idOf[c][b]);
            }
            if (kind == ChainKind::Aic)
                for (int a = 1; a <= 9; ++a)
                    for (int b = a + 1; b <= 9; ++b)
                        if ((m & DigitBit(a)) && (m & DigitBit(b))) link(gr.weak, idOf[c][a], idOf[c][b]);
        }
    for (int d = 1; d <= 9; ++d) {
        const auto& ids = byDigit[d];
        for (size_t i = 0; i < ids.size(); ++i)
            for (size_t j = i + 1; j < ids.size(); ++j) {
                const Node& a = gr.nodes[ids[i]];
                const Node& b = gr.nodes[ids[j]];
                if (!a.cells.intersects(b.cells) && a.seenByAll.contains(b.cells)) link(gr.weak, ids[i], ids[j]);
            }
    }
    return gr;
}

std::string NodeText(const Node& n) { return CellList(n.cells) + "(" + Digit(n.digit) + ")"; }

struct Conclusion {
    std::vector<CellDigit> removals;
    std::string text;  // what follows from "one end is true"
};

std::optional<Conclusion> Conclude(const Grid& g, const Node& s, const Node& e, ChainKind kind) {
    Conclusion out;
    if (s.digit == e.digit) {
        const int d = s.digit;
        const CellSet targets = g.where[d] & g.seenByAll(s.cells | e.cells);
        if (targets.empty()) return std::nullopt;
        AddRemovals(out.removals, targets, d);
        out.text = "両端のどちらかは " + Digit(d) + " なので、両端から見える " + CellList(targets) + " から " +
                   Digit(d) + " を消せます。";
        return out;
    }
    if (kind != ChainKind::Aic || s.cell < 0 || e.cell < 0) return std::nullopt;
    if (s.cell == e.cell) {
        const unsigned others = g.cand[s.cell] & ~(DigitBit(s.digit) | DigitBit(e.digit));
        if (!others) return std::nullopt;
        for (int d = 1; d <= 9; ++d)
            if (others & DigitBit(d)) out.removals.push_back({s.cell, d});
        out.text = "両端のどちらかが正しいので、" + CellName(s.cell) + " は " + Digit(s.digit) + " か " +
                   Digit(e.digit) + " で、ほかの候補 " + DigitList(others) + " を消せます。";
        return out;
    }
    if (!g.sees(s.cell, e.cell)) return std::nullopt;
    std::string parts;
    if (g.cand[s.cell] & DigitBit(e.digit)) {
        out.removals.push_back({s.cell, e.digit});
        parts = CellName(s.cell) + " から " + Digit(e.digit) + " を";
    }
    if (g.cand[e.cell] & DigitBit(s.digit)) {
        out.removals.push_back({e.cell, s.digit});
        parts += (parts.empty() ? "" : "、") + CellName(e.cell) + " から " + Digit(s.digit) + " を";
    }
    if (out.removals.empty()) return std::nullopt;
    out.text = "両端のどちらかが正しく、二つは互いに見えるので、" + parts + "消せます。";
    return out;
}

Technique ChainTechnique(ChainKind kind) {
    return kind == ChainKind::X ? Technique::XChain : kind == ChainKind::XY ? Technique::XYChain : Technique::Aic;
}

}  // namespace

std::optional<Step> FindChain(const Grid& g, ChainKind kind, int maxNodes) {
    const Graph gr = Build(g, kind);
    const int n = static_cast<int>(gr.nodes.size());
    // State 2 * node + on: on = 1 when the walk has made the node true.
    std::vector<int> parent(2 * static_cast<size_t>(n)), depth(2 * static_cast<size_t>(n));
    std::vector<int> stamp(2 * static_cast<size_t>(n), -1);
    std::vector<int> queue;
    std::vector<int> bestChain;
    std::optional<Conclusion> best;
    int bestLinks = maxNodes;  // chains must have fewer links than this
    for (int s = 0; s < n; ++s) {
        if (gr.strong[s].empty()) continue;
        queue.clear();
        queue.push_back(2 * s);
        stamp[2 * s] = s;
        depth[2 * s] = 0;
        parent[2 * s] = -1;
        bool done = false;
        for (size_t qi = 0; qi < queue.size() && !done; ++qi) {
            const int state = queue[qi];
            const int node = state / 2;
            const bool on = state % 2 == 1;
            if (on && node != s) {
                if (auto c = Conclude(g, gr.nodes[s], gr.nodes[node], kind)) {
                    if (depth[state] < bestLinks) {
                        bestLinks = depth[state];
                        best = std::move(c);
                        bestChain.clear();
                        for (int t = state; t >= 0; t = parent[t]) bestChain.push_back(t / 2);
                    }
                    done = true;
                    break;
                }
            }
            if (depth[state] + 1 >= bestLinks) continue;
            for (int next : on ? gr.weak[node] : gr.strong[node]) {
                if (on && gr.strong[next].empty()) continue;
                const int ns = 2 * next + (on ? 0 : 1);
                if (stamp[ns] == s) continue;
                stamp[ns] = s;
                depth[ns] = depth[state] + 1;
                parent[ns] = state;
                queue.push_back(ns);
            }
        }
    }
    if (!best) return std::nullopt;
    Step step{.technique = ChainTechnique(kind)};
    std::string chain;
    // bestChain runs from the end back to the start; links alternate strong
    // ("=") and weak ("-"), starting with a strong one at the start.
    // The nodes alternate between the two colour roles: every other one
    // is true whichever end is.
    const Node* previous = nullptr;
    for (size_t i = bestChain.size(); i-- > 0;) {
        const Node& node = gr.nodes[bestChain[i]];
        const size_t index = bestChain.size() - 1 - i;
        const bool strong = index % 2 == 1;
        if (previous) {
            chain += strong ? "＝" : "－";
            step.links.push_back(
                {{previous->cells.first(), previous->digit}, {node.cells.first(), node.digit}, strong});
        }
        chain += NodeText(node);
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
    step.explanation = "鎖 " + chain + " で、" + best->text;
    return step;
}

std::optional<Step> FindXChain(const Grid& g) { return FindChain(g, ChainKind::X, 20); }
std::optional<Step> FindXYChain(const Grid& g) { return FindChain(g, ChainKind::XY, 20); }
std::optional<Step> FindAic(const Grid& g) { return FindChain(g, ChainKind::Aic, 20); }

}  // namespace masume::analysis
