// Building the chains' graph: the nodes, the strong links a node has (few,
// so kept as lists in the order a walk takes them), and what a walk needs
// to take weak links as bit operations: the cells and groups of a digit it
// may go on to, and each node's weak links to groups.
#include <bit>

#include "analysis/chains.h"

namespace masume::analysis {
namespace {

// The set less its first cell: empty when the set had fewer than two.
constexpr CellSet LessFirst(CellSet s) {
    if (s.lo) s.lo &= s.lo - 1;
    else s.hi &= s.hi - 1;
    return s;
}

// Where a box meets a row, column or diagonal in more than one cell: the
// places a group can lie, in the order groups are numbered.
struct Meeting {
    CellSet cells;
    std::int8_t box, line;
    std::array<std::int8_t, 3> cell;  // a box meets a line in three cells
};
constexpr int kMeetingCount = 60;  // 27 box-row, 27 box-column, 6 box-diagonal
constexpr std::array<Meeting, kMeetingCount> kMeetings = [] {
    std::array<Meeting, kMeetingCount> out{};
    int n = 0;
    for (int box = kFirstBoxUnit; box < kFirstDiagonalUnit; ++box)
        for (int line = 0; line < kXUnitCount; ++line) {
            if (line >= kFirstBoxUnit && line < kFirstDiagonalUnit) continue;
            const CellSet meet = kUnitSets[box] & kUnitSets[line];
            if (LessFirst(meet).empty()) continue;
            Meeting& m = out[n++];
            m = {meet, static_cast<std::int8_t>(box), static_cast<std::int8_t>(line), {}};
            int k = 0;
            meet.forEach([&](int c) { m.cell[k++] = static_cast<std::int8_t>(c); });
        }
    return out;
}();

}  // namespace

ChainGraph::ChainGraph(const Grid& g, ChainKind scope) : g_(g), scope_(scope) {
    for (auto& a : idOf_) a.fill(-1);
    std::array<int, 10> groupCount{};
    std::array<std::array<std::int8_t, 64>, 10> groupBox, groupLine;
    auto add = [&](const CellSet& cells, int d, int cell, int group) {
        const int id = static_cast<int>(nodes_.size());
        nodes_.push_back({cells, d, cell, group, cell >= 0 ? g.peers(cell) : g.seenByAll(cells)});
        return id;
    };
    // Room for the most nodes a grid can have, so the list is never moved:
    // reserving costs nothing, while a move copies every node.
    nodes_.reserve(kCellCount * 9 + (scope == ChainKind::Aic ? 9 * kMeetingCount : 0));
    CellSet bivalue;
    for (int c = 0; c < kCellCount; ++c) {
        if (!g.open.test(c)) continue;
        const unsigned m = g.cand[c];
        if (const unsigned rest = m & (m - 1); rest && !(rest & (rest - 1))) bivalue.set(c);
        else if (scope == ChainKind::XY) continue;
        ForEachDigit(g.cand[c], [&](int d) {
            CellSet one;
            one.set(c);
            idOf_[c][d] = static_cast<std::int16_t>(add(one, d, c, -1));
        });
    }
    groupsFrom_ = static_cast<int>(nodes_.size());
    // groupsIn[u][d]: the digit's groups inside unit u, as bits.
    std::array<std::array<std::uint64_t, 10>, kXUnitCount> groupsIn{};
    if (scope == ChainKind::Aic)
        for (const Meeting& m : kMeetings) {
            if (m.line >= g.unitCount()) continue;
            // Only the digits held by two of the three cells make groups.
            const unsigned a = g.cand[m.cell[0]], b = g.cand[m.cell[1]], c = g.cand[m.cell[2]];
            ForEachDigit((a & b) | (a & c) | (b & c), [&](int d) {
                const CellSet at = g.where[d] & m.cells;
                const int k = groupCount[d]++;
                groupId_[d][k] = static_cast<std::int16_t>(add(at, d, -1, k));
                groupBox[d][k] = m.box;
                groupLine[d][k] = m.line;
                groupsIn[m.box][d] |= std::uint64_t{1} << k;
                groupsIn[m.line][d] |= std::uint64_t{1} << k;
            });
        }
    const int n = static_cast<int>(nodes_.size());
    strong_.assign(n, {});
    starts_.assign(n, 0);
    weakGroups_.assign(n, 0);
    // Strong links through a unit: the digit's places in the unit split into
    // two nodes.  The partner of a node is the rest of the places, so a node
    // has one partner in a unit at most, and units taken in order give each
    // node its partners in unit order.
    constexpr std::uint8_t kX = 1U << static_cast<int>(ChainKind::X);
    constexpr std::uint8_t kXY = 1U << static_cast<int>(ChainKind::XY);
    constexpr std::uint8_t kAic = 1U << static_cast<int>(ChainKind::Aic);
    std::vector<std::uint8_t> strongIn(n, 0);  // bit k: a strong link in kind k
    auto linkStrong = [&](int a, int b) {
        for (int k : {a, b}) {
            Strong& s = strong_[k];
            s.throughUnit[s.unitCount++] = static_cast<std::int16_t>(k == a ? b : a);
            strongIn[k] |= kAic | (a < groupsFrom_ && b < groupsFrom_ ? kX : 0);
        }
    };
    if (scope != ChainKind::XY)
        for (int u = 0; u < g.unitCount(); ++u)
            for (int d = 1; d <= 9; ++d) {
                const CellSet at = g.inUnit(u, d);
                const CellSet second = LessFirst(at);
                if (second.empty()) continue;
                if (LessFirst(second).empty()) {
                    linkStrong(idOf_[at.first()][d], idOf_[second.first()][d]);
                    continue;
                }
                // Two cells cannot split three places: a group is one side.
                for (std::uint64_t m = groupsIn[u][d]; m; m &= m - 1) {
                    const int k = std::countr_zero(m);
                    const int id = groupId_[d][k];
                    const CellSet rest = at.minus(nodes_[id].cells);
                    if (rest.empty()) continue;  // the group is all the places
                    if (LessFirst(rest).empty()) {
                        linkStrong(idOf_[rest.first()][d], id);
                        continue;
                    }
                    for (std::uint64_t o = m & (m - 1); o; o &= o - 1)
                        if (const int other = groupId_[d][std::countr_zero(o)]; nodes_[other].cells == rest)
                            linkStrong(id, other);
                }
            }
    if (scope != ChainKind::X)
        bivalue.forEach([&](int c) {
            const unsigned m = g.cand[c];
            const int a = idOf_[c][std::countr_zero(m)], b = idOf_[c][31 - std::countl_zero(m)];
            strong_[a].inCell = static_cast<std::int16_t>(b);
            strong_[b].inCell = static_cast<std::int16_t>(a);
            strongIn[a] |= kXY | kAic;
            strongIn[b] |= kXY | kAic;
        });
    // The kinds a node is in: X the cells (not in an XY graph), XY the
    // two-candidate cells, AIC every node of an AIC graph.
    for (int i = 0; i < n; ++i) {
        const Node& v = nodes_[i];
        std::uint8_t in = 0;
        if (v.cell >= 0) {
            if (scope != ChainKind::XY) in |= kX;
            if (bivalue.test(v.cell)) in |= kXY;
        }
        if (scope == ChainKind::Aic) in |= kAic;
        starts_[i] = in & strongIn[i];
        for (int k = 0; k < 3; ++k)
            if ((starts_[i] >> k) & 1U) {
                if (v.cell >= 0) onwardCells_[k][v.digit].set(v.cell);
                else onwardGroups_[v.digit] |= std::uint64_t{1} << v.group;
            }
    }
    // Weak links within a digit to and between groups: a group's partners
    // are the cells that see all of it and the groups all of whose cells do.
    // A cell outside a group's box and line never sees all of it (the only
    // cells that see two cells of one line through other units lie in their
    // box), so a partner group shares the box or, lying in the line, is the
    // line's.
    for (int d = 1; d <= 9; ++d)
        for (int k = 0; k < groupCount[d]; ++k) {
            const Node& a = nodes_[groupId_[d][k]];
            // Only a node with a strong link is ever made true, so only
            // those cells need their links to groups.
            (a.seenByAll & onwardCells_[static_cast<int>(ChainKind::Aic)][d]).forEach([&](int c) {
                weakGroups_[idOf_[c][d]] |= std::uint64_t{1} << k;
            });
            const std::uint64_t near = groupsIn[groupBox[d][k]][d] | groupsIn[groupLine[d][k]][d];
            for (std::uint64_t m = near & ~((std::uint64_t{2} << k) - 1); m; m &= m - 1) {
                const int j = std::countr_zero(m);
                const Node& b = nodes_[groupId_[d][j]];
                if (!a.cells.intersects(b.cells) && a.seenByAll.contains(b.cells)) {
                    weakGroups_[groupId_[d][k]] |= std::uint64_t{1} << j;
                    weakGroups_[groupId_[d][j]] |= std::uint64_t{1} << k;
                }
            }
        }
}

}  // namespace masume::analysis
