// Keyboard entry on the board, with real key events: the frame moves with
// the arrows, digits place and Shift with a digit strikes as drops do, 0,
// Delete and Backspace erase; the board takes the focus by a click or Tab.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "app/main_window.h"
#include "engine/messages.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_fixture.h"
#include "tests/engine/puzzles.h"
#include "view/keyboard_editing.h"

namespace masume {
namespace {

using testing::FakeDialogs;

class KeyboardTest : public testing::WindowTest {
protected:
    KeyboardTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        w.board->setFocus();
        dialogs.Forget();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(w.board, key, mods); }
    // A shifted key of the number row as a real keyboard sends it: the
    // symbol it types, and its place (the X11 key code) on the keyboard.
    void ShiftedDigit(int digit, Qt::Key symbol) {
        QKeyEvent press(QEvent::KeyPress, symbol, Qt::ShiftModifier, static_cast<quint32>(9 + digit), 0, 0,
                        QString(QChar(static_cast<char16_t>(symbol))));
        QApplication::sendEvent(w.board, &press);
    }
    const std::string& Text(int col, int row) {
        return window.engine().history().at(window.engine().CurStep(), col, row);
    }
};

TEST_F(KeyboardTest, ArrowsMoveTheFrameFromTheTopLeftCell) {
    Key(Qt::Key_Right);
    EXPECT_EQ(window.engine().MarkCol(), 1) << "the first arrow puts the frame on the top-left cell";
    EXPECT_EQ(window.engine().MarkRow(), 1);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(window.engine().MarkCol(), 2);
    EXPECT_EQ(window.engine().MarkRow(), 3);
    for (int i = 0; i < 12; ++i) Key(Qt::Key_Left);
    EXPECT_EQ(window.engine().MarkCol(), 1) << "the frame stays on the board";
    EXPECT_EQ(window.engine().CurStep(), 0) << "moving the frame records nothing";
}

// A new user clicks a cell and types: the click frames the cell, and the
// digit goes there.
TEST_F(KeyboardTest, AClickedCellTakesTheDigitTypedNext) {
    const QPoint cell74(52 + 6 * 50 + 25, 6 + 3 * 50 + 25);  // the middle of cell (7, 4)
    QTest::mouseClick(w.board, Qt::LeftButton, Qt::NoModifier, cell74);
    EXPECT_TRUE(w.board->hasFocus());
    EXPECT_EQ(window.engine().MarkCol(), 7);
    EXPECT_EQ(window.engine().MarkRow(), 4);
    EXPECT_EQ(window.engine().CurStep(), 0) << "the click records nothing";
    Key(Qt::Key_8);
    EXPECT_EQ(Text(7, 4), "-18");
    Key(Qt::Key_Right);
    EXPECT_EQ(window.engine().MarkCol(), 8) << "the arrows go on from the clicked cell";
}

TEST_F(KeyboardTest, TypingAPuzzleRecordsTheStepsADragWould) {
    // Type the first row of the easy puzzle: 5 3 . . 7 . . . .
    Key(Qt::Key_Down);  // frame on (1, 1)
    Key(Qt::Key_5);
    Key(Qt::Key_Right);
    Key(Qt::Key_3);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_7);
    EXPECT_EQ(window.engine().CurStep(), 3);
    EXPECT_EQ(Text(1, 1), "-15") << "a placed digit, as a left drop of pen 5";
    EXPECT_EQ(Text(2, 1), "-13");
    EXPECT_EQ(Text(5, 1), "-17");
    EXPECT_TRUE(w.stepButton->isEnabled());
    EXPECT_EQ(window.pointer().PenDigit(), 0) << "the mouse's pen is left alone";

    // 0, Delete and Backspace erase.
    for (Qt::Key erase : {Qt::Key_0, Qt::Key_Delete, Qt::Key_Backspace}) {
        Key(Qt::Key_7);
        Key(erase);
        EXPECT_EQ(Text(5, 1), "0") << erase;
    }
}

TEST_F(KeyboardTest, ShiftWithADigitStrikesByTheKeyNotTheCharacter) {
    TakeProblem(testing::kEasy);
    QTest::mouseClick(w.confirmButton, Qt::LeftButton);
    QTest::mousePress(w.stepButton, Qt::LeftButton);
    QTest::mouseRelease(w.stepButton, Qt::LeftButton);
    ASSERT_EQ(Text(3, 1), "124");
    w.board->setFocus();
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);                 // (3, 1)
    ShiftedDigit(2, Qt::Key_QuoteDbl);  // Shift+2 types 「"」 on a Japanese keyboard
    EXPECT_EQ(Text(3, 1), "14");
    ShiftedDigit(1, Qt::Key_Exclam);  // Shift+1 types 「!」
    EXPECT_EQ(Text(3, 1), "-14") << "one left: a placed digit, as a right drop leaves it";
    Key(Qt::Key_4, Qt::ShiftModifier);  // a layout that keeps the digit
    EXPECT_EQ(dialogs.beeps, 1) << "a strike on a digit beeps, as a right drop does";
}

TEST_F(KeyboardTest, LockedEditsAreRefusedButTheFrameStillMoves) {
    TakeProblem(".12345678" + std::string(63, '.') + "9........");
    QTest::mouseClick(w.confirmButton, Qt::LeftButton);
    QTest::mousePress(w.stepButton, Qt::LeftButton);
    QTest::mouseRelease(w.stepButton, Qt::LeftButton);
    ASSERT_FALSE(window.engine().EditAllowed());
    dialogs.Forget();
    w.board->setFocus();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(window.engine().MarkRow(), 2);
    Key(Qt::Key_4);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kEditRefused)});
    EXPECT_EQ(window.engine().CurStep(), 1);
}

TEST_F(KeyboardTest, BoardTakesTheFocusByAClickOrTabAndTheMemoKeepsItsKeys) {
    w.memoField->setFocus();
    QTest::keyClicks(w.memoField, "12");
    EXPECT_EQ(w.memoField->text(), "12") << "the memo field keeps every key it gets";
    EXPECT_EQ(window.engine().CurStep(), 0);

    QTest::mouseClick(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_TRUE(w.board->hasFocus());
    EXPECT_EQ(window.engine().CurStep(), 0) << "the click itself edits nothing";

    w.memoField->setFocus();
    bool reached = false;
    for (int i = 0; i < 30 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = w.board->hasFocus();
    }
    EXPECT_TRUE(reached) << "Tab reaches the board";
}

// A keyboard user starts on the board (where a stray Space presses nothing)
// and steps with the keys of the 手順ﾌｧｲﾙ menu, each doing what a press on its
// button does and enabled exactly when that button is.
class KeyboardStepTest : public testing::WindowTest {
protected:
    KeyboardStepTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    void ExpectActionsFollowTheButtons(const char* when) {
        EXPECT_EQ(w.stepAction->isEnabled(), w.stepButton->isEnabled()) << when;
        EXPECT_EQ(w.replayAction->isEnabled(), w.stepButton->isEnabled()) << when;
        EXPECT_EQ(w.backAction->isEnabled(), w.backButton->isEnabled()) << when;
        EXPECT_EQ(w.firstAction->isEnabled(), w.firstButton->isEnabled()) << when;
        EXPECT_EQ(w.confirmAction->isEnabled(), w.confirmButton->isEnabled()) << when;
    }
};

TEST_F(KeyboardStepTest, StartsOnTheBoardAndStepsWithTheMenuKeys) {
    EXPECT_EQ(QApplication::focusWidget(), w.board) << "the focus starts on the board";
    const struct {
        QAction* action;
        const char* text;
        QKeySequence key;
        QMenu* menu;
    } items[] = {
        {w.confirmAction, "初期化(&I)", QKeySequence(Qt::CTRL | Qt::Key_Return), w.stepsMenu},
        {w.stepAction, "進(&N)", QKeySequence(Qt::CTRL | Qt::Key_Right), w.stepsMenu},
        {w.replayAction, "記録を再生(&R)", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), w.stepsMenu},
        {w.backAction, "戻(&B)", QKeySequence(Qt::CTRL | Qt::Key_Left), w.stepsMenu},
        {w.firstAction, "最初(&F)", QKeySequence(Qt::CTRL | Qt::Key_Home), w.stepsMenu},
        {w.pathAction, "解答手順(&P)", QKeySequence(Qt::CTRL | Qt::Key_L), w.analysisMenu},
    };
    for (const auto& item : items) {
        EXPECT_EQ(item.action->text(), item.text);
        EXPECT_EQ(item.action->shortcut(), item.key) << item.text;
        EXPECT_TRUE(item.menu->actions().contains(item.action)) << item.text;
    }
    // No key does two things.
    QList<QKeySequence> keys;
    for (const QAction* a : window.findChildren<QAction*>())
        if (!a->shortcut().isEmpty()) keys << a->shortcut();
    for (const QKeySequence& key : keys) EXPECT_EQ(keys.count(key), 1) << key.toString().toStdString();
    ExpectActionsFollowTheButtons("at start");

    TakeProblem(testing::kEasy);
    Key(Qt::Key_Space);
    EXPECT_TRUE(window.isVisible()) << "Space quits nothing";
    EXPECT_EQ(window.engine().CurStep(), 0);
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window.engine().CurStep(), 2);
    ExpectActionsFollowTheButtons("after two steps");
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window.engine().CurStep(), 1);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window.engine().CurStep(), 0);
    ExpectActionsFollowTheButtons("after 最初");
    Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.beeps, 1) << "replay without an opened record: a beep, as a right press";

    // A record as a step file brings it: replay walks it again.
    const std::vector<StepTexts> record = window.engine().RecordToStepOnShow();
    window.engine().TakeRecord({record[0], testing::StepWith({{3, 1, "4"}}, record[0])}, false);
    ExpectActionsFollowTheButtons("a record loaded");
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window.engine().CurStep(), 0);
    Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.engine().CurStep(), 1);
    EXPECT_EQ(window.engine().board().at(3, 1), 4) << "the recorded step, not a computed one";
}

// A puzzle typed and confirmed from the keyboard alone: 「初期化」 has its key
// in the menu, so a keyboard user need not tab past 「終了」 to reach it.
TEST_F(KeyboardStepTest, ConfirmHasAMenuItemAndAKey) {
    Key(Qt::Key_Right);
    Key(Qt::Key_5);
    ASSERT_EQ(window.engine().CurStep(), 1);
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(window.engine().CurStep(), 0) << "confirmed: the digits on show are step 0";
    EXPECT_EQ(window.engine().board().at(1, 1), 5) << "a given now";
    EXPECT_TRUE(w.stepButton->isEnabled());
    ExpectActionsFollowTheButtons("after 初期化");
}

// Every stop of the Tab order shows where the focus is: the step display is
// none (assistive technology reads it without the focus), and the board,
// reached by Tab, shows an outline round the grid that a click or the start
// does not draw.
TEST_F(KeyboardStepTest, EveryTabStopShowsTheFocus) {
    const QImage atStart = w.board->grab().toImage();
    QList<QWidget*> stops;
    for (int i = 0; i < 40; ++i) {
        Key(Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        if (stops.contains(f)) break;
        stops << f;
    }
    EXPECT_FALSE(stops.contains(w.stepDisplay)) << "no stop without a visible focus";
    ASSERT_TRUE(stops.contains(w.board));
    while (QApplication::focusWidget() != w.board) Key(Qt::Key_Tab);
    const QImage tabbed = w.board->grab().toImage();
    EXPECT_NE(tabbed, atStart) << "the outline shows";
    QTest::mouseClick(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(20, 600));  // beside the grid: frames nothing
    EXPECT_TRUE(w.board->hasFocus());
    EXPECT_EQ(w.board->grab().toImage(), atStart) << "gone after a click: the board as it always looked";
}

TEST(DigitOfKey, TakesTheKeyOrItsPlaceInTheNumberRow) {
    EXPECT_EQ(DigitOfKey(Qt::Key_7, 0), 7);
    EXPECT_EQ(DigitOfKey(Qt::Key_Exclam, 10), 1);     // Shift+1, X11 key code 10
    EXPECT_EQ(DigitOfKey(Qt::Key_ParenLeft, 18), 9);  // Shift+9 on a US keyboard
    EXPECT_EQ(DigitOfKey(Qt::Key_Exclam, 0), 0);      // no place known: not a digit
    EXPECT_EQ(DigitOfKey(Qt::Key_0, 19), 0);
    EXPECT_EQ(DigitOfKey(Qt::Key_A, 38), 0);
}

}  // namespace
}  // namespace masume
