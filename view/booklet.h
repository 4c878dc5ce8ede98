// Puzzles on paper: a booklet of numbered puzzles, 1, 2, 4 or 6 to a page,
// with their solutions (smaller) at the end if asked, drawn with QPainter on
// any paged device (QPdfWriter for a file, QPrinter for the print dialog).
// Everything is vector lines and text in the program's font, never a
// picture, so it prints sharp at any size.  X puzzles have their two
// diagonals' 17 cells lightly tinted.  DrawGrid draws one grid with a
// heading into a rectangle, for the booklet and for printing the window's
// grid alike.
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>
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

// One grid with its heading above it, as large as fits in `rect` and
// centred in it.  The digits of `givens` are drawn in black, those of
// `filled` that are not givens in grey (a solution); pass the same digits
// twice for a puzzle.
void DrawGrid(QPainter& painter, const QRectF& rect, const QString& heading, const Digits& givens, const Digits& filled,
              bool xMode);

// Where DrawGrid puts the grid's square in `rect`, for tests and callers
// that mark cells on it.
QRectF GridSquare(const QRectF& rect);

// The rectangles, in the painter's coordinates of a page of size `page`, of
// the puzzles on one page of `perPage`, in reading order.
std::vector<QRectF> PuzzleAreas(const QRectF& page, int perPage);
// The same for the pages of solutions.
std::vector<QRectF> SolutionAreas(const QRectF& page);

// Paints the whole booklet on `device`, which has its page size and margins
// set; starts new pages itself.  Returns the number of pages.
int PaintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options);

// The booklet as an A4 PDF, in memory, for the caller to write with its own
// checks; empty when there is no puzzle or it could not be drawn.
QByteArray BookletPdf(const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options);

}  // namespace masume
