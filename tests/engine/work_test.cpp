#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/puzzles.h"
#include "tests/engine/recording_screen.h"

namespace masume {
namespace {

using testing::RecordingScreen;

struct WorkTest : ::testing::Test {
    RecordingScreen screen;
    Engine engine{screen};
};

TEST_F(WorkTest, ClearWorkResetsDataAndCommands) {
    testing::Confirm(engine, testing::kEasy);
    engine.Bb2MouseDown(MouseButton::Left);
    engine.ReplayOff = false;
    engine.EditAllowed = false;
    engine.MarkCol = engine.MarkRow = 4;
    screen.xMode = true;
    screen.Forget();

    engine.ClearWork();

    EXPECT_EQ(screen.calls.front(), "DrawBoard");
    EXPECT_EQ(engine.CurStep, 0);
    EXPECT_EQ(engine.LastStep, 0);
    EXPECT_FALSE(engine.Finished);
    EXPECT_EQ(engine.PrevOpenCount, 0);
    EXPECT_TRUE(engine.ReplayOff);
    EXPECT_TRUE(engine.EditAllowed);
    EXPECT_EQ(engine.MarkCol, 0);
    EXPECT_EQ(engine.MarkRow, 0);
    EXPECT_EQ(screen.stepLine, "");
    EXPECT_NE(screen.IndexOf("ClearFields"), -1);
    for (int step = 0; step <= kMaxStep; ++step)
        for (int c = 1; c <= 9; ++c)
            for (int r = 1; r <= 9; ++r) ASSERT_EQ(engine.history().at(step, c, r), "");
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) ASSERT_EQ(engine.board().at(c, r), 0);
    for (Command c : {Command::Step, Command::Back, Command::First, Command::Check, Command::Save,
                      Command::SaveProblem, Command::SaveSteps})
        EXPECT_FALSE(engine.IsEnabled(c)) << testing::Name(c);
    EXPECT_TRUE(engine.IsEnabled(Command::Confirm));
    EXPECT_TRUE(engine.IsEnabled(Command::ModeB));
    EXPECT_TRUE(screen.xMode) << "the mode is left as it was";
}

TEST_F(WorkTest, PushStepCopiesTheStepAndDropsTheStepsAhead) {
    engine.ClearWork();
    for (int step = 0; step <= 7; ++step) engine.history().at(step, 2, 5) = "s" + std::to_string(step);
    engine.history().at(3, 9, 9) = "  5";
    engine.CurStep = 3;
    engine.LastStep = 7;

    engine.PushStep();

    EXPECT_EQ(engine.CurStep, 4);
    EXPECT_EQ(engine.LastStep, 4);
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r)
            EXPECT_EQ(engine.history().at(4, c, r), engine.history().at(3, c, r));
    EXPECT_EQ(engine.history().at(4, 9, 9), "  5") << "texts are copied verbatim";
    EXPECT_EQ(engine.history().at(5, 2, 5), "s5");
    EXPECT_EQ(engine.history().at(7, 2, 5), "s7");
    EXPECT_EQ(screen.stepLine, "4");
}

TEST_F(WorkTest, ShowStepLoadsEveryCellAndDrawsItByKind) {
    engine.ClearWork();
    auto& h = engine.history();
    h.at(2, 1, 1) = "  5";
    h.at(2, 1, 2) = " -3";
    h.at(2, 3, 4) = "-17";
    h.at(2, 4, 4) = "27";
    h.at(2, 5, 4) = "279";
    h.at(2, 6, 4) = "0";
    engine.MarkCol = 6;
    engine.MarkRow = 7;
    screen.Forget();

    engine.ShowStep(2);

    EXPECT_EQ(engine.board().at(1, 1), 5);
    EXPECT_EQ(engine.board().at(1, 2), -3);
    EXPECT_EQ(engine.board().at(3, 4), -17);
    EXPECT_EQ(engine.board().at(4, 4), 0);
    EXPECT_EQ(engine.board().at(5, 4), 0);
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
    EXPECT_EQ(engine.CurStep, 0) << "ShowStep leaves CurStep to its caller";
}

TEST_F(WorkTest, ShowStepOfATextThatDoesNotDecodeChangesNothing) {
    testing::Confirm(engine, testing::kEasy);
    engine.history().at(1, 9, 9) = "x";
    const std::string before = testing::Digits(engine);
    screen.Forget();

    EXPECT_THROW(engine.ShowStep(1), DecodeError);

    EXPECT_TRUE(screen.calls.empty()) << "nothing drawn";
    EXPECT_EQ(testing::Digits(engine), before);
}

}  // namespace
}  // namespace masume
