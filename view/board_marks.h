// Marks laid over the board for a moment: the pattern of a hint by the role
// of each candidate in it, the links of a chain, the cells that act as one,
// the candidates it removes and the digits it places, or the cells where two
// solutions differ.  The board view keeps them and draws them over the step
// on show until the next redraw of the step or the next change of a cell.
//
// How they look:
//   pattern cells          a pale tint of the whole cell (kMarkBack)
//   a candidate by role    a small box behind the digit at its place in the
//                          list, filled in the role's pale colour and
//                          underlined in its dark one (the candidates of a
//                          list stand a character apart, too close for rings)
//   a candidate to remove  the digit in a dark crimson on a pink box, struck
//                          through; written small in the lower right when
//                          the cell's list does not show it
//   a digit to place       the digit large in a dark ink, boxed
//   a link                 a line between the two candidates, solid when
//                          strong, dashed when weak, with a white halo and
//                          an arrowhead at the candidate it leads to
//   a group                one outline around all its cells, inside them
//   a note ("3|7")         dark bold text on a white box, lower right
//
// Every dark colour (ink) has a contrast ratio of at least 3:1 against white
// and against the red of a two-candidate list, and no mark colour is one the
// colour dialog offers for cell contents.
//
// Plain data: cells by index (engine/geometry.h), digits 1 to 9.
#pragma once

#include <QColor>
#include <string>
#include <utility>
#include <vector>

#include "engine/history.h"

namespace masume {

namespace color {
inline const QColor kMarkBack(255, 250, 205);  // LemonChiffon: pattern cells
inline const QColor kMarkRemove(110, 0, 30);   // dark crimson: the strike of a candidate to remove
inline const QColor kMarkRemoveBack(255, 200, 212);
inline const QColor kMarkPlace(45, 45, 45);  // charcoal: digits to place, notes, links
inline const QColor kMarkGroup(80, 0, 130);  // dark violet: the outline of a group
}  // namespace color

// What a candidate is in a step's pattern.
enum class MarkRole {
    Pattern,     // it forms the pattern
    Fin,         // a fin of a finned fish
    ColorA,      // one colour class of a colouring; in a chain every other node
    ColorB,      // the other colour class
    Assumption,  // what a forcing chain assumes
    End,         // where a forcing chain ends
};
inline constexpr MarkRole kMarkRoles[] = {MarkRole::Pattern, MarkRole::Fin,        MarkRole::ColorA,
                                          MarkRole::ColorB,  MarkRole::Assumption, MarkRole::End};

struct RoleColors {
    QColor ink;   // the underline: dark
    QColor fill;  // the box: pale
};
RoleColors ColorsOf(MarkRole role);

struct CandidateMark {
    int cell = 0;
    int digit = 0;
    MarkRole role = MarkRole::Pattern;
};

// A link of a chain from one candidate to the next.  Strong: at least one of
// the two is true; weak: not both are.
struct MarkLink {
    int fromCell = 0;
    int fromDigit = 0;
    int toCell = 0;
    int toDigit = 0;
    bool strong = false;
};

struct BoardMarks {
    std::vector<int> cells;                     // pattern cells (cell index)
    std::vector<CandidateMark> candidates;      // the pattern's candidates by role
    std::vector<MarkLink> links;                // a chain's links, in order
    std::vector<std::vector<int>> groups;       // cells that act as one
    std::vector<std::pair<int, int>> removals;  // (cell, digit)
    std::vector<std::pair<int, int>> places;    // (cell, digit)
    // Small notes in a cell's lower part ("3|7" where solutions differ).
    std::vector<std::pair<int, std::string>> notes;

    bool empty() const {
        return cells.empty() && candidates.empty() && links.empty() && groups.empty() && removals.empty() &&
               places.empty() && notes.empty();
    }
    // Whether anything reaches across cell borders (drawn over the lines).
    bool crossesCells() const { return !links.empty() || !groups.empty(); }
};

class BoardView;
class BoardPainter;

// Shows the marks on the view (BoardView::ShowMarks).  A candidate is found
// where the view drew its cell's list; a candidate to remove that no list on
// show holds is written small and struck in the cell's lower right.
void DrawMarks(BoardView& view, const BoardMarks& marks);
// The same; the texts of the step on show are the ones the view drew.
void DrawMarks(BoardView& view, const BoardMarks& marks, const StepTexts& shown);

// For the board view: the marks inside one cell, over its contents, and the
// marks that cross cells, over the lines.
void PaintCellMarks(BoardPainter& board, const BoardView& view, int cell);
void PaintCrossingMarks(BoardPainter& board, const BoardView& view);

}  // namespace masume
