// Marks laid over the board for a moment: the pattern of a hint, the
// candidates it removes and the digit it places, or the cells where two
// solutions differ.  They are drawn on the retained surface over what is
// there, and go at the next redraw of the step (ShowStep).
//
// Their colours differ from every colour the colour dialog offers for cell
// contents, and from the white, silver, grey and red of the board itself.
#pragma once

#include <QColor>
#include <string>
#include <utility>
#include <vector>

#include "engine/history.h"
#include "view/board_view.h"

namespace masume {

namespace color {
inline const QColor kMarkBack(255, 250, 205);   // LemonChiffon: pattern cells
inline const QColor kMarkRemove(255, 20, 147);  // DeepPink: candidates to remove
inline const QColor kMarkPlace(255, 140, 0);    // DarkOrange: digits to place
}  // namespace color

struct BoardMarks {
    std::vector<int> cells;                     // pattern cells (cell index)
    std::vector<std::pair<int, int>> removals;  // (cell, digit)
    std::vector<std::pair<int, int>> places;    // (cell, digit)
    // Small notes in a cell's lower part ("3|7" where solutions differ).
    std::vector<std::pair<int, std::string>> notes;
};

// Draws the marks.  shown: the texts of the step on show, so that a
// candidate to remove is struck where its list draws it (or, in a cell
// without a list, written small and struck in the cell's lower right).
void DrawMarks(BoardView& view, const BoardMarks& marks, const StepTexts& shown);

}  // namespace masume
