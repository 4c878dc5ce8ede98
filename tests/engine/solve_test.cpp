/*
 * Drives an Engine through its solving commands and checks the record, the board, the command
 * states and the calls that reach a RecordingScreen. Tests usually confirm or load a grid, clear
 * the log with Forget and then step, so that the log holds only what the command under test
 * caused. Steps are followed in both directions: computed, taken back, replayed and computed again
 * in another mode. The order of messages and redraws is checked as well as their presence, because
 * a stall and a dead cell report at different moments.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/messages.h"
#include "tests/engine/puzzles.h"
#include "tests/engine/recording_screen.h"

namespace masume {
namespace {

using testing::RecordingScreen;

// In grid strings '.' stands for an open cell and the 81 characters run row by row.
const std::string kEmpty(81, '.');
// Cell (1, 1) has no candidate: row 1 holds 1 to 8, column 1 holds 9.
const std::string kDead = ".12345678" + std::string(63, '.') + "9........";

// The screen is declared before the engine because members are constructed in that order and
// destroyed in reverse, so the engine's screen exists for as long as the engine does.
struct SolveTest : ::testing::Test {
    RecordingScreen screen;
    Engine engine{screen};

    void Step() { engine.Step(); }
    void Replay() { engine.Replay(); }
    bool On(Command c) const { return engine.IsEnabled(c); }
};

TEST_F(SolveTest, FirstStepRecordsEveryCellAndEnablesTheRecordCommands) {
    testing::Confirm(engine, testing::kEasy);
    // Confirming draws too, and without this the single DrawFrame counted at the end could not be
    // put down to the step.
    screen.Forget();
    Step();

    EXPECT_EQ(engine.CurStep(), 1);
    EXPECT_EQ(engine.LastStep(), 1);
    EXPECT_EQ(screen.stepLine, "1");
    EXPECT_EQ(engine.history().at(1, 1, 1), "5");
    EXPECT_EQ(engine.history().at(1, 2, 1), "3");
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) {
            const std::string& t = engine.history().at(1, c, r);
            // A cell left empty or holding "0" would fail here, since it is no candidate list and
            // decodes to 0.
            EXPECT_TRUE(IsCandidateList(t) || (DecodeCellText(t) != 0)) << c << "," << r << " " << t;
        }
    EXPECT_TRUE(On(Command::Back));
    EXPECT_TRUE(On(Command::First));
    EXPECT_TRUE(On(Command::SaveSteps));
    EXPECT_TRUE(On(Command::Step));
    EXPECT_FALSE(On(Command::Check));
    EXPECT_TRUE(screen.messages.empty());
    // The sweep draws each outcome, then the whole step is drawn once more.
    EXPECT_NE(screen.IndexOf("DrawBoard"), -1);
    EXPECT_EQ(screen.Calls("DrawFrame").size(), 1u);
}

TEST_F(SolveTest, EasyPuzzleIsSolvedToTheEndAndThenRefusesToStep) {
    testing::Confirm(engine, testing::kEasy);
    // The bound of 20 ends the loop if the solver never finishes, and the assertion after it then
    // reports the failure.
    for (int i = 0; i < 20 && !engine.Finished(); ++i) Step();

    ASSERT_TRUE(engine.Finished());
    EXPECT_EQ(testing::Digits(engine), testing::kEasySolution);
    EXPECT_EQ(engine.FilledCount(), 81);
    EXPECT_TRUE(On(Command::Check));
    EXPECT_TRUE(screen.messages.empty());
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) EXPECT_NE(engine.board().at(c, r), 0);

    const int step = engine.CurStep();
    screen.Forget();
    Step();
    // Comparing the whole log proves that nothing else happened: one extra draw or Enable call
    // would make the vectors differ.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Beep", std::string("Message ") + text::kAlreadyDone}))
        << "no step, and no command state changed";
    EXPECT_EQ(engine.CurStep(), step);
}

TEST_F(SolveTest, StepThatSolvesNothingAfterAComputedStepIsWithdrawn) {
    testing::Confirm(engine, kEmpty);
    Step();  // 81 open cells, all "123456789"
    EXPECT_EQ(engine.history().at(1, 5, 5), "123456789");
    screen.Forget();
    // The second step finds the same 81 open cells as the first, so it makes no progress. Its
    // number stays in the record, which is why LastStep is 2 while CurStep falls back to 1.
    Step();

    EXPECT_EQ(screen.messages, std::vector<std::string>{text::kStall});
    EXPECT_EQ(engine.CurStep(), 1);
    EXPECT_EQ(engine.LastStep(), 2);
    EXPECT_EQ(screen.stepLine, "1");
    EXPECT_FALSE(On(Command::Step));
    // The message comes while the sweep's cells are on show, before the redraw.
    const int message = screen.IndexOf(std::string("Message ") + text::kStall);
    EXPECT_LT(screen.IndexOf("DrawCands 9,9 \"123456789\" list"), message);
    // IndexOf returns the first match, so a first DrawBoard behind the message means that no
    // redraw came before it.
    EXPECT_GT(screen.IndexOf("DrawBoard"), message);
}

// On an empty grid a second step gains nothing and would stall, as the test before shows. Each
// case puts one action between the two steps, and that alone must keep the second from being
// compared with the first.
TEST_F(SolveTest, NoStallIsJudgedAfterBackFirstConfirmationOrAnEdit) {
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*between)(Engine&);
    } cases[] = {
        {"戻", [](Engine& e) { e.Back(); }},
        {"最初", [](Engine& e) { e.First(); }},
        {"初期化", [](Engine& e) { e.Confirm(); }},
        {"strike", [](Engine& e) { e.EditCell(5, 5, 3, EditAction::Strike); }},
        {"place", [](Engine& e) { e.EditCell(5, 5, 3, EditAction::Place); }},
    };
    for (const auto& c : cases) {
        testing::Confirm(engine, kEmpty);
        Step();
        c.between(engine);
        screen.Forget();
        Step();
        EXPECT_TRUE(screen.messages.empty()) << c.name;
        EXPECT_TRUE(On(Command::Step)) << c.name;
        // A withdrawn step would leave CurStep one behind LastStep, so equality shows that the
        // step was kept.
        EXPECT_EQ(engine.CurStep(), engine.LastStep()) << c.name;
    }
}

TEST_F(SolveTest, StruckCandidateLetsTheStuckEliminationGoOn) {
    // Row 1 holds 1 to 7: (8, 1) and (9, 1) both keep "89", elimination stalls.
    testing::Confirm(engine, "1234567.." + std::string(72, '.'));
    Step();
    ASSERT_EQ(engine.history().at(1, 8, 1), "89");
    engine.EditCell(8, 1, 9, EditAction::Strike);  // (8, 1) becomes a placed 8
    // A placed digit d is stored as -(10 + d), so 8 becomes -18. A digit found by the solver is
    // stored as -d, as with the -9 below.
    EXPECT_EQ(engine.board().at(8, 1), -18);
    Step();
    EXPECT_TRUE(screen.messages.empty());
    // With 8 now used in row 1, the "89" of (9, 1) shrinks to 9 alone.
    EXPECT_EQ(engine.board().at(9, 1), -9) << "the last cell of the row is solved";
}

TEST_F(SolveTest, DeadCellIsReportedAfterTheRedrawAndLocksEditing) {
    testing::Confirm(engine, kDead);
    screen.Forget();
    Step();

    EXPECT_EQ(screen.messages, std::vector<std::string>{text::kDeadCell});
    const int message = screen.IndexOf(std::string("Message ") + text::kDeadCell);
    // Unlike the stall message, this one follows the redraw, whose last call is the frame. The
    // frame at 0,0 stands for no marked cell.
    EXPECT_GT(message, screen.IndexOf("DrawFrame 0,0"));
    EXPECT_FALSE(On(Command::Step));
    EXPECT_FALSE(engine.EditAllowed());
    EXPECT_TRUE(On(Command::Back));
    EXPECT_TRUE(On(Command::First));
    EXPECT_EQ(engine.DeadCount(), 1);
    EXPECT_EQ(screen.stepLine, "1");

    // Going back to step 0 leaves the dead cell behind, so both the edit lock and the block on
    // stepping are lifted.
    engine.Back();
    EXPECT_TRUE(engine.EditAllowed());
    EXPECT_TRUE(On(Command::Step));
    EXPECT_EQ(engine.CurStep(), 0);
}

TEST_F(SolveTest, StepOneHundredShowsLimitAndRefusesFurtherSteps) {
    // A record of steps 0 to 99 of the confirmed puzzle, step 99 on show.
    testing::Load(engine, std::vector<StepTexts>(kMaxStep, testing::GridTexts(testing::kEasy)));
    // Loading kMaxStep grids numbers them from 0, so the last one is 99 and a single step remains
    // before the limit.
    ASSERT_EQ(engine.CurStep(), 99);
    screen.Forget();

    Step();
    EXPECT_EQ(engine.CurStep(), 100);
    EXPECT_EQ(screen.stepLine, "Limit");
    EXPECT_EQ(screen.beeps, 1);
    EXPECT_FALSE(On(Command::Step));

    screen.Forget();
    Step();  // the platform would not deliver it; the engine refuses it too
    EXPECT_EQ(screen.calls, std::vector<std::string>{"Beep"});

    // The limit is tied to the step on show and not to the record: after one step back, step 100
    // can be computed again.
    engine.Back();
    EXPECT_EQ(engine.CurStep(), 99);
    Step();
    EXPECT_EQ(engine.CurStep(), 100);
    EXPECT_EQ(screen.stepLine, "Limit");
}

TEST_F(SolveTest, FullBoardEnteredByHandFinishesWithoutARedraw) {
    engine.ClearWork();
    // Each placement records a step of its own, so 81 edits lead to step 81. LinePosition turns
    // the cell's index into its place in the row-by-row solution string, and subtracting '0' turns
    // the character into a number.
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col)
            engine.EditCell(col, row, testing::kEasySolution[LinePosition(CellIndex(col, row))] - '0',
                            EditAction::Place);
    ASSERT_EQ(engine.CurStep(), 81);
    screen.Forget();
    Step();

    EXPECT_EQ(engine.CurStep(), 82);
    EXPECT_TRUE(engine.Finished());
    EXPECT_TRUE(On(Command::Check));
    EXPECT_EQ(screen.IndexOf("DrawBoard"), -1);
    // The finishing step keeps digits entered by hand as placed: the 5 in (1, 1) is -(10 + 5).
    EXPECT_EQ(engine.history().at(82, 1, 1), "-15");
}

TEST_F(SolveTest, StepOnAnEntryNotYetConfirmedComputesFromThePlacedDigits) {
    engine.ClearWork();
    engine.EditCell(1, 1, 5, EditAction::Place);
    engine.EditCell(2, 1, 3, EditAction::Place);
    engine.EditCell(1, 1, 0, EditAction::Place);  // erased again: text "0"
    screen.Forget();
    // Three edits have made steps 1 to 3, so this computes step 4. The erased (1, 1) shares its
    // row with the placed 3 and gets every digit but 3, while (9, 9) shares no row, column or box
    // with it and keeps all nine.
    Step();

    EXPECT_EQ(engine.CurStep(), 4);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(engine.history().at(4, 2, 1), "-13");
    EXPECT_EQ(engine.history().at(4, 1, 1), "12456789");
    EXPECT_EQ(engine.history().at(4, 9, 9), "123456789");
    EXPECT_EQ(screen.stepLine, "4");
}

TEST_F(SolveTest, ErasedCellGetsFreshCandidatesLaterInTheSolution) {
    testing::Confirm(engine, testing::kEasy);
    Step();
    Step();
    Step();
    engine.EditCell(1, 1, 0, EditAction::Place);  // erase the given 5
    Step();
    // No message also means that the three earlier steps did not finish the puzzle, since a
    // finished engine answers Step with one.
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_TRUE(engine.EditAllowed());
    // A nonzero code is a digit, so the erased cell was worked out again within one step.
    EXPECT_NE(DecodeCellText(engine.history().at(engine.CurStep(), 1, 1)), 0);
}

TEST_F(SolveTest, ReplayWalksTheRecordForward) {
    testing::Confirm(engine, testing::kEasy);
    screen.Forget();
    // Confirming a puzzle does not allow replay; loading a record further down does.
    Replay();
    EXPECT_EQ(screen.calls, std::vector<std::string>{"Beep"}) << "ReplayOff";

    Step();
    Step();
    Step();
    testing::Load(engine, engine.RecordToStepOnShow());  // saved and read again as a step file
    engine.Back();
    engine.Back();
    ASSERT_EQ(engine.CurStep(), 1);

    Replay();
    EXPECT_EQ(engine.CurStep(), 2);
    EXPECT_EQ(screen.stepLine, "2");
    Replay();  // the middle button replays as the right one does
    EXPECT_EQ(engine.CurStep(), 3);
    // Replay fills the board from the recorded text, so decoding that text must give the same
    // value.
    EXPECT_EQ(engine.board().at(3, 1), DecodeCellText(engine.history().at(3, 3, 1)));
    screen.Forget();
    // At the end of the record, step 3 stays on show and two commands are enabled behind the
    // message.
    Replay();
    EXPECT_EQ(engine.CurStep(), 3);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Beep", std::string("Message ") + text::kReplayEnd, "Enable ﾁｪｯｸ",
                                                      "Enable 手順保存"}));
}

TEST_F(SolveTest, BackAtStepZeroOnlyBeeps) {
    testing::Confirm(engine, testing::kEasy);
    screen.Forget();
    engine.Back();
    EXPECT_EQ(screen.calls, std::vector<std::string>{"Beep"});
}

TEST_F(SolveTest, FirstGoesBackToStepZeroAndClearsTheMark) {
    testing::Confirm(engine, testing::kEasy);
    Step();
    Step();
    // The edit sets the mark that First must clear, and adds step 3, which First leaves in the
    // record.
    engine.EditCell(3, 3, 1, EditAction::Place);
    screen.Forget();
    engine.First();

    EXPECT_EQ(engine.CurStep(), 0);
    EXPECT_EQ(engine.LastStep(), 3);
    EXPECT_EQ(screen.stepLine, "0");
    EXPECT_FALSE(On(Command::Back));
    EXPECT_TRUE(On(Command::Step));
    EXPECT_EQ(engine.MarkCol(), 0);
    EXPECT_EQ(screen.calls.back(), "DrawFrame 0,0");
    EXPECT_EQ(testing::Digits(engine), std::string(testing::kEasy));
}

// Finished is not worked out again from the board: it stays set although a cell is open, and Step
// still refuses.
TEST_F(SolveTest, ErasingADigitAfterTheFinishLeavesItFinished) {
    testing::Confirm(engine, testing::kEasy);
    for (int i = 0; i < 20 && !engine.Finished(); ++i) Step();
    engine.EditCell(1, 1, 0, EditAction::Place);
    screen.Forget();
    Step();
    EXPECT_EQ(screen.messages, std::vector<std::string>{text::kAlreadyDone});
}

TEST_F(SolveTest, XModeSolvesAPuzzleThatNeedsTheDiagonals) {
    // Main diagonal holds 1 to 8; in X mode (9, 9) can only be 9.
    std::string grid(81, '.');
    for (int i = 1; i <= 8; ++i) grid[LinePosition(CellIndex(i, i))] = static_cast<char>('0' + i);
    testing::Confirm(engine, grid);
    // Without the diagonals, (9, 9) sees only the 7 and 8 of its own box and keeps seven
    // candidates, so the basic step below leaves it at 0.
    engine.SetMode(true);
    Step();
    EXPECT_EQ(engine.board().at(9, 9), -9);
    engine.SetMode(false);
    // Changing the mode does not alter a step already computed; going back makes the next Step
    // compute it afresh.
    engine.Back();
    Step();
    EXPECT_EQ(engine.board().at(9, 9), 0);
}

TEST_F(SolveTest, XPuzzleIsSolvedInXModeAndStallsInBasicMode) {
    testing::Confirm(engine, testing::kXPuzzle);
    engine.SetMode(true);
    for (int i = 0; i < 30 && !engine.Finished(); ++i) Step();
    EXPECT_TRUE(engine.Finished());
    EXPECT_EQ(testing::Digits(engine), testing::kXSolution);
    EXPECT_TRUE(screen.messages.empty());

    engine.SetMode(false);
    engine.First();
    // The loop ends when the stall disables Step. The X mode run left no messages, so the list
    // then holds the stall alone.
    for (int i = 0; i < 30 && engine.IsEnabled(Command::Step); ++i) Step();
    EXPECT_FALSE(engine.Finished());
    EXPECT_EQ(screen.messages, std::vector<std::string>{text::kStall});
}

}  // namespace
}  // namespace masume
