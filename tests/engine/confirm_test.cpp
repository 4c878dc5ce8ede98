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
    std::vector<StepTexts> steps(8);
    steps[5] = testing::StepWith({{1, 1, "-17"}, {2, 1, "-3"}, {3, 1, "  5"}, {4, 1, "27"}, {5, 1, ""}});
    steps[7] = testing::StepWith({{9, 9, "8"}});
    testing::Load(engine, steps);
    engine.Back();
    engine.Back();
    ASSERT_EQ(engine.CurStep(), 5);
    engine.EditCell(3, 3, 0, EditAction::MarkOnly);
    screen.Forget();

    engine.Confirm();

    const History& h = engine.history();
    EXPECT_EQ(engine.CurStep(), 0);
    EXPECT_EQ(engine.LastStep(), 7);
    EXPECT_EQ(h.at(0, 1, 1), "7");
    EXPECT_EQ(h.at(0, 2, 1), "3");
    EXPECT_EQ(h.at(0, 3, 1), "5");
    EXPECT_EQ(h.at(0, 4, 1), "0");
    EXPECT_EQ(h.at(0, 5, 1), "0");
    EXPECT_EQ(h.at(5, 1, 1), "-17") << "the steps after 0 are left alone";
    EXPECT_EQ(h.at(7, 9, 9), "8");
    EXPECT_EQ(engine.board().at(1, 1), 7);
    EXPECT_NE(screen.IndexOf("DrawDigit 1,1 7 given"), -1);
    EXPECT_NE(screen.IndexOf("DrawCands 4,1 \"\" empty"), -1);
    EXPECT_NE(screen.IndexOf("DrawFrame 0,0"), -1) << "no red frame left on the board";
    EXPECT_EQ(screen.stepLine, "0");
    EXPECT_EQ(engine.MarkCol(), 0);
    EXPECT_TRUE(engine.EditAllowed());
    for (Command c : {Command::Step, Command::Save, Command::SaveProblem, Command::SaveSteps})
        EXPECT_TRUE(engine.IsEnabled(c)) << testing::Name(c);
    EXPECT_TRUE(screen.Calls("Disable").empty());
}

TEST_F(ConfirmTest, EmptyBoardStillEnablesStepAndSave) {
    engine.ClearWork();
    engine.Confirm();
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
    StepTexts texts;
    for (int i = 0; i < 81; ++i) {
        const int d = digits[i] == '.' ? 0 : digits[i] - '0';
        const int code = d == 0 ? 0 : (i % 3 == 0 ? d : i % 3 == 1 ? -d : -(d + 10));
        texts[CellAtLinePosition(i)] = std::to_string(code);
    }
    e.TakeProblem(texts, false);
    return e.board();
}

std::string With(const std::string& grid, int col, int row, char d) {
    std::string changed = grid;
    changed.at(static_cast<size_t>(LinePosition(CellIndex(col, row)))) = d;
    return changed;
}

// The check exists because a unit can add up to 45 and still repeat digits:
// in each of these grids the units named add up to 45 (but for the rows and
// columns of the diagonal case), so only the repetition can show them.
TEST(AnswerReport, NamesUnitsThatAddUpTo45ButRepeatADigit) {
    const std::string good(testing::kEasySolution);
    const std::string x(testing::kXSolution);
    const struct {
        const char* what;
        std::string grid;
        bool x;
        std::string expected;
    } cases[] = {
        // Two pairs swapped within box 1, in columns 1 and 3 between rows 1
        // and 3: columns and boxes still hold 1 to 9, rows 1 and 3 repeat.
        {"rows", "138678912672195348594342567859761423426853791713924856961537284287419635345286179", false,
         "チェック![1,3,行|列]"},
        // The same within rows: columns 2 and 3 repeat.
        {"columns", "543678912672195348189342567859761423426853791713924856961537284287419635345286179", false,
         "チェック![2,3,列]"},
        // Rows 5 and 9 exchanged: rows and columns hold 1 to 9, boxes 4, 5,
        // 7 and 8 repeat.
        {"boxes", "534678912672195348198342567859761423345286179713924856961537284287419635426853791", false,
         "チェック![列|4,5,7,8,ﾌﾞﾛｯｸ]"},
        // Row 1: 5 and 3 become 4, so it holds 4 three times; row 2: 6 and 7
        // change places.  Row 1, columns 1 and 2 and box 1 repeat digits.
        {"row, columns and box", With(With(With(With(good, 1, 1, '4'), 2, 1, '4'), 1, 2, '7'), 2, 2, '6'), false,
         "チェック![1,行|1,2,列|1,ﾌﾞﾛｯｸ]"},
        // On the main diagonal of an X solution 7 and 9 become 8: the
        // diagonal and box 5 still add up to 45 but repeat 8; rows and
        // columns 4 and 6 are off by one.
        {"diagonal", With(With(x, 4, 4, '8'), 6, 6, '8'), true, "チェック![4,6,行|4,6,列|5,ﾌﾞﾛｯｸ|1,対角]"},
        {"diagonal in Basic mode", With(With(x, 4, 4, '8'), 6, 6, '8'), false, "チェック![4,6,行|4,6,列|5,ﾌﾞﾛｯｸ]"},
    };
    for (const auto& c : cases) EXPECT_EQ(JapaneseText(AnswerReport(BoardOf(c.grid), c.x)), c.expected) << c.what;
}

TEST(AnswerReport, NamesEveryRowColumnBoxAndDiagonalThatFails) {
    const std::string good(testing::kEasySolution);
    // Swapping two digits of row 1 keeps row 1 whole but breaks columns 3
    // and 4, and boxes 1 and 2 across which the swap goes.
    std::string swapped = good;
    std::swap(swapped[2], swapped[3]);  // (3,1)=4 <-> (4,1)=6
    const struct {
        std::string grid;
        bool x;
        std::string expected;
    } cases[] = {
        {good, false, text::kCorrect},
        {With(good, 6, 3, '.'), false, "チェック![3,行|6,列|2,ﾌﾞﾛｯｸ]"},
        {swapped, false, "チェック![3,4,列|1,2,ﾌﾞﾛｯｸ]"},
        // Row 1 then holds 1 twice and lacks 3 and 5.
        {With(With(good, 1, 1, '1'), 2, 1, '5'), false, "チェック![1,行|1,2,列|1,ﾌﾞﾛｯｸ]"},
        // The easy solution is no X solution: both diagonals repeat digits.
        {good, true, "チェック![列|1,2,対角]"},
    };
    for (const auto& c : cases) EXPECT_EQ(JapaneseText(AnswerReport(BoardOf(c.grid), c.x)), c.expected) << c.grid;
}

TEST(AnswerReport, NamesBoxesBesideRowsAndColumns) {
    // Open cells at (4, 2) and (4, 7): rows 2 and 7, column 4, boxes 2 and 8.
    std::string g(testing::kEasySolution);
    g[LinePosition(CellIndex(4, 2))] = '.';
    g[LinePosition(CellIndex(4, 7))] = '.';
    EXPECT_EQ(JapaneseText(AnswerReport(BoardOf(g), false)), "チェック![2,7,行|4,列|2,8,ﾌﾞﾛｯｸ]");
}

TEST(AnswerReport, AcceptsATrueXSolution) {
    const std::string x(testing::kXSolution);
    EXPECT_EQ(JapaneseText(AnswerReport(BoardOf(x), false)), text::kCorrect);
    EXPECT_EQ(JapaneseText(AnswerReport(BoardOf(x), true)), text::kCorrect);
}

TEST_F(ConfirmTest, CheckShowsTheReportAndRedrawsTheStep) {
    testing::Confirm(engine, testing::kEasySolution);
    screen.Forget();
    engine.CheckAnswer();
    EXPECT_EQ(screen.messages, std::vector<std::string>{text::kCorrect});
    EXPECT_EQ(screen.calls[1], "DrawBoard");
    EXPECT_EQ(screen.calls.back(), "DrawFrame 0,0");
    EXPECT_EQ(screen.beeps, 0);
}

}  // namespace
}  // namespace masume
