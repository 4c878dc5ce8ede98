// Marks laid over the board for a moment: the pattern of a hint by the role
// of each candidate in it, the links of a chain, the cells that act as one,
// the candidates it removes and the digits it places, or the cells where two
// solutions differ.  The board view keeps them and draws them over the step
// on show until the next redraw of the step or the next change of a cell.
//
// A hint is often asked for where its cells show no candidate lists (after
// a paste, a file or a new puzzle, before any 「進」), or a list without the
// candidate it speaks of.  Such a cell shows, for as long as the marks do,
// the whole list the analysis saw for it (BoardMarks::lists) in an ink of
// the hint's own, so that the marks have digits to sit on and the list is
// not taken for one the step records.  A cell whose list holds every
// candidate the hint names in it keeps its own list.
//
// How they look:
//   pattern cells          a pale tint of the whole cell (kMarkBack)
//   a hint's list          the cell's candidates as the analysis saw them,
//                          at the places of a list, in sepia (kMarkHintList)
//   a candidate by role    a small box behind the digit at its place in the
//                          list, filled in the role's pale colour and marked
//                          in its dark one (the candidates of a list stand a
//                          character apart, too close for rings).  The mark:
//                          a bar below the digit for the pattern (blue) and
//                          the two colours of a chain (green, orange); a
//                          corner, that bar and one up the box's right side,
//                          for a fin (emerald) and where a forcing chain
//                          ends (violet); bars below and above for what a
//                          forcing chain assumes (cyan) and the restricted
//                          common digit of two almost locked sets (amber).
//                          Roles of one shape lie 40 degrees or more apart
//                          in hue, so that no two look alike.
//   a candidate to remove  the digit in a dark crimson on a pink box, struck
//                          through; written small in the lower right when
//                          no list on show holds it.  It stays over every
//                          link and arrowhead.
//   a digit to place       the digit large in a dark ink, boxed
//   a link                 a line from the edge of one candidate's box to
//                          the edge of the next one's, solid when strong,
//                          dashed when weak, with a white halo and an
//                          arrowhead that stops short of the candidate it
//                          leads to; it bends round the digits on its way
//                          (a strike is a level line through a digit, and a
//                          link must not be taken for one)
//   a group                one outline around all its cells, inside them;
//                          the groups of a step take turns between a solid
//                          dark violet and a dashed dark teal outline, so
//                          that two almost locked sets side by side differ
//   a note ("3|7")         dark bold text on a white box, lower right
//   the candidate asked    a deep rose ring just outside its box (round the
//   about (「なぜ？」)        cell's inner edge when it is placed), over every
//                          other mark of it
//
// Every dark colour (ink) has a contrast ratio of at least 3:1 against every
// background it can lie on (white, the pattern cells' tint, the diagonals'
// tint, the same-digit tint, a given's back, its own box, and for a hint's
// list every role's box); those that mark a list's digits (a role's, the
// strike, the links) also against the red of a two-candidate list.  No mark
// colour is one the colour dialog offers for cell contents.
//
// Plain data: cells by index (engine/geometry.h), digits 1 to 9.
#pragma once

#include <QColor>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/history.h"

namespace masume {

namespace color {
inline const QColor kMarkBack(255, 250, 205);  // LemonChiffon: pattern cells
inline const QColor kMarkRemove(110, 0, 30);   // dark crimson: the strike of a candidate to remove
inline const QColor kMarkRemoveBack(255, 200, 212);
inline const QColor kMarkPlace(45, 45, 45);      // charcoal: digits to place, notes, links
inline const QColor kMarkGroup(80, 0, 130);      // dark violet: the outline of a group
inline const QColor kMarkGroupOther(0, 90, 95);  // dark teal, dashed: the outline of every other group
inline const QColor kMarkHintList(120, 70, 0);   // sepia: a hint's own candidate list
inline const QColor kMarkAsked(170, 0, 110);     // deep rose: the ring round the candidate asked about
}  // namespace color

// What a candidate is in a step's pattern.
enum class MarkRole {
    Pattern,     // it forms the pattern
    Fin,         // a fin of a finned fish
    ColorA,      // one colour class of a colouring; in a chain every other node
    ColorB,      // the other colour class
    Assumption,  // what a forcing chain assumes
    End,         // where a forcing chain ends
    Restricted,  // the restricted common digit of two almost locked sets
};
inline constexpr MarkRole kMarkRoles[] = {MarkRole::Pattern,    MarkRole::Fin, MarkRole::ColorA,    MarkRole::ColorB,
                                          MarkRole::Assumption, MarkRole::End, MarkRole::Restricted};

struct RoleColors {
    QColor ink;   // the underline, corner or bars: dark
    QColor fill;  // the box: pale
};
RoleColors ColorsOf(MarkRole role);

// The shape of a role's mark around its box, beside its colours.
enum class RoleShape {
    Underline,  // a bar below the digit
    Corner,     // the bar, and one up the box's right side
    Bars,       // a bar below and one above
};
RoleShape ShapeOf(MarkRole role);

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
    std::vector<std::vector<int>> groups;       // cells that act as one, each outlined in turn
    std::vector<std::pair<int, int>> removals;  // (cell, digit)
    std::vector<std::pair<int, int>> places;    // (cell, digit)
    // Small notes in a cell's lower part ("3|7" where solutions differ).
    std::vector<std::pair<int, std::string>> notes;
    // The candidate lists the hint was found with ("1347"), for the open
    // cells it involves: a cell shows its list instead of its own while its
    // own is empty or lacks a candidate the marks name in it.
    std::vector<std::pair<int, std::string>> lists;
    // The candidate a user asked about (「なぜ？」), ringed: (cell, digit).
    std::optional<std::pair<int, int>> asked;

    bool empty() const {
        return cells.empty() && candidates.empty() && links.empty() && groups.empty() && removals.empty() &&
               places.empty() && notes.empty() && lists.empty() && !asked;
    }
    // The hint's list for a cell, or null.
    const std::string* ListOf(int cell) const {
        for (const auto& [at, digits] : lists)
            if (at == cell) return &digits;
        return nullptr;
    }
    // Whether the marks name the candidate (by role, as a removal or as the
    // end of a link).
    bool Names(int cell, int digit) const {
        for (const CandidateMark& m : candidates)
            if (m.cell == cell && m.digit == digit) return true;
        for (const auto& [at, d] : removals)
            if (at == cell && d == digit) return true;
        for (const MarkLink& l : links)
            if ((l.fromCell == cell && l.fromDigit == digit) || (l.toCell == cell && l.toDigit == digit)) return true;
        return asked && asked->first == cell && asked->second == digit;
    }
    // Whether anything reaches across cell borders (drawn over the lines).
    bool crossesCells() const { return !links.empty() || !groups.empty(); }
};

class BoardView;
class BoardPainter;

// Shows the marks on the view (BoardView::ShowMarks).  A candidate is found
// where the view drew its cell's list (the hint's own list, where the cell
// shows that); a candidate to remove that no list on show holds is written
// small and struck in the cell's lower right.
void DrawMarks(BoardView& view, const BoardMarks& marks);
// The same; the texts of the step on show are the ones the view drew.
void DrawMarks(BoardView& view, const BoardMarks& marks, const StepTexts& shown);

// For the board view: the marks inside one cell, over its contents, and the
// marks that cross cells, over the lines.
void PaintCellMarks(BoardPainter& board, const BoardView& view, int cell);
void PaintCrossingMarks(BoardPainter& board, const BoardView& view);

}  // namespace masume
