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

#include <array>
#include <memory>
#include <optional>

#include "analysis/technique_table.h"
#include "analysis/techniques.h"

namespace masume::analysis {

class Implications;

// The consequences of assuming each candidate in turn, each followed when
// first asked for and kept for the other forcing techniques of the same
// NextStep call (they share their assumptions).
class ForcingAssumptions {
public:
    explicit ForcingAssumptions(const Grid& g);
    ~ForcingAssumptions();
    const Implications& of(int cell, int digit);

private:
    const Grid& g_;
    std::array<std::array<std::unique_ptr<Implications>, 10>, kCellCount> at_;
};

std::optional<Step> FindCellForcingChain(const Grid& g, SharedWork& work);
std::optional<Step> FindUnitForcingChain(const Grid& g, SharedWork& work);
std::optional<Step> FindForcingChainContradiction(const Grid& g, SharedWork& work);

}  // namespace masume::analysis
