// What an assumption leads to through singles and locked candidates alone,
// without the record of why: whether it ends in a contradiction, and the
// candidates it makes true and false.  These are the rules of a branch with
// no techniques and no nesting (analysis/branch.h); the rules only ever add
// facts, so any order of following them reaches the same facts, and the
// same contradiction or none.  The outcome keeps, for each digit of each
// unit, its places as a nine-bit row rather than as cell sets, so a struck
// candidate costs a few bit operations a unit, and it looks at a unit that
// lost places once however many it lost.  It is about three times cheaper
// than the branch, so the forcing chains ask it of every assumption
// and build the branch, with its reason, only where the outcome can
// give a conclusion.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/grid.h"

namespace masume::analysis {

struct Outcome {
    bool contradicts = false;
    // By digit, the cells found to hold it or to lack it, the assumption
    // included (complete only when there is no contradiction).
    std::array<CellSet, 10> on{}, off{};
};

// The position every assumption of one step starts from, in the outcome's
// form; made once a step.
class OutcomeStart {
public:
    explicit OutcomeStart(const Grid& g);
    Outcome Follow(int cell, int digit, bool on) const;

private:
    bool x_;
    // places_[d][u]: bit i set when the i-th cell of unit u still holds d.
    std::array<std::array<std::uint16_t, kXUnitCount>, 10> places_{};
    std::array<std::uint16_t, kCellCount> cand_{};
    Digits digit_{};
    std::array<std::uint16_t, kXUnitCount> placed_{};  // digits placed in each unit
};

}  // namespace masume::analysis
