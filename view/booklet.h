// Puzzles on paper: a booklet of numbered puzzles, 1, 2, 4 or 6 to a page,
// with their solutions (smaller) at the end if asked, drawn with QPainter on
// any paged device (QPdfWriter for a file, QPrinter for the print dialog).
// Everything is vector lines and text in the program's font, never a
// picture, so it prints sharp at any size.  X puzzles have their two
// diagonals' 17 cells lightly tinted.  DrawGrid draws one grid with a
// heading into a rectangle.
//
// What every printout shares, the booklet and 「印刷」 of the window's grid
// alike: it keeps inside the printer's printable area and at least
// kPaperMarginMm from each edge of the paper (PrintableArea), and its
// headings have sizes in points, not in device pixels, so that they read
// the same on a 300 dpi printer, a 1200 dpi one and a PDF page; a heading
// too wide for its room goes on more lines, broken between its parts
// (HeadingLines).
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/digits.h"

namespace masume {

struct BookletPuzzle {
    int number = 0;  // as the heading shows it
    Digits puzzle{};
    Digits solution{};  // all zero when there is none to print
    bool xMode = false;
    QString levelName;  // as the analysis names the level: 「中級 Medium」
    std::optional<std::uint64_t> seed;
};

struct BookletOptions {
    int perPage = 4;  // 1, 2, 4 or 6; any other number counts as 4
    bool solutions = false;
};

// "No. 3　中級 Medium　X　seed 42" (no seed part without a seed; "Basic" for
// a Basic puzzle).
QString BookletHeading(const BookletPuzzle& p);

// A puzzle's label with its estimated rating on Sudoku Explainer's scale,
// as written (「7.2」), for the headings of a booklet that asks for it:
// 「中級 Medium　SE 7.2」.
QString LabelWithSeRating(const QString& label, const QString& rating);

// Printers clip 3 to 5 mm at the edges of the paper, and a page layout's
// own margins are often no wider (Qt's PDF default is 10 pt): nothing is
// drawn closer to the paper's edge than this.  It is above the 10 mm that
// clears every common printer, so that a line's smoothed edge or a glyph's
// overhang stays clear as well.
inline constexpr qreal kPaperMarginMm = 12;

// Text sizes on paper, in points.  A heading of 14 pt and more is found at
// a glance on A4 or Letter; 10 pt is the least any line of one gets.  A
// booklet's heading has no less than 15 pt, whose letters stand 12 pt and
// more tall in ink (the program's face inks about 0.87 to 0.92 of its size).
inline constexpr qreal kPrintHeadingPoints = 16;    // 「印刷」's heading
inline constexpr qreal kBookletHeadingPoints = 15;  // the least of a booklet grid's heading
inline constexpr qreal kLeastHeadingPoints = 10;

// `points` in the pixels of a device of `dpi` dots an inch.
inline qreal PointsToPixels(qreal points, qreal dpi) { return points * dpi / 72; }

// The rectangle of a page to draw in, in the painter's coordinates on
// `device` (device pixels, from the corner QPainter starts at): inside the
// page layout's margins and its printer's least margins, and at least
// kPaperMarginMm from each edge of the paper.
QRectF PrintableArea(const QPagedPaintDevice& device);

// `heading` in lines no wider than `width`, in `font` on `device`.  Its parts
// (what 「　」 or two spaces and more part, as the headings join them) stay
// whole on a line where they fit; a part longer than a line is broken where
// it must.  One line for a heading that fits; none for an empty one.
QStringList HeadingLines(const QString& heading, const QFont& font, qreal width, const QPaintDevice* device);

// One grid with its heading above it, as large as fits in `rect` (device
// pixels of the painter's device) and centred in it.  The digits of
// `givens` are drawn in black, those of `filled` that are not givens in
// grey (a solution); pass the same digits twice for a puzzle.
void DrawGrid(QPainter& painter, const QRectF& rect, const QString& heading, const Digits& givens, const Digits& filled,
              bool xMode);

// Where DrawGrid puts the heading and the grid in `rect` on `device`.  The
// heading's font: half the heading's share of the room or 0.45 of a cell,
// whichever is less, but never below kBookletHeadingPoints; a heading of
// more lines than its share holds takes the room it needs.
struct GridPlacement {
    QFont font;
    QStringList lines;
    QRectF heading;  // the lines one under the other, centred in it (more than one: over a quarter line's gap)
    QRectF square;   // the grid
};
GridPlacement PlaceGrid(const QRectF& rect, const QString& heading, const QPaintDevice* device);

// The rectangles, in the painter's coordinates of a page of size `page`, of
// the puzzles on one page of `perPage`, in reading order.
std::vector<QRectF> PuzzleAreas(const QRectF& page, int perPage);
// The same for the pages of solutions.
std::vector<QRectF> SolutionAreas(const QRectF& page);

// Paints the whole booklet on `device`, which has its page size and margins
// set, in its PrintableArea; starts new pages itself.  Returns the number
// of pages.
int PaintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options);

// The booklet as an A4 PDF, in memory, for the caller to write with its own
// checks; empty when there is no puzzle or it could not be drawn.
QByteArray BookletPdf(const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options);

}  // namespace masume
