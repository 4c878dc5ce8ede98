#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/messages.h"
#include "tests/engine/puzzles.h"
#include "tests/engine/recording_screen.h"

namespace masume {
namespace {

using testing::RecordingScreen;

struct ConfirmTest : ::testing::Test {
    RecordingScreen screen;
    Engine engine{screen};
};

TEST_F(ConfirmTest, TurnsEveryDigitOnShowIntoAGivenOfStepZero) {
    engine.ClearWork();
    auto& h = engine.history();
    h.at(5, 1, 1) = "-17";
    h.at(5, 2, 1) = "-3";
    h.at(5, 3, 1) = "  5";
    h.at(5, 4, 1) = "27";
    h.at(5, 5, 1) = "";
    h.at(7, 9, 9) = "kept";
    engine.CurStep = 5;
    engine.LastStep = 7;
    engine.ShowStep(5);
    engine.MarkCol = engine.MarkRow = 3;
    screen.Forget();

    engine.BitBtn5Click();

    EXPECT_EQ(engine.CurStep, 0);
    EXPECT_EQ(engine.LastStep, 7);
    EXPECT_EQ(h.at(0, 1, 1), "7");
    EXPECT_EQ(h.at(0, 2, 1), "3");
    EXPECT_EQ(h.at(0, 3, 1), "5");
    EXPECT_EQ(h.at(0, 4, 1), "0");
    EXPECT_EQ(h.at(0, 5, 1), "0");
    EXPECT_EQ(h.at(5, 1, 1), "-17") << "the steps after 0 are left alone";
    EXPECT_EQ(h.at(7, 9, 9), "kept");
    EXPECT_EQ(engine.board().at(1, 1), 7);
    EXPECT_NE(screen.IndexOf("DrawDigit 1,1 7 given"), -1);
    EXPECT_NE(screen.IndexOf("DrawCands 4,1 \"\" empty"), -1);
    EXPECT_NE(screen.IndexOf("DrawFrame 0,0"), -1) << "no red frame left on the board";
    EXPECT_EQ(screen.stepLine, "0");
    EXPECT_EQ(engine.MarkCol, 0);
    EXPECT_TRUE(engine.EditAllowed);
    for (Command c : {Command::Step, Command::Save, Command::SaveProblem, Command::SaveSteps})
        EXPECT_TRUE(engine.IsEnabled(c)) << testing::Name(c);
    EXPECT_TRUE(screen.Calls("Disable").empty());
}

TEST_F(ConfirmTest, EmptyBoardStillEnablesStepAndSave) {
    engine.ClearWork();
    engine.BitBtn5Click();
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) ASSERT_EQ(engine.history().at(0, c, r), "0");
    EXPECT_TRUE(engine.IsEnabled(Command::Step));
    EXPECT_TRUE(engine.IsEnabled(Command::Save));
}

Board BoardOf(std::string_view digits) {
    // Digits row by row; the kind alternates given, solved, placed to show
    // that only the digit counts.
    RecordingScreen screen;
    Engine e{screen};
    testing::Confirm(e, std::string(81, '.'));
    for (int i = 0; i < 81; ++i) {
        const int d = digits[i] == '.' ? 0 : digits[i] - '0';
        const int code = d == 0 ? 0 : (i % 3 == 0 ? d : i % 3 == 1 ? -d : -(d + 10));
        e.history().at(0, i % 9 + 1, i / 9 + 1) = std::to_string(code);
    }
    e.ShowStep(0);
    return e.board();
}

std::string With(std::string grid, int col, int row, char d) {
    grid[(row - 1) * 9 + (col - 1)] = d;
    return grid;
}

TEST(AnswerReport, NamesEveryRowColumnBoxAndDiagonalThatFails) {
    const std::string good(testing::kEasySolution);
    // Swapping two digits of row 1 keeps every row and column sum but breaks
    // columns 1 and 2, and boxes only when the swap crosses them.
    std::string swapped = good;
    std::swap(swapped[2], swapped[3]);  // (3,1)=4 <-> (4,1)=6
    // A row of 1, 1, 3, 5, 5, 6, 7, 8, 9 adds up to 45 but is wrong.
    const struct {
        std::string grid;
        bool x;
        std::string expected;
    } cases[] = {
        {good, false, text::kCorrect},
        {With(good, 6, 3, '.'), false, "チェック![3,行|6,列|2,ﾌﾞﾛｯｸ]"},
        {swapped, false, "チェック![3,4,列|1,2,ﾌﾞﾛｯｸ]"},
        {With(With(good, 1, 1, '1'), 2, 1, '5'), false, "チェック![1,行|1,2,列|1,ﾌﾞﾛｯｸ]"},
        // The easy solution is no X solution: both diagonals repeat digits.
        {good, true, "チェック![列|1,2,対角]"},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerReport(BoardOf(c.grid), c.x), c.expected) << c.grid;
}

TEST(AnswerReport, KeepsTheRowAndColumnFormWithoutBoxes) {
    // Rows 2 and 7 and column 4 fail, boxes hold: exchange within a box row.
    // Built by hand: a Latin square by shifting rows is no sudoku, so use the
    // report's pieces on a crafted board instead.
    std::string g(testing::kEasySolution);
    // Open cells at (4, 2) and (4, 7): rows 2, 7, column 4, boxes 2 and 8.
    g = With(With(g, 4, 2, '.'), 4, 7, '.');
    EXPECT_EQ(AnswerReport(BoardOf(g), false), "チェック![2,7,行|4,列|2,8,ﾌﾞﾛｯｸ]");
}

TEST(AnswerReport, AcceptsATrueXSolution) {
    const std::string x(testing::kXSolution);
    EXPECT_EQ(AnswerReport(BoardOf(x), false), text::kCorrect);
    EXPECT_EQ(AnswerReport(BoardOf(x), true), text::kCorrect);
}

TEST_F(ConfirmTest, CheckShowsTheReportAndRedrawsTheStep) {
    testing::Confirm(engine, testing::kEasySolution);
    screen.Forget();
    engine.BitBtn7Click();
    EXPECT_EQ(screen.messages, std::vector<std::string>{text::kCorrect});
    EXPECT_EQ(screen.calls[1], "DrawBoard");
    EXPECT_EQ(screen.calls.back(), "DrawFrame 0,0");
    EXPECT_EQ(screen.beeps, 0);
}

}  // namespace
}  // namespace masume
