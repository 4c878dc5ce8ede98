/*
 * Drives the engine's edits and checks their traces together: the step counter, the recorded text,
 * the board value and the calls that reached the recording screen. A test first confirms a puzzle
 * or loads a record, then calls Forget so that the log and the beep count hold the edit alone, and
 * only then edits. Placements, strikes and changes recorded from outside each add one step, so
 * they share the same refusals: a message while edits are locked, a beep when the record is full.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/messages.h"
#include "tests/engine/puzzles.h"
#include "tests/engine/recording_screen.h"

namespace masume {
namespace {

using testing::RecordingScreen;

struct EditTest : ::testing::Test {
    // Must stay above the engine: members are built in this order, and the engine is constructed
    // with the screen.
    RecordingScreen screen;
    Engine engine{screen};

    // The easy puzzle and a step 1 with a text at (5, 5), on show.
    void WithList(const char* list) {
        const StepTexts step0 = testing::GridTexts(testing::kEasy);
        // Step 1 is the last step and so the one on show; an edit after this records step 2 and
        // leaves the list in step 1 as it was.
        testing::Load(engine, {step0, testing::StepWith({{5, 5, list}}, step0)});
        screen.Forget();
    }
    // Reads the step on show, so after an edit it gives the text of the newly recorded step.
    const std::string& Text(int col, int row) { return engine.history().at(engine.CurStep(), col, row); }
};

TEST_F(EditTest, PlaceRecordsAStepWithAPlacedDigit) {
    engine.ClearWork();
    screen.Forget();
    engine.EditCell(3, 4, 3, EditAction::Place);

    EXPECT_EQ(engine.CurStep(), 1);
    EXPECT_EQ(engine.LastStep(), 1);
    // Pen 3 is stored as -(3 + 10) = -13, the ten marking a placed digit; a solved 3 would be -3.
    EXPECT_EQ(engine.board().at(3, 4), -13);
    EXPECT_EQ(Text(3, 4), "-13");
    EXPECT_EQ(engine.MarkCol(), 3);
    EXPECT_EQ(engine.MarkRow(), 4);
    // -1 stands for no stall baseline: after an edit there is no earlier open count to compare the
    // next step with.
    EXPECT_EQ(engine.PrevOpenCount(), -1);
    // The whole log is compared, so this also proves that an edit redraws its own cell and not the
    // board, with the frame drawn last.
    EXPECT_EQ(screen.calls,
              (std::vector<std::string>{"StepLine \"1\"", "DrawDigit 3,4 3 placed", "Enable 進", "DrawFrame 3,4"}));
}

TEST_F(EditTest, EraseEmptiesAnyCell) {
    testing::Confirm(engine, testing::kEasy);
    screen.Forget();
    // Pen 0 with Place is the eraser, and it works even on a given, here the 5 at (1, 1). The text
    // becomes "0", the code of an open cell, not an empty string.
    engine.EditCell(1, 1, 0, EditAction::Place);
    EXPECT_EQ(engine.board().at(1, 1), 0);
    EXPECT_EQ(Text(1, 1), "0");
    EXPECT_EQ(screen.calls[1], "DrawCands 1,1 \"\" empty");
}

TEST_F(EditTest, StrikeRemovesTheDigitFromTheList) {
    // Striking 3 from "13" leaves the single digit 1, stored as placed: -(1 + 10) = -11. A pen
    // that is not in the list, such as 5 or 0 on "123", changes nothing in the text but still
    // records a step and redraws the cell, without a beep.
    const struct {
        const char* list;
        int pen;
        std::string text;
        int board;
        std::string drawn;
    } cases[] = {
        {"13", 3, "-11", -11, "DrawDigit 5,5 1 placed"},     {"123", 3, "12", 0, "DrawCands 5,5 \"12\" pair"},
        {"1234", 2, "134", 0, "DrawCands 5,5 \"134\" list"}, {"123", 5, "123", 0, "DrawCands 5,5 \"123\" list"},
        {"123", 0, "123", 0, "DrawCands 5,5 \"123\" list"},
    };
    for (const auto& c : cases) {
        WithList(c.list);
        engine.EditCell(5, 5, c.pen, EditAction::Strike);
        EXPECT_EQ(engine.CurStep(), 2) << c.list << " - " << c.pen;
        EXPECT_EQ(Text(5, 5), c.text) << c.list << " - " << c.pen;
        EXPECT_EQ(engine.board().at(5, 5), c.board) << c.list << " - " << c.pen;
        EXPECT_NE(screen.IndexOf(c.drawn), -1) << c.list << " - " << c.pen;
        EXPECT_EQ(screen.beeps, 0);
        EXPECT_TRUE(engine.IsEnabled(Command::Step));
    }
}

TEST_F(EditTest, StrikeOnADigitOrAnOpenCellBeepsButKeepsItsStep) {
    for (const char* text : {"5", "-5", "-15", "0", "", "  0"}) {
        WithList(text);  // "進" disabled, as after opening a step file
        engine.EditCell(5, 5, 5, EditAction::Strike);
        EXPECT_EQ(screen.beeps, 1) << '"' << text << '"';
        EXPECT_EQ(engine.CurStep(), 2);
        // The text is compared as written: "  0" keeps its blanks and "" does not turn into "0" on
        // the way from step 1 to step 2.
        EXPECT_EQ(Text(5, 5), text);
        EXPECT_TRUE(engine.IsEnabled(Command::Step));
        EXPECT_EQ(screen.calls.back(), "DrawFrame 5,5");
    }
}

TEST_F(EditTest, MiddleButtonOnlyMovesTheFrame) {
    testing::Confirm(engine, testing::kEasy);
    screen.Forget();
    // MarkOnly ignores the pen: the 4 is not written, no step is recorded, and the step line is
    // not redrawn.
    engine.EditCell(2, 7, 4, EditAction::MarkOnly);
    EXPECT_EQ(engine.CurStep(), 0);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"DrawFrame 2,7"});
}

TEST_F(EditTest, ReleaseOffTheGridOrWithoutASlotRecordsNothing) {
    testing::Confirm(engine, testing::kEasy);
    screen.Forget();
    // Columns and rows run from 1 to 9, so each pair breaks exactly one bound.
    for (auto [col, row] : {std::pair{10, 1}, {1, 10}, {0, 5}, {5, 0}, {5, -3}}) {
        engine.EditCell(col, row, 4, EditAction::Place);
        engine.EditCell(col, row, 4, EditAction::MarkOnly);
    }
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(engine.CurStep(), 0);

    // kMaxStep + 1 grids fill steps 0 to 100, which leaves no slot for another step; each edit
    // below then answers with one beep.
    testing::Load(engine, std::vector<StepTexts>(kMaxStep + 1, testing::GridTexts(testing::kEasy)));
    ASSERT_EQ(engine.CurStep(), 100);
    screen.Forget();
    engine.EditCell(5, 5, 4, EditAction::Place);
    engine.EditCell(5, 5, 4, EditAction::Strike);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Beep", "Beep"}));
    EXPECT_EQ(engine.CurStep(), 100);
}

// Edits are locked after a step that left a cell without candidates; the
// engine itself refuses them, every release with the message, and a
// release that edits nothing as well.
TEST_F(EditTest, LockedEditsAreRefusedWithTheMessage) {
    // Row 1 holds 1 to 8 beside the open cell (1, 1). The 9 comes after 9 + 63 = 72 characters, at
    // the start of row 9, and takes the last candidate through column 1, so the next step locks
    // edits.
    testing::Confirm(engine, ".12345678" + std::string(63, '.') + "9........");
    engine.Step();
    ASSERT_FALSE(engine.EditAllowed());
    const std::string before = testing::Digits(engine);
    screen.Forget();
    for (EditAction a : {EditAction::Place, EditAction::Strike, EditAction::MarkOnly, EditAction::None})
        engine.EditCell(2, 2, 5, a);
    // Column 12 is off the grid, yet the message still comes: the lock outranks the bounds check.
    // With the four actions above this makes five messages.
    engine.EditCell(12, 2, 5, EditAction::Place);
    EXPECT_EQ(screen.calls, std::vector<std::string>(5, std::string("Message ") + text::kEditRefused));
    EXPECT_EQ(engine.CurStep(), 1);
    EXPECT_EQ(testing::Digits(engine), before);
    // The refused MarkOnly has not moved the frame either.
    EXPECT_EQ(engine.MarkCol(), 0);

    engine.Back();
    screen.Forget();
    engine.EditCell(2, 2, 5, EditAction::None);
    EXPECT_TRUE(screen.calls.empty()) << "a release that edits nothing is silent while edits are allowed";
}

}  // namespace
}  // namespace masume

namespace masume {
namespace {

// A step recorded from outside (an applied hint) is recorded as an edit is:
// one step, ordinary texts, the stall baseline forgotten, 「戻」 takes it back.
TEST_F(EditTest, RecordedChangesAreOneStepOfOrdinaryTexts) {
    testing::Confirm(engine, testing::kEasy);
    engine.Step();
    ASSERT_EQ(engine.history().at(1, 3, 1), "124");
    ASSERT_EQ(engine.history().at(1, 4, 1), "26");
    screen.Forget();

    // A change names a cell, a digit to set and the candidates to keep as bits, not those to
    // remove. Keeping 1 and 2 of "124" gives "12", and keeping only 6 of "26" gives "-6". The
    // digit 8 is stored as "-8", where Place through EditCell would store "-18".
    engine.RecordChanges({{CellIndex(3, 1), 0, DigitBit(1) | DigitBit(2)},  // a shorter list
                          {CellIndex(4, 1), 0, DigitBit(6)},                // one left: solved
                          {CellIndex(6, 1), 8, 0}});                        // a placement
    EXPECT_EQ(engine.CurStep(), 2);
    EXPECT_EQ(engine.LastStep(), 2);
    EXPECT_EQ(screen.stepLine, "2");
    EXPECT_EQ(Text(3, 1), "12");
    EXPECT_EQ(Text(4, 1), "-6") << "solved, as a computed step records it, never a one-digit given";
    EXPECT_EQ(Text(6, 1), "-8");
    EXPECT_EQ(engine.board().at(4, 1), -6);
    EXPECT_EQ(engine.PrevOpenCount(), -1);
    EXPECT_TRUE(engine.IsEnabled(Command::Step));
    EXPECT_NE(screen.IndexOf("DrawBoard"), -1) << "the step is redrawn";

    engine.Back();
    EXPECT_EQ(engine.CurStep(), 1);
    EXPECT_EQ(engine.board().at(4, 1), 0);
    EXPECT_EQ(engine.history().at(1, 4, 1), "26");
}

TEST_F(EditTest, RecordedChangesAreRefusedWhereEditsAre) {
    testing::Confirm(engine, ".12345678" + std::string(63, '.') + "9........");
    engine.Step();  // a cell without candidates: edits locked
    screen.Forget();
    engine.RecordChanges({{CellIndex(2, 2), 5, 0}});
    EXPECT_EQ(screen.calls, std::vector<std::string>{std::string("Message ") + text::kEditRefused});
    EXPECT_EQ(engine.CurStep(), 1);

    testing::Load(engine, std::vector<StepTexts>(kMaxStep + 1, testing::GridTexts(testing::kEasy)));
    screen.Forget();
    engine.RecordChanges({{CellIndex(3, 1), 4, 0}});
    EXPECT_EQ(screen.calls, std::vector<std::string>{"Beep"});
    EXPECT_EQ(engine.CurStep(), kMaxStep);
}

}  // namespace
}  // namespace masume

namespace masume {
namespace {

// Reaching step 100 by an edit or by a step recorded from outside is the
// limit, as reaching it by "進" is: "Limit" in the step display, a beep,
// "進" disabled.  "戻" makes it available again.
TEST_F(EditTest, AnEditOrARecordedStepThatReachesStepHundredIsTheLimit) {
    // kMaxStep grids fill steps 0 to 99, so exactly one slot is left.
    const std::vector<StepTexts> ninetyNine(kMaxStep, testing::GridTexts(testing::kEasy));
    const struct {
        const char* what;
        std::function<void(Engine&)> record;
        int beeps;
    } cases[] = {
        {"placement", [](Engine& e) { e.EditCell(3, 1, 4, EditAction::Place); }, 1},
        // A strike on a given is refused with a beep of its own, but still recorded.
        {"strike", [](Engine& e) { e.EditCell(1, 1, 4, EditAction::Strike); }, 2},
        {"recorded",
         [](Engine& e) {
             e.RecordChanges({{CellIndex(3, 1), 4, 0}});
         },
         1},
    };
    for (const auto& c : cases) {
        testing::Load(engine, ninetyNine);
        // Loading disables 「進」. Going back and computing step 99 anew enables it, so that finding
        // it disabled after the edit shows the effect of the limit and not of the load.
        engine.Back();
        engine.Step();  // step 99, computed
        ASSERT_EQ(engine.CurStep(), kMaxStep - 1) << c.what;
        ASSERT_TRUE(engine.IsEnabled(Command::Step));
        screen.Forget();
        c.record(engine);
        EXPECT_EQ(engine.CurStep(), kMaxStep) << c.what;
        EXPECT_EQ(screen.stepLine, text::kLimit) << c.what;
        EXPECT_EQ(screen.beeps, c.beeps) << c.what;
        EXPECT_FALSE(engine.IsEnabled(Command::Step)) << c.what;
        // Back on step 99 a slot is free again.
        engine.Back();
        EXPECT_TRUE(engine.IsEnabled(Command::Step)) << c.what;
    }
}

}  // namespace
}  // namespace masume
