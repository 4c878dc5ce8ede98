// The main window on the offscreen platform: start-up, the deferred refresh,
// the command states through real clicks and presses, and mouse gestures on
// the board image.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QAccessible>

#include "app/qmat.h"
#include "app/window_geometry.h"
#include "engine/messages.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_states.h"
#include "tests/view/pixels.h"

namespace masume {
namespace {

using testing::At;
using testing::Count;
using testing::FakeDialogs;
using testing::Rgb;

class MainWindowTest : public ::testing::Test {
protected:
    explicit MainWindowTest(int screenH = 768) : form(dialogs, screenH) {}

    // Waits for the start-up tick that shows the empty board.
    void Started() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 2000));
        dialogs.Forget();
    }
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(w.Image1, button, mods, from);
        QTest::mouseRelease(w.Image1, button, mods, to);
    }
    // Drag digit d (spaced palette) onto cell (col, row).
    void Place(int d, int col, int row) {
        Drag(QPoint(20, 40 * d - 10), QPoint(52 + 50 * col - 25, 6 + 50 * row - 25));
    }
    void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void Step(Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(w.BitBtn2, button);
        QTest::mouseRelease(w.BitBtn2, button);
    }
    const QImage& Surface() { return form.view().image(); }

    QString States() { return testing::States(form); }

    FakeDialogs dialogs;
    TForm1 form;
    testing::Form1Widgets w{form};
};

TEST_F(MainWindowTest, StartsGreyThenShowsTheEmptyBoard) {
    const QImage& img = Surface();
    EXPECT_EQ(Count(img, img.rect(), QColor(128, 128, 128)), img.width() * img.height());
    EXPECT_EQ(w.Edit1->text(), "0");
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(States(), "初期化 B");
    EXPECT_EQ(form.stepLine(), "");
    EXPECT_TRUE(w.RadioButton1->isChecked());

    Started();
    EXPECT_EQ(At(Surface(), 60, 20), Rgb(Qt::white)) << "the grid is drawn";
    EXPECT_EQ(At(Surface(), 30, 380), Rgb(Qt::black)) << "the palette is drawn";
    EXPECT_EQ(States(), "初期化 B");
    EXPECT_EQ(form.engine().CurStep(), 0);
}

TEST_F(MainWindowTest, WindowHasItsFixedSizeWithEverythingInside) {
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (QWidget* control :
         {static_cast<QWidget*>(w.BitBtn1), static_cast<QWidget*>(w.BitBtn3), static_cast<QWidget*>(w.BitBtn5),
          static_cast<QWidget*>(w.BitBtn7), static_cast<QWidget*>(w.BitBtn9), static_cast<QWidget*>(w.BitBtn8),
          static_cast<QWidget*>(w.BitBtn6), static_cast<QWidget*>(w.BitBtn4), static_cast<QWidget*>(w.Memo1),
          static_cast<QWidget*>(w.BitBtn2)})
        EXPECT_EQ(control->width(), 71) << control->objectName().toStdString();
    EXPECT_EQ(w.Panel1->width(), 156);
    EXPECT_EQ(w.BitBtn9->y(), 40);
    EXPECT_EQ(w.BitBtn1->y(), 2);
    EXPECT_EQ(w.Edit2->geometry(), QRect(60, 556, 120, w.Edit2->height()));
    EXPECT_EQ(w.Edit3->geometry(), QRect(230, 556, 270, w.Edit3->height()));
    EXPECT_EQ(w.Label1->y(), 560);
    EXPECT_EQ(w.Label3->y(), 560);
    const QRect client = form.centralWidget()->rect();
    for (QWidget* control : {static_cast<QWidget*>(w.Edit2), static_cast<QWidget*>(w.Edit3),
                             static_cast<QWidget*>(w.Label1), static_cast<QWidget*>(w.Label3)})
        EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
    // Grid with its outline and the palette lie inside the image, above the fields.
    const QRect image = w.Image1->geometry();
    EXPECT_GE(image.width(), 502 + 3);
    EXPECT_LT(image.y() + 458, w.Edit2->y());
    EXPECT_EQ(w.Image1->size(), Surface().size());
}

// What assistive technology reads, through Qt's accessibility interface: the
// step display exposes its two lines as read-only text.
TEST_F(MainWindowTest, StepDisplayIsReadableText) {
    Started();
    Place(5, 3, 4);
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(w.Memo1);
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
    w.Edit3->setText("memo");
    int checked = 0;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&form) || control->objectName().isEmpty() ||
            control->objectName().startsWith("qt_") || control == w.MainMenu1)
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
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(w.Image1)->text(QAccessible::Value).contains("1行：5 ・"))
        << QAccessible::queryAccessibleInterface(w.Image1)->text(QAccessible::Value).toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Edit3)->text(QAccessible::Value), "memo");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.RadioButton2)->text(QAccessible::Name), "ﾓｰﾄﾞ X（対角線あり）");
    for (QAction* a : w.MainMenu1->actions()) EXPECT_FALSE(a->text().isEmpty());
}

// Only a click on the window's own surface runs its click handler (a
// redraw); a label passes its clicks on, and they do not count.
TEST_F(MainWindowTest, ClickOnALabelDoesNotRedraw) {
    Started();
    form.view().canvas().Fill(60, 20, 70, 30, Qt::red);  // a stain that a redraw removes
    QTest::mouseClick(w.Label1, Qt::LeftButton);
    QTest::mouseClick(w.Label3, Qt::LeftButton);
    EXPECT_EQ(At(Surface(), 65, 25), Rgb(Qt::red));
    form.FormClick();
    EXPECT_EQ(At(Surface(), 65, 25), Rgb(Qt::white));
}

// Outer sizes as designed, one frame rule for every window, and the designed
// place on the screen.
TEST_F(MainWindowTest, WindowIsPlacedAndSizedAsDesigned) {
    EXPECT_EQ(form.pos(), QPoint(365, 124));
    EXPECT_EQ(form.centralWidget()->size(), InnerSize(522, 646, true));
}

TEST_F(MainWindowTest, TwoRefreshesWithinATickGiveOneRedraw) {
    Started();
    QSignalSpy ticks(w.Timer1, &QTimer::timeout);
    form.view().canvas().Fill(60, 20, 70, 30, Qt::red);  // a stain that a redraw removes
    form.RequestRefresh();
    QTest::qWait(40);
    form.RequestRefresh();
    EXPECT_EQ(w.Edit1->text(), "2");
    EXPECT_EQ(At(Surface(), 65, 25), Rgb(Qt::red)) << "nothing before the tick";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 1; }, 1000));
    QTest::qWait(250);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(At(Surface(), 65, 25), Rgb(Qt::white));
    EXPECT_FALSE(w.Timer1->isActive());
}

TEST_F(MainWindowTest, CommandStatesFollowEntryConfirmationAndSteps) {
    Started();
    Place(5, 3, 4);
    EXPECT_EQ(form.engine().board().at(3, 4), -15);
    EXPECT_EQ(form.stepLine(), "1");
    EXPECT_EQ(States(), "進 初期化 B");

    // A puzzle that elimination solves.
    const char* puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    Click(w.BitBtn3);
    EXPECT_EQ(States(), "初期化 B");
    for (int i = 0; i < 81; ++i)
        if (puzzle[i] != '.') Place(puzzle[i] - '0', ColOf(CellAtLinePosition(i)), RowOf(CellAtLinePosition(i)));
    Click(w.BitBtn5);
    EXPECT_EQ(form.stepLine(), "0");
    EXPECT_EQ(States(), "進 初期化 保存 Save1 Save2 B");
    EXPECT_EQ(form.engine().board().at(1, 1), 5);

    Step();
    EXPECT_EQ(form.stepLine(), "1");
    EXPECT_EQ(States(), "進 戻 初期化 最初 保存 Save1 Save2 B");
    Click(w.BitBtn4);
    EXPECT_EQ(form.stepLine(), "0");
    EXPECT_EQ(States(), "進 戻 初期化 最初 保存 Save1 Save2 B");
    Click(w.BitBtn6);
    EXPECT_EQ(States(), "進 初期化 最初 保存 Save1 Save2 B");
    while (!w.BitBtn7->isEnabled() && form.engine().CurStep() < 20) Step();
    EXPECT_TRUE(form.engine().Finished());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    Click(w.BitBtn7);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kCorrect)});
    Step();
    EXPECT_EQ(dialogs.log.mid(1),
              (QStringList{"Beep", QStringLiteral("Message ") + QString::fromUtf8(text::kAlreadyDone)}));
}

TEST_F(MainWindowTest, StepButtonActsOnMousePressesOnly) {
    Started();
    Click(w.BitBtn5);  // an empty puzzle, so "進" is enabled
    w.BitBtn2->setFocus();
    QTest::keyClick(w.BitBtn2, Qt::Key_Space);
    QTest::keyClick(w.BitBtn2, Qt::Key_Return);
    EXPECT_EQ(form.engine().CurStep(), 0);

    Step(Qt::MiddleButton);  // replay refused: beep only
    Step(Qt::RightButton);
    EXPECT_EQ(dialogs.log, (QStringList{"Beep", "Beep"}));
    Step();
    EXPECT_EQ(form.engine().CurStep(), 1);

    w.BitBtn2->setEnabled(false);
    Step();
    EXPECT_EQ(form.engine().CurStep(), 1) << "a disabled button receives no press";
}

TEST_F(MainWindowTest, StallShowsItsMessageAndDisablesStep) {
    Started();
    Click(w.BitBtn5);
    Step();
    Step();
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kStall)});
    EXPECT_EQ(form.stepLine(), "1");
    EXPECT_FALSE(w.BitBtn2->isEnabled());
    // A struck candidate lets it go on: the edit enables "進" again.
    Drag(QPoint(20, 100), QPoint(80, 30), Qt::RightButton);
    EXPECT_TRUE(w.BitBtn2->isEnabled());
    EXPECT_EQ(form.engine().history().at(2, 1, 1), "12456789");
}

TEST_F(MainWindowTest, GesturesOnTheBoardImage) {
    Started();
    // X limits of the palette and of the grid.
    Drag(QPoint(6, 100), QPoint(180, 160));
    Drag(QPoint(46, 100), QPoint(180, 160));
    Drag(QPoint(20, 100), QPoint(49, 160));
    EXPECT_EQ(form.engine().CurStep(), 0);
    Drag(QPoint(7, 100), QPoint(50, 160));
    EXPECT_EQ(form.engine().board().at(1, 4), -13);
    Drag(QPoint(45, 140), QPoint(180, 160));
    EXPECT_EQ(form.engine().board().at(3, 4), -14);
    // The red frame marks the last edit.
    EXPECT_EQ(At(Surface(), 153, 157), Rgb(Qt::red));

    // Shift alone strikes (on a digit: beep, the step stays); Shift with Ctrl places.
    Drag(QPoint(20, 140), QPoint(180, 160), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.beeps, 1) << dialogs.log.join(" | ").toStdString();
    EXPECT_EQ(form.engine().CurStep(), 3);
    Drag(QPoint(20, 220), QPoint(180, 160), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(form.engine().board().at(3, 4), -16);
    // The middle button only moves the frame.
    Drag(QPoint(20, 220), QPoint(480, 430), Qt::MiddleButton);
    EXPECT_EQ(form.engine().CurStep(), 4);
    EXPECT_EQ(form.engine().MarkCol(), 9);
    EXPECT_EQ(At(Surface(), 453, 407), Rgb(Qt::red));
    // Off the grid: nothing.
    Drag(QPoint(20, 100), QPoint(510, 160));
    Drag(QPoint(20, 100), QPoint(100, 470));
    EXPECT_EQ(form.engine().CurStep(), 4);
}

TEST_F(MainWindowTest, LockedBoardAnswersEveryReleaseWithTheRefusal) {
    Started();
    // Cell (1, 1) left without a candidate: row 1 holds 1 to 8, column 1 holds 9.
    for (int d = 1; d <= 8; ++d) Place(d, d + 1, 1);
    Place(9, 1, 9);
    Click(w.BitBtn5);
    Step();
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(text::kDeadCell)});
    dialogs.Forget();
    Drag(QPoint(20, 100), QPoint(180, 160));
    Drag(QPoint(20, 100), QPoint(20, 100));
    const QString refusal = QString::fromUtf8(text::kEditRefused);
    EXPECT_EQ(dialogs.messages, (QStringList{refusal, refusal}));
    Click(w.BitBtn4);
    Drag(QPoint(20, 100), QPoint(180, 160));
    EXPECT_EQ(dialogs.messages.size(), 2);
}

TEST_F(MainWindowTest, ClearEmptiesTheFieldsAndKeepsTheMode) {
    Started();
    w.Edit2->setText("a.mzd");
    w.Edit3->setText("メモ");
    w.RadioButton2->setChecked(true);
    Click(w.BitBtn3);
    EXPECT_EQ(w.Edit2->text(), "");
    EXPECT_EQ(w.Edit3->text(), "");
    EXPECT_TRUE(w.RadioButton2->isChecked());
}

TEST_F(MainWindowTest, FailureInsideACommandIsReportedAndTheProgramGoesOn) {
    Started();
    Click(w.BitBtn5);  // an empty board: the second step stalls
    Step();
    dialogs.onMessage = [] { throw std::runtime_error("the message box failed"); };
    Step();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], "the message box failed");
    dialogs.onMessage = nullptr;
    Click(w.BitBtn4);
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(form.stepLine(), QString::number(form.engine().CurStep()));
    EXPECT_TRUE(w.BitBtn2->isEnabled()) << "the program goes on";
}

TEST_F(MainWindowTest, EndButtonAndMenuItemsCloseTheWindow) {
    for (auto close : {+[](TForm1& f) { QTest::mouseClick(testing::Form1Widgets(f).BitBtn1, Qt::LeftButton); },
                       +[](TForm1& f) { testing::Form1Widgets(f).Exit3->trigger(); },
                       +[](TForm1& f) { testing::Form1Widgets(f).Exit4->trigger(); }}) {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        close(form);
        EXPECT_FALSE(form.isVisible());
    }
}

class SmallScreenTest : public MainWindowTest {
protected:
    SmallScreenTest() : MainWindowTest(480) {}
};

TEST_F(SmallScreenTest, UsesTheSmallSetAndThePackedPalette) {
    Started();
    EXPECT_EQ(form.layout().CellH, 34);
    EXPECT_EQ(w.Edit2->y(), 412);
    EXPECT_EQ(w.Label1->y(), 416);
    EXPECT_TRUE(form.centralWidget()->rect().contains(w.Edit3->geometry()));
    EXPECT_LT(w.Image1->y() + 314, w.Edit2->y());
    // Packed pen band of 2: y 43 to 71; cell (3, 4) at (180, 120).
    Drag(QPoint(20, 43), QPoint(180, 120));
    EXPECT_EQ(form.engine().board().at(3, 4), -12);
    EXPECT_EQ(At(Surface(), 30, 275), Rgb(Qt::black)) << "top of the erase box";
}

}  // namespace
}  // namespace masume
