// The 「解答手順」 page: a whole solution path (analysis/solution_path.h) as
// one self-contained HTML5 file, to keep, print or hand to a learner.  The
// puzzle and the summary of its solve head it; then each step has a section
// of its own with its number, technique, level and sentence (the whole
// sentence where the window's is cut short), and a small board of the
// position before the step with the step's marks, drawn in SVG.  The steps
// of the hard part (SolutionPath's rows marked hardest) stand out, and the
// summary links to them.
//
// Self-contained: the style and the boards are inline, nothing is fetched
// and no script runs, so the file opens the same anywhere, on any day.  The
// page is UTF-8 with its language set; it carries no times, so the same
// path in the same language gives the same bytes.
//
// Each board draws what the window's board draws of a hint (view/
// board_marks.h): pattern cells tinted, candidates boxed by role, removals
// struck, placements boxed, links with arrowheads (dashed when weak), groups
// outlined.  Its colours are read from the board's own functions and
// constants when the page is made, never written down here, so a change of
// the board's colours is a change of the page's.  The boards show every
// open cell's list as the analysis saw it (the row's position), so the
// marks' own lists (BoardMarks::lists) are never needed.
//
// Every text of the page is escaped where it goes in; the fixed texts are
// the page's own, in each language, since the page speaks the language it
// is asked for, whatever the window shows.  No Qt Widgets: the command
// line makes pages too.
#pragma once

#include <functional>
#include <string>

#include "analysis/solution_path.h"
#include "engine/digits.h"
#include "view/board_marks.h"
#include "words/words.h"

namespace masume {

// What a row's board shows of its step, for the position it was found in
// (app/hint_marks.h makes them as the window's board shows a hint).
using StepMarks = std::function<BoardMarks(const analysis::Step&, const analysis::Position&)>;

struct PathPage {
    Digits givens{};  // the puzzle
    bool xMode = false;
    std::string memo;  // the puzzle's memo, shown under the heading when not empty
    analysis::SolutionPath path;
};

// The whole page.
std::string PathPageHtml(const PathPage& page, words::Language language, const StepMarks& marksOf);

// One board: `position` with `marks` over it, the givens drawn as givens.
// A standalone SVG document too (it names its namespace): 81 cells, each a
// rect of class "cell" with data-cell="r1c1"; every mark names its cell
// (and digit) in data- attributes.
std::string BoardSvg(const analysis::Position& position, const Digits& givens, const BoardMarks& marks);

// Text as HTML character data or an attribute value: & < > " ' escaped.
std::string HtmlEscaped(std::string_view text);

}  // namespace masume
