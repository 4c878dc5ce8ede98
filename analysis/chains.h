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
#pragma once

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
class ChainGraph {
public:
    ChainGraph(const Grid& g, ChainKind scope);

    struct Node {
        CellSet cells;
        int digit = 0;
        int cell = -1;      // the cell of a one-cell node, -1 for a group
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
    int words() const { return words_; }
    int groupsFrom() const { return groupsFrom_; }  // nodes from here on are groups
    const Node& node(int i) const { return nodes_[i]; }
    const Strong& strong(int i) const { return strong_[i]; }
    bool inKind(int i, ChainKind kind) const { return Test(KindMask(kind), i); }
    bool hasStrong(int i, ChainKind kind) const { return (strongIn_[i] >> static_cast<int>(kind)) & 1U; }
    // Weak links as bit rows over the nodes, ascending: inside the cell
    // (AIC only), then with the same digit.
    const std::uint64_t* weakInCell(int i) const { return &weakInCell_[static_cast<size_t>(i) * words_]; }
    const std::uint64_t* weakSameDigit(int i) const { return &weakSameDigit_[static_cast<size_t>(i) * words_]; }
    const std::uint64_t* KindMask(ChainKind kind) const { return &kindMask_[static_cast<size_t>(kind) * words_]; }
    // The nodes of the kind with a strong link in it: where a walk may go
    // on after a weak link.
    const std::uint64_t* Onward(ChainKind kind) const { return &onward_[static_cast<size_t>(kind) * words_]; }

private:
    static bool Test(const std::uint64_t* row, int i) { return (row[i / 64] >> (i % 64)) & 1U; }

    const Grid& g_;
    ChainKind scope_;
    std::vector<Node> nodes_;
    int groupsFrom_ = 0;  // nodes from here on are groups
    int words_ = 0;
    std::vector<Strong> strong_;
    std::vector<std::uint8_t> strongIn_;  // bit k: a strong link in kind k
    std::vector<std::uint64_t> weakInCell_, weakSameDigit_, kindMask_, onward_;
};

std::optional<Step> FindChain(const ChainGraph& graph, ChainKind kind, int maxNodes);
std::optional<Step> FindChain(const Grid& g, ChainKind kind, int maxNodes);

}  // namespace masume::analysis
