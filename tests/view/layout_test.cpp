/*
 * Pins the numbers that the layout derives from a screen height, and the window sizes that follow
 * from that layout. Both tests walk a table of heights and compare the results with literal
 * values, so a change to a metric has to be made here too.
 */
#include "view/layout.h"

#include <gtest/gtest.h>

namespace masume {
namespace {

// The heights 501, 500 and 499 surround the limit: at 500 the tall cells stay but the palette is
// no longer spaced, and below it the low metrics apply.
TEST(Layout, ScreenHeightChoosesTheMetricSetAndThePaletteLayout) {
    const struct {
        int screenH;
        int cellH, digitTop, digitSize, paletteH, paletteTextTop, candLine2, candLift, paletteTop;
        bool spaced;
        int pitch;
    } cases[] = {
        {768, 50, 13, 16, 40, 13, 15, 5, 10, true, 40},  {501, 50, 13, 16, 40, 13, 15, 5, 10, true, 40},
        {500, 50, 13, 16, 40, 13, 15, 5, 10, false, 42}, {499, 34, 9, 12, 27, 9, 7, 7, 4, false, 29},
        {480, 34, 9, 12, 27, 9, 7, 7, 4, false, 29},
    };
    for (const auto& c : cases) {
        const Layout m = Layout::ForScreenHeight(c.screenH);
        SCOPED_TRACE(c.screenH);
        EXPECT_EQ(m.ScreenH, c.screenH);
        EXPECT_EQ(m.GridLeft, 52);
        EXPECT_EQ(m.GridTop, 6);
        EXPECT_EQ(m.CellW, 50);
        EXPECT_EQ(m.PaletteW, 40);
        EXPECT_EQ(m.CellH, c.cellH);
        EXPECT_EQ(m.DigitTop, c.digitTop);
        EXPECT_EQ(m.DigitSize, c.digitSize);
        EXPECT_EQ(m.PaletteH, c.paletteH);
        EXPECT_EQ(m.PaletteTextTop, c.paletteTextTop);
        EXPECT_EQ(m.CandLine2, c.candLine2);
        EXPECT_EQ(m.CandLift, c.candLift);
        EXPECT_EQ(m.PaletteTop, c.paletteTop);
        EXPECT_EQ(m.SpacedPalette(), c.spaced);
        EXPECT_EQ(m.PalettePitch(), c.pitch);
        // The width does not depend on the height: 52 + 9 * 50 = 502 in every case.
        EXPECT_EQ(m.GridRight(), 502);
    }
}

TEST(WindowSizes, FollowTheMetrics) {
    const struct {
        int screenH, outerHeight, fieldTop, gridBottom;
    } cases[] = {{768, 646, 556, 456}, {500, 646, 556, 456}, {480, 486, 412, 312}};
    for (const auto& c : cases) {
        const Layout m = Layout::ForScreenHeight(c.screenH);
        const WindowSizes s = WindowSizes::For(m);
        SCOPED_TRACE(c.screenH);
        EXPECT_EQ(s.outerWidth, 522);
        EXPECT_EQ(s.outerHeight, c.outerHeight);
        EXPECT_EQ(s.buttonWidth, 71);
        EXPECT_EQ(s.panelWidth, 156);
        EXPECT_EQ(s.row2Top, 40);
        EXPECT_EQ(s.fieldTop, c.fieldTop);
        EXPECT_EQ(s.labelTop, c.fieldTop + 4);
        // Nine rows below the top: 6 + 9 * 50 = 456, or 6 + 9 * 34 = 312. In each case the field
        // starts 100 pixels further down.
        EXPECT_EQ(m.GridBottom(), c.gridBottom);
    }
}

}  // namespace
}  // namespace masume
