// The view's mode and options: X mode's tinted diagonals and same-digit
// highlighting, each kept right as the engine draws cell by cell; and the
// cell names the board's tooltips show.
#include <gtest/gtest.h>

#include "engine/cell_names.h"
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

// Runs a real engine against the view, with the easy puzzle confirmed and one step taken, so the
// cells hold givens and candidate lists. Tests change the board through the engine and then read
// the pixels back from the view.
struct BoardOptionsTest : ::testing::Test {
    BoardOptionsTest() {
        testing::Confirm(engine, testing::kEasy);
        engine.Step();
    }
    const QImage& img() const { return view.image(); }
    const Layout& m() const { return view.layout(); }
    QRect Cell(int cell) const {
        return QRect(m().CellLeft(ColOf(cell)), m().CellTop(RowOf(cell)), m().CellW, m().CellH);
    }
    // A pixel of the cell's background that no digit or list covers, and
    // one in the middle of a given's own background.
    QRgb Back(int cell) const { return At(img(), Cell(cell).left() + 4, Cell(cell).bottom() - 5); }
    QRgb GivenMiddle(int cell) const { return At(img(), Cell(cell).left() + 10, Cell(cell).bottom() - 10); }
    // The surface as the engine's full redraw of the step leaves it.
    QImage Redrawn() {
        // Compares what cell-by-cell drawing has left with a complete redraw of the current step,
        // so a stale tint or highlight shows up as a difference. The surface holds the redrawn
        // step afterwards. The check is an EXPECT because gtest's ASSERT macros can't be used in a
        // function that returns a value.
        const QImage now = img().copy();
        engine.ShowStep(engine.CurStep());
        QImage full = img().copy();
        EXPECT_EQ(now, full) << "the incremental drawing is not the full redraw";
        return full;
    }

    // The declaration order matters: the screen is built from the view and the engine from the
    // screen, and members are constructed from top to bottom.
    BoardView view{Layout::ForScreenHeight(768), 522, 470};
    SurfaceScreen screen{view};
    Engine engine{screen};
};

bool OnADiagonal(int cell) { return OnMainDiagonal(cell) || OnAntiDiagonal(cell); }

TEST_F(BoardOptionsTest, XModeTintsTheSeventeenDiagonalCells) {
    EXPECT_EQ(Count(img(), img().rect(), kDiagonalBack), 0) << "Basic mode";
    // Set before the mode changes, because the redraw in setXMode is what brings it onto the
    // board. Silver tells a given's own background from both white and the tint.
    view.colors().GivenBack = clSilver;
    view.setXMode(true);  // draws again by itself
    int tinted = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        SCOPED_TRACE(CellName(cell));
        // Back samples near the cell's corner, outside a given's own background, so a given on a
        // diagonal counts as tinted too.
        const bool tint = Back(cell) == Rgb(kDiagonalBack);
        EXPECT_EQ(tint, OnADiagonal(cell));
        tinted += tint;
        if (view.content(cell).kind == DigitKind::Given && view.content(cell).digit != 0) {
            // A given keeps its own background and its own colour.
            EXPECT_EQ(GivenMiddle(cell), Rgb(clSilver));
            EXPECT_TRUE(testing::TextAt(img(), Cell(cell).left() + 18, Cell(cell).top() + m().DigitTop,
                                        QString::number(view.content(cell).digit),
                                        TextStyle{m().DigitSize, true, view.colors().GivenColor}));
        }
    }
    // Two diagonals of 9 cells share the centre: 9 + 9 - 1 = 17.
    EXPECT_EQ(tinted, 17);
    EXPECT_GT(Count(img(), Cell(CellIndex(1, 1)), clSilver), 100) << "(1, 1) holds the given 5";

    view.setShowDiagonals(false);
    EXPECT_EQ(Count(img(), img().rect(), kDiagonalBack), 0);
    view.setShowDiagonals(true);
    EXPECT_GT(Count(img(), img().rect(), kDiagonalBack), 17 * 100);
    // The diagonals are still switched on here, so the tint must go because of the mode alone.
    view.setXMode(false);
    EXPECT_EQ(Count(img(), img().rect(), kDiagonalBack), 0);
}

TEST_F(BoardOptionsTest, DiagonalTintStaysThroughEditsAndRedraws) {
    view.setXMode(true);
    // Digit 0 erases. The edits cover a cell on both diagonals and cells on one, each of which has
    // to be repainted over its tint.
    engine.EditCell(5, 5, 0, EditAction::Place);  // erase (5, 5) on both diagonals
    engine.EditCell(2, 2, 3, EditAction::Strike);
    engine.EditCell(3, 3, 4, EditAction::Place);
    EXPECT_EQ(Back(CellIndex(5, 5)), Rgb(kDiagonalBack));
    EXPECT_EQ(Back(CellIndex(3, 3)), Rgb(kDiagonalBack));
    Redrawn();
    engine.ClearWork();  // an empty grid shows its diagonals too
    // (9, 1) is on the anti-diagonal, where column and row add up to 10. Its neighbour (8, 1) adds
    // up to 9 and stays white.
    EXPECT_EQ(Back(CellIndex(9, 1)), Rgb(kDiagonalBack));
    EXPECT_EQ(Back(CellIndex(8, 1)), Rgb(clWhite));
}

TEST_F(BoardOptionsTest, HighlightingIsOffByDefault) {
    engine.MoveMark(1, 1);  // the given 5
    EXPECT_FALSE(view.highlightSameDigit());
    EXPECT_EQ(view.highlightedDigit(), 0);
    EXPECT_EQ(Count(img(), img().rect(), kSameDigitBack), 0);
}

TEST_F(BoardOptionsTest, TheFramedDigitIsHighlightedInCellsAndCandidateLists) {
    view.setHighlightSameDigit(true);
    engine.MoveMark(1, 1);
    ASSERT_EQ(view.content(CellIndex(1, 1)).digit, 5);
    EXPECT_EQ(view.highlightedDigit(), 5);
    int lists = 0;
    // Sorts each cell into one of three cases: it holds a 5 and its background is lit, its list
    // contains a 5 and only that digit's box is lit, or it has no 5 and nothing is lit.
    for (int cell = 0; cell < kCellCount; ++cell) {
        SCOPED_TRACE(CellName(cell));
        const CellContent& c = view.content(cell);
        const int lit = Count(img(), Cell(cell), kSameDigitBack);
        if (c.digit == 5) {
            EXPECT_EQ(Back(cell), Rgb(kSameDigitBack));
        } else if (c.candidates.find('5') != std::string::npos) {
            // A box behind the 5 at its place in the list, and nowhere else.
            Canvas::Painting paint(view.canvas());
            const QRect box = view.CandidateBox(paint.board(), cell, 5);
            ASSERT_FALSE(box.isEmpty());
            EXPECT_GT(lit, 20);
            // The box grown by one pixel on each side must contain every lit pixel of the cell.
            EXPECT_EQ(Count(img(), box.adjusted(-1, -1, 1, 1), kSameDigitBack), lit);
            ++lists;
        } else {
            EXPECT_EQ(lit, 0);
        }
    }
    // Makes sure the list case was really reached, and in at least four cells.
    EXPECT_GT(lists, 3);

    engine.MoveMark(3, 1);  // an open cell: nothing
    EXPECT_EQ(view.highlightedDigit(), 0);
    EXPECT_EQ(Count(img(), img().rect(), kSameDigitBack), 0);
    // Moving to another digit has to light the 3s and also clear the 5s.
    engine.MoveMark(2, 1);  // the given 3
    EXPECT_EQ(view.highlightedDigit(), 3);
    EXPECT_EQ(Back(CellIndex(2, 1)), Rgb(kSameDigitBack));
    EXPECT_NE(Back(CellIndex(1, 1)), Rgb(kSameDigitBack));
}

TEST_F(BoardOptionsTest, HighlightStaysRightAsCellsChange) {
    view.setHighlightSameDigit(true);
    view.setXMode(true);
    engine.MoveMark(1, 1);
    Redrawn();
    // The edit takes the frame along: after the next one the highlighted digit is 4, with no
    // MoveMark in between.
    engine.EditCell(3, 1, 5, EditAction::Place);  // the highlighted digit placed: a wrong one
    EXPECT_EQ(Back(CellIndex(3, 1)), Rgb(kSameDigitBack));
    Redrawn();
    engine.EditCell(3, 1, 4, EditAction::Place);  // the framed cell now holds 4
    EXPECT_EQ(view.highlightedDigit(), 4);
    Redrawn();
    // Striking a candidate equal to the highlighted digit changes a list that may carry a
    // highlight box, so the result is compared with a full redraw again.
    engine.EditCell(3, 2, 4, EditAction::Strike);
    Redrawn();
    // Step and Back replace the board's contents with those of another step while the highlight
    // and the tint stay on.
    engine.Step();
    Redrawn();
    engine.Back();
    Redrawn();
    view.setHighlightSameDigit(false);
    EXPECT_EQ(Count(img(), img().rect(), kSameDigitBack), 0);
    Redrawn();
}

TEST(CellAt, FindsTheCellUnderAPositionOnTheGridOnly) {
    const Layout m = Layout::ForScreenHeight(768);
    // The grid covers x from 52 up to but not including 502, and y from 6 up to 456, in cells of
    // 50 pixels. For x = 101.9, (101.9 - 52) / 50 is just under 1, so the column is 1, while 102
    // already belongs to column 2.
    const struct {
        double x, y;
        int col, row;  // 0: none
    } cases[] = {
        {52, 6, 1, 1},       {101.9, 55.9, 1, 1}, {102, 56, 2, 2},  {501.5, 455.5, 9, 9}, {51.9, 100, 0, 0},
        {502, 100, 0, 0},    {100, 5.9, 0, 0},    {100, 456, 0, 0}, {20, 100, 0, 0},  // the palette
        {277.25, 231, 5, 5}, {-3, -3, 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<int> cell = CellAt(m, c.x, c.y);
        if (c.col == 0) EXPECT_FALSE(cell) << c.x << "," << c.y;
        else EXPECT_EQ(cell, CellIndex(c.col, c.row)) << c.x << "," << c.y;
    }
    // With the 50-pixel rows above, this y would fall in row 7, as (311.5 - 6) / 50 is 6.1. The
    // row height must come from the layout passed in.
    EXPECT_EQ(CellAt(Layout::ForScreenHeight(480), 100, 311.5), CellIndex(1, 9)) << "34-pixel rows";
}

TEST_F(BoardOptionsTest, TipsNameTheCellAndWhatItHolds) {
    view.DrawCands(3, 5, "27", CandKind::Pair);
    view.DrawCands(4, 5, "", CandKind::Empty);
    // The tip names the row first, while the drawing calls take the column first. An empty list
    // leaves just the cell's name, as for (4, 5).
    EXPECT_EQ(view.CellTip(CellIndex(3, 5)).toStdString(), "5行3列　候補 2・7");
    EXPECT_EQ(view.CellTip(CellIndex(1, 1)).toStdString(), "1行1列　5");
    EXPECT_EQ(view.CellTip(CellIndex(4, 5)).toStdString(), "5行4列");
    const int x = m().CellLeft(3) + 10, y = m().CellTop(5) + 10;
    EXPECT_EQ(view.ToolTipAt(QPointF(x, y)), view.CellTip(CellIndex(3, 5)));
    EXPECT_TRUE(view.ToolTipAt(QPointF(20, 100)).isEmpty()) << "the palette has no tip";
    // Positions are given in layout pixels, so doubling the device pixel ratio must not shift
    // which cell is found.
    view.setDevicePixelRatio(2);
    EXPECT_EQ(view.ToolTipAt(QPointF(x, y)), view.CellTip(CellIndex(3, 5))) << "layout pixels at any ratio";
}

}  // namespace
}  // namespace masume
