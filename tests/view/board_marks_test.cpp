// Hint marks by role: their colours and shapes, where each mark lands, the
// hint's own lists, how links and groups look, and how long marks last.
#include "view/board_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>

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

// The hue circle's distance of two colours, in degrees.
int HueDistance(const QColor& a, const QColor& b) {
    const int d = std::abs(a.hue() - b.hue()) % 360;
    return std::min(d, 360 - d);
}

TEST(MarkColours, EveryInkStandsOutOnEveryBackgroundItCanLieOn) {
    const Colors defaults;
    const std::vector<std::pair<std::string, QColor>> cells = {{"white", clWhite},
                                                               {"pattern cells", kMarkBack},
                                                               {"diagonals", kDiagonalBack},
                                                               {"same digit", kSameDigitBack},
                                                               {"a given's back", defaults.GivenBack}};
    struct Row {
        std::string ink;
        QColor color;
        std::vector<std::pair<std::string, QColor>> backs;
    };
    std::vector<Row> table = {{"remove", kMarkRemove, cells},
                              {"place", kMarkPlace, cells},
                              {"group", kMarkGroup, cells},
                              {"other group", kMarkGroupOther, cells},
                              {"hint list", kMarkHintList, cells}};
    table[0].backs.emplace_back("its box", kMarkRemoveBack);
    table.back().backs.emplace_back("remove box", kMarkRemoveBack);
    for (MarkRole role : kMarkRoles) {
        const std::string name = "role " + std::to_string(static_cast<int>(role));
        Row row{name, ColorsOf(role).ink, cells};
        row.backs.emplace_back("its box", ColorsOf(role).fill);
        table.push_back(row);
        // A hint's list puts its digits on every role's box.
        table[4].backs.emplace_back(name, ColorsOf(role).fill);
    }
    for (const Row& row : table)
        for (const auto& [back, color] : row.backs) {
            EXPECT_GE(Contrast(row.color, color), 3.0) << row.ink << " on " << back;
            EXPECT_FALSE(OfferedByTheColourDialog(row.color)) << row.ink;
        }
    // The hint's lists are not taken for the step's own.
    for (const QColor& own : {defaults.CandColor, defaults.PairColor})
        EXPECT_GT(HueDistance(kMarkHintList, own) + std::abs(kMarkHintList.value() - own.value()), 40);
}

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
        Canvas::Painting paint(view.canvas());
        const int cell = CellIndex(col, row);
        return paint.board().DigitBox(view.CandidateBox(paint.board(), cell, digit), view.ShownListStyle(cell));
    }
    // The darkest pixel across a line through x, on row y.
    int DarkestAround(int x, int y) const {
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

// Each role's mark: whether its ink lies below the box, above it, and up
// its right side.
TEST_F(BoardMarksTest, RolesDifferInHueOrInShape) {
    struct Look {
        MarkRole role;
        std::array<bool, 3> shape;  // below, above, right
    };
    std::vector<Look> looks;
    for (MarkRole role : kMarkRoles) {
        BoardMarks marks;
        marks.candidates = {{CellIndex(2, 8), 3, role}};
        view.ShowMarks(marks);
        const QRect box = DigitBox(2, 8, 3);
        const QColor ink = ColorsOf(role).ink;
        const bool below = Count(img(), QRect(box.left(), box.bottom(), box.width(), 2), ink) >= box.width();
        const bool above = Count(img(), QRect(box.left(), box.top() - 1, box.width(), 2), ink) >= box.width();
        const bool right = Count(img(), QRect(box.right(), box.top(), 1, box.height() - 2), ink) >= box.height() / 2;
        EXPECT_TRUE(below) << static_cast<int>(role) << ": every role is underlined";
        looks.push_back({role, {below, above, right}});
    }
    for (const Look& a : looks)
        for (const Look& b : looks) {
            if (a.role >= b.role) continue;
            const RoleColors ca = ColorsOf(a.role), cb = ColorsOf(b.role);
            const bool hues = HueDistance(ca.fill, cb.fill) >= 40 && HueDistance(ca.ink, cb.ink) >= 40;
            EXPECT_TRUE(hues || a.shape != b.shape) << static_cast<int>(a.role) << " and " << static_cast<int>(b.role);
        }
    // The fin and the pattern of a finned fish, and the restricted digit
    // of ALS-XZ beside its other digits, stand apart in hue too.
    EXPECT_GE(HueDistance(ColorsOf(MarkRole::Fin).fill, ColorsOf(MarkRole::Pattern).fill), 60);
    EXPECT_GE(HueDistance(ColorsOf(MarkRole::Restricted).fill, ColorsOf(MarkRole::Pattern).fill), 60);
}

// A cell whose list on show is empty, or lacks a candidate the marks name,
// shows the hint's list in the hint's ink at the places of a list; a list
// that holds them is drawn as without the hint's.
TEST_F(BoardMarksTest, HintListStandsWhereTheCellsOwnListFailsTheMarks) {
    struct Case {
        const char* own;
        CandKind kind;
        bool hintList;
    };
    const Case cases[] = {{"", CandKind::Empty, true},
                          {"1245", CandKind::List, true},  // lacks the 7
                          {"12", CandKind::Pair, true},
                          {"1234567", CandKind::List, false}};
    const int cell = CellIndex(3, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        view.DrawCands(3, 4, c.own, c.kind);
        BoardMarks marks;
        marks.candidates = {{cell, 7, MarkRole::Fin}};
        marks.removals = {{cell, 2}};
        BoardMarks bare = marks;
        view.ShowMarks(bare);
        const QImage withoutList = img().copy();
        marks.lists = {{cell, "123456789"}, {CellIndex(5, 5), "12"}};  // the second cell holds a given
        view.ShowMarks(marks);
        EXPECT_EQ(view.ShowsHintList(cell), c.hintList);
        EXPECT_FALSE(view.ShowsHintList(CellIndex(5, 5)));
        if (!c.hintList) {
            EXPECT_EQ(img(), withoutList);
            continue;
        }
        // Nine digits: four on the first line, five on the second.
        const int x = m().CellLeft(3) + 7, y = m().CellTop(4) + m().DigitTop;
        const TextStyle ink{10, false, kMarkHintList};
        EXPECT_TRUE(testing::TextAt(img(), x, y - m().CandLift, "1", ink));
        EXPECT_TRUE(testing::TextAt(img(), x, y + m().CandLine2, "56", ink));
        EXPECT_EQ(Count(img(), Cell(3, 4).adjusted(3, 3, -3, -3), view.colors().CandColor), 0)
            << "the cell's own list gives way";
        const QRect seven = DigitBox(3, 4, 7), two = DigitBox(3, 4, 2);
        EXPECT_GT(seven.top(), two.bottom()) << "the 7 on the second line";
        EXPECT_GT(Count(img(), seven, ColorsOf(MarkRole::Fin).fill), 10);
        EXPECT_GT(Count(img(), seven, kMarkHintList), 6);
        EXPECT_GT(Count(img(), two, kMarkRemoveBack), 10) << "struck in the list, not in the corner";
        EXPECT_GT(Count(img(), two, kMarkRemove), 10);
        view.ClearMarks();
        EXPECT_EQ(Count(img(), img().rect(), kMarkHintList), 0);
    }
}

// Links leave and reach the edges of their candidates' boxes and bend round
// every digit on the way; a candidate to remove stays on top where a link
// ends on it.  At both device pixel ratios.
TEST(BoardMarksLinks, LinksKeepClearOfTheDigitsTheyPass) {
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        BoardView view{Layout::ForScreenHeight(768), 522, 470};
        view.setDevicePixelRatio(ratio);
        view.DrawBoard();
        view.DrawCands(2, 2, "1234", CandKind::List);
        view.DrawCands(2, 5, "1234", CandKind::List);  // in the way of the 1s
        view.DrawCands(2, 8, "12345", CandKind::List);
        view.DrawCands(5, 2, "24", CandKind::Pair);  // in the way of the 4s
        view.DrawDigit(4, 2, 6, DigitKind::Given);   // a digit in the way
        view.DrawCands(8, 2, "3459", CandKind::List);
        view.DrawFrame(0, 0);
        BoardMarks marks;
        marks.candidates = {{CellIndex(2, 2), 1, MarkRole::ColorA}, {CellIndex(2, 8), 1, MarkRole::ColorB}};
        marks.removals = {{CellIndex(8, 2), 4}};
        view.ShowMarks(marks);
        const QImage plain = view.image().copy();
        marks.links = {{CellIndex(2, 2), 1, CellIndex(2, 8), 1, true},
                       {CellIndex(2, 2), 4, CellIndex(8, 2), 4, false},
                       {CellIndex(2, 2), 1, CellIndex(2, 2), 4, true}};  // along one line of a list
        view.ShowMarks(marks);
        const QImage& linked = view.image();
        ASSERT_NE(linked, plain);

        std::vector<QRect> boxes;
        std::vector<std::pair<int, int>> candidates;
        {
            Canvas::Painting paint(view.canvas());
            BoardPainter& board = paint.board();
            for (int cell : {CellIndex(2, 2), CellIndex(2, 5), CellIndex(2, 8), CellIndex(5, 2), CellIndex(8, 2)})
                for (char ch : view.ListOnShow(cell)) {
                    const QRect box =
                        board.DigitBox(view.CandidateBox(board, cell, ch - '0'), view.ShownListStyle(cell));
                    boxes.push_back(box);
                    candidates.emplace_back(cell, ch - '0');
                }
            const Layout& m = view.layout();
            const TextStyle big{m.DigitSize, true, clBlack};
            boxes.push_back(
                board.DigitBox(board.TextBox(m.CellLeft(4) + 18, m.CellTop(2) + m.DigitTop, "6", big), big));
            candidates.emplace_back(CellIndex(4, 2), 6);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int changed = 0;
            for (int y = boxes[i].top(); y <= boxes[i].bottom(); ++y)
                for (int x = boxes[i].left(); x <= boxes[i].right(); ++x)
                    changed += linked.pixel(x, y) != plain.pixel(x, y);
            EXPECT_EQ(changed, 0) << "no link on the box of " << candidates[i].second << " in cell "
                                  << candidates[i].first << " (the ends' boxes and the struck 4 among them)";
        }
        // Each end's link starts right at its box's edge.
        Canvas::Painting paint(view.canvas());
        for (int digit : {1, 4}) {
            const QRect box = paint.board().DigitBox(view.CandidateBox(paint.board(), CellIndex(2, 2), digit),
                                                     view.ShownListStyle(CellIndex(2, 2)));
            const int reach = static_cast<int>(6 * ratio);
            const QRect ring = box.adjusted(-reach, -reach, reach, reach);
            int near = 0;
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                for (int x = ring.left(); x <= ring.right(); ++x)
                    near += !box.contains(x, y) && qGray(linked.pixel(x, y)) < 100 &&
                            linked.pixel(x, y) != plain.pixel(x, y);
            EXPECT_GT(near, 2 * ratio) << digit;
        }
    }
}

// A link along the top row, with digits in its way, bends; whatever way it
// bends, it leaves nothing outside the grid, where the next redraw of a step
// would not take it away.
TEST(BoardMarksLinks, LinksStayOnTheGrid) {
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        BoardView view{Layout::ForScreenHeight(768), 522, 470};
        view.setDevicePixelRatio(ratio);
        view.FillBackground();
        view.DrawBoard();
        for (int col = 1; col <= 9; ++col) view.DrawCands(col, 1, "1234", CandKind::List);
        view.DrawCands(1, 9, "1234", CandKind::List);
        view.DrawCands(9, 9, "1234", CandKind::List);
        view.DrawFrame(0, 0);
        const QImage plain = view.image().copy();
        BoardMarks marks;
        marks.links = {{CellIndex(1, 1), 1, CellIndex(9, 1), 1, true}, {CellIndex(1, 1), 2, CellIndex(9, 1), 2, false},
                       {CellIndex(1, 1), 1, CellIndex(3, 1), 1, true}, {CellIndex(4, 1), 2, CellIndex(6, 1), 3, false},
                       {CellIndex(7, 1), 1, CellIndex(8, 1), 4, true}, {CellIndex(1, 9), 3, CellIndex(9, 9), 3, true},
                       {CellIndex(1, 1), 4, CellIndex(1, 9), 4, true}};
        view.ShowMarks(marks);
        const QImage& linked = view.image();
        ASSERT_NE(linked, plain);
        const Layout& m = view.layout();
        auto down = [&](int v) { return static_cast<int>(std::floor(v * ratio)); };
        auto up = [&](int v) { return static_cast<int>(std::ceil(v * ratio)); };
        const QRect grid(QPoint(down(m.GridLeft), down(m.GridTop)), QPoint(up(m.GridRight()), up(m.GridBottom())));
        int outside = 0;
        for (int y = 0; y < linked.height(); ++y)
            for (int x = 0; x < linked.width(); ++x)
                outside += !grid.contains(x, y) && linked.pixel(x, y) != plain.pixel(x, y);
        EXPECT_EQ(outside, 0);
        view.ClearMarks();
        EXPECT_EQ(view.image(), plain) << "nothing is left behind";
    }
}

TEST_F(BoardMarksTest, GroupsOfOneStepTakeTurnsInTheirOutlines) {
    BoardMarks marks;
    marks.groups = {{CellIndex(4, 4), CellIndex(4, 5)}, {CellIndex(5, 4), CellIndex(5, 5)}};
    view.ShowMarks(marks);
    const QRect a = Cell(4, 4), b = Cell(5, 4);
    EXPECT_GT(Count(img(), a, kMarkGroup), 50);
    EXPECT_EQ(Count(img(), a, kMarkGroupOther), 0);
    EXPECT_GT(Count(img(), b, kMarkGroupOther), 30);
    EXPECT_EQ(Count(img(), b, kMarkGroup), 0);
    // The second is dashed: its left border, down both cells, in runs.
    int runs = 0;
    bool inRun = false;
    for (int y = b.top(); y < Cell(5, 5).bottom(); ++y) {
        const bool on = At(img(), b.left() + 5, y) == Rgb(kMarkGroupOther);
        runs += on && !inRun;
        inRun = on;
    }
    EXPECT_GE(runs, 8);
}

}  // namespace
}  // namespace masume
