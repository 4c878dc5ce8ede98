// The grid drawn on other devices: a picture at any device pixel ratio, and
// a PDF page as vector text and lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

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

// A board in play: the engine draws through the screen adapter onto the view's surface, so the
// tests start from a puzzle one step in, with the frame on (2, 3).
struct GridDevicesTest : ::testing::Test {
    GridDevicesTest() {
        view.FillBackground();
        testing::Confirm(engine, testing::kEasy);
        engine.Step();
        engine.MoveMark(2, 3);
    }
    // Declaration order matters: the screen is built on the view and the engine on the screen, and
    // they are destroyed in reverse.
    BoardView view{Layout::ForScreenHeight(768), 522, 470};
    SurfaceScreen screen{view};
    Engine engine{screen};
};

TEST_F(GridDevicesTest, PictureIsTheGridAsOnScreenWithoutThePalette) {
    const QRect area = view.GridArea();
    // The grid from 52 to 502 plus three pixels on every side for the outline: 52 - 3 = 49 and 450
    // + 6 = 456.
    EXPECT_EQ(area, QRect(49, 3, 456, 456));
    view.setXMode(true);
    BoardMarks marks;
    marks.cells = {CellIndex(3, 1)};
    marks.links = {{CellIndex(3, 1), 1, CellIndex(3, 9), 1, false}};
    view.ShowMarks(marks);
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        // The surface gets the picture's ratio, so that the two can be compared device pixel by
        // device pixel.
        view.setDevicePixelRatio(ratio);
        const QImage picture = view.GridPicture(ratio);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        // The device pixels of the area: each edge rounded, halves up.
        auto edge = [&](int layout) { return static_cast<int>(std::floor(layout * ratio + 0.5)); };
        // At ratio 1.5 the left edge is 73.5, rounded to 74, and the right edge 505 * 1.5 = 757.5,
        // rounded to 758, which gives 684 pixels. The -1 is there because QRect's second corner is
        // inclusive.
        const QRect device(QPoint(edge(area.left()), edge(area.top())),
                           QPoint(edge(area.left() + area.width()) - 1, edge(area.top() + area.height()) - 1));
        ASSERT_EQ(picture.size(), device.size());
        const QImage onScreen = view.image().copy(device);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(At(picture, x, y), At(onScreen, x, y)) << x << "," << y;
    }
}

TEST_F(GridDevicesTest, StepOnlyLeavesOutTheFrameTheMarksAndTheHighlight) {
    view.setHighlightSameDigit(true);
    // Puts the frame on a given, so that the same-digit highlight has a digit to work with.
    engine.MoveMark(1, 1);
    BoardMarks marks;
    marks.cells = {CellIndex(3, 1)};
    view.ShowMarks(marks);
    const QImage picture = view.GridPicture(1, GridContent::StepOnly);
    const QRect area = view.GridArea();
    const Layout& m = view.layout();
    // The frame's right side covers x = 100 and 101. The probe takes 100 because 101 also belongs
    // to the grey cell line and would not be white without the frame.
    const QPoint frame(m.CellLeft(1) + m.CellW - 2 - area.left(), m.CellTop(1) + 25 - area.top());
    // Shows that the probe does hit the frame in the default picture; otherwise the white check
    // below would prove little.
    EXPECT_EQ(At(view.GridPicture(1), frame.x(), frame.y()), Rgb(clRed)) << "as shown: the red frame";
    EXPECT_EQ(At(picture, frame.x(), frame.y()), Rgb(clWhite)) << "no red frame";
    EXPECT_EQ(Count(picture, picture.rect(), kMarkBack), 0);
    EXPECT_EQ(Count(picture, picture.rect(), kSameDigitBack), 0);
    // Guards against a blank picture, which would pass the zero counts above.
    EXPECT_GT(Count(picture, picture.rect(), view.colors().GivenColor), 500);
}

// What 「印刷」 and 「画像として保存」 show: with hint marks on show, the
// marks and the highlighted digit but not the red frame; with none, the
// plain step, pixel for pixel.
TEST_F(GridDevicesTest, OnPaperShowsAHintWithoutTheFrameAndOnlyWhileItIsOnShow) {
    view.setHighlightSameDigit(true);
    engine.MoveMark(1, 1);  // the given 5
    ASSERT_EQ(view.highlightedDigit(), 5);
    const QImage plain = view.GridPicture(1, GridContent::OnPaper);
    EXPECT_EQ(plain, view.GridPicture(1, GridContent::StepOnly)) << "no hint: the plain step";
    EXPECT_GT(Count(view.GridPicture(1, GridContent::AsShown), plain.rect(), kSameDigitBack), 0);

    BoardMarks marks;
    marks.cells = {CellIndex(3, 1)};
    view.ShowMarks(marks);
    const QImage hint = view.GridPicture(1, GridContent::OnPaper);
    const QRect area = view.GridArea();
    const Layout& m = view.layout();
    const QPoint frame(m.CellLeft(1) + m.CellW - 2 - area.left(), m.CellTop(1) + 25 - area.top());
    ASSERT_EQ(At(view.GridPicture(1, GridContent::AsShown), frame.x(), frame.y()), Rgb(clRed));
    EXPECT_NE(At(hint, frame.x(), frame.y()), Rgb(clRed)) << "no red frame";
    EXPECT_GT(Count(hint, hint.rect(), kMarkBack), 500) << "the marked cell";
    EXPECT_GT(Count(hint, hint.rect(), kSameDigitBack), 0) << "the highlighted digit";

    // A printer's page: the same marks, through the same drawing.
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        view.PaintGrid(p, QRectF(0, 0, 600, 600), GridContent::OnPaper);
    }
    EXPECT_GT(Count(page, page.rect(), kMarkBack), 500);
}

// Pixels darker than mid-grey in a small square of a rendered page.
int DarkPixels(const QImage& page, QPointF centre, int half) {
    int n = 0;
    // The square has 2 * half + 1 pixels a side, so a half of 6 looks at 13 x 13; positions off
    // the page are skipped.
    for (int y = static_cast<int>(centre.y()) - half; y <= static_cast<int>(centre.y()) + half; ++y)
        for (int x = static_cast<int>(centre.x()) - half; x <= static_cast<int>(centre.x()) + half; ++x)
            if (page.rect().contains(x, y)) n += qGray(page.pixel(x, y)) < 128;
    return n;
}

TEST_F(GridDevicesTest, PdfPageHoldsVectorTextAndLinesAtAnyScale) {
    const QString pdf = QDir(QStringLiteral(MASUME_TEST_OUTPUT_DIR)).filePath("grid_devices_test.pdf");
    QFile::remove(pdf);
    const QRectF target(1200, 1200, 7200, 7200);  // 1 inch from the corner, 6 inches wide
    {
        // The block ends the painter first and then the writer, which completes the file before it
        // is read back.
        QPdfWriter writer(pdf);
        // With 1200 units to the inch and no margins, the target's corner lies exactly one inch
        // from the paper's corner, or 100 pixels in the 100 dpi rendering.
        writer.setResolution(1200);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        view.PaintGrid(p, target);
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "no picture of the board in the file";
    EXPECT_TRUE(bytes.contains("/Font")) << "the digits as text";

    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is part of the test set-up";
    QProcess render;
    // With -singlefile pdftoppm adds no page number, so the picture has the plain name that is
    // loaded below.
    render.start(pdftoppm, {"-r", "100", "-png", "-singlefile", pdf,
                            QDir(QStringLiteral(MASUME_TEST_OUTPUT_DIR)).filePath("grid_devices_test")});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(QDir(QStringLiteral(MASUME_TEST_OUTPUT_DIR)).filePath("grid_devices_test.png"));
    ASSERT_FALSE(page.isNull());

    // Layout pixel p lands at 100 + (p - area corner) * 600 / 456 page pixels.
    const QRect area = view.GridArea();
    // About 1.316 page pixels for a layout pixel: the grid's left edge at 52 lands near 100 + 3 *
    // 1.316 = 103.9.
    const qreal k = 600.0 / area.width();
    auto onPage = [&](qreal x, qreal y) { return QPointF(100 + (x - area.left()) * k, 100 + (y - area.top()) * k); };
    const Layout& m = view.layout();
    // The given 5 of (1, 1): its digit where the screen draws it, the rest of
    // the cell white.
    const QPointF five = onPage(m.CellLeft(1) + 24, m.CellTop(1) + 25);
    EXPECT_GT(DarkPixels(page, five, 6), 8);
    EXPECT_EQ(DarkPixels(page, onPage(m.CellLeft(1) + 8, m.CellTop(1) + 42), 3), 0);
    // Box lines (3 layout pixels, about 4 page pixels) dark, inner cell lines
    // grey, cell middles light.
    for (int k3 = 0; k3 <= 3; ++k3) {
        // The half pixel aims at the middle of the line: the one at 202 fills 201 up to 204, whose
        // centre is 202.5.
        const QPointF line = onPage(m.GridLeft + 3 * k3 * m.CellW + 0.5, m.CellTop(2) + 10);
        // Of the nine pixels looked at, three are enough, as much as one full column, which leaves
        // room for softened edges in the rendering.
        EXPECT_GE(DarkPixels(page, line, 1), 3) << "box line " << k3;
    }
    const QPointF empty = onPage(m.CellLeft(3) + 40, m.CellTop(1) + 44);
    EXPECT_EQ(DarkPixels(page, empty, 2), 0);
    // Nothing outside the target.
    EXPECT_EQ(DarkPixels(page, QPointF(50, 50), 20), 0);
    // The target covers 100 to 700 on the page, so both squares, 30 to 70 and 730 to 770, lie
    // clear of it.
    EXPECT_EQ(DarkPixels(page, QPointF(750, 750), 20), 0);
}

}  // namespace
}  // namespace masume
