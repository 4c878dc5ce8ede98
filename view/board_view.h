// The board view: draws the grid, the digit palette, the cell contents and
// the line overlay with the highlight frame on the retained board surface,
// and hint marks over them.
//
// The engine draws through DrawBoard, DrawFrame, DrawDigit and DrawCands as
// cells change, and ShowStep redraws a whole step.  The view keeps what it
// was told (each cell's contents, the frame, the marks), so that it can draw
// the board again by itself whenever something else changes the picture: the
// mode (X mode tints its diagonals), an option, the screen's device pixel
// ratio, or the framed cell's digit while same-digit highlighting is on.
// For the same reason it can draw the grid on any other device: a printer, a
// PDF page, a picture.
//
// Cell backgrounds, strongest first: a hint's pattern cells, the cells that
// hold the highlighted digit, the diagonals in X mode, white.  A given keeps
// its own background (GivenBack) in the middle of its cell and shows such a
// tint as a ring around it, so that it stays recognisable as a given.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/screen.h"
#include "view/board_marks.h"
#include "view/board_painter.h"
#include "view/canvas.h"
#include "view/colors.h"
#include "view/layout.h"

namespace masume {

namespace color {
inline const QColor kDiagonalBack(210, 224, 245);   // the diagonals of X mode: a pale steel blue
inline const QColor kSameDigitBack(210, 240, 120);  // cells and candidates of the highlighted digit: pale lime
}  // namespace color

// What the engine last drew in a cell.
struct CellContent {
    int digit = 0;  // 1 to 9 when the cell shows a digit
    DigitKind kind = DigitKind::Solved;
    std::string candidates;  // the list as drawn, when it shows no digit
    CandKind candKind = CandKind::Empty;
};

// What a picture of the grid shows: the grid as on screen, with the red
// frame, the hint marks and the highlighted digit; or only the step, its
// digits and candidates (and the diagonals' tint); or, for 「印刷」 and
// 「画像として保存」 alike, the step with the marks and the highlighted digit
// while hint marks are on show (someone who prints a hint wants it on
// paper) and only the step while none are.  Paper never gets the red
// frame: it marks where the keys type, which a sheet has no use for, and on
// a grey printer it reads as one more thick line.
enum class GridContent { AsShown, StepOnly, OnPaper };

class BoardView {
public:
    // width and height: the surface in layout pixels, at a device pixel
    // ratio of 1 until setDevicePixelRatio says otherwise.
    BoardView(const Layout& layout, int width, int height);

    const Layout& layout() const { return layout_; }
    Colors& colors() { return colors_; }
    const Colors& colors() const { return colors_; }
    Canvas& canvas() { return canvas_; }
    // The surface: device pixels, carrying the device pixel ratio.
    const QImage& image() const { return canvas_.image(); }
    const CellContent& content(int cell) const { return cells_[cell]; }

    // --- The engine's drawing -------------------------------------------
    // Empty grid and the digit palette; hint marks go.
    void DrawBoard();
    // Erasing pass, grid outline, cell lines, box lines and the red frame
    // around (markCol, markRow) when markCol > 0.  With same-digit
    // highlighting on, a framed cell that holds another digit than before
    // moves the highlight, and the cells are drawn again first.
    void DrawFrame(int markCol, int markRow);
    // A cell's contents; a change of a cell while hint marks are on show
    // takes them away (the hint no longer fits the board).
    void DrawDigit(int col, int row, int digit, DigitKind kind);
    void DrawCands(int col, int row, std::string_view text, CandKind kind);
    // Paints the whole surface in FrameColor, as at start-up.
    void FillBackground();

    // --- Mode and options ------------------------------------------------
    // Each setter draws the board again when it changes what shows.
    void setXMode(bool on);
    bool xMode() const { return xMode_; }
    // The diagonals' tint in X mode; on by default.
    void setShowDiagonals(bool on);
    bool showDiagonals() const { return showDiagonals_; }
    // Same-digit highlighting: the digit in the framed cell, in every cell
    // that holds it and in every candidate list; off by default.
    void setHighlightSameDigit(bool on);
    bool highlightSameDigit() const { return highlightSameDigit_; }
    // The digit highlighted on the surface now, 0 for none.
    int highlightedDigit() const { return highlight_; }
    // The surface at the screen's device pixel ratio: a new surface of the
    // same layout size, with everything drawn again.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return canvas_.devicePixelRatio(); }
    // Draws everything the surface shows again from what the view keeps
    // (after a change of colours, for instance).
    void Redraw();

    // --- Hint marks (view/board_marks.h) ----------------------------------
    // Shows the marks over the step on show until the next DrawBoard or the
    // next change of a cell.
    void ShowMarks(BoardMarks marks);
    void ClearMarks();
    const BoardMarks& marks() const { return marks_; }

    // --- Other devices ---------------------------------------------------
    // The grid with its outline, in layout pixels.
    QRect GridArea() const;
    // Paints the grid (GridArea, without the palette) into target, in the
    // painter's coordinates, as large as fits and centred, at the device's
    // own resolution: vector text and lines on a printer or PDF page.
    void PaintGrid(QPainter& p, const QRectF& target, GridContent content = GridContent::StepOnly) const;
    // The grid drawn anew at a device pixel ratio (for 「画像として保存」).
    QImage GridPicture(qreal devicePixelRatio, GridContent content = GridContent::AsShown) const;
    // Puts the part `area` (layout pixels) of the surface on a window's
    // painter, device pixel for device pixel when the ratios agree.
    void PaintSurface(QPainter& p, const QRect& area) const;

    // --- Tooltips ----------------------------------------------------------
    // 「5行3列　候補 2・7」, 「5行3列　7」, or 「5行3列」 for an empty cell.
    QString CellTip(int cell) const;
    // How the tips name a cell (「5行3列」 unless set).
    void setCellNamer(std::function<QString(int cell)> namer) { cellNamer_ = std::move(namer); }
    // The tip of the cell under a surface position in layout pixels; empty
    // off the grid (the palette included).
    QString ToolTipAt(QPointF position) const;

    // --- For the marks (view/board_marks.cpp) -----------------------------
    // The background of a cell's inner area as the surface shows it.
    QColor CellBack(int cell) const { return CellBack(cell, highlight_, true); }
    // The style of a cell's candidate list.
    TextStyle ListStyle(const CellContent& c) const;
    // The list a cell shows while the marks are on show: its own, or the
    // hint's (BoardMarks::lists) where its own is empty or lacks a
    // candidate the marks name in it and the hint's holds it; empty for a
    // digit.  Its style: ListStyle, or the hint's ink.
    std::string_view ListOnShow(int cell) const { return ListOf(cell, true); }
    bool ShowsHintList(int cell) const { return HintListFor(cell, true) != nullptr; }
    TextStyle ShownListStyle(int cell) const { return ListStyleOf(cell, true); }
    // Device pixels of digit's character in the cell's candidate list as
    // drawn (ListOnShow); empty when the list does not hold it.
    QRect CandidateBox(const BoardPainter& board, int cell, int digit) const {
        return CandidateBox(board, cell, digit, true);
    }

private:
    std::function<QString(int)> cellNamer_;
    // What a painting shows beside the step: the highlighted digit (0 for
    // none) and the hint marks.
    struct Extras {
        int highlight = 0;
        bool marks = false;
    };

    QColor Tint(int cell, const Extras& extras) const;
    // The list a cell shows, with or without the marks (see ListOnShow).
    const std::string* HintListFor(int cell, bool marks) const;
    std::string_view ListOf(int cell, bool marks) const;
    TextStyle ListStyleOf(int cell, bool marks) const;
    QRect CandidateBox(const BoardPainter& board, int cell, int digit, bool marks) const;
    QColor CellBack(int cell, int highlight, bool marks) const;
    int WantedHighlight() const;
    bool Tinted(int cell) const;

    void PaintBoxLines(BoardPainter& board) const;
    void PaintBoard(BoardPainter& board, bool palette) const;
    void PaintPalette(BoardPainter& board) const;
    void PaintCell(BoardPainter& board, int cell, const Extras& extras) const;
    void PaintLines(BoardPainter& board, int markCol, int markRow) const;
    void PaintGridAt(BoardPainter& board, GridContent content) const;
    // Cells, lines and marks again, as the surface holds them.
    void RepaintCells();
    Extras OnShow() const { return Extras{highlight_, true}; }

    Layout layout_;
    Colors colors_;
    Canvas canvas_;
    std::array<CellContent, kCellCount> cells_{};
    BoardMarks marks_;
    int markCol_ = 0;
    int markRow_ = 0;
    bool xMode_ = false;
    bool showDiagonals_ = true;
    bool highlightSameDigit_ = false;
    int highlight_ = 0;
    // What the surface holds, so that it can be drawn again.
    bool backgroundFilled_ = false;
    bool boardDrawn_ = false;
    bool linesDrawn_ = false;
};

}  // namespace masume
