// The analysis menu through the window: the hint shown in its window and on
// the board, applied as one recorded step, and the solution count.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "analysis/analysis.h"
#include "app/hint_window.h"
#include "app/main_window.h"
#include "engine/messages.h"
#include "files/puzzle_files.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_fixture.h"
#include "tests/engine/puzzles.h"
#include "tests/view/pixels.h"
#include "view/board_marks.h"

namespace masume {
namespace {

using testing::Count;
using testing::FakeDialogs;

// Plain elimination stalls on it (a qqwing expert puzzle).
constexpr std::string_view kStalls =
    "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";

class AnalysisCommandsTest : public testing::WindowTest {
protected:
    // Steps until 「手詰りです。」.
    void StepToTheStall() {
        for (int i = 0; i < 40 && w.stepButton->isEnabled(); ++i) Step();
        ASSERT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kStall)});
        dialogs.Forget();
    }
    HintWindow* Hints() { return window.findChild<HintWindow*>(QStringLiteral("HintWindow")); }
    int Pixels(const QColor& c) { return Count(window.view().image(), window.view().image().rect(), c); }
};

TEST_F(AnalysisCommandsTest, MenuFollowsTheColourCommandWithItsShortcuts) {
    const QList<QAction*> bar = w.menuBar->actions();
    const int colour = static_cast<int>(bar.indexOf(w.coloursAction));
    ASSERT_GE(colour, 0);
    EXPECT_EQ(bar.value(colour + 1)->text(), "解析(&A)");
    EXPECT_EQ(w.hintAction->text(), "ヒント(&H)");
    EXPECT_EQ(w.applyHintAction->text(), "ヒントを適用(&A)");
    EXPECT_EQ(w.countAction->text(), "解の個数(&U)");
    for (QAction* action : {w.hintAction, w.applyHintAction, w.countAction})
        EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
}

TEST_F(AnalysisCommandsTest, HintAfterAStallIsShownInItsWindowAndOnTheBoard) {
    Confirm(kStalls);
    StepToTheStall();
    const int step = window.engine().CurStep();
    w.hintAction->trigger();

    HintWindow* hints = Hints();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->isVisible());
    EXPECT_FALSE(hints->isModal());
    EXPECT_FALSE(hints->title()->text().isEmpty());
    EXPECT_FALSE(hints->text()->text().isEmpty());
    EXPECT_TRUE(hints->applyButton()->isEnabled());
    EXPECT_TRUE(window.screen()->availableGeometry().contains(hints->frameGeometry()));
    EXPECT_FALSE(hints->frameGeometry().intersects(window.frameGeometry())) << "beside the window, not over it";
    EXPECT_EQ(window.engine().CurStep(), step) << "a hint changes nothing";
    EXPECT_GT(Pixels(color::kMarkBack), 100) << "the pattern's cells";
    EXPECT_GT(Pixels(color::kMarkRemove) + Pixels(color::kMarkPlace), 10) << "what the step removes or places";

    window.WindowClicked();  // the next redraw takes the marks away
    EXPECT_EQ(Pixels(color::kMarkBack), 0);
    EXPECT_EQ(Pixels(color::kMarkRemove), 0);
}

TEST_F(AnalysisCommandsTest, AppliedHintIsOneStepThatStepAndBackGoOnFrom) {
    Confirm(kStalls);
    StepToTheStall();
    const int step = window.engine().CurStep();
    const StepTexts before = window.engine().history().Texts(step);
    ASSERT_FALSE(w.stepButton->isEnabled());

    w.applyHintAction->trigger();
    EXPECT_EQ(window.engine().CurStep(), step + 1);
    EXPECT_EQ(window.stepLine(), QString::number(step + 1));
    EXPECT_TRUE(w.stepButton->isEnabled()) << "the stall is over";
    EXPECT_EQ(window.engine().PrevOpenCount(), -1) << "the stall baseline is forgotten";
    int changed = 0;
    const StepTexts after = window.engine().history().Texts(step + 1);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::string& t = after[cell];
        if (t == before[cell]) continue;
        ++changed;
        EXPECT_TRUE(IsCandidateList(t) || (t.size() == 2 && t[0] == '-')) << "ordinary texts only: " << t;
    }
    EXPECT_GT(changed, 0);
    EXPECT_TRUE(Hints()->title()->text().startsWith("適用しました"));

    QTest::mouseClick(w.backButton, Qt::LeftButton);  // 「戻」 takes it back
    EXPECT_EQ(window.engine().CurStep(), step);
    w.applyHintAction->trigger();
    Step();
    EXPECT_EQ(window.engine().CurStep(), step + 2) << "「進」 goes on";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(AnalysisCommandsTest, HintsCarryTheSolveToTheEnd) {
    Confirm(kStalls);
    for (int i = 0; i < 200 && !window.engine().Finished(); ++i) {
        if (w.stepButton->isEnabled()) Step();
        else w.applyHintAction->trigger();
        dialogs.Forget();
    }
    ASSERT_TRUE(window.engine().Finished());
    QTest::mouseClick(w.checkButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kCorrect)});
}

TEST_F(AnalysisCommandsTest, WrongDigitIsNamedInsteadOfAStep) {
    Confirm(kStalls);
    // (4, 1) is 2 in the solution; place a 9 there.
    QTest::mousePress(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40 * 9 - 10));
    QTest::mouseRelease(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(52 + 50 * 4 - 25, 6 + 25));
    w.hintAction->trigger();
    EXPECT_EQ(Hints()->title()->text(), "盤に誤りがあります");
    EXPECT_TRUE(Hints()->text()->text().contains("1行4列")) << Hints()->text()->text().toStdString();
    EXPECT_FALSE(Hints()->applyButton()->isEnabled());
    const int step = window.engine().CurStep();
    w.applyHintAction->trigger();
    EXPECT_EQ(window.engine().CurStep(), step) << "nothing to apply";
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(AnalysisCommandsTest, SolutionCountSaysOneNoneOrSeveralAndMarksWhereTwoDiffer) {
    Confirm(kStalls);
    w.countAction->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"解は1つです。"});

    std::string twice(kStalls);
    twice[1] = '6';  // two 6s in row 1
    Confirm(twice);
    dialogs.Forget();
    w.countAction->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"解がありません。"});

    Confirm(std::string(81, '.'));
    dialogs.Forget();
    w.countAction->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"解が複数あります。"});
    EXPECT_GT(Pixels(color::kMarkBack), 100) << "the cells where two solutions differ";
    EXPECT_GT(Pixels(color::kMarkPlace), 10) << "with both digits";
}

// Before 「初期化」 the digits placed so far are the givens.
TEST_F(AnalysisCommandsTest, BeforeConfirmationThePlacedDigitsAreTheGivens) {
    for (int i = 0; i < 81; ++i) {
        if (kStalls[i] == '.') continue;
        const int cell = CellAtLinePosition(i);
        QTest::mousePress(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40 * (kStalls[i] - '0') - 10));
        QTest::mouseRelease(w.board, Qt::LeftButton, Qt::NoModifier,
                            QPoint(52 + 50 * ColOf(cell) - 25, 6 + 50 * RowOf(cell) - 25));
    }
    w.countAction->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"解は1つです。"});
    dialogs.Forget();
    w.hintAction->trigger();
    EXPECT_TRUE(Hints()->applyButton()->isEnabled()) << Hints()->text()->text().toStdString();
}

}  // namespace
}  // namespace masume
