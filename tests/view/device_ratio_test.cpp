// The board at the screen's device pixel ratio: lines at the scaled widths,
// glyphs rendered at the scaled size, nothing blurred at fractional ratios,
// and a change of ratio drawing the same board again.
#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "tests/engine/puzzles.h"
#include "tests/view/pixels.h"
#include "view/board_screen.h"

namespace masume {
namespace {

using namespace color;
using testing::At;
using testing::Count;
using testing::Rgb;

// A board that the engine draws, a few steps into the easy puzzle, with the
// frame on a given.
struct Board {
    explicit Board(qreal ratio) {
        view.setDevicePixelRatio(ratio);
        view.FillBackground();
        testing::Confirm(engine, testing::kEasy);
        engine.Step();
        engine.EditCell(3, 1, 2, EditAction::Strike);
        engine.EditCell(4, 1, 6, EditAction::Place);
        engine.Step();
        engine.MoveMark(1, 1);
    }
    const QImage& img() const { return view.image(); }

    BoardView view{Layout::ForScreenHeight(768), 522, 470};
    SurfaceScreen screen{view};
    Engine engine{screen};
};

// The device pixels of a vertical line's run of colour c, on row y, starting
// at or after x.
int RunWidth(const QImage& img, int x, int y, const QColor& c) {
    while (x < img.width() && At(img, x, y) != Rgb(c)) ++x;
    int w = 0;
    while (x + w < img.width() && At(img, x + w, y) == Rgb(c)) ++w;
    return w;
}

TEST(DeviceRatio, SurfaceKeepsItsLayoutSizeInDevicePixels) {
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        BoardView view(Layout::ForScreenHeight(768), 522, 470);
        view.setDevicePixelRatio(ratio);
        EXPECT_EQ(view.image().devicePixelRatio(), ratio);
        EXPECT_EQ(view.image().width(), static_cast<int>(std::ceil(522 * ratio))) << ratio;
        EXPECT_EQ(view.image().height(), static_cast<int>(std::ceil(470 * ratio))) << ratio;
        EXPECT_EQ(view.canvas().width(), 522);
        EXPECT_EQ(view.layout().GridLeft, 52) << "positions stay in layout pixels";
    }
}

TEST(DeviceRatio, AtTwoLinesAreTwiceAsWideAndOnWholeDevicePixels) {
    BoardView view(Layout::ForScreenHeight(768), 522, 470);
    view.setDevicePixelRatio(2);
    view.DrawBoard();
    view.DrawFrame(2, 2);
    const QImage& img = view.image();
    const Layout& m = view.layout();
    const int y = 2 * (m.GridTop + 20);
    // The box line at x = 202 covers layout pixels 201 to 203.
    const int box = m.GridLeft + 3 * m.CellW;
    EXPECT_EQ(At(img, 2 * box - 3, y), Rgb(clWhite));
    for (int x = 2 * box - 2; x < 2 * box + 4; ++x) EXPECT_EQ(At(img, x, y), Rgb(clBlack)) << x;
    EXPECT_EQ(At(img, 2 * box + 4, y), Rgb(clWhite));
    // The cell line at x = 102 covers layout pixels 101 and 102.
    const int edge = m.GridLeft + m.CellW;
    EXPECT_EQ(RunWidth(img, 2 * edge - 2 - 3, y, clGray), 4);
    EXPECT_EQ(At(img, 2 * edge - 3, y), Rgb(clWhite));
    EXPECT_EQ(At(img, 2 * edge + 2, y), Rgb(clWhite));
    // The red frame: 2 layout pixels, 4 device pixels, one pixel in.
    const int frameY = 2 * (m.CellTop(2) + 25);
    EXPECT_EQ(At(img, 2 * m.CellLeft(2) - 1, frameY), Rgb(clGray));
    EXPECT_EQ(RunWidth(img, 2 * m.CellLeft(2), frameY, clRed), 4);
    // A palette box's outline: 1 layout pixel, 2 device pixels.
    EXPECT_EQ(RunWidth(img, 2 * 6, 2 * 35, clBlack), 2);
}

TEST(DeviceRatio, AtTwoADigitIsRenderedAtTheDevicesResolution) {
    BoardView view(Layout::ForScreenHeight(768), 522, 470);
    view.setDevicePixelRatio(2);
    view.DrawBoard();
    view.DrawDigit(5, 5, 8, DigitKind::Given);
    const Layout& m = view.layout();
    const QImage& img = view.image();
    const QRect cell(2 * m.CellLeft(5), 2 * m.CellTop(5), 2 * m.CellW, 2 * m.CellH);
    const QColor ink = view.colors().GivenColor;

    // The glyph is the one the face gives at twice the size, where a digit
    // at ratio 2 belongs: layout (x0 + 18, y0 + DigitTop).
    Canvas ref(60, 60, 2);
    ref.Text(0, 0, "8", TextStyle{m.DigitSize, true, ink}, clWhite);
    const QRect refInk = testing::InkBox(ref.image(), ref.image().rect(), ink);
    ASSERT_FALSE(refInk.isEmpty());
    const QPoint at(2 * (m.CellLeft(5) + 18), 2 * (m.CellTop(5) + m.DigitTop));
    for (int y = refInk.top(); y <= refInk.bottom(); ++y)
        for (int x = refInk.left(); x <= refInk.right(); ++x)
            ASSERT_EQ(At(img, at.x() + x, at.y() + y) == Rgb(ink), At(ref.image(), x, y) == Rgb(ink)) << x << "," << y;

    // Not a 1x glyph blown up: some 2x2 block of device pixels is part ink.
    int mixed = 0;
    for (int y = cell.top(); y < cell.bottom(); y += 2)
        for (int x = cell.left(); x < cell.right(); x += 2) {
            const int n = (At(img, x, y) == Rgb(ink)) + (At(img, x + 1, y) == Rgb(ink)) +
                          (At(img, x, y + 1) == Rgb(ink)) + (At(img, x + 1, y + 1) == Rgb(ink));
            mixed += n > 0 && n < 4;
        }
    EXPECT_GT(mixed, 4);
}

TEST(DeviceRatio, FractionalRatiosDrawOnlyTheBoardsOwnColours) {
    for (qreal ratio : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(ratio);
        Board b(ratio);
        const Colors& k = b.view.colors();
        const std::set<QRgb> own = {Rgb(clWhite),      Rgb(clBlack),       Rgb(clGray),      Rgb(clRed),
                                    Rgb(k.GivenColor), Rgb(k.AnswerColor), Rgb(k.PickColor), Rgb(k.PairColor),
                                    Rgb(k.CandColor),  Rgb(k.GivenBack),   Rgb(k.FrameColor)};
        const QImage& img = b.img();
        int stray = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) stray += !own.count(At(img, x, y));
        EXPECT_EQ(stray, 0) << "blended pixels";

        // Every inner cell line of the grid, across row 5, is 2 layout pixels
        // rounded to whole device pixels: 3 at 1.5, 2 or 3 at 1.25, 3 or 4
        // at 1.75.
        const Layout& m = b.view.layout();
        const int y = static_cast<int>((m.CellTop(5) + 30) * ratio);
        for (int i : {1, 2, 4, 5, 7, 8}) {
            const int edge = m.GridLeft + i * m.CellW;
            const int w = RunWidth(b.img(), static_cast<int>((edge - 4) * ratio), y, clGray);
            EXPECT_TRUE(w == std::floor(2 * ratio) || w == std::ceil(2 * ratio)) << i << ": " << w;
        }
    }
}

TEST(DeviceRatio, AChangeOfRatioDrawsTheSameBoardAgain) {
    Board b(1);
    b.view.setXMode(true);
    b.view.setHighlightSameDigit(true);
    BoardMarks marks;
    marks.cells = {CellIndex(3, 2)};
    marks.candidates = {{CellIndex(3, 2), 4, MarkRole::Fin}};
    marks.links = {{CellIndex(3, 2), 4, CellIndex(3, 8), 4, false}};
    marks.removals = {{CellIndex(3, 3), 4}};
    b.view.ShowMarks(marks);
    const QImage once = b.img().copy();

    b.view.setDevicePixelRatio(2);
    Board twice(2);
    twice.view.setXMode(true);
    twice.view.setHighlightSameDigit(true);
    twice.view.ShowMarks(marks);
    EXPECT_EQ(b.img(), twice.img()) << "as if drawn at 2 from the start";

    b.view.setDevicePixelRatio(1);
    EXPECT_EQ(b.img(), once) << "and back at 1 as it was";
}

// A window's painter gets the surface device pixel for device pixel, at the
// place of the part it asks for.
TEST(DeviceRatio, SurfaceGoesOntoAWindowPixelForPixel) {
    Board b(2);
    QImage window(1100, 1000, QImage::Format_RGB32);
    window.setDevicePixelRatio(2);
    window.fill(Qt::black);
    {
        QPainter p(&window);
        p.translate(10, 20);  // where the board lies in the window, logical pixels
        b.view.PaintSurface(p, QRect(100, 100, 50, 60));
    }
    EXPECT_EQ(window.copy(220, 240, 100, 120), b.img().copy(200, 200, 100, 120).convertToFormat(window.format()));
    EXPECT_EQ(At(window, 219, 250), Rgb(clBlack)) << "nothing beside the part asked for";
    EXPECT_EQ(At(window, 320, 250), Rgb(clBlack));

    // At another ratio than the surface's (before the window tells the view
    // its new ratio) the part is scaled into place.
    Board one(1);
    window.fill(Qt::black);
    {
        QPainter p(&window);
        one.view.PaintSurface(p, QRect(0, 0, 522, 470));
    }
    EXPECT_EQ(At(window, 2 * 30, 2 * 35), Rgb(clWhite)) << "inside the palette box of 1";
    EXPECT_EQ(At(window, 2 * 200, 2 * 460 + 1), Rgb(one.view.colors().FrameColor));
    EXPECT_EQ(At(window, 1050, 950), Rgb(clBlack));
}

}  // namespace
}  // namespace masume
