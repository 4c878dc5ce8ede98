// What the board shows of a step or a hint, as BoardMarks: the step's
// pattern by role, its links, groups, removals and placements, and the
// lists the analysis read for the open cells the step involves, so that a
// board without candidate lists (a puzzle just opened) still shows the
// candidates the hint speaks of.  One mapping for the window's board and
// for every picture of a step (the solution path's page), so that a role
// looks the same everywhere.  No Widgets: masume-analyze uses it too.
#pragma once

#include "analysis/analysis.h"
#include "view/board_marks.h"

namespace masume {

MarkRole RoleOf(analysis::Role role);

// The marks of a step found for the position `shown` (the step on show as
// the analysis read it).
BoardMarks MarksOf(const analysis::Step& step, const analysis::Position& shown);

// The same for a hint: its step's marks, or the cell it names with the
// solution's digit (or a cross for a wrong digit).
BoardMarks MarksOf(const analysis::Hint& hint, const analysis::Position& shown);

// The marks of an answer to 「なぜ？」 about the candidate (cell, digit): the
// step's marks when there is one, and the candidate ringed, its cell
// showing the list the analysis saw where its own lacks the candidate.
BoardMarks MarksOfAnswer(const analysis::Step* step, const analysis::Position& shown, int cell, int digit);

}  // namespace masume
