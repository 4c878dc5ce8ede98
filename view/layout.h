// Layout metrics of the board surface and the sizes of the main window,
// fixed once at start-up from the screen height.
//
// Two metric sets: the large one for screens at least 500 pixels high, the
// small one below.  The palette is spaced on screens higher than 500 pixels
// and packed at 500 and below, so a 500-pixel screen gets large cells with a
// packed palette.
#pragma once

#include <optional>

namespace masume {

struct Layout {
    int GridLeft = 52;
    int GridTop = 6;
    int CellW = 50;
    int CellH = 50;
    int DigitTop = 13;
    int DigitSize = 16;  // points
    int ScreenH = 768;
    int PaletteW = 40;
    int PaletteH = 40;
    int PaletteTextTop = 13;
    int CandLine2 = 15;
    int CandLift = 5;
    int PaletteTop = 10;
    // The palette's boxes span x from PaletteLeft to PaletteLeft + PaletteW;
    // their pitch slots start 4 pixels below the grid's top.
    int PaletteLeft = 6;
    // A release left of this x edits no cell: two pixels left of the grid,
    // so that a release on the grid's outline still hits column 1.
    int ReleaseLeft = 50;

    static Layout ForScreenHeight(int screenH);

    bool SpacedPalette() const { return ScreenH > 500; }
    // Vertical pitch of the palette boxes.
    int PalettePitch() const { return SpacedPalette() ? PaletteH : PaletteH + 2; }
    // The top of the pitch slot of palette box k: 0 to 8 the digits 1 to 9,
    // 9 the erase box (and 10 where the slots end).
    int PaletteSlotTop(int k) const { return GridTop + 4 + k * PalettePitch(); }
    int PaletteRight() const { return PaletteLeft + PaletteW; }
    int GridRight() const { return GridLeft + 9 * CellW; }
    int GridBottom() const { return GridTop + 9 * CellH; }
    int CellLeft(int col) const { return GridLeft + (col - 1) * CellW; }
    int CellTop(int row) const { return GridTop + (row - 1) * CellH; }
};

// The cell (its index, engine/geometry.h) under a surface position in layout
// pixels, which may lie between pixels; none off the grid, the palette
// included.
std::optional<int> CellAt(const Layout& m, double x, double y);

// Outer sizes of the main window and the places of its sized controls.
struct WindowSizes {
    int outerWidth;   // 522
    int outerHeight;  // 646 large, 486 small
    int buttonWidth;  // the nine buttons and the step display: 71
    int panelWidth;   // the mode panel: 156
    int row2Top;      // second row of the button bar: 40
    int fieldTop;     // file-name and memo fields: 556 large, 412 small
    int labelTop;     // their labels: fieldTop + 4
    int label1Left = 4;
    int edit2Left = 60;
    int edit2Width = 120;
    int label3Left = 200;
    int edit3Left = 230;
    int edit3Width = 270;

    static WindowSizes For(const Layout& m);
};

}  // namespace masume
