/*
 * Works out pixel metrics for the board and the window from the screen height, and maps a surface
 * position back to a cell.
 */
#include "view/layout.h"

#include <cmath>

#include "engine/geometry.h"

namespace masume {

Layout Layout::ForScreenHeight(int screenH) {
    Layout m;
    m.ScreenH = screenH;
    if (screenH < 500) {
        m.CellH = 34;
        m.DigitTop = 9;
        m.PaletteH = 27;
        m.PaletteTextTop = 9;
        m.CandLine2 = 7;
        m.DigitSize = 12;
        m.CandLift = 7;
        m.PaletteTop = 4;
    }
    return m;
}

WindowSizes WindowSizes::For(const Layout& m) {
    WindowSizes s{};
    s.outerWidth = 9 * m.CellW + m.GridLeft + 20;
    // Integer division drops the remainder: (450 + 52) / 7 = 71.
    s.buttonWidth = (9 * m.CellW + m.GridLeft) / 7;
    s.panelWidth = 2 * s.buttonWidth + 14;
    s.row2Top = 40;
    s.fieldTop = 9 * m.CellH + m.GridTop + 100;
    s.labelTop = s.fieldTop + 4;
    s.outerHeight = 10 * m.CellH + m.GridTop + 140;
    return s;
}

std::optional<int> CellAt(const Layout& m, double x, double y) {
    // Rounds down before the range check. A position just left of the grid, x = 51, gives -0.02
    // and so -1, which is refused; truncation would turn it into column 0.
    const double col = std::floor((x - m.GridLeft) / m.CellW), row = std::floor((y - m.GridTop) / m.CellH);
    if (col < 0 || col > 8 || row < 0 || row > 8) return std::nullopt;
    return CellIndex(static_cast<int>(col) + 1, static_cast<int>(row) + 1);
}

}  // namespace masume
