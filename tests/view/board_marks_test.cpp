// Hint marks by role: their colours, where each mark lands, how links and
// groups look, and how long marks last.
#include "view/board_marks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/view/pixels.h"
#include "view/board_view.h"

namespace masume {
namespace {

using namespace color;
using testing::At;
using testing::Count;
using testing::Rgb;

// Relative luminance, from 0 for black to 1 for white. Each channel is scaled to 0..1, taken out
// of its sRGB encoding and weighted by how bright it looks to the eye. Pure red (255, 0, 0) gives
// 0.2126.
double Luminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The WCAG contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    // The lighter colour goes on top, so the order of the arguments doesn't matter. Black and
    // white give 1.05 / 0.05 = 21, and two equal colours give 1.
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QColor kDialogColours[] = {clBlack, clBlue,   clFuchsia, clGreen, clRed,
                                 clNavy,  clMaroon, clPurple,  clTeal,  clOlive};

// Compares through Rgb, so two QColor objects match by the colour they show.
bool OfferedByTheColourDialog(const QColor& c) {
    for (const QColor& d : kDialogColours)
        if (Rgb(d) == Rgb(c)) return true;
    return false;
}

TEST(MarkColours, InksStandOutOnWhiteAndOnRedAndNoneIsTheDialogs) {
    std::vector<std::pair<std::string, QColor>> inks = {
        {"remove", kMarkRemove}, {"place", kMarkPlace}, {"group", kMarkGroup}};
    std::vector<std::pair<std::string, QColor>> backs = {{"pattern cells", kMarkBack},
                                                         {"remove box", kMarkRemoveBack},
                                                         {"diagonals", kDiagonalBack},
                                                         {"same digit", kSameDigitBack}};
    // Roles are taken from kMarkRoles, so one added to that list is checked here without a change
    // to the test.
    for (MarkRole role : kMarkRoles) {
        const std::string name = "role " + std::to_string(static_cast<int>(role));
        inks.emplace_back(name, ColorsOf(role).ink);
        backs.emplace_back(name, ColorsOf(role).fill);
    }
    // The two ratios together force dark inks. Against a pure red of luminance 0.2126, a ratio of
    // 3 needs a luminance of at most (0.2626 / 3) - 0.05, about 0.038, or else at least 0.738. The
    // lighter choice fails on white, where the limit is 1.05 / 3 - 0.05 = 0.30.
    for (const auto& [name, ink] : inks) {
        SCOPED_TRACE(name);
        EXPECT_GE(Contrast(ink, clWhite), 3.0);
        EXPECT_GE(Contrast(ink, clRed), 3.0);
        EXPECT_FALSE(OfferedByTheColourDialog(ink));
    }
    // Backgrounds are held to the opposite end: 12 to 1 against black, whose luminance is 0, needs
    // at least 12 * 0.05 - 0.05 = 0.55.
    for (const auto& [name, back] : backs) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(OfferedByTheColourDialog(back));
        EXPECT_NE(Rgb(back), Rgb(clWhite));
        EXPECT_NE(Rgb(back), Rgb(clSilver));
        // Every content colour stays legible on it.
        EXPECT_GE(Contrast(back, clBlack), 12.0);
    }
    // Every role its own box colour; the two colour classes far apart.
    for (MarkRole a : kMarkRoles)
        for (MarkRole b : kMarkRoles) EXPECT_TRUE(a == b || Rgb(ColorsOf(a).fill) != Rgb(ColorsOf(b).fill));
    // The two hues, in Qt's degrees, must differ by more than 60, not just be unequal.
    const QColor a = ColorsOf(MarkRole::ColorA).fill, b = ColorsOf(MarkRole::ColorB).fill;
    EXPECT_GT(std::abs(a.hue() - b.hue()), 60);
    // The diagonals' tint is none of the marks' colours.
    for (const auto& [name, back] : backs) EXPECT_TRUE(name == "diagonals" || Rgb(back) != Rgb(kDiagonalBack)) << name;
    // Notes are dark text on the pattern cells' tint.
    EXPECT_GE(Contrast(kMarkPlace, kMarkBack), 7.0);
}

// A board with one cell of each kind the marks have to deal with: a list that fits one line, a
// five-digit list that wraps after the fourth, a pair in its own colour, and a given with no list.
// The tests address these cells by position, so changing the contents here changes what they
// measure.
struct BoardMarksTest : ::testing::Test {
    BoardMarksTest() {
        view.DrawBoard();
        view.DrawCands(2, 2, "1234", CandKind::List);
        view.DrawCands(2, 8, "12345", CandKind::List);
        view.DrawCands(5, 2, "27", CandKind::Pair);
        view.DrawDigit(5, 5, 6, DigitKind::Given);
        view.DrawFrame(0, 0);
    }
    const QImage& img() const { return view.image(); }
    const Layout& m() const { return view.layout(); }
    QRect Cell(int col, int row) const { return QRect(m().CellLeft(col), m().CellTop(row), m().CellW, m().CellH); }
    // Around the digit's ink in the cell's list, in surface pixels.
    QRect DigitBox(int col, int row, int digit) {
        // CandidateBox finds the digit's place in the list and the board's DigitBox narrows it to
        // the ink, using the list style of the cell's current content. The cell must therefore
        // already hold a list with that digit.
        Canvas::Painting paint(view.canvas());
        const CellContent& c = view.content(CellIndex(col, row));
        return paint.board().DigitBox(view.CandidateBox(paint.board(), CellIndex(col, row), digit), view.ListStyle(c));
    }
    // The darkest pixel across a line through x, on row y.
    int DarkestAround(int x, int y) const {
        // Looking one pixel to either side lets a thin line sit slightly off x and still be found.
        int darkest = 255;
        for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, qGray(img().pixel(x + dx, y)));
        return darkest;
    }

    BoardView view{Layout::ForScreenHeight(768), 522, 470};
};

TEST_F(BoardMarksTest, ACandidateIsMarkedAtItsPlaceInTheListInItsRolesColours) {
    BoardMarks marks;
    marks.candidates = {{CellIndex(2, 2), 3, MarkRole::Fin}, {CellIndex(2, 8), 5, MarkRole::ColorB}};
    view.ShowMarks(marks);
    const RoleColors fin = ColorsOf(MarkRole::Fin), colorB = ColorsOf(MarkRole::ColorB);
    const QRect three = DigitBox(2, 2, 3), five = DigitBox(2, 8, 5);
    // With an empty box the counts below would compare 0 with 0 and prove nothing.
    ASSERT_FALSE(three.isEmpty());
    // Equal counts for the whole cell and for the box mean that no fill lies outside the box. The
    // next check rules out that both are 0.
    EXPECT_EQ(Count(img(), Cell(2, 2), fin.fill), Count(img(), three, fin.fill)) << "only behind the 3";
    EXPECT_GT(Count(img(), three, fin.fill), 20);
    // The box is extended by two rows at the bottom to take in the underline, which has to supply
    // more ink pixels than the box is wide.
    EXPECT_GT(Count(img(), three.adjusted(0, 0, 0, 2), fin.ink), three.width()) << "underlined";
    // The digit stays on top, in the list's colour.
    EXPECT_GT(Count(img(), three, view.colors().CandColor), 8);
    // The 5 sits on the second line, below the first four.
    EXPECT_GT(five.top(), DigitBox(2, 8, 1).bottom());
    EXPECT_GT(Count(img(), five, colorB.fill), 20);
    EXPECT_EQ(Count(img(), Cell(2, 8), colorB.fill), Count(img(), five, colorB.fill));
}

TEST_F(BoardMarksTest, AStruckCandidateIsDarkOnPinkAndStruckThrough) {
    BoardMarks marks;
    marks.removals = {{CellIndex(5, 2), 7}, {CellIndex(5, 5), 4}};  // 7 of the red pair; 4 of a given's cell
    view.ShowMarks(marks);
    const QRect seven = DigitBox(5, 2, 7);
    ASSERT_FALSE(seven.isEmpty());
    EXPECT_EQ(Count(img(), seven, view.colors().PairColor), 0) << "the red is gone from the struck 7";
    EXPECT_GT(Count(img(), Cell(5, 2), view.colors().PairColor), 10) << "the 2 stays red";
    EXPECT_GT(Count(img(), seven, kMarkRemoveBack), 10);
    // A line right across the box.
    int struck = 0;
    // Adds 1 for each pixel row that is strike colour from edge to edge. The strokes of the digit
    // alone leave gaps, so only a line across the full width counts.
    for (int y = seven.top(); y <= seven.bottom(); ++y)
        struck += Count(img(), QRect(seven.left(), y, seven.width(), 1), kMarkRemove) == seven.width();
    EXPECT_GE(struck, 1);
    // The 4 that the given's cell shows no list for: small, lower right.
    const QRect given = Cell(5, 5);
    // The quarter of the cell from its centre to the lower right. Finding the same count in the
    // whole cell shows that the struck 4 stays inside it, clear of the given 6.
    const QRect corner(given.center().x(), given.center().y(), given.width() / 2, given.height() / 2);
    EXPECT_GT(Count(img(), corner, kMarkRemove), 10);
    EXPECT_EQ(Count(img(), given, kMarkRemove), Count(img(), corner, kMarkRemove));
}

TEST_F(BoardMarksTest, PlacementsAndNotesAreDarkAndLarge) {
    BoardMarks marks;
    marks.cells = {CellIndex(2, 2)};
    marks.places = {{CellIndex(5, 2), 7}};
    marks.notes = {{CellIndex(2, 2), "3|7"}};
    view.ShowMarks(marks);
    // The placed digit is looked for at the spot and size of an ordinary bold digit, only in the
    // mark's ink.
    EXPECT_TRUE(testing::TextAt(img(), m().CellLeft(5) + 18, m().CellTop(2) + m().DigitTop, "7",
                                TextStyle{m().DigitSize, true, kMarkPlace}));
    EXPECT_EQ(Count(img(), Cell(5, 2), view.colors().PairColor), 0) << "the list gives way";
    // Notes share the ink of placements, so the box around that colour in this cell is the extent
    // of the note. The height and width limits keep it from shrinking to the size of list digits.
    const QRect note = testing::InkBox(img(), Cell(2, 2), kMarkPlace);
    EXPECT_GE(note.height(), 16);
    EXPECT_GE(note.width(), 24);
    EXPECT_GT(note.top(), Cell(2, 2).center().y() - 4) << "in the lower part";
    EXPECT_GT(Count(img(), Cell(2, 2), kMarkBack), 500);
}

TEST_F(BoardMarksTest, StrongLinksAreSolidAndWeakOnesDashed) {
    BoardMarks marks;
    // The last field makes the link strong. Both links join the same two cells, through the 1s and
    // through the 4s, so they run down the column side by side.
    marks.links = {{CellIndex(2, 2), 1, CellIndex(2, 8), 1, true}, {CellIndex(2, 2), 4, CellIndex(2, 8), 4, false}};
    view.ShowMarks(marks);
    for (int digit : {1, 4}) {
        SCOPED_TRACE(digit);
        const QRect from = DigitBox(2, 2, digit), to = DigitBox(2, 8, digit);
        const int x = from.center().x();
        int runs = 0, dark = 0;
        bool inRun = false;
        // Walks down between the two digits, leaving a margin at both ends so that the digits and
        // their boxes aren't counted. A run begins where a dark pixel follows a light one: dark,
        // dark, light, dark gives 3 dark pixels in 2 runs. A solid line is therefore one run, and
        // a dashed one many.
        for (int y = from.bottom() + 8; y < to.top() - 10; ++y) {
            const bool d = DarkestAround(x, y) < 128;
            dark += d;
            runs += d && !inRun;
            inRun = d;
        }
        EXPECT_GT(dark, 100);
        if (digit == 1) EXPECT_EQ(runs, 1);
        else EXPECT_GE(runs, 10);
    }
}

TEST_F(BoardMarksTest, AGroupIsOutlinedAsOne) {
    BoardMarks marks;
    // An L of three cells, which has outer edges, shared edges and one inner corner. The outline
    // runs 5 pixels inside the cells, which is where the samples below are taken.
    marks.groups = {{CellIndex(7, 7), CellIndex(8, 7), CellIndex(8, 8)}};
    view.ShowMarks(marks);
    const QRect a = Cell(7, 7), b = Cell(8, 7), c = Cell(8, 8);
    const int midY = a.center().y(), midX = b.center().x();
    EXPECT_EQ(At(img(), a.left() + 5, midY), Rgb(kMarkGroup)) << "left of the group";
    EXPECT_EQ(At(img(), midX, a.top() + 5), Rgb(kMarkGroup)) << "top";
    EXPECT_NE(At(img(), a.right() - 5, midY), Rgb(kMarkGroup)) << "no border between two of its cells";
    EXPECT_NE(At(img(), midX, b.bottom() - 5), Rgb(kMarkGroup));
    // This point lies in (8, 7), where the edge under (7, 7) meets the left edge of (8, 8).
    // Outlining each cell by its own outer sides would leave a gap here.
    EXPECT_EQ(At(img(), c.left() + 5, c.top() - 5), Rgb(kMarkGroup)) << "the inner corner is closed";
    // (7, 8) fills the notch of the L, so a plain rectangle around the group would reach into it.
    EXPECT_EQ(Count(img(), Cell(7, 8), kMarkGroup), 0) << "outside";
}

TEST_F(BoardMarksTest, MarksStayThroughFrameMovesAndGoWithTheBoard) {
    BoardMarks marks;
    marks.cells = {CellIndex(2, 2), CellIndex(2, 8)};
    marks.candidates = {{CellIndex(2, 2), 2, MarkRole::ColorA}, {CellIndex(2, 8), 2, MarkRole::ColorB}};
    marks.links = {{CellIndex(2, 2), 2, CellIndex(2, 8), 2, true}};
    marks.groups = {{CellIndex(2, 2), CellIndex(2, 3)}};
    view.ShowMarks(marks);
    // img() refers to the live surface, so a separate copy is needed to compare with after more
    // drawing.
    const QImage shown = img().copy();
    view.DrawFrame(0, 0);
    EXPECT_EQ(img(), shown) << "drawing the lines again leaves the marks as they were";
    // (2, 5) lies on the link from (2, 2) to (2, 8). Moving the frame there and away again must
    // restore the link beneath it.
    view.DrawFrame(2, 5);
    view.DrawFrame(0, 0);
    EXPECT_EQ(img(), shown);

    // The changed cell carries no mark itself, yet all marks go, from the stored set and from the
    // pixels.
    view.DrawCands(9, 9, "89", CandKind::Pair);  // any change of a cell
    EXPECT_TRUE(view.marks().empty());
    EXPECT_EQ(Count(img(), img().rect(), kMarkBack), 0);
    EXPECT_EQ(Count(img(), img().rect(), ColorsOf(MarkRole::ColorA).fill), 0);
    EXPECT_EQ(Count(img(), img().rect(), kMarkGroup), 0);

    // The marks are put back first, so that DrawBoard has something to clear.
    view.ShowMarks(marks);
    view.DrawBoard();
    EXPECT_TRUE(view.marks().empty());
    EXPECT_EQ(Count(img(), img().rect(), kMarkBack), 0);
}

}  // namespace
}  // namespace masume
