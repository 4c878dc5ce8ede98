// The chain engine behind X-Chain, XY-Chain and AIC.  Nodes are candidates
// (a digit in a cell) or, for AIC, groups (a digit's cells in a box that lie
// in one row, column or diagonal, true when any of them holds the digit).
// A strong link says "if one is false the other is true", a weak link "if
// one is true the other is false".  A chain starts and ends with a strong
// link and alternates, so one of its two ends is true.  The search is
// breadth-first from every start, so the shortest chain is the one shown.
#pragma once

#include <optional>

#include "analysis/techniques.h"

namespace masume::analysis {

enum class ChainKind {
    X,    // one digit, cells only, strong links from units
    XY,   // two-candidate cells only, strong links inside the cells
    Aic,  // everything, with groups
};

std::optional<Step> FindChain(const Grid& g, ChainKind kind, int maxNodes);

}  // namespace masume::analysis
