// Candidate computation by plain elimination: a digit is possible for an open
// cell when none of its peers (engine/geometry.h: the other cells of its
// column, row and box, and in X mode of the diagonals through it) holds it.
// Board keeps the digits of each unit, so the peers' digits are the union of
// the cell's units.
//
// A cell's list from the step before restricts the fresh candidates from step
// 3 on, so that digits struck by hand stay struck.  A cell without a list
// there (empty text or "0": erased, never computed, or just confirmed) simply
// gets fresh candidates.
#include "engine/engine.h"

#include <stdexcept>

namespace masume {

void Engine::CalcCell(int col, int row, int step) {
    const int cell = CellIndex(col, row);
    // Strike every digit a peer holds; the cell itself is open and holds none.
    CandidateSet set = static_cast<CandidateSet>(kAllCandidates & ~Board_.DigitsSeenFrom(cell, xMode_));

    const CellText& prev = History_.slot(step - 1, cell);
    if (step >= 3 && prev.IsList()) set &= prev.list();

    if (set != 0) {
        PutCandidateSet(step, cell, set);
    } else {
        // A dead cell.  Its slot may still hold a text of earlier work at
        // this step index; empty it so the step shows the cell as empty.
        ++DeadCount_;
        History_.PutEmpty(step, cell);
    }
}

void Engine::PutCandidateSet(int step, int cell, CandidateSet set) {
    const int col = ColOf(cell), row = RowOf(cell);
    if ((set & (set - 1)) == 0) {  // a single candidate: the cell is solved
        const int d = __builtin_ctz(set);
        screen_.DrawDigit(col, row, d, DigitKind::Solved);
        Board_.Put(cell, -d);
        History_.PutCode(step, cell, -d);
    } else {
        const std::string_view text = CandidateText(set);
        screen_.DrawCands(col, row, text, text.size() == 2 ? CandKind::Pair : CandKind::List);
        Board_.Put(cell, 0);
        History_.PutList(step, cell, set);
    }
}

void Engine::PutCandidates(int step, int col, int row, std::string_view text) {
    if (!IsCandidateList(text) && !(text.size() == 1 && text[0] >= '1' && text[0] <= '9'))
        throw std::invalid_argument("PutCandidates: no candidate text");
    PutCandidateSet(step, CellIndex(col, row), CandidatesIn(text));
}

}  // namespace masume
