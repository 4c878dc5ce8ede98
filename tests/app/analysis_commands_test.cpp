// The analysis menu through the window: the hint shown in its window and on
// the board, applied as one recorded step, and the solution count.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "analysis/analysis.h"
#include "app/hint_window.h"
#include "app/qmat.h"
#include "engine/messages.h"
#include "files/puzzle_files.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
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

class AnalysisCommandsTest : public ::testing::Test {
protected:
    AnalysisCommandsTest() : form(dialogs, 768) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 2000));
        dialogs.Forget();
    }
    void Confirm(std::string_view grid) {
        form.engine().TakeProblem(testing::GridTexts(grid));
        QTest::mouseClick(w.BitBtn5, Qt::LeftButton);
    }
    void Step() {
        QTest::mousePress(w.BitBtn2, Qt::LeftButton);
        QTest::mouseRelease(w.BitBtn2, Qt::LeftButton);
    }
    // Steps until 「手詰りです。」.
    void StepToTheStall() {
        for (int i = 0; i < 40 && w.BitBtn2->isEnabled(); ++i) Step();
        ASSERT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kStall)});
        dialogs.Forget();
    }
    HintWindow* Hints() { return form.findChild<HintWindow*>(QStringLiteral("HintWindow")); }
    QAction* Action(const char* name) { return testing::Named<QAction>(form, name); }
    int Pixels(const QColor& c) { return Count(form.view().image(), form.view().image().rect(), c); }

    FakeDialogs dialogs;
    TForm1 form;
    testing::Form1Widgets w{form};
};

TEST_F(AnalysisCommandsTest, MenuFollowsTheColourCommandWithItsShortcuts) {
    const QList<QAction*> bar = w.MainMenu1->actions();
    const int colour = static_cast<int>(bar.indexOf(w.C1));
    ASSERT_GE(colour, 0);
    EXPECT_EQ(bar.value(colour + 1)->text(), "解析(&A)");
    EXPECT_EQ(Action("HintAction")->text(), "ヒント(&H)");
    EXPECT_EQ(Action("ApplyHintAction")->text(), "ヒントを適用(&A)");
    EXPECT_EQ(Action("CountAction")->text(), "解の個数(&U)");
    for (const char* name : {"HintAction", "ApplyHintAction", "CountAction"})
        EXPECT_FALSE(Action(name)->shortcut().isEmpty()) << name;
}

TEST_F(AnalysisCommandsTest, HintAfterAStallIsShownInItsWindowAndOnTheBoard) {
    Confirm(kStalls);
    StepToTheStall();
    const int step = form.engine().CurStep();
    Action("HintAction")->trigger();

    HintWindow* hints = Hints();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->isVisible());
    EXPECT_FALSE(hints->isModal());
    EXPECT_FALSE(hints->title()->text().isEmpty());
    EXPECT_FALSE(hints->text()->text().isEmpty());
    EXPECT_TRUE(hints->applyButton()->isEnabled());
    EXPECT_TRUE(form.screen()->availableGeometry().contains(hints->frameGeometry()));
    EXPECT_FALSE(hints->frameGeometry().intersects(form.frameGeometry())) << "beside the window, not over it";
    EXPECT_EQ(form.engine().CurStep(), step) << "a hint changes nothing";
    EXPECT_GT(Pixels(color::kMarkBack), 100) << "the pattern's cells";
    EXPECT_GT(Pixels(color::kMarkRemove) + Pixels(color::kMarkPlace), 10) << "what the step removes or places";

    form.FormClick();  // the next redraw takes the marks away
    EXPECT_EQ(Pixels(color::kMarkBack), 0);
    EXPECT_EQ(Pixels(color::kMarkRemove), 0);
}

TEST_F(AnalysisCommandsTest, AppliedHintIsOneStepThatStepAndBackGoOnFrom) {
    Confirm(kStalls);
    StepToTheStall();
    const int step = form.engine().CurStep();
    const StepTexts before = form.engine().history().Texts(step);
    ASSERT_FALSE(w.BitBtn2->isEnabled());

    Action("ApplyHintAction")->trigger();
    EXPECT_EQ(form.engine().CurStep(), step + 1);
    EXPECT_EQ(form.stepLine(), QString::number(step + 1));
    EXPECT_TRUE(w.BitBtn2->isEnabled()) << "the stall is over";
    EXPECT_EQ(form.engine().PrevOpenCount(), -1) << "the stall baseline is forgotten";
    int changed = 0;
    const StepTexts after = form.engine().history().Texts(step + 1);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::string& t = after[cell];
        if (t == before[cell]) continue;
        ++changed;
        EXPECT_TRUE(IsCandidateList(t) || (t.size() == 2 && t[0] == '-')) << "ordinary texts only: " << t;
    }
    EXPECT_GT(changed, 0);
    EXPECT_TRUE(Hints()->title()->text().startsWith("適用しました"));

    QTest::mouseClick(w.BitBtn4, Qt::LeftButton);  // 「戻」 takes it back
    EXPECT_EQ(form.engine().CurStep(), step);
    Action("ApplyHintAction")->trigger();
    Step();
    EXPECT_EQ(form.engine().CurStep(), step + 2) << "「進」 goes on";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(AnalysisCommandsTest, HintsCarryTheSolveToTheEnd) {
    Confirm(kStalls);
    for (int i = 0; i < 200 && !form.engine().Finished(); ++i) {
        if (w.BitBtn2->isEnabled()) Step();
        else Action("ApplyHintAction")->trigger();
        dialogs.Forget();
    }
    ASSERT_TRUE(form.engine().Finished());
    QTest::mouseClick(w.BitBtn7, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kCorrect)});
}

TEST_F(AnalysisCommandsTest, WrongDigitIsNamedInsteadOfAStep) {
    Confirm(kStalls);
    // (4, 1) is 2 in the solution; place a 9 there.
    QTest::mousePress(w.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40 * 9 - 10));
    QTest::mouseRelease(w.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(52 + 50 * 4 - 25, 6 + 25));
    Action("HintAction")->trigger();
    EXPECT_EQ(Hints()->title()->text(), "盤に誤りがあります");
    EXPECT_TRUE(Hints()->text()->text().contains("1行4列")) << Hints()->text()->text().toStdString();
    EXPECT_FALSE(Hints()->applyButton()->isEnabled());
    const int step = form.engine().CurStep();
    Action("ApplyHintAction")->trigger();
    EXPECT_EQ(form.engine().CurStep(), step) << "nothing to apply";
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(AnalysisCommandsTest, SolutionCountSaysOneNoneOrSeveralAndMarksWhereTwoDiffer) {
    Confirm(kStalls);
    Action("CountAction")->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"解は1つです。"});

    std::string twice(kStalls);
    twice[1] = '6';  // two 6s in row 1
    Confirm(twice);
    dialogs.Forget();
    Action("CountAction")->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"解がありません。"});

    Confirm(std::string(81, '.'));
    dialogs.Forget();
    Action("CountAction")->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"解が複数あります。"});
    EXPECT_GT(Pixels(color::kMarkBack), 100) << "the cells where two solutions differ";
    EXPECT_GT(Pixels(color::kMarkPlace), 10) << "with both digits";
}

// Before 「初期化」 the digits placed so far are the givens.
TEST_F(AnalysisCommandsTest, BeforeConfirmationThePlacedDigitsAreTheGivens) {
    for (int i = 0; i < 81; ++i) {
        if (kStalls[i] == '.') continue;
        const int cell = CellAtLinePosition(i);
        QTest::mousePress(w.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40 * (kStalls[i] - '0') - 10));
        QTest::mouseRelease(w.Image1, Qt::LeftButton, Qt::NoModifier,
                            QPoint(52 + 50 * ColOf(cell) - 25, 6 + 50 * RowOf(cell) - 25));
    }
    Action("CountAction")->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"解は1つです。"});
    dialogs.Forget();
    Action("HintAction")->trigger();
    EXPECT_TRUE(Hints()->applyButton()->isEnabled()) << Hints()->text()->text().toStdString();
}

}  // namespace
}  // namespace masume
