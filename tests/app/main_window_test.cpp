// The main window on the offscreen platform: start-up, the deferred refresh,
// the command states through real clicks and presses, and mouse gestures on
// the board image.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QAccessible>

#include "app/main_window.h"
#include "app/window_geometry.h"
#include "engine/messages.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_states.h"
#include "tests/view/pixels.h"

namespace masume {
namespace {

using testing::At;
using testing::Count;
using testing::FakeDialogs;
using testing::Rgb;

class MainWindowTest : public testing::WindowTest {
protected:
    // Not started: the tests see the window before its first tick.
    explicit MainWindowTest(int screenH = 768) : WindowTest(screenH, false) {}

    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(w.board, button, mods, from);
        QTest::mouseRelease(w.board, button, mods, to);
    }
    // Drag digit d (spaced palette) onto cell (col, row).
    void Place(int d, int col, int row) {
        Drag(QPoint(20, 40 * d - 10), QPoint(52 + 50 * col - 25, 6 + 50 * row - 25));
    }
};

TEST_F(MainWindowTest, StartsGreyThenShowsTheEmptyBoard) {
    const QImage& img = Surface();
    EXPECT_EQ(Count(img, img.rect(), QColor(128, 128, 128)), img.width() * img.height());
    EXPECT_EQ(window.refreshRequests(), 0);
    EXPECT_TRUE(w.refreshTimer->isActive());
    EXPECT_EQ(States(), "初期化 B");
    EXPECT_EQ(window.stepLine(), "");
    EXPECT_TRUE(w.basicMode->isChecked());

    Started();
    EXPECT_EQ(At(Surface(), 60, 20), Rgb(Qt::white)) << "the grid is drawn";
    EXPECT_EQ(At(Surface(), 30, 380), Rgb(Qt::black)) << "the palette is drawn";
    EXPECT_EQ(States(), "初期化 B");
    EXPECT_EQ(window.engine().CurStep(), 0);
}

TEST_F(MainWindowTest, WindowHasItsFixedSizeWithEverythingInside) {
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (QWidget* control : {static_cast<QWidget*>(w.quitButton), static_cast<QWidget*>(w.clearButton),
                             static_cast<QWidget*>(w.confirmButton), static_cast<QWidget*>(w.checkButton),
                             static_cast<QWidget*>(w.saveButton), static_cast<QWidget*>(w.openButton),
                             static_cast<QWidget*>(w.firstButton), static_cast<QWidget*>(w.backButton),
                             static_cast<QWidget*>(w.stepDisplay), static_cast<QWidget*>(w.stepButton)})
        EXPECT_EQ(control->width(), 71) << control->objectName().toStdString();
    EXPECT_EQ(w.modePanel->width(), 156);
    EXPECT_EQ(w.saveButton->y(), 40);
    EXPECT_EQ(w.quitButton->y(), 2);
    EXPECT_EQ(w.fileNameField->geometry(), QRect(60, 556, 120, w.fileNameField->height()));
    EXPECT_EQ(w.memoField->geometry(), QRect(230, 556, 270, w.memoField->height()));
    EXPECT_EQ(w.fileNameLabel->y(), 560);
    EXPECT_EQ(w.memoLabel->y(), 560);
    const QRect client = window.centralWidget()->rect();
    for (QWidget* control : {static_cast<QWidget*>(w.fileNameField), static_cast<QWidget*>(w.memoField),
                             static_cast<QWidget*>(w.fileNameLabel), static_cast<QWidget*>(w.memoLabel)})
        EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
    // Grid with its outline and the palette lie inside the image, above the fields.
    const QRect image = w.board->geometry();
    EXPECT_GE(image.width(), 502 + 3);
    EXPECT_LT(image.y() + 458, w.fileNameField->y());
    EXPECT_EQ(w.board->size(), Surface().size());
}

// Every menu of the bar is on show: none is pushed behind the bar's
// extension button, where a user would not find it.
TEST_F(MainWindowTest, EveryMenuFitsOnTheMenuBar) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QAction* menu : w.menuBar->actions()) {
        const QRect place = w.menuBar->actionGeometry(menu);
        EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
        EXPECT_TRUE(w.menuBar->rect().contains(place)) << menu->text().toStdString();
    }
}

// What assistive technology reads, through Qt's accessibility interface: the
// step display exposes its two lines as read-only text.
TEST_F(MainWindowTest, StepDisplayIsReadableText) {
    Started();
    Place(5, 3, 4);
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(w.stepDisplay);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text(QAccessible::Name), "ｽﾃｯﾌﾟ表示");
    EXPECT_TRUE(memo->state().readOnly);
    QAccessibleTextInterface* text = memo->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "ｽﾃｯﾌﾟ：　\n1");
    EXPECT_EQ(memo->text(QAccessible::Value), "ｽﾃｯﾌﾟ：　\n1");
}

// Every control has a name that says what it is, and its value or text can
// be read.
TEST_F(MainWindowTest, EveryControlHasANameAndAReadableValue) {
    Started();
    Place(5, 1, 1);
    w.memoField->setText("memo");
    int checked = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->objectName().isEmpty() ||
            control->objectName().startsWith("qt_") || control == w.menuBar)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(a, nullptr) << control->objectName().toStdString();
        const std::string name = control->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << name << " role " << a->role();
        const bool readable = !a->text(QAccessible::Value).isEmpty() || a->textInterface() ||
                              a->role() == QAccessible::PushButton || a->role() == QAccessible::RadioButton ||
                              a->role() == QAccessible::StaticText ||
                              // containers: a name is all they have
                              a->role() == QAccessible::Client || a->role() == QAccessible::Border;
        EXPECT_TRUE(readable) << name << " role " << a->role();
        ++checked;
    }
    EXPECT_GE(checked, 18);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(w.board)->text(QAccessible::Value).contains("1行：5 ・"))
        << QAccessible::queryAccessibleInterface(w.board)->text(QAccessible::Value).toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.memoField)->text(QAccessible::Value), "memo");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.xMode)->text(QAccessible::Name), "ﾓｰﾄﾞ X（対角線あり）");
    for (QAction* a : w.menuBar->actions()) EXPECT_FALSE(a->text().isEmpty());
}

// Only a click on the window's own surface runs its click handler (a
// redraw); a label passes its clicks on, and they do not count.
TEST_F(MainWindowTest, ClickOnALabelDoesNotRedraw) {
    Started();
    window.view().canvas().Fill(60, 20, 70, 30, Qt::red);  // a stain that a redraw removes
    QTest::mouseClick(w.fileNameLabel, Qt::LeftButton);
    QTest::mouseClick(w.memoLabel, Qt::LeftButton);
    EXPECT_EQ(At(Surface(), 65, 25), Rgb(Qt::red));
    window.WindowClicked();
    EXPECT_EQ(At(Surface(), 65, 25), Rgb(Qt::white));
}

// The outer size 522 x 646, one frame rule for every window, and the place
// on the screen, (365, 124).
TEST_F(MainWindowTest, WindowHasItsPlaceAndOuterSize) {
    EXPECT_EQ(window.pos(), QPoint(365, 124));
    EXPECT_EQ(window.centralWidget()->size(), InnerSize(522, 646, true));
}

TEST_F(MainWindowTest, TwoRefreshesWithinATickGiveOneRedraw) {
    Started();
    QSignalSpy ticks(w.refreshTimer, &QTimer::timeout);
    window.view().canvas().Fill(60, 20, 70, 30, Qt::red);  // a stain that a redraw removes
    window.RequestRefresh();
    QTest::qWait(40);
    window.RequestRefresh();
    EXPECT_EQ(window.refreshRequests(), 2);
    EXPECT_EQ(At(Surface(), 65, 25), Rgb(Qt::red)) << "nothing before the tick";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 1; }, 1000));
    QTest::qWait(250);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(At(Surface(), 65, 25), Rgb(Qt::white));
    EXPECT_FALSE(w.refreshTimer->isActive());
}

TEST_F(MainWindowTest, CommandStatesFollowEntryConfirmationAndSteps) {
    Started();
    Place(5, 3, 4);
    EXPECT_EQ(window.engine().board().at(3, 4), -15);
    EXPECT_EQ(window.stepLine(), "1");
    EXPECT_EQ(States(), "進 初期化 B");

    // A puzzle that elimination solves.
    const std::string_view puzzle = testing::kEasy;
    Click(w.clearButton);
    EXPECT_EQ(States(), "初期化 B");
    for (int i = 0; i < 81; ++i)
        if (puzzle[i] != '.') Place(puzzle[i] - '0', ColOf(CellAtLinePosition(i)), RowOf(CellAtLinePosition(i)));
    Click(w.confirmButton);
    EXPECT_EQ(window.stepLine(), "0");
    EXPECT_EQ(States(), "進 初期化 保存 Data保存 手順保存 B");
    EXPECT_EQ(window.engine().board().at(1, 1), 5);

    Step();
    EXPECT_EQ(window.stepLine(), "1");
    EXPECT_EQ(States(), "進 戻 初期化 最初 保存 Data保存 手順保存 B");
    Click(w.backButton);
    EXPECT_EQ(window.stepLine(), "0");
    EXPECT_EQ(States(), "進 戻 初期化 最初 保存 Data保存 手順保存 B");
    Click(w.firstButton);
    EXPECT_EQ(States(), "進 初期化 最初 保存 Data保存 手順保存 B");
    while (!w.checkButton->isEnabled() && window.engine().CurStep() < 20) Step();
    EXPECT_TRUE(window.engine().Finished());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    Click(w.checkButton);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kCorrect)});
    Step();
    EXPECT_EQ(dialogs.log.mid(1),
              (QStringList{"Beep", QStringLiteral("Message ") + QString::fromUtf8(text::kAlreadyDone)}));
}

TEST_F(MainWindowTest, StepButtonActsOnMousePressesOnly) {
    Started();
    Click(w.confirmButton);  // an empty puzzle, so "進" is enabled
    w.stepButton->setFocus();
    QTest::keyClick(w.stepButton, Qt::Key_Space);
    QTest::keyClick(w.stepButton, Qt::Key_Return);
    EXPECT_EQ(window.engine().CurStep(), 0);

    Step(Qt::MiddleButton);  // replay refused: beep only
    Step(Qt::RightButton);
    EXPECT_EQ(dialogs.log, (QStringList{"Beep", "Beep"}));
    Step();
    EXPECT_EQ(window.engine().CurStep(), 1);

    w.stepButton->setEnabled(false);
    Step();
    EXPECT_EQ(window.engine().CurStep(), 1) << "a disabled button receives no press";
}

TEST_F(MainWindowTest, StallShowsItsMessageAndDisablesStep) {
    Started();
    Click(w.confirmButton);
    Step();
    Step();
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kStall)});
    EXPECT_EQ(window.stepLine(), "1");
    EXPECT_FALSE(w.stepButton->isEnabled());
    // A struck candidate lets it go on: the edit enables "進" again.
    Drag(QPoint(20, 100), QPoint(80, 30), Qt::RightButton);
    EXPECT_TRUE(w.stepButton->isEnabled());
    EXPECT_EQ(window.engine().history().at(2, 1, 1), "12456789");
}

TEST_F(MainWindowTest, GesturesOnTheBoardImage) {
    Started();
    // X limits of the palette and of the grid.
    Drag(QPoint(6, 100), QPoint(180, 160));
    Drag(QPoint(46, 100), QPoint(180, 160));
    Drag(QPoint(20, 100), QPoint(49, 160));
    EXPECT_EQ(window.engine().CurStep(), 0);
    Drag(QPoint(7, 100), QPoint(50, 160));
    EXPECT_EQ(window.engine().board().at(1, 4), -13);
    Drag(QPoint(45, 140), QPoint(180, 160));
    EXPECT_EQ(window.engine().board().at(3, 4), -14);
    // The red frame marks the last edit.
    EXPECT_EQ(At(Surface(), 153, 157), Rgb(Qt::red));

    // Shift alone strikes (on a digit: beep, the step stays); Shift with Ctrl places.
    Drag(QPoint(20, 140), QPoint(180, 160), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.beeps, 1) << dialogs.log.join(" | ").toStdString();
    EXPECT_EQ(window.engine().CurStep(), 3);
    Drag(QPoint(20, 220), QPoint(180, 160), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(window.engine().board().at(3, 4), -16);
    // The middle button only moves the frame.
    Drag(QPoint(20, 220), QPoint(480, 430), Qt::MiddleButton);
    EXPECT_EQ(window.engine().CurStep(), 4);
    EXPECT_EQ(window.engine().MarkCol(), 9);
    EXPECT_EQ(At(Surface(), 453, 407), Rgb(Qt::red));
    // Off the grid: nothing.
    Drag(QPoint(20, 100), QPoint(510, 160));
    Drag(QPoint(20, 100), QPoint(100, 470));
    EXPECT_EQ(window.engine().CurStep(), 4);
}

TEST_F(MainWindowTest, LockedBoardAnswersEveryReleaseWithTheRefusal) {
    Started();
    // Cell (1, 1) left without a candidate: row 1 holds 1 to 8, column 1 holds 9.
    for (int d = 1; d <= 8; ++d) Place(d, d + 1, 1);
    Place(9, 1, 9);
    Click(w.confirmButton);
    Step();
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kDeadCell)});
    dialogs.Forget();
    Drag(QPoint(20, 100), QPoint(180, 160));
    Drag(QPoint(20, 100), QPoint(20, 100));
    const QString refusal = QString::fromUtf8(text::kEditRefused);
    EXPECT_EQ(dialogs.messages, (QStringList{refusal, refusal}));
    Click(w.backButton);
    Drag(QPoint(20, 100), QPoint(180, 160));
    EXPECT_EQ(dialogs.messages.size(), 2);
}

TEST_F(MainWindowTest, ClearEmptiesTheFieldsAndKeepsTheMode) {
    Started();
    w.fileNameField->setText("a.mzd");
    w.memoField->setText("メモ");
    w.xMode->setChecked(true);
    Click(w.clearButton);
    EXPECT_EQ(w.fileNameField->text(), "");
    EXPECT_EQ(w.memoField->text(), "");
    EXPECT_TRUE(w.xMode->isChecked());
}

TEST_F(MainWindowTest, FailureInsideACommandIsReportedAndTheProgramGoesOn) {
    Started();
    Click(w.confirmButton);  // an empty board: the second step stalls
    Step();
    dialogs.onMessage = [] { throw std::runtime_error("the message box failed"); };
    Step();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], "the message box failed");
    dialogs.onMessage = nullptr;
    Click(w.backButton);
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(window.stepLine(), QString::number(window.engine().CurStep()));
    EXPECT_TRUE(w.stepButton->isEnabled()) << "the program goes on";
}

TEST_F(MainWindowTest, EndButtonAndMenuItemsCloseTheWindow) {
    for (auto close : {+[](MainWindow& f) { QTest::mouseClick(testing::Widgets(f).quitButton, Qt::LeftButton); },
                       +[](MainWindow& f) { testing::Widgets(f).quitAction->trigger(); },
                       +[](MainWindow& f) { testing::Widgets(f).stepsQuitAction->trigger(); }}) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        close(window);
        EXPECT_FALSE(window.isVisible());
    }
}

class SmallScreenTest : public MainWindowTest {
protected:
    SmallScreenTest() : MainWindowTest(480) {}
};

TEST_F(SmallScreenTest, UsesTheSmallSetAndThePackedPalette) {
    Started();
    EXPECT_EQ(window.layout().CellH, 34);
    EXPECT_EQ(w.fileNameField->y(), 412);
    EXPECT_EQ(w.fileNameLabel->y(), 416);
    EXPECT_TRUE(window.centralWidget()->rect().contains(w.memoField->geometry()));
    EXPECT_LT(w.board->y() + 314, w.fileNameField->y());
    // Packed pen band of 2: y 43 to 71; cell (3, 4) at (180, 120).
    Drag(QPoint(20, 43), QPoint(180, 120));
    EXPECT_EQ(window.engine().board().at(3, 4), -12);
    EXPECT_EQ(At(Surface(), 30, 275), Rgb(Qt::black)) << "top of the erase box";
}

}  // namespace
}  // namespace masume
