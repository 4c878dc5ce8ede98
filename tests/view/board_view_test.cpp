/*
 * Checks what the board view paints by reading single pixels and counting colours on its
 * off-screen image. For each of three screen heights the fixture builds a fresh view and floods it
 * with a marker colour, then a test calls the draw methods and compares pixels with positions
 * derived from the layout. A pixel still in the marker colour was not painted, so the tests can
 * show where drawing stops as well as where it lands. Text is compared through helpers that take a
 * position, a string and a style.
 */
#include "view/board_view.h"
#include "view/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "tests/view/pixels.h"

namespace masume {
namespace {

using namespace color;
using testing::At;
using testing::Count;
using testing::InkBox;
using testing::Rgb;
using testing::TextAt;

const QColor kMarker(255, 0, 255);  // a colour the board never uses on its own

// The parameter is the screen height, from which the layout takes its metrics. The surface is 600
// high although the grid ends at 456 or 312, so marker pixels remain below the grid and the
// palette.
class BoardViewTest : public ::testing::TestWithParam<int> {
protected:
    BoardViewTest() : view(Layout::ForScreenHeight(GetParam()), 522, 600) {
        // Has to come before any drawing: the tests read this colour as "not painted".
        view.canvas().Fill(0, 0, 522, 600, kMarker);
    }
    const Layout& m() const { return view.layout(); }
    const QImage& img() const { return view.image(); }
    // Columns and rows count from 1. QRect's right() and bottom() are inclusive, so Cell(9, 9) at
    // height 768 runs from 452 to 501 across, while the grid's right edge is 502.
    QRect Cell(int col, int row) const { return QRect(m().CellLeft(col), m().CellTop(row), m().CellW, m().CellH); }

    BoardView view;
};

// 768 gives tall cells with the spaced palette, 500 tall cells with the tighter palette, 480 low
// cells with the smallest palette.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, BoardViewTest, ::testing::Values(768, 500, 480));

TEST_P(BoardViewTest, DrawBoardPaintsTheGridAndLeavesTheSurfaceAround) {
    view.DrawBoard();
    const int right = m().GridRight(), bottom = m().GridBottom();
    // The grid area and two pixels more, right and below; the outer box
    // lines cover those two pixels.
    EXPECT_EQ(At(img(), right + 1, bottom + 1), Rgb(clBlack));
    // The right edge is 502, and the outer box line centred on it covers 501 to 503, so 504 is the
    // first untouched column.
    EXPECT_EQ(At(img(), right + 2, m().GridTop + 10), Rgb(kMarker));
    EXPECT_EQ(At(img(), m().GridLeft + 10, bottom + 2), Rgb(kMarker));
    EXPECT_EQ(At(img(), m().GridLeft - 2, m().GridTop + 10), Rgb(kMarker));
    EXPECT_EQ(At(img(), m().GridLeft + 10, m().GridTop - 2), Rgb(kMarker));
    // Cell (2, 2): 1-pixel grey outline on all four sides, white inside.
    const QRect c = Cell(2, 2);
    const int midY = c.top() + c.height() / 2, midX = c.left() + c.width() / 2;
    EXPECT_EQ(At(img(), c.left(), midY), Rgb(clGray));
    EXPECT_EQ(At(img(), c.right(), midY), Rgb(clGray));
    EXPECT_EQ(At(img(), midX, c.top()), Rgb(clGray));
    EXPECT_EQ(At(img(), midX, c.bottom()), Rgb(clGray));
    // Every inner pixel must be white, 48 x 48 = 2304 in a 50 x 50 cell; a line one pixel too wide
    // would lower the count.
    EXPECT_EQ(Count(img(), c.adjusted(1, 1, -1, -1), clWhite), (c.width() - 2) * (c.height() - 2));
    // Box lines: 3 pixels wide, centred on the box edges.
    const int boxX = m().GridLeft + 3 * m().CellW;
    // The box edge lies at x = 202, so 201 to 203 are black. That hides the grey outlines of the
    // cells on both sides, and 200 and 204 are already white.
    for (int dx : {-1, 0, 1}) EXPECT_EQ(At(img(), boxX + dx, midY), Rgb(clBlack));
    EXPECT_EQ(At(img(), boxX + 2, midY), Rgb(clWhite));
    EXPECT_EQ(At(img(), boxX - 2, midY), Rgb(clWhite));
}

TEST_P(BoardViewTest, PaletteBoxesFollowTheLayout) {
    view.DrawBoard();
    // Box of digit d: top and bottom (exclusive); text at (20, textY).
    const bool spaced = GetParam() > 500, small = GetParam() < 500;
    // For digit 1 the box spans 20 to 49 when spaced, 14 to 41 when small, and 20 to 54 otherwise;
    // the pitch is 40, 29 or 42.
    auto top = [&](int d) { return spaced ? 40 * d - 20 : small ? 29 * d - 15 : 42 * d - 22; };
    auto bottom = [&](int d) { return spaced ? 40 * d + 10 : small ? 29 * d + 13 : 42 * d + 13; };
    auto textY = [&](int d) { return spaced ? 40 * d - 17 : small ? 29 * d - 12 : 42 * d - 21; };
    // The erase box starts where a tenth digit box would, for example 42 * 10 - 22 = 398. Its
    // bottom does not follow the digit formula in the two tighter layouts: 435 instead of 433, and
    // 305 instead of 303.
    const int eraseTop = spaced ? 380 : small ? 275 : 398;
    const int eraseBottom = spaced ? 410 : small ? 305 : 435;
    const int eraseTextY = spaced ? 383 : small ? 278 : 399;

    const TextStyle label{14, true, clBlack};
    for (int d = 1; d <= 10; ++d) {
        SCOPED_TRACE(d);
        const int t = d == 10 ? eraseTop : top(d);
        const int b = d == 10 ? eraseBottom : bottom(d);
        EXPECT_EQ(At(img(), 30, t), Rgb(clBlack));
        EXPECT_EQ(At(img(), 30, b - 1), Rgb(clBlack));
        EXPECT_EQ(At(img(), 30, b), d == 10 ? Rgb(kMarker) : At(img(), 30, b)) << "below the erase box";
        // The outline's outer columns are 6 and 45, which makes the box 40 pixels wide; 5 and 46
        // must stay untouched.
        EXPECT_EQ(At(img(), 6, (t + b) / 2), Rgb(clBlack));
        EXPECT_EQ(At(img(), 45, (t + b) / 2), Rgb(clBlack));
        EXPECT_EQ(At(img(), 5, (t + b) / 2), Rgb(kMarker));
        EXPECT_EQ(At(img(), 46, (t + b) / 2), Rgb(kMarker));
        EXPECT_EQ(At(img(), 8, t + 1), Rgb(clWhite));
        if (d < 10) EXPECT_TRUE(TextAt(img(), 20, textY(d), QString::number(d), label));
        else EXPECT_TRUE(TextAt(img(), 16, eraseTextY, QStringLiteral("消"), label));
    }
    EXPECT_EQ(At(img(), 30, top(1) - 1), Rgb(kMarker)) << "nothing above the box of 1";
}

TEST_P(BoardViewTest, HighlightFrameLiesOneInsideTheCellAndGoesWithTheNextFrame) {
    view.DrawBoard();
    // Cell (0, 0) stands for no highlighted cell, so no red may appear anywhere.
    view.DrawFrame(0, 0);
    EXPECT_EQ(Count(img(), img().rect(), clRed), 0);

    view.DrawFrame(9, 9);
    const QRect c = Cell(9, 9);
    const int x0 = c.left(), y0 = c.top(), x1 = x0 + m().CellW, y1 = y0 + m().CellH;
    for (auto [x, y] : {std::pair{x0 + 1, y0 + 1},
                        {x1 - 1, y0 + 1},
                        {x1 - 1, y1 - 1},
                        {x0 + 1, y1 - 1},
                        {(x0 + x1) / 2, y0 + 1},
                        {x1 - 1, (y0 + y1) / 2}})
        EXPECT_EQ(At(img(), x, y), Rgb(clRed)) << x << "," << y;
    // Literal positions for one height, so that a mistake in the layout's own arithmetic cannot
    // cancel out: 52 + 8 * 50 + 1 = 453 and 6 + 8 * 50 + 1 = 407.
    if (GetParam() == 768) {
        EXPECT_EQ(At(img(), 453, 407), Rgb(clRed));
        EXPECT_EQ(At(img(), 501, 455), Rgb(clRed));
    }
    // The bounding box equals the cell exactly, so the two-pixel frame reaches the cell's first
    // and last pixels and goes no further.
    EXPECT_EQ(InkBox(img(), img().rect(), clRed), QRect(x0, y0, m().CellW, m().CellH)) << "no red outside the cell";
    EXPECT_EQ(At(img(), x0 + 5, y0 + 5), Rgb(clWhite));

    // Every cell's frame is gone after the next DrawFrame, whatever the mark.
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) {
            view.DrawFrame(col, row);
            // Moves the frame to the mirrored cell. Row 5 goes to row 4 because (5, 5) would
            // otherwise mirror onto itself, and its frame would rightly still be there.
            view.DrawFrame(10 - col, row == 5 ? 4 : 10 - row);
            ASSERT_EQ(Count(img(), Cell(col, row), clRed), 0) << col << "," << row;
        }
}

TEST_P(BoardViewTest, FrameDrawsTheOutlineAndTheCellLines) {
    view.DrawBoard();
    // With no cell highlighted, what is left to see is the outline and the lines that DrawFrame
    // paints on each call.
    view.DrawFrame(0, 0);
    const int GL = m().GridLeft, GT = m().GridTop;
    const int right = m().GridRight(), bottom = m().GridBottom();
    // Outline: 2 pixels wide on GL - 2, GT - 2, right + 2, bottom + 2; the
    // outer box lines, drawn after it, cover its inner pixel right and below.
    for (auto [x, y] : {std::pair{GL - 3, GT + 20},
                        {GL - 2, GT + 20},
                        {right + 2, GT + 20},
                        {GL + 20, GT - 3},
                        {GL + 20, GT - 2},
                        {GL + 20, bottom + 2}})
        EXPECT_EQ(At(img(), x, y), Rgb(view.colors().FrameColor)) << x << "," << y;
    // At x = 503 the outline and the outer box line overlap, and black has to win; this fixes the
    // drawing order.
    EXPECT_EQ(At(img(), right + 1, GT + 20), Rgb(clBlack));
    for (auto [x, y] : {std::pair{GL - 4, GT + 20}, {right + 3, GT + 20}, {GL + 20, GT - 4}, {GL + 20, bottom + 3}})
        EXPECT_EQ(At(img(), x, y), Rgb(kMarker)) << x << "," << y;
    // Cell lines: 2 pixels wide, grey, on every inner edge.
    const int edge = GL + m().CellW;  // between columns 1 and 2
    // The edge is x = 102, so the line covers 101 and 102, with white at 100 and 103.
    EXPECT_EQ(At(img(), edge - 1, GT + 20), Rgb(clGray));
    EXPECT_EQ(At(img(), edge, GT + 20), Rgb(clGray));
    EXPECT_EQ(At(img(), edge - 2, GT + 20), Rgb(clWhite)) << "erased band";
    EXPECT_EQ(At(img(), edge + 1, GT + 20), Rgb(clWhite));
}

TEST_P(BoardViewTest, DrawCandsWithoutTextWhitensTheInnerAreaOnly) {
    const QRect c = Cell(4, 6);
    // DrawBoard is left out on purpose here: on a bare marker surface, any white pixel must come
    // from this call.
    view.DrawCands(4, 6, "", CandKind::Empty);
    const QRect inner(c.left() + 2, c.top() + 2, c.width() - 4, c.height() - 4);  // x0+2 .. x1-3
    EXPECT_EQ(Count(img(), inner, clWhite), inner.width() * inner.height());
    // The same count over the whole image shows that no white fell outside the inner area, 46 x 46
    // = 2116 pixels in a tall cell.
    EXPECT_EQ(Count(img(), img().rect(), clWhite), inner.width() * inner.height());
}

TEST_P(BoardViewTest, GivenDigitSitsOnSilverAndLeavesNoBackgroundBehind) {
    // Silver makes the given's background distinguishable from the white of the other cells.
    view.colors().GivenBack = clSilver;
    view.DrawBoard();
    view.DrawDigit(5, 5, 5, DigitKind::Given);
    const QRect c = Cell(5, 5);
    const QRect inner = c.adjusted(1, 1, -1, -1);  // x0+1 .. x1-2
    const TextStyle style{m().DigitSize, true, clGreen};
    const int ink = Count(img(), inner, clGreen);
    EXPECT_GT(ink, 10);
    // Ink and silver together fill the area with nothing left over, so the glyph has no blended
    // edge pixels.
    EXPECT_EQ(Count(img(), inner, clSilver) + ink, inner.width() * inner.height());
    EXPECT_TRUE(TextAt(img(), c.left() + 18, c.top() + m().DigitTop, "5", style));

    // The next content drawn is on white again.
    view.DrawDigit(6, 5, 3, DigitKind::Solved);
    EXPECT_EQ(Count(img(), Cell(6, 5), clSilver), 0);
}

TEST_P(BoardViewTest, DigitsAndCandidateLinesStandWhereTheyShould) {
    const Colors& k = view.colors();
    // Offsets from the cell's top: 13 - 5 = 8 and 13 + 15 = 28 in tall cells, 9 - 7 = 2 and 9 + 7
    // = 16 in low ones.
    const int DT = m().DigitTop, line1 = DT - m().CandLift, line2 = DT + m().CandLine2;
    view.DrawBoard();

    struct Digit {
        DigitKind kind;
        QColor color;
    };
    for (const auto& d : {Digit{DigitKind::Given, k.GivenColor}, Digit{DigitKind::Solved, k.AnswerColor},
                          Digit{DigitKind::Placed, k.PickColor}}) {
        view.DrawDigit(3, 4, 7, d.kind);
        const QRect c = Cell(3, 4);
        EXPECT_TRUE(TextAt(img(), c.left() + 18, c.top() + DT, "7", TextStyle{m().DigitSize, true, d.color}));
    }

    // Expected split of each list: up to four digits stay on the first line and the rest go to the
    // second. A null second means that one line is enough.
    const struct {
        const char* text;
        CandKind kind;
        const char* first;
        const char* second;
    } lists[] = {
        {"27", CandKind::Pair, "27", nullptr},          {"279", CandKind::List, "279", nullptr},
        {"1234", CandKind::List, "1234", nullptr},      {"12345", CandKind::List, "1234", "5"},
        {"123456789", CandKind::List, "1234", "56789"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.text);
        view.DrawCands(7, 2, l.text, l.kind);
        const QRect c = Cell(7, 2);
        const TextStyle style =
            l.kind == CandKind::Pair ? TextStyle{10, true, k.PairColor} : TextStyle{10, false, k.CandColor};
        EXPECT_TRUE(TextAt(img(), c.left() + 7, c.top() + line1, l.first, style));
        if (l.second) {
            EXPECT_TRUE(TextAt(img(), c.left() + 7, c.top() + line2, l.second, style));
        }
        // Two pixels are trimmed because column 7 starts on a box edge, whose black line covers
        // the cell's first two columns and could be taken for ink.
        const QRect ink = InkBox(img(), c.adjusted(2, 2, -2, -2), style.color);
        EXPECT_LT(ink.bottom(), c.top() + (l.second ? line2 + 14 : line1 + 14));
    }
}

TEST_P(BoardViewTest, PairsAreBoldAndLongerListsAreNot) {
    view.DrawCands(1, 1, "27", CandKind::Pair);
    view.DrawCands(2, 1, "27", CandKind::List);
    // Giving pairs the same black makes weight the difference that the last comparison measures:
    // bold strokes cover more pixels. Cell (1, 1) was drawn before this and keeps its red. No grid
    // is drawn, as its black lines would spoil the counts.
    view.colors().PairColor = clBlack;
    view.DrawCands(3, 1, "27", CandKind::Pair);
    EXPECT_GT(Count(img(), Cell(1, 1), clRed), 0);
    EXPECT_GT(Count(img(), Cell(3, 1), clBlack), Count(img(), Cell(2, 1), clBlack));
}

TEST(BoardFont, IsTheInstalledJapaneseFace) {
    Canvas canvas(10, 10);
    // QFontInfo reports the font that was actually matched, not the one requested, so a missing
    // face shows up here as another family.
    const QFontInfo info(canvas.Font(TextStyle{16, true, Qt::black}));
    EXPECT_EQ(info.family(), UiFontFamily());
}

}  // namespace
}  // namespace masume
