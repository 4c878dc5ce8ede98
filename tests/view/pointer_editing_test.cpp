#include "view/pointer_editing.h"

#include <gtest/gtest.h>

#include "engine/messages.h"
#include "tests/engine/puzzles.h"
#include "tests/engine/recording_screen.h"

namespace masume {
namespace {

using testing::RecordingScreen;

// Band edges are probed from both sides: at height 768, y 59 is 40 * 1 + 19 and still gives 1,
// while y 60 is 40 * 2 - 20 and gives 2. Above the first band the pen is still 1, and far below
// the last it still erases.
TEST(PenAt, FollowsThePaletteBandsOfEveryLayout) {
    struct Band {
        int screenH;
        int y;
        int pen;
    };
    const Band bands[] = {
        // Spaced (large set): digit d from 40d - 20 to 40d + 19, erase from 380.
        {768, 0, 1},
        {768, 19, 1},
        {768, 20, 1},
        {768, 59, 1},
        {768, 60, 2},
        {768, 100, 3},
        {768, 359, 9},
        {768, 379, 9},
        {768, 380, 0},
        {768, 409, 0},
        {768, 2000, 0},
        // Packed, large set: 42d - 22 to 42d + 19, erase from 398.
        {500, 19, 1},
        {500, 20, 1},
        {500, 61, 1},
        {500, 62, 2},
        {500, 397, 9},
        {500, 398, 0},
        // Packed, small set: 29d - 15 to 29d + 13, erase from 275.
        {480, 13, 1},
        {480, 14, 1},
        {480, 42, 1},
        {480, 43, 2},
        {480, 274, 9},
        {480, 275, 0},
        {480, 600, 0},
    };
    for (const auto& b : bands)
        EXPECT_EQ(PenAt(Layout::ForScreenHeight(b.screenH), 20, b.y), b.pen) << b.screenH << " y " << b.y;
}

// Both end columns count: x 7 and 45 give the pen for y 100, and their neighbours 6 and 46 give
// -1, no pen.
TEST(PenAt, OnlyThePaletteColumnGivesAPen) {
    const Layout m = Layout::ForScreenHeight(768);
    for (auto [x, pen] : {std::pair{6, -1}, {7, 3}, {45, 3}, {46, -1}, {-5, -1}, {200, -1}})
        EXPECT_EQ(PenAt(m, x, 100), pen) << x;
}

// Members are built in the order written: the engine takes the screen, and the pointer takes the
// engine and the layout, so keep that order.
struct PointerTest : ::testing::Test {
    RecordingScreen screen;
    Engine engine{screen};
    Layout layout = Layout::ForScreenHeight(768);
    PointerEditor pointer{engine, layout};

    PointerTest() { engine.ClearWork(); }
    void Gesture(int x0, int y0, int x1, int y1, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButtons held = Qt::NoButton) {
        pointer.Press(x0, y0);
        pointer.Release(button, mods, held, x1, y1);
    }
};

// The board holds a placed digit d as -(10 + d), so pen 3 shows up as -13, and as the same text in
// step 1.
TEST_F(PointerTest, DragFromThePalettePlacesADigit) {
    Gesture(20, 100, 180, 160);
    EXPECT_EQ(pointer.PenDigit(), 3);
    EXPECT_EQ(pointer.PickCol(), 3);
    EXPECT_EQ(pointer.PickRow(), 4);
    EXPECT_EQ(engine.board().at(3, 4), -13);
    EXPECT_EQ(engine.history().at(1, 3, 4), "-13");
    EXPECT_EQ(engine.MarkCol(), 3);
    EXPECT_EQ(engine.MarkRow(), 4);
}

TEST_F(PointerTest, ReleaseColumnsAndRowsAtTheEdges) {
    const struct {
        int x, y;
        int col, row;  // 0: nothing happens
    } cases[] = {
        {50, 100, 1, 2},  {51, 100, 1, 2},  {49, 100, 0, 0},  {100, 0, 1, 1},   {100, 5, 1, 1},
        {501, 455, 9, 9}, {502, 100, 0, 0}, {100, 456, 0, 0}, {100, -60, 0, 0},
    };
    for (const auto& c : cases) {
        engine.ClearWork();
        // Forget follows ClearWork so that calls made by the reset cannot count against a release
        // that must do nothing.
        screen.Forget();
        Gesture(20, 100, c.x, c.y);
        if (c.col == 0) {
            EXPECT_TRUE(screen.calls.empty()) << c.x << "," << c.y;
            EXPECT_EQ(engine.CurStep(), 0);
        } else {
            EXPECT_EQ(engine.board().at(c.col, c.row), -13) << c.x << "," << c.y;
        }
    }
}

// The release falls within the board, so it is the missing pen that stops the edit.
TEST_F(PointerTest, PressOutsideThePaletteDropsThePen) {
    Gesture(100, 100, 200, 200);
    EXPECT_EQ(pointer.PenDigit(), -1);
    EXPECT_TRUE(screen.Calls("DrawFrame").empty());
    EXPECT_EQ(engine.CurStep(), 0);
}

// A left click on a cell frames it, as the arrow keys do, and records
// nothing; other gestures without a pen leave the frame where it was.
TEST_F(PointerTest, AClickOnACellFramesIt) {
    const struct {
        int x0, y0, x1, y1;
        Qt::MouseButton button;
        int col, row;  // the frame after it (0: none)
    } cases[] = {
        {280, 230, 285, 240, Qt::LeftButton, 5, 5},    // pressed and released on (5, 5)
        {60, 10, 60, 10, Qt::LeftButton, 1, 1},        // on (1, 1)
        {280, 230, 330, 230, Qt::LeftButton, 0, 0},    // released on another cell
        {280, 230, 285, 240, Qt::RightButton, 0, 0},   // not the left button
        {280, 230, 285, 240, Qt::MiddleButton, 0, 0},  // not the left button
        {20, 600, 20, 600, Qt::LeftButton, 0, 0},      // beside the grid, under the palette
    };
    for (const auto& c : cases) {
        engine.ClearWork();
        Gesture(c.x0, c.y0, c.x1, c.y1, c.button);
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
        EXPECT_EQ(engine.MarkCol(), c.col);
        EXPECT_EQ(engine.MarkRow(), c.row);
        EXPECT_EQ(engine.CurStep(), 0) << "nothing recorded";
    }
}

// Shift strikes only as the sole modifier with no other button held; failing that, the left button
// places. Striking 4 from "34" leaves a single 3, which the board reads as -13. The plain middle
// button adds no step but still marks the cell.
TEST_F(PointerTest, ButtonAndModifiersChooseTheEdit) {
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        Qt::MouseButtons held;
        int step;   // CurStep after the gesture
        int board;  // Board value of (5, 5)
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, Qt::NoButton, 2, -14},     // place
        {Qt::RightButton, Qt::NoModifier, Qt::NoButton, 2, -13},    // strike 4 from "34"
        {Qt::LeftButton, Qt::ShiftModifier, Qt::NoButton, 2, -13},  // Shift alone: strike
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, Qt::NoButton, 2, -14},
        {Qt::LeftButton, Qt::ShiftModifier, Qt::RightButton, 2, -14},  // another button held
        {Qt::MiddleButton, Qt::NoModifier, Qt::NoButton, 1, 0},        // frame only
        {Qt::MiddleButton, Qt::ShiftModifier, Qt::NoButton, 2, -13},
    };
    for (const auto& c : cases) {
        testing::Load(engine, {StepTexts{}, testing::StepWith({{5, 5, "34"}})});
        Gesture(20, 140, 280, 230, c.button, c.mods, c.held);  // pen 4 to cell (5, 5)
        SCOPED_TRACE(::testing::Message() << c.button << " " << c.mods.toInt() << " " << c.held.toInt());
        EXPECT_EQ(engine.CurStep(), c.step);
        EXPECT_EQ(engine.board().at(5, 5), c.board);
        EXPECT_EQ(engine.MarkCol(), 5);
        EXPECT_EQ(engine.MarkRow(), 5);
    }
}

TEST_F(PointerTest, LockedBoardRefusesEveryRelease) {
    pointer.Press(20, 260);  // pen 7
    // A step that leaves (1, 1) without candidates locks the board.
    testing::Confirm(engine, ".12345678" + std::string(63, '.') + "9........");
    engine.Step();
    ASSERT_FALSE(engine.EditAllowed());
    pointer.Press(20, 100);
    EXPECT_EQ(pointer.PenDigit(), 7) << "a press keeps the pen";
    screen.Forget();
    // One release falls in the palette column and one on the board; both are refused alike, so the
    // lock counts before the position does.
    pointer.Release(Qt::LeftButton, Qt::NoModifier, Qt::NoButton, 20, 100);
    pointer.Release(Qt::LeftButton, Qt::NoModifier, Qt::NoButton, 180, 160);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{std::string("Message ") + text::kEditRefused,
                                                      std::string("Message ") + text::kEditRefused}));
    EXPECT_EQ(engine.CurStep(), 1);
}

TEST_F(PointerTest, LockedBoardFramesNoClickedCell) {
    pointer.Press(300, 300);  // no pen
    testing::Confirm(engine, ".12345678" + std::string(63, '.') + "9........");
    engine.Step();
    ASSERT_FALSE(engine.EditAllowed());
    screen.Forget();
    Gesture(180, 160, 180, 160);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{std::string("Message ") + text::kEditRefused}));
    EXPECT_EQ(engine.MarkCol(), 0);
}

}  // namespace
}  // namespace masume
