// Grouped nice loops: the chains of AIC (chains.h) with almost locked sets
// as nodes too, and loops that close on their start.
//
// An almost locked set (ALS) is n open cells of one unit holding n + 1
// digits.  Its node of digit d stands for "one of the set's places of d
// holds d", like a group, and obeys these rules:
//   - entered by a weak link: a true node of digit d each of whose cells
//     sees every place of d in the set leaves the set without d, so the
//     node is false;
//   - a strong link inside the set: without d the n cells hold n distinct
//     digits out of the n left, so each other digit e is in the set, and
//     its node of e is true ("d or e is in the set", which reads the same
//     both ways);
//   - left by a weak link: true, it makes false every candidate, group or
//     other set's node of e whose places all see all of its places.
// With the rest of AIC's links (chain_graph.cpp) every link is a fact of
// the puzzle: a strong one "not both false", a weak one "not both true".
//
// A chain s = ... = e, starting and ending with a strong link, shows that
// s or e is true, and concludes what AIC does.  When the last true node of
// a walk links weakly back to the start, the links make a loop of even
// length that alternates.  Going round it from either state of the start,
// each node's state is forced, so in the solution every link of the loop
// has exactly one true end (this holds even if the walk met a node twice:
// it only rules out one of the two ways round).  So for every link:
//   - between two nodes of one digit, the cells that see both lose it;
//   - between two digits of one cell, the cell's other digits go;
//   - inside a set between d and e, the set lacks d or e, so it lacks
//     exactly one digit and holds every other digit f: the cells that see
//     all its places of f lose f.
//
// The walk is breadth-first from every node with a strong link, so the
// chain or loop shown is the shortest, with fewer than
// kGroupedNiceLoopLinks links (chains.h); a loop counts as the chain it
// closes, and is taken before it.  AIC comes before this in the
// table over the same links less the sets', so a chain that uses no set's
// link and concludes anything would be AIC's, which found none (its bound
// is longer), and a loop without one removes only what AIC's chains
// between the ends of its links would: the walk concludes only on paths
// through a set.  The sets are those of two to kMaxAlsCells cells with two
// digits or more that a link can reach (live, as in als.cpp), with nodes
// for those digits only.  Both bounds are measured on top1465's solves:
// five-cell sets take a fifth more time for a tenth fewer forcing steps,
// and chains of 16 links or more are rare.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "analysis/bit_count.h"
#include "analysis/chains.h"

namespace masume::analysis {
namespace {

using Node = ChainGraph::Node;

constexpr int kMaxAlsCells = 4;

struct Set {
    CellSet cells;
    unsigned digits = 0;
    int unit = 0;
};

// Where a cell stands in a unit's list of cells, -1 outside it.
constexpr std::array<std::array<std::int8_t, kCellCount>, kXUnitCount> kPlaceInUnit = [] {
    std::array<std::array<std::int8_t, kCellCount>, kXUnitCount> out{};
    for (auto& row : out) row.fill(-1);
    for (int u = 0; u < kXUnitCount; ++u)
        for (int k = 0; k < 9; ++k) out[u][kUnits[u].cells[k]] = static_cast<std::int8_t>(k);
    return out;
}();

// The graph of the walk: the chain graph's nodes (0 to n - 1), then the
// sets' places of a digit that are no node of it.  A set's places of a
// digit are one node however many sets have them (the node says only "one
// of these cells holds the digit"): a single place is that candidate, and
// places that make a group are the group, so the set's links join those
// nodes' own.  Each node keeps the strong links of the sets it is in, as
// lists; the weak links into the added nodes are bit rows per digit over
// that digit's added nodes, one row per cell (the nodes whose places the
// cell sees all of).
class LoopGraph {
public:
    struct SetLink {
        int to;
        int set;
    };

    explicit LoopGraph(const ChainGraph& gr) : gr_(gr), n_(gr.size()) {
        const Grid& g = gr.grid();
        // Which node has which places: by the first unit that holds them
        // all, the digit and the places as a pick of that unit's cells.
        std::unordered_map<int, int> idOf;
        idOf.reserve(2048);
        auto key = [&](const CellSet& places, int d) {
            std::uint32_t units = ~std::uint32_t{0};
            places.forEach([&](int c) { units &= CellUnitBits(c, g.x); });
            const int u = std::countr_zero(units);
            unsigned pick = 0;
            places.forEach([&](int c) { pick |= 1U << kPlaceInUnit[u][c]; });
            return (u * 10 + d) * 512 + static_cast<int>(pick);
        };
        for (int i = gr.groupsFrom(); i < n_; ++i) {
            const Node& v = gr.node(i);
            const int k = key(v.cells, v.digit);
            idOf.emplace(k, i);
            groupNode_[v.digit][v.group] = i;
            groupCount_[v.digit] = std::max(groupCount_[v.digit], v.group + 1);
        }
        struct Pair {
            int from, to, set;
        };
        std::vector<Pair> pairs;
        std::array<int, 10> nodesOfSet{};
        std::array<int, kXUnitCount> openCount{};
        for (int u = 0; u < g.unitCount(); ++u) openCount[u] = (g.open & kUnitSets[u]).count();
        for (int u = 0; u < g.unitCount(); ++u) {
            std::array<int, 9> open;
            int count = 0;
            (g.open & kUnitSets[u]).forEach([&](int c) { open[count++] = c; });
            const std::uint32_t earlier = (std::uint32_t{1} << u) - 1;
            for (unsigned pick = 3; pick < (1U << count); ++pick) {
                const int size = kBitCount[pick];
                if (size < 2 || size > kMaxAlsCells || size == count) continue;
                unsigned digits = 0;
                CellSet cells;
                std::uint32_t units = ~std::uint32_t{0};
                for (unsigned m = pick; m; m &= m - 1) {
                    const int c = open[std::countr_zero(m)];
                    digits |= g.cand[c];
                    cells.set(c);
                    units &= CellUnitBits(c, true);
                }
                if (Popcount(digits) != size + 1) continue;
                // A set in two units is kept under the first that has it.
                bool again = false;
                for (std::uint32_t m = units & earlier; m && !again; m &= m - 1)
                    again = openCount[std::countr_zero(m)] > size;
                if (again) continue;
                // Its nodes: the digits a weak link can reach.
                int live = 0;
                ForEachDigit(digits, [&](int d) {
                    const CellSet places = cells & g.where[d];
                    const CellSet seen = g.seenByAll(places);
                    if ((seen & g.where[d]).empty()) return;
                    int id;
                    if (LessFirstEmpty(places)) {
                        id = gr.idOf(places.first(), d);
                    } else if (const auto [at, isNew] =
                                   idOf.try_emplace(key(places, d), n_ + static_cast<int>(added_.size()));
                               !isNew) {
                        id = at->second;
                    } else {
                        id = at->second;
                        added_.push_back({places, d, -1, -1, seen});
                    }
                    nodesOfSet[live++] = id;
                });
                if (live < 2) continue;
                const int set = static_cast<int>(sets_.size());
                sets_.push_back({cells, digits, u});
                for (int a = 0; a < live; ++a)
                    for (int b = 0; b < live; ++b)
                        if (a != b) pairs.push_back({nodesOfSet[a], nodesOfSet[b], set});
            }
        }
        const int total = size();
        // The set links by node, in the order made; of the sets that link
        // two nodes the same way only the first is kept (the others make
        // the same chains).
        std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
            return a.from != b.from ? a.from < b.from : a.to != b.to ? a.to < b.to : a.set < b.set;
        });
        pairs.erase(std::unique(pairs.begin(), pairs.end(),
                                [](const Pair& a, const Pair& b) { return a.from == b.from && a.to == b.to; }),
                    pairs.end());
        linksFrom_.assign(total + 1, 0);
        for (const Pair& p : pairs) ++linksFrom_[p.from + 1];
        for (int i = 0; i < total; ++i) linksFrom_[i + 1] += linksFrom_[i];
        links_.resize(pairs.size());
        for (size_t k = 0; k < pairs.size(); ++k) links_[k] = {pairs[k].to, pairs[k].set};
        // The nodes a walk may go on to after a weak link, and their weak
        // links to groups: the graph's, and those the set links add.
        for (int d = 1; d <= 9; ++d) {
            onwardCells_[d] = gr.onwardCells(ChainKind::Aic, d);
            onwardGroups_[d] = gr.onwardGroups(d);
        }
        weakGroups_.resize(total);
        for (int i = 0; i < n_; ++i) weakGroups_[i] = gr.weakGroups(i);
        auto groupsSeen = [&](const Node& v) {
            std::uint64_t bits = 0;
            for (int k = 0; k < groupCount_[v.digit]; ++k)
                if (v.seenByAll.contains(gr.node(groupNode_[v.digit][k]).cells)) bits |= std::uint64_t{1} << k;
            return bits;
        };
        for (int i = 0; i < n_; ++i) {
            if (linksFrom_[i] == linksFrom_[i + 1]) continue;
            const Node& v = gr.node(i);
            if (v.cell >= 0) {
                if (!gr.starts(i, ChainKind::Aic)) weakGroups_[i] = groupsSeen(v);
                onwardCells_[v.digit].set(v.cell);
            } else {
                onwardGroups_[v.digit] |= std::uint64_t{1} << v.group;
            }
        }
        // The nodes by id, the graph's and the added, without a test which.
        nodes_.reserve(total);
        for (int i = 0; i < n_; ++i) nodes_.push_back(&gr.node(i));
        for (const Node& v : added_) nodes_.push_back(&v);
        // The added nodes by digit, and the rows.
        const int k = static_cast<int>(added_.size());
        local_.resize(k);
        std::array<int, 10> count{};
        for (int i = 0; i < k; ++i) local_[i] = count[added_[i].digit]++;
        for (int d = 1; d <= 9; ++d) {
            words_[d] = (count[d] + 63) / 64;
            base_[d] = total_;
            total_ += words_[d];
            byDigit_[d].resize(count[d]);
        }
        rows_.assign(static_cast<size_t>(total_) * kCellCount, 0);
        for (int i = 0; i < k; ++i) {
            const Node& v = added_[i];
            const int d = v.digit;
            byDigit_[d][local_[i]] = n_ + i;
            (v.seenByAll & g.where[d]).forEach([&](int c) {
                RowOf(d, c)[local_[i] / 64] |= std::uint64_t{1} << (local_[i] % 64);
            });
            weakGroups_[n_ + i] = groupsSeen(v);
        }
    }

    int size() const { return n_ + static_cast<int>(added_.size()); }
    int graphSize() const { return n_; }
    const Node& node(int i) const { return *nodes_[i]; }
    bool starts(int i) const { return (i < n_ && gr_.starts(i, ChainKind::Aic)) || linksFrom_[i] != linksFrom_[i + 1]; }
    const SetLink* linksBegin(int i) const { return links_.data() + linksFrom_[i]; }
    const SetLink* linksEnd(int i) const { return links_.data() + linksFrom_[i + 1]; }
    const Set& set(int k) const { return sets_[k]; }
    const CellSet& onwardCells(int d) const { return onwardCells_[d]; }
    std::uint64_t onwardGroups(int d) const { return onwardGroups_[d]; }
    std::uint64_t weakGroups(int i) const { return weakGroups_[i]; }
    int groupId(int d, int k) const { return groupNode_[d][k]; }
    // The added nodes as bits per digit: the digit's words from base(d).
    int words(int d) const { return words_[d]; }
    int base(int d) const { return base_[d]; }
    int bitWords() const { return total_; }
    int local(int i) const { return local_[i - n_]; }
    int nodeOf(int d, int local) const { return byDigit_[d][local]; }
    // The digit's added nodes all of whose places the cell sees.
    const std::uint64_t* Row(int d, int c) const {
        return &rows_[(static_cast<size_t>(base_[d]) * kCellCount) + static_cast<size_t>(c) * words_[d]];
    }

private:
    static bool LessFirstEmpty(const CellSet& s) { return s.count() == 1; }
    std::uint64_t* RowOf(int d, int c) {
        return &rows_[(static_cast<size_t>(base_[d]) * kCellCount) + static_cast<size_t>(c) * words_[d]];
    }

    const ChainGraph& gr_;
    int n_;
    std::vector<Node> added_;
    std::vector<const Node*> nodes_;
    std::vector<Set> sets_;
    std::vector<int> linksFrom_;
    std::vector<SetLink> links_;
    std::array<std::array<int, 64>, 10> groupNode_{};
    std::array<int, 10> groupCount_{};
    std::array<CellSet, 10> onwardCells_{};
    std::array<std::uint64_t, 10> onwardGroups_{};
    std::vector<std::uint64_t> weakGroups_;
    std::vector<int> local_;
    std::array<std::vector<int>, 10> byDigit_;
    std::array<int, 10> words_{}, base_{};
    int total_ = 0;
    std::vector<std::uint64_t> rows_;
};

// What a walk has made true, or false: graph nodes as in chains.cpp, set
// nodes as bits per digit (Sets::base).
struct Reached {
    std::array<CellSet, 10> cells{};
    std::array<std::uint64_t, 10> groups{};
    std::vector<std::uint64_t> sets;

    explicit Reached(int words) : sets(words, 0) {}
    void Clear() {
        cells = {};
        groups = {};
        std::fill(sets.begin(), sets.end(), 0);
    }
};

// Whether ConcludeFromEnds(s, e) removes something, or the wanted candidate.
bool Concludes(const Grid& g, const Node& s, const Node& e, const Wanted& want) {
    if (!want.any()) return EndsRemoveWanted(g, s, e, true, want);
    if (s.digit == e.digit) return (g.where[s.digit] & s.seenByAll & e.seenByAll).any();
    if (s.cell < 0 || e.cell < 0) return false;
    if (s.cell == e.cell) return (g.cand[s.cell] & ~(DigitBit(s.digit) | DigitBit(e.digit))) != 0;
    return g.sees(s.cell, e.cell) && ((g.cand[s.cell] & DigitBit(e.digit)) || (g.cand[e.cell] & DigitBit(s.digit)));
}

// Whether a true node e links weakly to the node s (so that a chain from s
// to e closes into a loop).
bool LinksWeakly(const Node& e, const Node& s) {
    if (e.digit == s.digit) return e.seenByAll.contains(s.cells);
    return e.cell >= 0 && e.cell == s.cell;
}

}  // namespace

std::optional<Step> FindGroupedNiceLoop(const ChainGraph& chains, int maxLinks, const Wanted& want) {
    if (want.place || chains.scope() != ChainKind::Aic) return std::nullopt;  // it only removes
    const Grid& g = chains.grid();
    const LoopGraph gr(chains);
    const int n = gr.graphSize();
    const int total = gr.size();
    // A walk's path: each node with the set whose link led to it (-1 for
    // the graph's own links).
    struct Visit {
        int node;
        int set;
    };
    // The removals of a loop through the path (its end linking weakly back
    // to its start), by digit.
    auto loopTargets = [&](const std::vector<Visit>& path) {
        std::array<CellSet, 10> targets{};
        const size_t length = path.size();
        for (size_t i = 0; i < length; ++i) {
            const Visit& next = path[(i + 1) % length];
            const Node &x = gr.node(path[i].node), &y = gr.node(next.node);
            if (x.digit == y.digit) {
                targets[x.digit] |= g.where[x.digit] & x.seenByAll & y.seenByAll;
                continue;
            }
            if (x.cell >= 0 && x.cell == y.cell)
                ForEachDigit(g.cand[x.cell] & ~(DigitBit(x.digit) | DigitBit(y.digit)),
                             [&](int d) { targets[d].set(x.cell); });
            if (i + 1 < length && next.set >= 0) {
                const Set& set = gr.set(next.set);
                ForEachDigit(set.digits & ~(DigitBit(x.digit) | DigitBit(y.digit)),
                             [&](int f) { targets[f] |= g.where[f] & g.seenByAll(set.cells & g.where[f]); });
            }
        }
        return targets;
    };
    struct Entry {
        int node;
        int parent;
        int set;
        int depth;
        bool on;
        bool throughSet;  // a set's link is on the path here
    };
    const std::unique_ptr<Entry[]> queue(new Entry[2 * static_cast<size_t>(total) + 1]);
    std::vector<Visit> bestPath, path;
    bool bestLoop = false;
    int bestLinks = maxLinks;  // fewer links than this
    // The nodes made true: only ever tested and set one at a time, so as
    // bits by node (the strong links are most of a walk's work); those made
    // false are read a digit at a time, as the weak links go.
    std::vector<std::uint64_t> on((static_cast<size_t>(total) + 63) / 64);
    Reached off(gr.bitWords());
    auto mark = [&](Reached& r, int i) {
        const Node& v = gr.node(i);
        if (i >= n) {
            const int k = gr.local(i);
            r.sets[gr.base(v.digit) + k / 64] |= std::uint64_t{1} << (k % 64);
        } else if (v.cell >= 0) {
            r.cells[v.digit].set(v.cell);
        } else {
            r.groups[v.digit] |= std::uint64_t{1} << v.group;
        }
    };
    for (int s = 0; s < total; ++s) {
        if (!gr.starts(s)) continue;
        const Node& start = gr.node(s);
        std::fill(on.begin(), on.end(), 0);
        off.Clear();
        mark(off, s);
        queue[0] = {s, -1, -1, 0, false, false};
        int tail = 1, found = -1;
        bool foundLoop = false;
        auto pathTo = [&](int t) {
            path.clear();
            for (; t >= 0; t = queue[t].parent) path.push_back({queue[t].node, queue[t].set});
            std::reverse(path.begin(), path.end());
        };
        // Reaching a state; true when it ends a chain or loop that removes
        // something (the wanted candidate, if one is).
        auto reach = [&](int next, bool nowOn, int from, int set) {
            const int depth = queue[from].depth + 1;
            const bool throughSet = queue[from].throughSet || set >= 0;
            queue[tail++] = {next, from, set, depth, nowOn, throughSet};
            // A path without a set's link is AIC's, which found nothing.
            if (!nowOn || next == s || !throughSet) return false;
            const Node& v = gr.node(next);
            // A loop removes all that the chain from s to v does, and more;
            // it is as long as that chain.
            if (LinksWeakly(v, start)) {
                pathTo(tail - 1);
                const std::array<CellSet, 10> targets = loopTargets(path);
                bool any = false;
                for (int d = 1; d <= 9; ++d) any = any || (targets[d].any() && want.mayRemove(targets[d], d));
                foundLoop = any;
                return any;
            }
            foundLoop = false;
            return Concludes(g, start, v, want);
        };
        for (int head = 0; head < tail && found < 0; ++head) {
            const Entry here = queue[head];
            if (here.depth + 1 >= bestLinks) break;
            const int i = here.node;
            const Node& v = gr.node(i);
            if (!here.on) {
                auto strongTo = [&](int next, int set) {
                    std::uint64_t& word = on[next / 64];
                    const std::uint64_t bit = std::uint64_t{1} << (next % 64);
                    if (found >= 0 || (word & bit)) return;
                    word |= bit;
                    if (reach(next, true, head, set)) found = tail - 1;
                };
                if (i < n) {
                    const ChainGraph::Strong& links = chains.strong(i);
                    for (int k = 0; k < links.unitCount; ++k) strongTo(links.throughUnit[k], -1);
                    if (links.inCell >= 0) strongTo(links.inCell, -1);
                }
                for (const LoopGraph::SetLink* l = gr.linksBegin(i); l != gr.linksEnd(i); ++l) strongTo(l->to, l->set);
                continue;
            }
            const int d = v.digit;
            if (i < n && v.cell >= 0)
                ForEachDigit(g.cand[v.cell] & ~DigitBit(d), [&](int e) {
                    if (!gr.onwardCells(e).test(v.cell) || off.cells[e].test(v.cell)) return;
                    const int next = chains.idOf(v.cell, e);
                    mark(off, next);
                    reach(next, false, head, -1);
                });
            const CellSet cells = (v.seenByAll & gr.onwardCells(d)).minus(off.cells[d]);
            off.cells[d] |= cells;
            cells.forEach([&](int c) { reach(chains.idOf(c, d), false, head, -1); });
            const std::uint64_t groups = gr.weakGroups(i) & gr.onwardGroups(d) & ~off.groups[d];
            off.groups[d] |= groups;
            for (std::uint64_t m = groups; m; m &= m - 1) reach(gr.groupId(d, std::countr_zero(m)), false, head, -1);
            // The digit's added nodes whose places all see every cell of v.
            const int words = gr.words(d);
            if (words == 0) continue;
            for (int w = 0; w < words; ++w) {
                std::uint64_t& offWord = off.sets[gr.base(d) + w];
                std::uint64_t fresh = ~offWord;
                v.cells.forEach([&](int c) { fresh &= gr.Row(d, c)[w]; });
                offWord |= fresh;
                for (std::uint64_t m = fresh; m; m &= m - 1)
                    reach(gr.nodeOf(d, 64 * w + std::countr_zero(m)), false, head, -1);
            }
        }
        if (found < 0) continue;
        bestLinks = queue[found].depth;
        bestLoop = foundLoop;
        pathTo(found);
        bestPath = path;
    }
    if (bestPath.empty()) return std::nullopt;

    Step step{.technique = Technique::GroupedNiceLoop};
    reason::NiceLoop why;
    why.loop = bestLoop;
    if (bestLoop) {
        const std::array<CellSet, 10> targets = loopTargets(bestPath);
        for (int d = 1; d <= 9; ++d) AddRemovals(step.removals, targets[d], d);
        std::sort(step.removals.begin(), step.removals.end(), [](const CellDigit& a, const CellDigit& b) {
            return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
        });
        for (const CellDigit& r : step.removals) why.removals.push_back({r.cell, r.digit});
    } else {
        std::optional<ChainConclusion> ends =
            ConcludeFromEnds(g, gr.node(bestPath.front().node), gr.node(bestPath.back().node), true);
        step.removals = std::move(ends->removals);
        why.ends = std::move(ends->ends);
    }
    // The sets the path's links go through, in the order met, as the
    // reason numbers them.
    std::vector<int> setsUsed;
    auto setPlace = [&](int k) {
        auto at = std::find(setsUsed.begin(), setsUsed.end(), k);
        if (at == setsUsed.end()) {
            setsUsed.push_back(k);
            const Set& set = gr.set(k);
            why.sets.push_back({set.unit, InReadingOrder(set.cells), set.digits});
            step.groups.push_back(CellsOf(set.cells));
            return static_cast<int>(setsUsed.size()) - 1;
        }
        return static_cast<int>(at - setsUsed.begin());
    };
    auto addCell = [&](int c) {
        if (std::find(step.cells.begin(), step.cells.end(), c) == step.cells.end()) step.cells.push_back(c);
    };
    // The nodes alternate between the two colour roles, every other one
    // true whichever end is (or whichever way round the loop holds).
    for (size_t index = 0; index < bestPath.size(); ++index) {
        const Node& v = gr.node(bestPath[index].node);
        if (index > 0) {
            const Node& previous = gr.node(bestPath[index - 1].node);
            step.links.push_back(
                {{previous.cells.first(), previous.digit}, {v.cells.first(), v.digit}, index % 2 == 1});
        }
        reason::LoopNode out{InReadingOrder(v.cells), v.digit, -1};
        // A node inside a set's link is named as the set's places.
        if (bestPath[index].set >= 0) {
            out.set = setPlace(bestPath[index].set);
            why.nodes.back().set = out.set;
        } else if (index + 1 < bestPath.size() && bestPath[index + 1].set >= 0) {
            out.set = setPlace(bestPath[index + 1].set);
        }
        if (bestPath[index].node < n && v.cell < 0 && out.set < 0) step.groups.push_back(CellsOf(v.cells));
        why.nodes.push_back(std::move(out));
        v.cells.forEach([&](int c) {
            addCell(c);
            // A candidate in two nodes (two sets sharing places of a digit)
            // keeps the role of the first: the board shows one role a
            // candidate.
            for (const PatternMark& m : step.pattern)
                if (m.cell == c && m.digit == v.digit) return;
            step.pattern.push_back({c, v.digit, index % 2 == 0 ? Role::ColorA : Role::ColorB});
        });
    }
    if (bestLoop) {
        const Node& first = gr.node(bestPath.front().node);
        const Node& last = gr.node(bestPath.back().node);
        step.links.push_back({{last.cells.first(), last.digit}, {first.cells.first(), first.digit}, false});
    }
    // The sets' other candidates, so that the board shows each set whole.
    for (int k : setsUsed)
        gr.set(k).cells.forEach([&](int c) {
            addCell(c);
            ForEachDigit(g.cand[c], [&](int d) {
                for (const PatternMark& m : step.pattern)
                    if (m.cell == c && m.digit == d) return;
                step.pattern.push_back({c, d, Role::Pattern});
            });
        });
    step.reason = std::move(why);
    return step;
}

std::optional<Step> FindGroupedNiceLoop(const Grid& g, const Wanted& want) {
    return FindGroupedNiceLoop(ChainGraph(g, ChainKind::Aic), kGroupedNiceLoopLinks, want);
}

}  // namespace masume::analysis
