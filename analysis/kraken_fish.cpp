// Kraken fish: a finned row or column fish (X-Wing to Jellyfish, sashimi
// forms included) and a target, the fish's digit in a cover line outside
// the base lines, that not every fin sees.  Either no fin holds the digit,
// and the fish stands, so the target lacks it (fish.cpp says why); or a fin
// holds it, and a chain from that fin (fin true => ... => target false)
// makes the target lack it too.  So with such a chain from every fin, the
// target loses the digit.  Each chain is an alternating walk from the fin
// made true: weak links to nodes made false, strong links to nodes made
// true, over the chains' graph of AIC (chains.h); every link is a valid
// implication, so a walk that meets a node twice still proves what it
// reaches, as in chains.cpp.
//
// Cost: the finder runs at every step that reaches level 6, before the
// forcing chains.  It walks once from each candidate of a digit that is a
// fin of some fish, and keeps what each walk makes false as one cell set;
// a fish is then tested with a few bit operations.  The walks stop at
// kMaxLinks links and a fish may have at most kMaxFins fins; the chains of
// the fish kept are walked again to be written out.  The bound on links was
// measured on top1465, with the techniques of level 5 up to ALS-XZ and
// Franken fish before it: its solves took 5,326 forcing steps with chains
// of 6 links, 4,717 with 8, 4,251 with 12 and 4,161 with 16, in about the
// same time from 8 links on (a Kraken step found costs less than the
// forcing chain it spares).
#include "analysis/kraken_fish.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "analysis/bit_count.h"
#include "analysis/chains.h"
#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

constexpr int kMaxLinks = 16;  // links of a chain from a fin to the target
constexpr int kMaxFins = 3;

using Node = ChainGraph::Node;

// Nodes made true and made false by one walk.
struct Reached {
    std::array<CellSet, 10> cells{};
    std::array<std::uint64_t, 10> groups{};
    bool has(const Node& v) const {
        return v.cell >= 0 ? cells[v.digit].test(v.cell) : ((groups[v.digit] >> v.group) & 1U) != 0;
    }
    void set(const Node& v) {
        if (v.cell >= 0) cells[v.digit].set(v.cell);
        else groups[v.digit] |= std::uint64_t{1} << v.group;
    }
};

// The walks from the fins of one digit: what a fin, made true, makes false
// of the digit, and the chain that does it for a given target.
class FinWalks {
public:
    FinWalks(const ChainGraph& gr, int d) : gr_(gr), g_(gr.grid()), d_(d) {}

    const CellSet& falseFrom(int fin) {
        if (!done_.test(fin)) {
            done_.set(fin);
            falseFrom_[fin] = walk(fin, -1, nullptr);
        }
        return falseFrom_[fin];
    }

    // The chain's nodes from the fin to the last node made true, whose weak
    // link removes the digit from the target.
    std::vector<int> chainTo(int fin, int target) {
        std::vector<int> nodes;
        walk(fin, target, &nodes);
        return nodes;
    }

private:
    // Breadth first, so the chain to a target is a shortest one.
    CellSet walk(int fin, int target, std::vector<int>* chain) {
        struct Entry {
            std::int16_t node, parent;
            bool on;
            std::int8_t links;
        };
        std::vector<Entry> queue;
        queue.reserve(64);
        Reached on, off;
        const int start = gr_.idOf(fin, d_);
        on.set(gr_.node(start));
        queue.push_back({static_cast<std::int16_t>(start), -1, true, 0});
        CellSet falses;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const Entry here = queue[head];
            const Node& v = gr_.node(here.node);
            auto push = [&](int next, bool nowOn) {
                queue.push_back({static_cast<std::int16_t>(next), static_cast<std::int16_t>(head), nowOn,
                                 static_cast<std::int8_t>(here.links + 1)});
            };
            if (!here.on) {
                const ChainGraph::Strong& links = gr_.strong(here.node);
                auto strongTo = [&](int next) {
                    if (on.has(gr_.node(next))) return;
                    on.set(gr_.node(next));
                    push(next, true);
                };
                for (int k = 0; k < links.unitCount; ++k) strongTo(links.throughUnit[k]);
                if (links.inCell >= 0) strongTo(links.inCell);
                continue;
            }
            // A true node: what its weak links make false of the digit.
            CellSet kills;
            if (v.digit == d_) kills = v.seenByAll & g_.where[d_];
            else if (v.cell >= 0 && (g_.cand[v.cell] & DigitBit(d_))) kills.set(v.cell);
            if (target >= 0 && kills.test(target)) {
                for (int t = static_cast<int>(head); t >= 0; t = queue[t].parent) chain->push_back(queue[t].node);
                std::reverse(chain->begin(), chain->end());
                return {};
            }
            falses |= kills;
            // Go on only where a strong link and a last weak link still fit.
            if (here.links + 3 > kMaxLinks) continue;
            const int d = v.digit;
            if (v.cell >= 0)
                ForEachDigit(g_.cand[v.cell] & ~DigitBit(d), [&](int e) {
                    if (!gr_.onwardCells(ChainKind::Aic, e).test(v.cell) || off.cells[e].test(v.cell)) return;
                    const int next = gr_.idOf(v.cell, e);
                    off.set(gr_.node(next));
                    push(next, false);
                });
            const CellSet cells = (v.seenByAll & gr_.onwardCells(ChainKind::Aic, d)).minus(off.cells[d]);
            off.cells[d] |= cells;
            cells.forEach([&](int c) { push(gr_.idOf(c, d), false); });
            const std::uint64_t groups = gr_.weakGroups(here.node) & gr_.onwardGroups(d) & ~off.groups[d];
            off.groups[d] |= groups;
            for (std::uint64_t m = groups; m; m &= m - 1) push(gr_.groupId(d, std::countr_zero(m)), false);
        }
        return falses;
    }

    const ChainGraph& gr_;
    const Grid& g_;
    int d_;
    CellSet done_;
    std::array<CellSet, kCellCount> falseFrom_;
};

std::vector<int> LineUnits(bool rows, unsigned mask) {
    std::vector<int> v;
    for (int i = 0; i < 9; ++i)
        if (mask & (1U << i)) v.push_back(rows ? RowUnit(i + 1) : ColumnUnit(i + 1));
    return v;
}

class KrakenSearch {
public:
    KrakenSearch(const ChainGraph& gr, const Wanted& want) : gr_(gr), g_(gr.grid()), want_(want) {}

    std::optional<Step> run(int size, int d, FinWalks& walks) {
        size_ = size;
        d_ = d;
        walks_ = &walks;
        for (bool rows : {true, false}) {
            rows_ = rows;
            for (int line = 0; line < 9; ++line) where_[line] = rows ? g_.rowPos[d][line] : g_.colPos[d][line];
            if (bases(0, 0, 0, 0)) return std::move(found_);
        }
        return std::nullopt;
    }

private:
    // The cell at base line `line`, cross position `pos`.
    int cellAt(int line, int pos) const { return rows_ ? CellIndex(pos + 1, line + 1) : CellIndex(line + 1, pos + 1); }

    // Base lines from `from` on; `all`: the cross positions they hold, of
    // which `size` are covers and the rest hold fins, kMaxFins at most.
    bool bases(int from, int count, unsigned base, unsigned all) {
        if (count == size_) return fish(base, all);
        for (int line = from; line < 9; ++line) {
            if (!where_[line]) continue;
            const unsigned more = all | where_[line];
            if (kBitCount[more] > size_ + kMaxFins) continue;
            if (bases(line + 1, count + 1, base | (1U << line), more)) return true;
        }
        return false;
    }

    bool fish(unsigned base, unsigned all) {
        const int spare = kBitCount[all] - size_;
        if (spare <= 0) return false;  // no fin: a basic fish, found earlier
        unsigned elsewhere = 0;        // the positions of the other lines: where a target may lie
        for (int line = 0; line < 9; ++line)
            if (!(base & (1U << line))) elsewhere |= where_[line];
        if (!(elsewhere & all)) return false;
        elsewhere_ = elsewhere;
        weight_ = {};  // how many base lines hold each position: the fins it makes
        for (unsigned m = base; m; m &= m - 1)
            for (unsigned at = where_[std::countr_zero(m)]; at; at &= at - 1) ++weight_[std::countr_zero(at)];
        // The covers: `size` of the positions; the `spare` others hold only fins.
        return finPositions(base, all, all, spare, 0, 0);
    }

    // Each set of `left` more positions from `from` (below the ones taken).
    bool finPositions(unsigned base, unsigned all, unsigned from, int left, unsigned taken, int fins) {
        if (left == 0) return tryFish(base, all & ~taken);
        for (unsigned m = from; m; m &= m - 1) {
            const int pos = std::countr_zero(m);
            if (fins + weight_[pos] > kMaxFins) continue;
            const unsigned bit = 1U << pos;
            if (finPositions(base, all, m & ~bit, left - 1, taken | bit, fins + weight_[pos])) return true;
        }
        return false;
    }

    bool tryFish(unsigned base, unsigned cover) {
        // Settled on the masks first: every base line meets a cover, few
        // fins, and a cover position on another line.
        if (!(elsewhere_ & cover)) return false;
        for (unsigned m = base; m; m &= m - 1)
            if (!(where_[std::countr_zero(m)] & cover)) return false;
        CellSet fins, baseCells, targets;
        for (int line = 0; line < 9; ++line) {
            const unsigned at = where_[line];
            if (base & (1U << line)) {
                for (unsigned m = at; m; m &= m - 1) {
                    const int c = cellAt(line, std::countr_zero(m));
                    baseCells.set(c);
                    if (!(cover & (m & (~m + 1)))) fins.set(c);
                }
            } else {
                for (unsigned m = at & cover; m; m &= m - 1) targets.set(cellAt(line, std::countr_zero(m)));
            }
        }
        if (!want_.any()) {
            if (!targets.test(want_.cell)) return false;
            targets = {};
            targets.set(want_.cell);
        }
        // Targets every fin sees are a finned fish's, found earlier.
        targets = targets.minus(g_.seenByAll(fins));
        bool none = targets.empty();
        fins.forEach([&](int f) {
            if (none) return;
            targets &= walks_->falseFrom(f);
            none = targets.empty();
        });
        if (none) return false;
        build(base, cover, baseCells, fins, InReadingOrder(targets)[0]);
        return true;
    }

    void build(unsigned base, unsigned cover, const CellSet& baseCells, const CellSet& fins, int target) {
        Step s{.technique = Technique::KrakenFish};
        AddPattern(s, baseCells.minus(fins), g_, DigitBit(d_));
        AddPattern(s, fins, g_, DigitBit(d_), Role::Fin);
        s.removals.push_back({target, d_});
        reason::KrakenFish why{d_, LineUnits(rows_, base), LineUnits(!rows_, cover), InReadingOrder(fins), target, {}};
        auto marked = [&](int c, int digit) {
            for (const PatternMark& m : s.pattern)
                if (m.cell == c && m.digit == digit) return true;
            return false;
        };
        for (int fin : why.fins) {
            const std::vector<int> nodes = walks_->chainTo(fin, target);
            std::vector<reason::ChainNode> chain;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                const Node& node = gr_.node(nodes[i]);
                chain.push_back({InReadingOrder(node.cells), node.digit});
                if (i > 0) {
                    const Node& before = gr_.node(nodes[i - 1]);
                    s.links.push_back(
                        {{before.cells.first(), before.digit}, {node.cells.first(), node.digit}, i % 2 == 0});
                }
                if (node.cell < 0) s.groups.push_back(CellsOf(node.cells));
                node.cells.forEach([&](int c) {
                    if (marked(c, node.digit)) return;
                    bool seen = false;
                    for (int x : s.cells) seen = seen || x == c;
                    if (!seen) s.cells.push_back(c);
                    s.pattern.push_back({c, node.digit, i % 2 == 0 ? Role::ColorA : Role::ColorB});
                });
            }
            const Node& last = gr_.node(nodes.back());
            s.links.push_back({{last.cells.first(), last.digit}, {target, d_}, false});
            chain.push_back({{target}, d_});
            why.chains.push_back(std::move(chain));
        }
        s.reason = std::move(why);
        found_ = std::move(s);
    }

    const ChainGraph& gr_;
    const Grid& g_;
    const Wanted& want_;
    int size_ = 2, d_ = 1;
    bool rows_ = true;
    std::array<unsigned, 9> where_{};
    unsigned elsewhere_ = 0;  // the positions held by lines outside the base set in hand
    std::array<int, 9> weight_{};
    FinWalks* walks_ = nullptr;
    std::optional<Step> found_;
};

}  // namespace

std::optional<Step> FindKrakenFish(const Grid& g, SharedWork& work) {
    const Wanted& want = work.wanted();
    if (want.place) return std::nullopt;  // it only removes
    const ChainGraph& gr = work.chainGraph();
    if (gr.scope() != ChainKind::Aic) return std::nullopt;
    KrakenSearch search(gr, want);
    for (int d = 1; d <= 9; ++d) {
        if (!want.mayRemove(d) || (!want.any() && !g.where[d].test(want.cell))) continue;
        if (work.stopRequested()) return std::nullopt;
        FinWalks walks(gr, d);
        for (int size = 2; size <= 4; ++size)
            if (auto s = search.run(size, d, walks)) return s;
    }
    return std::nullopt;
}

}  // namespace masume::analysis
