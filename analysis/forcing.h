// Forcing chains on candidates.  Each candidate is assumed true in turn and
// the consequences followed by singles only (a placed digit leaves its
// peers; a cell with one candidate left, or a unit with one place left for a
// digit, is placed).  Every consequence is an implication of the
// assumption, with the fact it came from recorded, so each conclusion below
// comes with its chains:
//   cell forcing: whichever candidate a cell holds, the same fact follows;
//   unit forcing: wherever a digit goes in a unit, the same fact follows;
//   contradiction: assuming a candidate leads to an impossible position.
#pragma once

#include <optional>

#include "analysis/techniques.h"

namespace masume::analysis {

// The three in this order, on one set of assumptions: the first that
// applies, as a step of its own technique.
std::optional<Step> FindForcingChain(const Grid& g);

}  // namespace masume::analysis
