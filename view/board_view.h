// The board view: draws the grid, the digit palette, the cell contents and
// the line overlay with the highlight frame on the retained board surface.
//
// Nothing is redrawn from the model on its own: whoever changes a cell draws
// it through these operations, and the engine's ShowStep redraws a whole step.
#pragma once

#include <string_view>

#include "engine/screen.h"
#include "view/canvas.h"
#include "view/colors.h"
#include "view/layout.h"

namespace masume {

class BoardView {
public:
    BoardView(const Layout& layout, int width, int height);

    const Layout& layout() const { return layout_; }
    Colors& colors() { return colors_; }
    const Colors& colors() const { return colors_; }
    Canvas& canvas() { return canvas_; }
    const QImage& image() const { return canvas_.image(); }

    // Empty grid and the digit palette.
    void DrawBoard();
    // Erasing pass, grid outline, cell lines, box lines and the red frame
    // around (markCol, markRow) when markCol > 0.
    void DrawFrame(int markCol, int markRow);
    void DrawDigit(int col, int row, int digit, DigitKind kind);
    void DrawCands(int col, int row, std::string_view text, CandKind kind);
    // Paints the whole surface in FrameColor, as at start-up.
    void FillBackground();

private:
    void boxLines();

    Layout layout_;
    Colors colors_;
    Canvas canvas_;
};

}  // namespace masume
