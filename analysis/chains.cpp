// Chain search: build the nodes and links once, then a breadth-first walk
// from every start node.  A walk may meet a node twice; every link is still
// a valid implication, so its conclusion stands.  The walk tests each node
// it makes true with bit operations alone; only the chain that is kept is
// put into words.
#include "analysis/chains.h"

#include <array>
#include <bit>

#include "analysis/wording.h"

namespace masume::analysis {
namespace {

void SetBit(std::uint64_t* row, int i) { row[i / 64] |= std::uint64_t{1} << (i % 64); }

}  // namespace

ChainGraph::ChainGraph(const Grid& g, ChainKind scope) : g_(g), scope_(scope) {
    std::array<std::array<std::int16_t, 10>, kCellCount> idOf;
    for (auto& a : idOf) a.fill(-1);
    auto add = [&](const CellSet& cells, int d, int cell) {
        const int id = static_cast<int>(nodes_.size());
        nodes_.push_back({cells, d, cell, g.seenByAll(cells)});
        return id;
    };
    nodes_.reserve(kCellCount * 4);
    for (int c = 0; c < kCellCount; ++c) {
        if (!g.open.test(c)) continue;
        if (scope == ChainKind::XY && Popcount(g.cand[c]) != 2) continue;
        ForEachDigit(g.cand[c], [&](int d) {
            CellSet one;
            one.set(c);
            idOf[c][d] = static_cast<std::int16_t>(add(one, d, c));
        });
    }
    groupsFrom_ = static_cast<int>(nodes_.size());
    std::array<std::vector<int>, 10> groups;
    if (scope == ChainKind::Aic)
        for (int box = kFirstBoxUnit; box < kFirstDiagonalUnit; ++box)
            for (int line = 0; line < g.unitCount(); ++line) {
                if (line >= kFirstBoxUnit && line < kFirstDiagonalUnit) continue;
                const CellSet meet = kUnitSets[box] & kUnitSets[line];
                if (meet.count() < 2) continue;
                for (int d = 1; d <= 9; ++d) {
                    const CellSet at = g.where[d] & meet;
                    if (at.count() >= 2) groups[d].push_back(add(at, d, -1));
                }
            }
    const int n = static_cast<int>(nodes_.size());
    words_ = (n + 63) / 64;
    strong_.assign(n, {});
    strongIn_.assign(n, 0);
    weakInCell_.assign(static_cast<size_t>(n) * words_, 0);
    weakSameDigit_.assign(static_cast<size_t>(n) * words_, 0);
    kindMask_.assign(static_cast<size_t>(3) * words_, 0);
    for (int i = 0; i < n; ++i) {
        const Node& v = nodes_[i];
        const bool cellNode = v.cell >= 0;
        const bool bivalue = cellNode && Popcount(g.cand[v.cell]) == 2;
        if (scope != ChainKind::XY && cellNode) SetBit(&kindMask_[static_cast<size_t>(ChainKind::X) * words_], i);
        if (bivalue) SetBit(&kindMask_[static_cast<size_t>(ChainKind::XY) * words_], i);
        if (scope == ChainKind::Aic) SetBit(&kindMask_[static_cast<size_t>(ChainKind::Aic) * words_], i);
    }
    // Strong links through a unit: the digit's places in the unit split into
    // two nodes.  The partner of a node is the rest of the places, so a
    // node has one partner in a unit at most.
    auto linkStrong = [&](int a, int b) {
        for (int k : {a, b}) {
            Strong& s = strong_[k];
            s.throughUnit[s.unitCount++] = static_cast<std::int16_t>(k == a ? b : a);
            strongIn_[k] |= 1U << static_cast<int>(ChainKind::Aic);
        }
        if (a < groupsFrom_ && b < groupsFrom_)
            for (int k : {a, b}) strongIn_[k] |= 1U << static_cast<int>(ChainKind::X);
    };
    if (scope != ChainKind::XY)
        for (int u = 0; u < g.unitCount(); ++u)
            for (int d = 1; d <= 9; ++d) {
                const CellSet at = g.inUnit(u, d);
                if (at.count() < 2) continue;
                std::array<int, 32> inside;
                int count = 0;
                at.forEach([&](int c) { inside[count++] = idOf[c][d]; });
                for (int id : groups[d])
                    if (kUnitSets[u].contains(nodes_[id].cells)) inside[count++] = id;
                for (int i = 0; i < count; ++i)
                    for (int j = i + 1; j < count; ++j) {
                        const CellSet& a = nodes_[inside[i]].cells;
                        const CellSet& b = nodes_[inside[j]].cells;
                        if (!a.intersects(b) && (a | b) == at) linkStrong(inside[i], inside[j]);
                    }
            }
    if (scope != ChainKind::X)
        for (int c = 0; c < kCellCount; ++c) {
            const unsigned m = g.cand[c];
            if (!g.open.test(c)) continue;
            if (Popcount(m) == 2) {
                const int a = std::countr_zero(m), b = 31 - std::countl_zero(m);
                if (idOf[c][a] >= 0) {
                    strong_[idOf[c][a]].inCell = idOf[c][b];
                    strong_[idOf[c][b]].inCell = idOf[c][a];
                    for (int k : {idOf[c][a], idOf[c][b]})
                        strongIn_[k] |=
                            (1U << static_cast<int>(ChainKind::XY)) | (1U << static_cast<int>(ChainKind::Aic));
                }
            }
            if (scope == ChainKind::Aic)
                ForEachDigit(m, [&](int a) {
                    ForEachDigit(m & ~DigitBit(a),
                                 [&](int b) { SetBit(&weakInCell_[idOf[c][a] * words_], idOf[c][b]); });
                });
        }
    onward_.assign(static_cast<size_t>(3) * words_, 0);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < n; ++i)
            if (inKind(i, static_cast<ChainKind>(k)) && hasStrong(i, static_cast<ChainKind>(k)))
                SetBit(&onward_[static_cast<size_t>(k) * words_], i);
    // Weak links within a digit: nodes that share no cell and whose cells
    // all see each other.  A cell's partners are its peers holding the
    // digit; a group's cells are those that see all of it, and its groups
    // are looked for among the digit's few.
    auto linkWeak = [&](int a, int b) {
        SetBit(&weakSameDigit_[static_cast<size_t>(a) * words_], b);
        SetBit(&weakSameDigit_[static_cast<size_t>(b) * words_], a);
    };
    for (int i = 0; i < groupsFrom_; ++i) {
        const Node& a = nodes_[i];
        (g.peers(a.cell) & g.where[a.digit]).forEach([&](int c) {
            if (const int b = idOf[c][a.digit]; b >= 0) SetBit(&weakSameDigit_[static_cast<size_t>(i) * words_], b);
        });
    }
    for (int d = 1; d <= 9; ++d)
        for (size_t i = 0; i < groups[d].size(); ++i) {
            const int a = groups[d][i];
            (nodes_[a].seenByAll & g.where[d]).forEach([&](int c) { linkWeak(a, idOf[c][d]); });
            for (size_t j = i + 1; j < groups[d].size(); ++j) {
                const int b = groups[d][j];
                if (!nodes_[a].cells.intersects(nodes_[b].cells) && nodes_[a].seenByAll.contains(nodes_[b].cells))
                    linkWeak(a, b);
            }
        }
}

namespace {

using Node = ChainGraph::Node;

std::string NodeText(const Node& n) { return CellList(n.cells) + "(" + Digit(n.digit) + ")"; }

// Whether "one of s and e is true" removes a candidate: what Conclude
// finds, without the words.
bool Concludes(const Grid& g, const Node& s, const Node& e, ChainKind kind) {
    if (s.digit == e.digit) return (g.where[s.digit] & s.seenByAll & e.seenByAll).any();
    if (kind != ChainKind::Aic || s.cell < 0 || e.cell < 0) return false;
    if (s.cell == e.cell) return (g.cand[s.cell] & ~(DigitBit(s.digit) | DigitBit(e.digit))) != 0;
    if (!g.sees(s.cell, e.cell)) return false;
    return (g.cand[s.cell] & DigitBit(e.digit)) || (g.cand[e.cell] & DigitBit(s.digit));
}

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

std::optional<Step> FindChain(const ChainGraph& gr, ChainKind kind, int maxNodes) {
    const Grid& g = gr.grid();
    const int n = gr.size();
    const int words = gr.words();
    const std::uint64_t* onward = gr.Onward(kind);
    const int groupsFrom = gr.groupsFrom();
    // State 2 * node + on: on = 1 when the walk has made the node true.
    std::vector<int> parent(2 * static_cast<size_t>(n)), depth(2 * static_cast<size_t>(n));
    std::vector<int> stamp(2 * static_cast<size_t>(n), -1);
    std::vector<int> queue;
    queue.reserve(2 * static_cast<size_t>(n));
    std::vector<int> bestChain;
    int bestStart = -1, bestEnd = -1;
    int bestLinks = maxNodes;  // chains must have fewer links than this
    for (int s = 0; s < n; ++s) {
        if (!gr.inKind(s, kind) || !gr.hasStrong(s, kind)) continue;
        queue.clear();
        queue.push_back(2 * s);
        stamp[2 * s] = s;
        depth[2 * s] = 0;
        parent[2 * s] = -1;
        for (size_t qi = 0; qi < queue.size(); ++qi) {
            const int state = queue[qi];
            const int node = state / 2;
            const bool on = state % 2 == 1;
            if (on && node != s && Concludes(g, gr.node(s), gr.node(node), kind)) {
                if (depth[state] < bestLinks) {
                    bestLinks = depth[state];
                    bestStart = s;
                    bestEnd = node;
                    bestChain.clear();
                    for (int t = state; t >= 0; t = parent[t]) bestChain.push_back(t / 2);
                }
                break;
            }
            if (depth[state] + 1 >= bestLinks) continue;
            auto visit = [&](int next) {
                const int ns = 2 * next + (on ? 0 : 1);
                if (stamp[ns] == s) return;
                stamp[ns] = s;
                depth[ns] = depth[state] + 1;
                parent[ns] = state;
                queue.push_back(ns);
            };
            if (!on) {
                const ChainGraph::Strong& links = gr.strong(node);
                if (kind != ChainKind::XY)
                    for (int k = 0; k < links.unitCount; ++k)
                        if (kind == ChainKind::Aic || links.throughUnit[k] < groupsFrom) visit(links.throughUnit[k]);
                if (kind != ChainKind::X && links.inCell >= 0) visit(links.inCell);
                continue;
            }
            // From a true node along weak links, to nodes that go on.
            auto walk = [&](const std::uint64_t* row) {
                for (int w = 0; w < words; ++w)
                    for (std::uint64_t m = row[w] & onward[w]; m; m &= m - 1) visit(w * 64 + std::countr_zero(m));
            };
            if (kind == ChainKind::Aic) walk(gr.weakInCell(node));
            walk(gr.weakSameDigit(node));
        }
    }
    if (bestStart < 0) return std::nullopt;
    std::optional<Conclusion> best = Conclude(g, gr.node(bestStart), gr.node(bestEnd), kind);
    Step step{.technique = ChainTechnique(kind)};
    std::string chain;
    // bestChain runs from the end back to the start; links alternate strong
    // ("=") and weak ("-"), starting with a strong one at the start.
    // The nodes alternate between the two colour roles: every other one
    // is true whichever end is.
    const Node* previous = nullptr;
    for (size_t i = bestChain.size(); i-- > 0;) {
        const Node& node = gr.node(bestChain[i]);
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

std::optional<Step> FindChain(const Grid& g, ChainKind kind, int maxNodes) {
    return FindChain(ChainGraph(g, kind), kind, maxNodes);
}

std::optional<Step> FindXChain(const Grid& g) { return FindChain(g, ChainKind::X, 20); }
std::optional<Step> FindXYChain(const Grid& g) { return FindChain(g, ChainKind::XY, 20); }
std::optional<Step> FindAic(const Grid& g) { return FindChain(g, ChainKind::Aic, 20); }

}  // namespace masume::analysis
