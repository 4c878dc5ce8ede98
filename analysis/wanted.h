// The step a caller wants from the finders: any step (what NextStep asks
// for), or one that removes a given candidate, or one that places a given
// digit (what the reason for one candidate asks for, analysis/why.h).
//
// Each finder returns the first instance on the grid that is wanted, so a
// finder asked for a candidate goes on past the instances that do not touch
// it.  The cheap tests below let a finder settle that before it builds a
// step; every test holds for any instance when the caller wants any step,
// so NextStep's results do not depend on them.
#pragma once

#include <vector>

#include "analysis/analysis.h"
#include "analysis/cellset.h"

namespace masume::analysis {

struct Wanted {
    int cell = -1;       // -1: any step will do
    int digit = 0;       // 1 to 9
    bool place = false;  // the step must place the digit in the cell; else remove it there
    // The solution, when the caller knows it: the forcing nets then follow
    // first the branch of a cell or unit that assumes its true digit, the
    // one that most likely goes on without the wanted fact and so rules
    // the cell or unit out.  It changes only the order of the work, never
    // the step found.
    const Digits* solution = nullptr;

    static Wanted Removal(int cell, int digit, const Digits* solution = nullptr) {
        return {cell, digit, false, solution};
    }
    static Wanted Placement(int cell, int digit, const Digits* solution = nullptr) {
        return {cell, digit, true, solution};
    }

    bool any() const { return cell < 0; }
    // Whether a step that removes digit d (from cells not yet known) may be wanted.
    bool mayRemove(int d) const { return cell < 0 || (!place && d == digit); }
    // Whether a step that removes digit d from `cells` may be wanted.
    bool mayRemove(const CellSet& cells, int d) const { return cell < 0 || (!place && d == digit && cells.test(cell)); }
    bool mayRemoveAt(int c, int d) const { return cell < 0 || (!place && d == digit && c == cell); }
    // Whether a step that places digit d in cell c may be wanted.
    bool mayPlaceAt(int c, int d) const { return cell < 0 || (place && d == digit && c == cell); }
    // Whether a fact of a forcing chain (the cell holds the digit, or lacks
    // it), as the conclusion of a step, is wanted.
    bool wantsFact(int c, int d, bool on) const { return cell < 0 || (c == cell && d == digit && on == place); }
    // Whether a step with these placements and removals is wanted.
    bool accepts(const std::vector<CellDigit>& placements, const std::vector<CellDigit>& removals) const {
        if (cell < 0) return true;
        for (const CellDigit& cd : place ? placements : removals)
            if (cd.cell == cell && cd.digit == digit) return true;
        return false;
    }
    bool accepts(const Step& s) const { return accepts(s.placements, s.removals); }
};

}  // namespace masume::analysis
