#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/puzzles.h"
#include "tests/engine/recording_screen.h"

namespace masume {
namespace {

using testing::Put;
using testing::RecordingScreen;
using testing::StepWith;

struct WorkTest : ::testing::Test {
    RecordingScreen screen;
    Engine engine{screen};
};

// Cell (1, 1) has no candidate: row 1 holds 1 to 8, column 1 holds 9.
const std::string kDead = ".12345678" + std::string(63, '.') + "9........";

TEST_F(WorkTest, ClearWorkResetsDataAndCommands) {
    // A loaded record (replay allowed), a mark, and a dead cell (edits locked).
    testing::Load(engine, {testing::GridTexts(kDead)});
    engine.EditCell(4, 4, 0, EditAction::MarkOnly);
    engine.Step();
    ASSERT_FALSE(engine.ReplayOff());
    ASSERT_FALSE(engine.EditAllowed());
    ASSERT_EQ(engine.MarkCol(), 4);
    engine.SetMode(true);
    screen.Forget();

    engine.ClearWork();

    EXPECT_EQ(screen.calls.front(), "DrawBoard");
    EXPECT_EQ(engine.CurStep(), 0);
    EXPECT_EQ(engine.LastStep(), 0);
    EXPECT_FALSE(engine.Finished());
    EXPECT_EQ(engine.PrevOpenCount(), 0);
    EXPECT_TRUE(engine.ReplayOff());
    EXPECT_TRUE(engine.EditAllowed());
    EXPECT_EQ(engine.MarkCol(), 0);
    EXPECT_EQ(engine.MarkRow(), 0);
    EXPECT_EQ(screen.stepLine, "");
    EXPECT_NE(screen.IndexOf("ClearFields"), -1);
    for (int step = 0; step <= kMaxStep; ++step)
        for (int c = 1; c <= 9; ++c)
            for (int r = 1; r <= 9; ++r) ASSERT_EQ(engine.history().at(step, c, r), "");
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) ASSERT_EQ(engine.board().at(c, r), 0);
    for (Command c : {Command::Step, Command::Back, Command::First, Command::Check, Command::Save, Command::SaveProblem,
                      Command::SaveSteps})
        EXPECT_FALSE(engine.IsEnabled(c)) << testing::Name(c);
    EXPECT_TRUE(engine.IsEnabled(Command::Confirm));
    EXPECT_TRUE(engine.XMode()) << "the mode is left as it was";
}

TEST_F(WorkTest, AnEditsNewStepIsACopyThatDropsTheStepsAhead) {
    std::vector<StepTexts> steps;
    // Step n holds the digit n + 1 in (2, 5), so a text found later tells which step it came from.
    // The pointer from c_str() is valid only until the end of this statement.
    for (int step = 0; step <= 7; ++step) steps.push_back(StepWith({{2, 5, std::to_string(step + 1).c_str()}}));
    steps[3] = StepWith({{9, 9, "  5"}}, steps[3]);
    testing::Load(engine, steps);
    // Loading shows step 7, the last; four steps back lead to 3, with 4 to 7 still ahead.
    for (int i = 0; i < 4; ++i) engine.Back();
    ASSERT_EQ(engine.CurStep(), 3);
    ASSERT_EQ(engine.LastStep(), 7);

    // A strike on a digit is refused with a beep, but its step is recorded
    // all the same: a copy of the step before.
    engine.EditCell(2, 5, 3, EditAction::Strike);

    EXPECT_EQ(engine.CurStep(), 4);
    EXPECT_EQ(engine.LastStep(), 4);
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) EXPECT_EQ(engine.history().at(4, c, r), engine.history().at(3, c, r));
    EXPECT_EQ(engine.history().at(4, 9, 9), "  5") << "texts are copied verbatim";
    // Only LastStep moves back to 4. The texts of steps 5 to 7 stay in the history, so LastStep,
    // not an empty text, marks where the record ends.
    EXPECT_EQ(engine.history().at(5, 2, 5), "6");
    EXPECT_EQ(engine.history().at(7, 2, 5), "8");
    EXPECT_EQ(screen.stepLine, "4");
}

TEST_F(WorkTest, ShowStepLoadsEveryCellAndDrawsItByKind) {
    // One cell for each way of drawing: given, solved and placed digits, a pair, a longer list,
    // and "0", which is drawn as an empty cell.
    const StepTexts two =
        StepWith({{1, 1, "  5"}, {1, 2, " -3"}, {3, 4, "-17"}, {4, 4, "27"}, {5, 4, "279"}, {6, 4, "0"}});
    testing::Load(engine, {StepTexts{}, StepTexts{}, two});
    engine.Back();  // step 1 on show
    // The mark at (6, 7) lets the last call prove that ShowStep draws the frame around the marked
    // cell.
    engine.EditCell(6, 7, 0, EditAction::MarkOnly);
    screen.Forget();

    engine.ShowStep(2);

    EXPECT_EQ(engine.board().at(1, 1), 5);
    EXPECT_EQ(engine.board().at(1, 2), -3);
    EXPECT_EQ(engine.board().at(3, 4), -17);
    EXPECT_EQ(engine.board().at(4, 4), 0);
    EXPECT_EQ(engine.board().at(5, 4), 0);
    // One DrawBoard, 81 cells and one frame make 83 calls, so no cell is drawn twice or left out.
    ASSERT_EQ(screen.calls.size(), 1u + 81u + 1u);
    EXPECT_EQ(screen.calls.front(), "DrawBoard");
    EXPECT_EQ(screen.calls[1], "DrawDigit 1,1 5 given");
    EXPECT_EQ(screen.calls[2], "DrawDigit 1,2 3 solved");
    EXPECT_EQ(screen.calls[3], "DrawCands 1,3 \"\" empty") << "column by column, row by row";
    EXPECT_NE(screen.IndexOf("DrawDigit 3,4 7 placed"), -1);
    EXPECT_NE(screen.IndexOf("DrawCands 4,4 \"27\" pair"), -1);
    EXPECT_NE(screen.IndexOf("DrawCands 5,4 \"279\" list"), -1);
    EXPECT_NE(screen.IndexOf("DrawCands 6,4 \"\" empty"), -1);
    EXPECT_EQ(screen.calls.back(), "DrawFrame 6,7");
    EXPECT_EQ(engine.CurStep(), 1) << "ShowStep leaves CurStep to its caller";
}

// History holds only texts that decode: a record with one that does not is
// refused whole, before anything changes.
TEST_F(WorkTest, TextsThatDoNotDecodeNeverEnterTheRecord) {
    testing::Confirm(engine, testing::kEasy);
    engine.Step();
    const std::string before = testing::Digits(engine);
    screen.Forget();

    // A blank may lead a text but not end it. Placed digits are stored as -(10 + d), so "-10" and
    // "-20" name no digit from 1 to 9.
    for (const char* bad : {"x", "4x", "5 ", "-10", "-20", " "}) {
        // The bad text sits in step 1 behind a valid step 0, so the unchanged state below shows
        // that the good part was not taken in first.
        EXPECT_THROW(testing::Load(engine, {StepTexts{}, StepWith({{9, 9, bad}})}), DecodeError) << bad;
        EXPECT_THROW(engine.TakeProblem(StepWith({{9, 9, bad}}), false), DecodeError) << bad;
        EXPECT_THROW(CellText{bad}, DecodeError) << bad;
    }
    EXPECT_TRUE(screen.calls.empty()) << "nothing drawn";
    EXPECT_EQ(testing::Digits(engine), before);
    EXPECT_EQ(engine.CurStep(), 1);
    EXPECT_THROW(testing::Load(engine, {}), DecodeError) << "no step at all";
    // kMaxStep + 2 is 102 grids, one more than steps 0 to 100 can hold.
    EXPECT_THROW(testing::Load(engine, std::vector<StepTexts>(kMaxStep + 2)), DecodeError) << "more than 101 steps";
    EXPECT_EQ(engine.CurStep(), 1);
}

// A text gives either a digit code or a candidate set, and an empty cell gives 0 for both. For
// "27" the code is 0 and the set has the bits of 2 and 7.
TEST_F(WorkTest, ATextIsKeptVerbatimWithWhatItSays) {
    const struct {
        const char* text;
        int code;
        CandidateSet list;
    } cases[] = {
        {"", 0, 0},
        {"0", 0, 0},
        {"  0", 0, 0},
        {"  5", 5, 0},
        {" -5", -5, 0},
        {"-15", -15, 0},
        {"27", 0, DigitBit(2) | DigitBit(7)},
        {"123456789", 0, kAllCandidates},
    };
    for (const auto& c : cases) {
        const CellText t(c.text);
        EXPECT_EQ(t.text(), c.text);
        EXPECT_EQ(t.code(), c.code) << c.text;
        EXPECT_EQ(t.list(), c.list) << c.text;
    }
}

}  // namespace
}  // namespace masume
