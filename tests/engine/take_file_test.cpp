// Taking in what a file held, and giving out what a file is to hold, at the
// engine: the state each open leaves, and the cancelled open.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/messages.h"
#include "tests/engine/puzzles.h"
#include "tests/engine/recording_screen.h"

namespace masume {
namespace {

using testing::RecordingScreen;
using testing::StepWith;

struct TakeFileTest : ::testing::Test {
    RecordingScreen screen;
    Engine engine{screen};

    // Some work to be thrown away: a few steps, a mark, edits locked.
    void SomeWork() {
        testing::Confirm(engine, ".12345678" + std::string(63, '.') + "9........");
        engine.EditCell(5, 5, 4, EditAction::Place);
        engine.Step();
        ASSERT_FALSE(engine.EditAllowed());
        screen.Forget();
    }
    std::string Enabled() const {
        std::string s;
        for (Command c : {Command::Step, Command::Back, Command::Confirm, Command::First, Command::Check, Command::Save,
                          Command::SaveProblem, Command::SaveSteps})
            if (engine.IsEnabled(c)) s += std::string(testing::Name(c)) + " ";
        return s;
    }
};

TEST_F(TakeFileTest, ProblemIsStepZeroReadyToStepWithItsTextsVerbatim) {
    SomeWork();
    const StepTexts step0 = StepWith({{1, 1, "  5"}, {2, 1, " -3"}, {3, 1, "-17"}, {4, 1, "  0"}});
    engine.TakeProblem(step0, true);

    EXPECT_TRUE(engine.XMode()) << "the file's mode";
    EXPECT_TRUE(screen.modeShown);
    EXPECT_EQ(screen.calls.front(), "DrawBoard") << "the work is cleared first";
    EXPECT_EQ(engine.CurStep(), 0);
    EXPECT_EQ(engine.LastStep(), 0);
    EXPECT_EQ(engine.history().Texts(0), step0);
    EXPECT_EQ(engine.history().at(1, 1, 1), "") << "the steps of the old work are gone";
    EXPECT_EQ(engine.board().at(1, 1), 5);
    EXPECT_EQ(engine.board().at(2, 1), -3);
    EXPECT_EQ(engine.board().at(3, 1), -17);
    EXPECT_EQ(screen.stepLine, "0");
    EXPECT_EQ(Enabled(), "進 初期化 保存 Data保存 ");
    EXPECT_TRUE(engine.ReplayOff());
    EXPECT_TRUE(engine.EditAllowed());
    EXPECT_EQ(engine.MarkCol(), 0);
    EXPECT_NE(screen.IndexOf("DrawFrame 0,0"), -1) << "no highlight frame";

    engine.Step();  // ready to step at once, without confirming
    EXPECT_EQ(engine.CurStep(), 1);
    EXPECT_EQ(engine.history().at(1, 1, 1), "5") << "a step writes digits without blanks";
    EXPECT_EQ(engine.history().at(0, 1, 1), "  5");
}

TEST_F(TakeFileTest, RecordShowsItsLastStepWithTheReplayAllowed) {
    SomeWork();
    const StepTexts step0 = testing::GridTexts(testing::kEasy);
    const StepTexts step1 = StepWith({{3, 1, "124"}, {4, 1, "26"}}, step0);
    const StepTexts step2 = StepWith({{4, 1, "-6"}}, step1);
    engine.SetMode(true);
    engine.TakeRecord({step0, step1, step2}, false);

    EXPECT_FALSE(engine.XMode()) << "the file's mode";
    EXPECT_FALSE(screen.modeShown);
    EXPECT_EQ(engine.CurStep(), 2);
    EXPECT_EQ(engine.LastStep(), 2);
    EXPECT_EQ(screen.stepLine, "2");
    EXPECT_EQ(engine.board().at(4, 1), -6);
    EXPECT_EQ(engine.history().Texts(1), step1);
    EXPECT_EQ(Enabled(), "戻 初期化 最初 保存 手順保存 ");
    EXPECT_FALSE(engine.ReplayOff());
    EXPECT_TRUE(engine.EditAllowed());
    EXPECT_EQ(engine.MarkCol(), 0);

    engine.First();
    engine.Replay();
    EXPECT_EQ(engine.CurStep(), 1);
    EXPECT_EQ(engine.history().at(1, 3, 1), "124");
}

TEST_F(TakeFileTest, CancelledOpenUnlocksEditsAndRedrawsOnlyTheStepOnShow) {
    SomeWork();
    const int step = engine.CurStep();
    const std::string digits = testing::Digits(engine);
    engine.OpenCancelled();

    // The beep and the message come before the redraw, and the frame comes last with the mark
    // removed.
    EXPECT_EQ(screen.calls[0], "Beep");
    EXPECT_EQ(screen.calls[1], std::string("Message ") + text::kCancelled);
    EXPECT_EQ(screen.calls[2], "DrawBoard");
    EXPECT_EQ(screen.calls.back(), "DrawFrame 0,0") << "no highlight frame";
    // A cancelled open leaves every command state as it was; only the edit lock and the mark are
    // reset.
    EXPECT_TRUE(screen.Calls("Enable").empty());
    EXPECT_TRUE(screen.Calls("Disable").empty());
    EXPECT_TRUE(engine.EditAllowed());
    EXPECT_EQ(engine.CurStep(), step);
    EXPECT_EQ(testing::Digits(engine), digits);

    screen.Forget();
    // This variant only beeps and reports, with no redraw.
    engine.ReportCancelled();
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Beep", std::string("Message ") + text::kCancelled}));
}

TEST_F(TakeFileTest, WhatAFileIsToHoldIsTheStepOnShowAndTheStepsUpToIt) {
    testing::Confirm(engine, testing::kEasy);
    engine.Step();
    engine.Step();
    // Step 2 stays in the history after this, but with step 1 on show only steps 0 and 1 are given
    // out, hence the size of 2.
    engine.Back();
    const auto record = engine.RecordToStepOnShow();
    ASSERT_EQ(record.size(), 2u) << "the steps after the one on show are not written";
    EXPECT_EQ(record[1], engine.history().Texts(1));
    const auto values = engine.BoardValues();
    // The values use the same cell index as the board, not the row-by-row position of a grid
    // string.
    for (int cell = 0; cell < kCellCount; ++cell) EXPECT_EQ(values[cell], engine.board().at(cell));
    EXPECT_EQ(values[CellIndex(1, 1)], 5);
}

}  // namespace
}  // namespace masume
