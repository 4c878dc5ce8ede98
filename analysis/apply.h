// Applying a step to a position: its removals strike candidates, its
// placements fill cells and strike the digit from their peers.
#pragma once

#include "analysis/analysis.h"

namespace masume::analysis {

void ApplyStep(Position& p, const Step& s);

}  // namespace masume::analysis
