// The chain engine behind X-Chain, XY-Chain and AIC.  Nodes are candidates
// (a digit in a cell) or, for AIC, groups (a digit's cells in a box that lie
// in one row, column or diagonal, true when any of them holds the digit).
// A strong link says "if one is false the other is true", a weak link "if
// one is true the other is false".  A chain starts and ends with a strong
// link and alternates, so one of its two ends is true.  The search is
// breadth-first from every start, so the shortest chain is the one shown.
//
// The three kinds walk one graph: X-Chain and XY-Chain see the part of
// AIC's nodes and links that is theirs (cells only and links within a
// digit; two-candidate cells only and no links through a unit), so a
// NextStep call builds it once (SharedWork) for all three.
//
// Weak links within a digit are not stored: they are the digit's cells
// that see a node, so a walk takes them as a cell set (its peers, or the
// cells seeing all of a group) and the digit's groups as one word of bits
// (a digit has at most 60 groups: 27 box-row, 27 box-column and 6
// box-diagonal meetings).  Building the graph is then a few bit operations
// a candidate.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/techniques.h"

namespace masume::analysis {

enum class ChainKind {
    X,    // one digit, cells only, strong links from units
    XY,   // two-candidate cells only, strong links inside the cells
    Aic,  // everything, with groups
};

// The nodes and links of the chains of one kind and of the kinds it
// contains (AIC's graph serves all three; an XY graph serves XY only).
// Nodes are numbered cell by cell, a cell's digits ascending, then the
// groups box by box, each box's lines in unit order, digits ascending; a
// walk takes links in that order, which decides the chain shown.
class ChainGraph {
public:
    ChainGraph(const Grid& g, ChainKind scope);

    struct Node {
        CellSet cells;
        int digit = 0;
        int cell = -1;      // the cell of a one-cell node, -1 for a group
        int group = -1;     // a group's place among its digit's groups
        CellSet seenByAll;  // the cells that see every cell of the node
    };
    // Strong links in the order a walk takes them: through units, in unit
    // order (a partner twice when two units link it), then inside the cell.
    struct Strong {
        std::int16_t throughUnit[5];
        std::int8_t unitCount = 0;
        std::int16_t inCell = -1;
    };

    const Grid& grid() const { return g_; }
    ChainKind scope() const { return scope_; }
    int size() const { return static_cast<int>(nodes_.size()); }
    int groupsFrom() const { return groupsFrom_; }  // nodes from here on are groups
    const Node& node(int i) const { return nodes_[i]; }
    const Strong& strong(int i) const { return strong_[i]; }
    int idOf(int cell, int digit) const { return idOf_[cell][digit]; }
    int groupId(int digit, int k) const { return groupId_[digit][k]; }
    // Whether a chain of the kind may start at the node: it is one of the
    // kind's and has a strong link in it.  The same nodes are those a walk
    // may go on to after a weak link.
    bool starts(int i, ChainKind kind) const { return (starts_[i] >> static_cast<int>(kind)) & 1U; }
    // Those nodes as the digit's cells, and for AIC as bits over the digit's
    // groups.
    const CellSet& onwardCells(ChainKind kind, int digit) const { return onwardCells_[static_cast<int>(kind)][digit]; }
    std::uint64_t onwardGroups(int digit) const { return onwardGroups_[digit]; }
    // A node's weak links to groups of its digit, as bits over them, for
    // the nodes a walk can make true (those with a strong link; others hold
    // none).  Its weak links to cells of its digit are those in
    // node.seenByAll.
    std::uint64_t weakGroups(int i) const { return weakGroups_[i]; }

private:
    const Grid& g_;
    ChainKind scope_;
    std::vector<Node> nodes_;
    int groupsFrom_ = 0;
    std::array<std::array<std::int16_t, 10>, kCellCount> idOf_;
    std::array<std::array<std::int16_t, 64>, 10> groupId_;
    std::vector<Strong> strong_;
    std::vector<std::uint8_t> starts_;  // bit k: starts(i, kind k)
    std::vector<std::uint64_t> weakGroups_;
    std::array<std::array<CellSet, 10>, 3> onwardCells_{};
    std::array<std::uint64_t, 10> onwardGroups_{};
};

// What follows from "one of the two end nodes is true": cells that see
// both ends of one digit lose it; with acrossDigits (AIC and the loops
// built on it), two candidates in one cell leave it no other, and two that
// see each other strike each other's digit where the other cell has it.
// Nullopt when that removes nothing.
struct ChainConclusion {
    std::vector<CellDigit> removals;
    decltype(reason::Chain::ends) ends;
};
std::optional<ChainConclusion> ConcludeFromEnds(const Grid& g, const ChainGraph::Node& s, const ChainGraph::Node& e,
                                                bool acrossDigits);

// Whether that conclusion removes the wanted candidate (want is not any()),
// settled without building it.
bool EndsRemoveWanted(const Grid& g, const ChainGraph::Node& s, const ChainGraph::Node& e, bool acrossDigits,
                      const Wanted& want);

// The shortest chain of the kind (fewer links than maxNodes) whose
// conclusion removes a candidate, and the one that is wanted.
std::optional<Step> FindChain(const ChainGraph& graph, ChainKind kind, int maxNodes, const Wanted& want = {});
std::optional<Step> FindChain(const Grid& g, ChainKind kind, int maxNodes, const Wanted& want = {});

// Grouped nice loops (nice_loops.cpp): the AIC graph's chains with almost
// locked sets as nodes too, and the loops among them, fewer links than
// maxLinks.
inline constexpr int kGroupedNiceLoopLinks = 16;
std::optional<Step> FindGroupedNiceLoop(const ChainGraph& graph, int maxLinks, const Wanted& want = {});

}  // namespace masume::analysis
