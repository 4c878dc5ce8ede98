// The reach summaries: a state is a node made false (2i) or true (2i + 1),
// with the links a walk takes between them (chains.cpp).  Tarjan's method
// finds the strongly connected parts in the order that lets each part add
// up the summaries of the parts it links to, which are already done.
//
// A summary holds, per digit, the union of the cells the reached true
// nodes see (a same-digit conclusion needs one of them among the cells the
// start sees) and, for AIC, the reached true cells (a conclusion between
// two digits needs the end in, or seeing, the start's cell).  An X walk
// keeps to one digit, so its summary is one cell set.
#include "analysis/chain_reach.h"

#include <algorithm>
#include <bit>

namespace masume::analysis {
namespace {

// Appends the states state st links to (only reached states' links are
// listed, as a walk from the starts reaches few of them).
void AddLinks(const ChainGraph& gr, ChainKind kind, int st, std::vector<int>& to) {
    const int i = st >> 1;
    if (!(st & 1)) {
        const ChainGraph::Strong& links = gr.strong(i);
        if (kind != ChainKind::XY)
            for (int k = 0; k < links.unitCount; ++k)
                if (kind == ChainKind::Aic || links.throughUnit[k] < gr.groupsFrom())
                    to.push_back(2 * links.throughUnit[k] + 1);
        if (kind != ChainKind::X && links.inCell >= 0) to.push_back(2 * links.inCell + 1);
        return;
    }
    const Grid& g = gr.grid();
    const ChainGraph::Node& v = gr.node(i);
    const int d = v.digit;
    if (kind == ChainKind::Aic && v.cell >= 0)
        ForEachDigit(g.cand[v.cell] & ~DigitBit(d), [&](int e) {
            if (gr.onwardCells(kind, e).test(v.cell)) to.push_back(2 * gr.idOf(v.cell, e));
        });
    (v.seenByAll & gr.onwardCells(kind, d)).forEach([&](int c) { to.push_back(2 * gr.idOf(c, d)); });
    if (kind != ChainKind::Aic) return;
    for (std::uint64_t m = gr.weakGroups(i) & gr.onwardGroups(d); m; m &= m - 1)
        to.push_back(2 * gr.groupId(d, std::countr_zero(m)));
}

// Finds the parts and their summaries of Words words (fixed per kind, so
// adding one summary to another is a few unrolled operations).
template <int Words>
void Summarise(const ChainGraph& gr, ChainKind kind, std::vector<int>& part, std::vector<std::uint64_t>& sums) {
    const int n = gr.size();
    const int states = 2 * n;
    part.assign(states, -1);
    // A reached state's links are to[begin, end); edge is the next to follow.
    struct Visit {
        int order = -1, low = 0, begin = 0, edge = 0, end = 0;
    };
    std::vector<int> to;
    to.reserve(8 * static_cast<size_t>(n));
    std::vector<Visit> visit(states);
    std::vector<int> stack, path;
    std::vector<int> added(states, -1);  // the last part a part's summary went into
    stack.reserve(states);
    path.reserve(states);
    sums.reserve(64 * Words);
    int counter = 0, parts = 0;
    auto enter = [&](int st) {
        const int begin = static_cast<int>(to.size());
        AddLinks(gr, kind, st, to);
        visit[st] = {counter, counter, begin, begin, static_cast<int>(to.size())};
        ++counter;
        stack.push_back(st);
        path.push_back(st);
    };
    for (int s = 0; s < n; ++s) {
        if (!gr.starts(s, kind) || visit[2 * s].order >= 0) continue;
        enter(2 * s);
        while (!path.empty()) {
            const int st = path.back();
            Visit& at = visit[st];
            if (at.edge < at.end) {
                const int next = to[at.edge++];
                if (visit[next].order < 0) enter(next);
                else if (part[next] < 0) at.low = std::min(at.low, visit[next].order);
                continue;
            }
            path.pop_back();
            if (!path.empty()) visit[path.back()].low = std::min(visit[path.back()].low, at.low);
            if (at.low != at.order) continue;
            // st heads a part: its states are those above it on the stack.
            const int p = parts++;
            size_t from = stack.size();
            do part[stack[--from]] = p;
            while (stack[from] != st);
            sums.resize(sums.size() + Words);
            std::uint64_t* sum = &sums[static_cast<size_t>(p) * Words];
            for (size_t k = from; k < stack.size(); ++k) {
                if (stack[k] & 1) {
                    const ChainGraph::Node& v = gr.node(stack[k] >> 1);
                    const int d = Words == 2 ? 0 : 2 * (v.digit - 1);
                    sum[d] |= v.seenByAll.lo;
                    sum[d + 1] |= v.seenByAll.hi;
                    if (Words == 36 && v.cell >= 0) {
                        if (v.cell < 64) sum[18 + d] |= std::uint64_t{1} << v.cell;
                        else sum[19 + d] |= std::uint64_t{1} << (v.cell - 64);
                    }
                }
                for (int e = visit[stack[k]].begin; e < visit[stack[k]].end; ++e) {
                    const int q = part[to[e]];
                    if (q == p || added[q] == p) continue;
                    added[q] = p;
                    const std::uint64_t* other = &sums[static_cast<size_t>(q) * Words];
                    for (int w = 0; w < Words; ++w) sum[w] |= other[w];
                }
            }
            stack.resize(from);
        }
    }
}

}  // namespace

ChainReach::ChainReach(const ChainGraph& gr, ChainKind kind)
    : gr_(gr),
      kind_(kind),
      words_(kind == ChainKind::X    ? 2
             : kind == ChainKind::XY ? 18
                                     : 36) {
    if (kind == ChainKind::X) Summarise<2>(gr, kind, part_, sum_);
    else if (kind == ChainKind::XY) Summarise<18>(gr, kind, part_, sum_);
    else Summarise<36>(gr, kind, part_, sum_);
}

bool ChainReach::mayConclude(int s) const {
    const Grid& g = gr_.grid();
    const ChainGraph::Node& start = gr_.node(s);
    const int d = start.digit;
    const std::uint64_t* sum = &sum_[static_cast<size_t>(part_[2 * s]) * words_];
    auto cells = [&](int at) { return CellSet{sum[at], sum[at + 1]}; };
    const CellSet targets = g.where[d] & start.seenByAll;
    if (cells(kind_ == ChainKind::X ? 0 : 2 * (d - 1)).intersects(targets)) return true;
    if (kind_ != ChainKind::Aic || start.cell < 0) return false;
    // Two digits: the end sees the start's cell and one of them holds the
    // other's digit, or the ends share the cell and it holds a third digit.
    const int c = start.cell;
    const CellSet& peers = g.peers(c);
    const bool third = std::popcount(g.cand[c]) > 2;
    for (int e = 1; e <= 9; ++e) {
        if (e == d) continue;
        const CellSet on = cells(18 + 2 * (e - 1));
        if (on.empty()) continue;
        if (g.cand[c] & DigitBit(e)) {
            if (on.intersects(peers) || (third && on.test(c))) return true;
        }
        if (on.intersects(peers & g.where[d])) return true;
    }
    return false;
}

}  // namespace masume::analysis
