// The analysis menu through the window: the hint shown in its window and on
// the board, applied as one recorded step, and the solution count.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <sstream>
#include <tuple>

#include "analysis/analysis.h"
#include "words/words.h"
#include "app/analysis_runner.h"
#include "app/hint_window.h"
#include "app/main_window.h"
#include "app/shown_position.h"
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
    // The analysis runs off the GUI thread: a command, then its result.
    void Trigger(QAction* action) {
        action->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    }
    // A label's text as read, without the word joiners that keep names whole.
    static QString Read(const QLabel* label) { return label->text().remove(QChar(0x2060)); }
    static QString Read(const QPlainTextEdit* text) { return text->toPlainText().remove(QChar(0x2060)); }
    int Pixels(const QColor& c) { return Count(window.view().image(), window.view().image().rect(), c); }
    QImage Grid() { return window.view().image().copy(window.view().GridArea()); }
    // A position written as the analysis tests write them, as step 0.
    void TakePosition(const char* position) {
        StepTexts texts;
        std::istringstream in(position);
        std::string token;
        for (int i = 0; in >> token; ++i) texts[CellAtLinePosition(i)] = token[0] == '.' ? token.substr(1) : token;
        window.engine().TakeRecord({texts}, false);
    }
    // A long forcing net of one branch: assuming r9c5=8 leads to a
    // contradiction (the analysis tests' position).
    void TakeNetPosition() {
        TakePosition(
            ".14679 .139 .469 .45689 .45689 .45678 .1567 .13567 2 "
            ".467 .237 8 .2456 1 .24567 9 .3567 .367 "
            "5 .127 .2679 .269 .269 3 .167 4 8 "
            ".478 .2578 .2457 1 .24568 9 3 .2567 .467 "
            ".1479 6 .24579 .245 3 .245 .12457 8 .1479 "
            ".1489 .12589 3 7 .24568 .24568 .12456 .12569 .1469 "
            ".6789 4 .679 .23689 .2689 .1268 .1267 .123679 5 "
            "3 .59 1 .24569 7 .2456 8 .269 .469 "
            "2 .5789 .5679 .345689 .45689 .14568 .1467 .13679 .134679 ");
    }
    // A forcing net of two branches: wherever a digit goes in a unit, the
    // same follows (the analysis tests' position).
    void TakeUnitNetPosition() {
        TakePosition(
            ".78 .2478 6 .789 .2578 1 .34589 .3459 .2458 "
            ".1278 5 .478 .26789 3 .2679 .1489 .1469 .24689 "
            "9 .128 3 4 .2568 .256 .158 .156 7 "
            ".5678 .6789 1 .678 .4678 .347 .34579 2 .45689 "
            ".26 3 .578 1 9 .2467 .4578 .4567 .4568 "
            "4 .26789 .789 5 .2678 .2367 .3789 .3679 1 "
            "3 .1479 .4579 .27 .12457 .4579 6 8 .459 "
            ".15678 .146789 .45789 3 .14567 .45679 2 .1457 .459 "
            ".1567 .14679 2 .679 .1456 8 .14579 .14579 3");
    }
};

// A screen reader reads the sentence itself, as it reads the step display,
// not only the name 「説明」.
TEST_F(AnalysisCommandsTest, HintSentenceIsReadByAssistiveTechnology) {
    Confirm(kStalls);
    StepToTheStall();
    Trigger(w.hintAction);
    HintWindow* hints = Hints();
    ASSERT_NE(hints, nullptr);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(hints->text());
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->textInterface(), nullptr) << "a text interface, as the step display offers";
    const QString read = text->textInterface()->text(0, text->textInterface()->characterCount());
    EXPECT_EQ(read, hints->shownText());
    EXPECT_TRUE(read.contains(QStringLiteral("だけ"))) << read.toStdString();
}

TEST_F(AnalysisCommandsTest, MenuFollowsTheColourCommandWithItsShortcuts) {
    const QList<QAction*> bar = w.menuBar->actions();
    const int colour = static_cast<int>(bar.indexOf(w.coloursAction));
    // indexOf gives -1 for a missing action, and the lookup below would then quietly inspect the
    // first menu instead.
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
    Trigger(w.hintAction);

    HintWindow* hints = Hints();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->isVisible());
    EXPECT_FALSE(hints->isModal());
    EXPECT_FALSE(hints->title()->text().isEmpty());
    EXPECT_FALSE(hints->shownText().isEmpty());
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
    // Kept as a local copy taken before the hint, to find the cells which the applied step
    // changes.
    const StepTexts before = window.engine().history().Texts(step);
    ASSERT_FALSE(w.stepButton->isEnabled());

    Trigger(w.applyHintAction);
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
        // A changed cell must read either as a candidate list or as a dash and one more character,
        // such as "-5", the forms ordinary steps leave behind.
        EXPECT_TRUE(IsCandidateList(t) || (t.size() == 2 && t[0] == '-')) << "ordinary texts only: " << t;
    }
    EXPECT_GT(changed, 0);
    EXPECT_TRUE(Read(Hints()->title()).startsWith("適用しました"));

    // Going back and applying again must land on step + 1 once more, so that the ordinary step
    // after it reaches step + 2.
    QTest::mouseClick(w.backButton, Qt::LeftButton);  // 「戻」 takes it back
    EXPECT_EQ(window.engine().CurStep(), step);
    Trigger(w.applyHintAction);
    Step();
    EXPECT_EQ(window.engine().CurStep(), step + 2) << "「進」 goes on";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(AnalysisCommandsTest, HintsCarryTheSolveToTheEnd) {
    Confirm(kStalls);
    for (int i = 0; i < 200 && !window.engine().Finished(); ++i) {
        // Hints are applied only where the plain step is disabled, so both kinds of step alternate
        // in one history. The bound of 200 ends the loop if the solve stops making progress.
        if (w.stepButton->isEnabled()) Step();
        else Trigger(w.applyHintAction);
        // Drops the stall messages gathered on the way; otherwise the final comparison would find
        // more than the verdict of the check button.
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
    // Cells are 50 pixels wide, starting at x 52 and y 6, and this is the centre of column 4, row
    // 1: (227, 31). The press at y 350 picked up the 9, as digits lie 40 pixels apart. The message
    // names the row first, hence 1行4列.
    QTest::mouseRelease(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(52 + 50 * 4 - 25, 6 + 25));
    Trigger(w.hintAction);
    EXPECT_EQ(Read(Hints()->title()), "盤に誤りがあります");
    EXPECT_TRUE(Read(Hints()->text()).contains("1行4列")) << Read(Hints()->text()).toStdString();
    EXPECT_FALSE(Hints()->applyButton()->isEnabled());
    const int step = window.engine().CurStep();
    // The menu command can still be triggered although the window's button is disabled; it must
    // then leave the step alone and beep once.
    Trigger(w.applyHintAction);
    EXPECT_EQ(window.engine().CurStep(), step) << "nothing to apply";
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(AnalysisCommandsTest, SolutionCountSaysOneNoneOrSeveralAndMarksWhereTwoDiffer) {
    Confirm(kStalls);
    Trigger(w.countAction);
    EXPECT_EQ(dialogs.messages, QStringList{"解は1つです。"});

    std::string twice(kStalls);
    twice[1] = '6';  // two 6s in row 1
    Confirm(twice);
    // Forgetting after Confirm and before the count leaves only the count's own message to
    // compare.
    dialogs.Forget();
    Trigger(w.countAction);
    EXPECT_EQ(dialogs.messages, QStringList{"解がありません。"});

    // An empty board has many solutions, so there are two differing ones to mark.
    Confirm(std::string(81, '.'));
    dialogs.Forget();
    Trigger(w.countAction);
    EXPECT_EQ(dialogs.messages, QStringList{"解が複数あります。"});
    EXPECT_GT(Pixels(color::kMarkBack), 100) << "the cells where two solutions differ";
    EXPECT_GT(Pixels(color::kMarkPlace), 10) << "with both digits";
}

// Before 「初期化」 the digits placed so far are the givens.
TEST_F(AnalysisCommandsTest, BeforeConfirmationThePlacedDigitsAreTheGivens) {
    // Enters the puzzle by dragging digits, without calling Confirm. Rows and columns count from
    // 1, so the cell in column 1, row 1 is released at (77, 31), its centre.
    for (int i = 0; i < 81; ++i) {
        if (kStalls[i] == '.') continue;
        const int cell = CellAtLinePosition(i);
        QTest::mousePress(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40 * (kStalls[i] - '0') - 10));
        QTest::mouseRelease(w.board, Qt::LeftButton, Qt::NoModifier,
                            QPoint(52 + 50 * ColOf(cell) - 25, 6 + 50 * RowOf(cell) - 25));
    }
    Trigger(w.countAction);
    EXPECT_EQ(dialogs.messages, QStringList{"解は1つです。"});
    dialogs.Forget();
    // An enabled apply button shows that a step was found, not merely that the window opened.
    Trigger(w.hintAction);
    EXPECT_TRUE(Hints()->applyButton()->isEnabled()) << Read(Hints()->text()).toStdString();
}

// A result that arrives for a step no longer on show is dropped: the
// command runs off the GUI thread, and the board changes before its result
// comes back.
TEST_F(AnalysisCommandsTest, ResultsForAStepNoLongerOnShowAreDropped) {
    Confirm(kStalls);
    StepToTheStall();
    // Triggered directly, because the Trigger helper would wait for the result and the board could
    // not change in between.
    w.hintAction->trigger();
    Click(w.backButton);  // before the result is back
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    // The runner may stop being busy before everything it queued has been handled; the extra 50 ms
    // of event processing gives a wrongly kept result time to show up.
    QTest::qWait(50);
    // Either outcome is fine: the window was not created at all, or it exists but stays hidden.
    EXPECT_TRUE(Hints() == nullptr || !Hints()->isVisible()) << "no hint for a step gone";
    EXPECT_EQ(Pixels(color::kMarkBack), 0) << "and no marks";

    // The same race for the applying command: the hint is asked for at step 1, then the board
    // returns to step 0. Applying the late result would move the engine to step 1 again.
    Click(w.firstButton);
    Step();
    w.applyHintAction->trigger();
    Click(w.backButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    EXPECT_EQ(window.engine().CurStep(), 0) << "nothing applied to the step on show now";
}

// An open hint window speaks only of the step on show: when that changes
// (戻, a paste, the mode), it says so at once and then shows the new step's
// hint.
TEST_F(AnalysisCommandsTest, OpenHintWindowFollowsTheStepOnShow) {
    Confirm(kStalls);
    StepToTheStall();
    Trigger(w.hintAction);
    ASSERT_TRUE(Hints()->isVisible());
    auto expectHintForTheStepOnShow = [&](const char* after) {
        const analysis::Hint expected = analysis::FindHint(Givens(window.engine()), PositionOnShow(window.engine()));
        const QString text =
            QString::fromStdString(expected.step ? words::Explain(*expected.step, words::Language::Japanese).text
                                                 : words::HintText(expected, words::Language::Japanese));
        EXPECT_TRUE(Read(Hints()->text()).startsWith(text)) << after << ": " << Read(Hints()->text()).toStdString();
        EXPECT_NE(Read(Hints()->title()), "盤面が変わりました") << after;
    };

    Click(w.backButton);
    EXPECT_EQ(Read(Hints()->title()), "盤面が変わりました") << "said at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    EXPECT_NE(Read(Hints()->title()), "解けています");
    expectHintForTheStepOnShow("戻");

    QGuiApplication::clipboard()->setText(QString::fromLatin1(std::string(testing::kEasy).c_str()));
    w.pasteAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    expectHintForTheStepOnShow("a paste");

    w.xMode->click();
    EXPECT_EQ(Read(Hints()->title()), "盤面が変わりました");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    expectHintForTheStepOnShow("the mode");
}

// Reaching step 100 by an applied hint is the limit, as by 「進」; the hint
// window then points to 「盤面から続ける」, which takes the digits on show as
// a new puzzle.
TEST_F(AnalysisCommandsTest, StepHundredByAHintIsTheLimitAndTheBoardGoesOnAsANewPuzzle) {
    Confirm(kStalls);
    StepToTheStall();
    const StepTexts stalled = window.engine().history().Texts(window.engine().CurStep());
    // Fills the history with copies of the stalled position, numbered from 0, so the last one is
    // step 99 and a single applied hint reaches kMaxStep.
    window.engine().TakeRecord(std::vector<StepTexts>(kMaxStep, stalled), false);  // steps 0 to 99
    // Both fields get a value beforehand so that their different fates show: continuing keeps the
    // memo but clears the file name.
    w.memoField->setText("メモ");
    w.fileNameField->setText("old.mzt");
    const std::string digits = testing::Digits(window.engine());

    Trigger(w.applyHintAction);
    EXPECT_EQ(window.engine().CurStep(), kMaxStep);
    EXPECT_EQ(window.stepLine(), "Limit");
    EXPECT_FALSE(w.stepButton->isEnabled());
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(Read(Hints()->text()).contains("盤面から続ける")) << Read(Hints()->text()).toStdString();

    EXPECT_EQ(w.continueAction->text(), "盤面から続ける(&R)");
    EXPECT_EQ(w.continueAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    const std::string after = testing::Digits(window.engine());
    w.continueAction->trigger();
    EXPECT_EQ(window.engine().CurStep(), 0);
    // The last step must be 0 as well as the current one; otherwise the old history could still be
    // stepped into.
    EXPECT_EQ(window.engine().LastStep(), 0);
    EXPECT_EQ(window.stepLine(), "0");
    EXPECT_EQ(testing::Digits(window.engine()), after);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int code = window.engine().board().at(cell);
        EXPECT_TRUE(code >= 0 && code <= 9) << "every digit a given";
    }
    EXPECT_EQ(w.memoField->text(), "メモ");
    EXPECT_EQ(w.fileNameField->text(), "");
    EXPECT_TRUE(w.stepButton->isEnabled()) << "ready to step";
    EXPECT_NE(digits, after);
}

// An applied placement also strikes its digit from the lists of the cell's
// peers, in the same step, as the next 「進」 would.
TEST_F(AnalysisCommandsTest, AppliedPlacementLeavesThePeersLists) {
    Confirm(testing::kEasy);
    Step();
    Trigger(w.hintAction);
    // Worked out before the hint is applied, since the position on show is a different one
    // afterwards. It tells the checks below which placements to look for.
    const analysis::Hint hint = analysis::FindHint(Givens(window.engine()), PositionOnShow(window.engine()));
    ASSERT_TRUE(hint.step && !hint.step->placements.empty());
    Trigger(w.applyHintAction);
    const Engine& e = window.engine();
    for (const analysis::CellDigit& p : hint.step->placements) {
        EXPECT_EQ(e.board().digit(p.cell), p.digit);
        // The loop stops at the basic count, so it covers the peers that hold in either mode and
        // leaves out those that only a diagonal adds.
        for (int i = 0; i < kPeers[p.cell].basic; ++i) {
            const CellText& t = e.history().slot(e.CurStep(), kPeers[p.cell].cell[i]);
            // Only candidate lists are tested; a peer that holds a digit passes.
            EXPECT_FALSE(t.IsList() && (t.list() & DigitBit(p.digit)))
                << "peer " << kPeers[p.cell].cell[i] << " still lists " << p.digit << ": " << t.text();
        }
    }
}

// The hint window goes with the main window when it moves, shows no caret,
// keeps a cell name on one line and closes with Escape.
TEST_F(AnalysisCommandsTest, HintWindowFollowsTheMainWindowAndReadsWell) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Confirm(kStalls);
    QTest::mousePress(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40 * 9 - 10));
    QTest::mouseRelease(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(52 + 50 * 4 - 25, 6 + 25));
    Trigger(w.hintAction);
    HintWindow* hints = Hints();
    ASSERT_TRUE(hints->isVisible());
    EXPECT_FALSE(hints->frameGeometry().intersects(window.frameGeometry()));
    const QPoint before = hints->pos();
    window.move(window.pos() + QPoint(30, 20));
    EXPECT_EQ(hints->pos(), before + QPoint(30, 20)) << "it follows";
    EXPECT_FALSE(hints->frameGeometry().intersects(window.frameGeometry()));

    EXPECT_FALSE(hints->text()->textInteractionFlags() & Qt::TextSelectableByKeyboard) << "no caret";
    const QString joiner(QChar(0x2060));
    EXPECT_TRUE(hints->shownText().contains("1" + joiner + "行" + joiner + "4" + joiner + "列"))
        << hints->shownText().toStdString();

    hints->activateWindow();
    QTest::keyClick(hints, Qt::Key_Escape);
    EXPECT_FALSE(hints->isVisible());
}

// A long net is shortened in the window; 「すべて表示」 shows the whole of it
// and goes back.  (The position is the forcing net's of the analysis tests.)
TEST_F(AnalysisCommandsTest, LongNetShowsInFullOnRequest) {
    TakeNetPosition();
    Trigger(w.hintAction);
    ASSERT_TRUE(Read(Hints()->title()).contains("Forcing Net")) << Read(Hints()->title()).toStdString();
    const QString shortened = Read(Hints()->text());
    EXPECT_TRUE(shortened.contains("…"));
    ASSERT_TRUE(Hints()->fullButton()->isVisible());
    Hints()->fullButton()->click();
    const QString full = Read(Hints()->text());
    EXPECT_GT(full.size(), shortened.size());
    EXPECT_FALSE(full.contains("…"));
    EXPECT_EQ(Hints()->fullButton()->text(), "短く表示");
    Hints()->fullButton()->click();
    EXPECT_EQ(Read(Hints()->text()), shortened);

    // A short hint has nothing more to show.
    Confirm(testing::kEasy);
    Step();
    Trigger(w.hintAction);
    EXPECT_FALSE(Hints()->fullButton()->isVisible());
}

// The links on the board as the step gives them.
std::vector<std::tuple<int, int, int, int, bool>> LinksOf(const std::vector<analysis::ChainLink>& links) {
    std::vector<std::tuple<int, int, int, int, bool>> out;
    for (const analysis::ChainLink& l : links)
        out.emplace_back(l.from.cell, l.from.digit, l.to.cell, l.to.digit, l.strong);
    return out;
}
std::vector<std::tuple<int, int, int, int, bool>> LinksOf(const std::vector<MarkLink>& links) {
    std::vector<std::tuple<int, int, int, int, bool>> out;
    for (const MarkLink& l : links) out.emplace_back(l.fromCell, l.fromDigit, l.toCell, l.toDigit, l.strong);
    return out;
}

// A net's hint starts from its overview, the assumptions and the conclusion
// without a link; 「次」 draws branch 1 with exactly its own links, 「前」
// goes back, and past the overview round to the last branch; Right steps
// as 「次」 does.  「適用」 still applies the whole step, and the next hint
// of one step has no such row.
TEST_F(AnalysisCommandsTest, NetHintStepsThroughItsBranches) {
    TakeUnitNetPosition();
    const analysis::Hint expected = analysis::FindHint(Givens(window.engine()), PositionOnShow(window.engine()));
    ASSERT_TRUE(expected.step.has_value());
    const analysis::Step& step = *expected.step;
    ASSERT_GE(step.branches.size(), 2U) << words::Explain(step, words::Language::Japanese).text;
    const int branches = static_cast<int>(step.branches.size());
    Trigger(w.hintAction);
    HintWindow* hints = Hints();
    ASSERT_TRUE(hints->branchRow()->isVisible());
    EXPECT_EQ(hints->previousButton()->text(), "前");
    EXPECT_EQ(hints->nextButton()->text(), "次");
    EXPECT_EQ(Read(hints->branchLabel()), "全体");
    // Tab goes from the text to 「前」, then to 「次」, then on to 「適用」.
    auto nextByTab = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
            next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextByTab(hints->text()), hints->previousButton());
    EXPECT_EQ(nextByTab(hints->previousButton()), hints->nextButton());
    EXPECT_EQ(nextByTab(hints->nextButton()), hints->applyButton());

    const BoardMarks& marks = window.view().marks();
    EXPECT_TRUE(marks.links.empty()) << "the overview draws no links";
    EXPECT_EQ(marks.removals.size() + marks.places.size(), step.removals.size() + step.placements.size());
    for (const analysis::StepBranch& b : step.branches)
        EXPECT_TRUE(std::any_of(marks.candidates.begin(), marks.candidates.end(), [&](const CandidateMark& m) {
            return m.cell == b.assumption.cell && m.digit == b.assumption.digit && m.role == MarkRole::Assumption;
        })) << "each branch's assumption";
    const QImage overview = Grid();

    Click(hints->nextButton());
    EXPECT_EQ(hints->shownView(), 1);
    const analysis::StepBranch& first = step.branches[0];
    EXPECT_EQ(Read(hints->branchLabel()),
              QStringLiteral("枝 1/%1：%2=%3 と仮定")
                  .arg(branches)
                  .arg(QString::fromStdString(words::CellName(first.assumption.cell, words::Language::Japanese)))
                  .arg(first.assumption.digit));
    EXPECT_EQ(LinksOf(window.view().marks().links),
              LinksOf(std::vector<analysis::ChainLink>(step.links.begin() + first.linkBegin,
                                                       step.links.begin() + first.linkEnd)))
        << "exactly the links of branch 1";
    EXPECT_FALSE(window.view().marks().links.empty());
    EXPECT_NE(Grid(), overview);

    Click(hints->previousButton());
    EXPECT_EQ(Read(hints->branchLabel()), "全体");
    EXPECT_TRUE(window.view().marks().links.empty());
    EXPECT_EQ(Grid(), overview) << "the overview again, pixel for pixel";
    Click(hints->previousButton());
    EXPECT_EQ(hints->shownView(), branches) << "round to the last branch";
    EXPECT_TRUE(Read(hints->branchLabel()).startsWith(QStringLiteral("枝 %1/%1：").arg(branches)));

    hints->activateWindow();
    QTest::keyClick(hints, Qt::Key_Right);
    EXPECT_EQ(hints->shownView(), 0) << "past the last branch, the overview";
    QTest::keyClick(hints, Qt::Key_Right);
    EXPECT_EQ(hints->shownView(), 1);

    const int before = window.engine().CurStep();
    Click(hints->applyButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    ASSERT_EQ(window.engine().CurStep(), before + 1);
    const StepTexts& applied = window.engine().history().Texts(before + 1);
    for (const analysis::CellDigit& r : step.removals)
        EXPECT_EQ(applied[r.cell].find(static_cast<char>('0' + r.digit)), std::string::npos) << "the whole step";
    EXPECT_FALSE(hints->branchRow()->isVisible()) << "what was applied is not stepped through";

    Confirm(testing::kEasy);
    Step();
    Trigger(w.hintAction);
    EXPECT_TRUE(hints->branchRow()->isHidden()) << "a single has no branches";
}

// The row speaks the language on show, and a change of language goes back
// to the overview, in the window and on the board.  A contradiction's one
// branch is shown after its overview too.
TEST_F(AnalysisCommandsTest, BranchRowFollowsTheLanguage) {
    TakeNetPosition();
    w.englishAction->trigger();
    QCoreApplication::sendPostedEvents();
    Trigger(w.hintAction);
    HintWindow* hints = Hints();
    ASSERT_TRUE(hints->branchRow()->isVisible());
    EXPECT_EQ(hints->previousButton()->text(), "Previous");
    EXPECT_EQ(hints->nextButton()->text(), "Next");
    EXPECT_EQ(Read(hints->branchLabel()), "Overview");
    Click(hints->nextButton());
    EXPECT_EQ(Read(hints->branchLabel()), "Branch 1/1: assume r9c5=8");
    ASSERT_FALSE(window.view().marks().links.empty());

    w.japaneseAction->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(hints->previousButton()->text(), "前");
    EXPECT_EQ(hints->nextButton()->text(), "次");
    EXPECT_EQ(Read(hints->branchLabel()), "全体");
    EXPECT_EQ(hints->shownView(), 0);
    EXPECT_TRUE(window.view().marks().links.empty()) << "the board shows the overview too";
    EXPECT_TRUE(hints->branchRow()->isVisible());
    Click(hints->nextButton());
    EXPECT_EQ(Read(hints->branchLabel()), "枝 1/1：9行5列=8 と仮定");
}

}  // namespace
}  // namespace masume
