// The windows beside the main window: the hint, the difficulty and the help
// each take a free place, none over another or over the main window, and
// they move with the main window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <thread>

#include "app/analysis_commands.h"
#include "app/analysis_runner.h"
#include "app/difficulty_window.h"
#include "tests/engine/puzzles.h"
#include "app/help_window.h"
#include "app/hint_window.h"
#include "app/path_commands.h"
#include "app/path_window.h"
#include "app/window_geometry.h"
#include "tests/app/window_fixture.h"

namespace masume {
namespace {

// Plain elimination stalls on it (a qqwing expert puzzle).
constexpr std::string_view kStalls =
    "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";

class SideWindowsTest : public testing::WindowTest {
protected:
    SideWindowsTest() : help(QString()) {
        window.setSecondaryWindows(nullptr, nullptr, &help);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void Trigger(QAction* action) {
        action->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    }
    QList<QWidget*> Shown() {
        QList<QWidget*> shown;
        for (QWidget* side : {static_cast<QWidget*>(window.analysis().hintWindow()),
                              static_cast<QWidget*>(window.analysis().difficultyWindow()),
                              static_cast<QWidget*>(window.paths().window()), static_cast<QWidget*>(help.browser())})
            if (side && side->isVisible()) shown << side;
        return shown;
    }
    void ExpectNoneCovers() {
        const QList<QWidget*> shown = Shown();
        for (QWidget* a : shown) {
            EXPECT_FALSE(a->frameGeometry().intersects(window.frameGeometry())) << a->objectName().toStdString();
            EXPECT_TRUE(window.screen()->availableGeometry().contains(a->frameGeometry()))
                << a->objectName().toStdString();
            for (QWidget* b : shown) {
                if (a == b) continue;
                EXPECT_FALSE(a->frameGeometry().intersects(b->frameGeometry()))
                    << a->objectName().toStdString() << " over " << b->objectName().toStdString();
            }
        }
    }
    // The main window active again, with the focus on the board, after the
    // windows beside it were shown.
    void ActivateMainWindow() {
        QTest::qWait(20);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 2000));
        w.board->setFocus();
    }
    HelpWindow help;
};

TEST_F(SideWindowsTest, HintAndDifficultyEachTakeAFreePlace) {
    Confirm(kStalls);
    Trigger(w.hintAction);
    Trigger(w.difficultyAction);
    ASSERT_EQ(Shown().size(), 2);
    ExpectNoneCovers();
}

// The 「解答手順」 window takes a free place and moves with the main window
// (the test's screen, 800 pixels high, has no room for another window
// beside it), and Escape in the main window closes it with the others.
TEST_F(SideWindowsTest, PathWindowTakesAFreePlaceAndEscapeClosesIt) {
    Confirm(kStalls);
    Trigger(w.pathAction);
    ASSERT_EQ(Shown().size(), 1);
    ExpectNoneCovers();
    const QPoint before = window.paths().window()->pos();
    window.move(window.pos() + QPoint(10, 15));
    EXPECT_EQ(window.paths().window()->pos(), before + QPoint(10, 15));
    Trigger(w.hintAction);
    Trigger(w.difficultyAction);
    ASSERT_EQ(Shown().size(), 3);
    ActivateMainWindow();
    QTest::keyClick(w.board, Qt::Key_Escape);
    EXPECT_TRUE(Shown().isEmpty());
}

// Both the hint and the path follow the step on show: the one runner
// finds the hint first, then the path, and neither search stops the other.
TEST_F(SideWindowsTest, HintAndPathWindowsBothFollowTheStepOnShow) {
    Confirm(kStalls);
    Trigger(w.hintAction);
    Trigger(w.pathAction);
    Step();
    const PathWindow* path = window.paths().window();
    EXPECT_EQ(path->title()->text(), "盤面が変わりました");
    ASSERT_TRUE(QTest::qWaitFor([&] { return path->path().has_value(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 30000));
    const AnalysisInput now = InputOnShow(window.engine());
    ASSERT_FALSE(path->path()->rows.empty());
    EXPECT_EQ(path->path()->rows.front().before, now.shown);
    const HintWindow* hints = window.analysis().hintWindow();
    EXPECT_NE(hints->title()->text(), "盤面が変わりました");
    EXPECT_FALSE(hints->shownText().contains("中止")) << hints->shownText().toStdString();
}

TEST_F(SideWindowsTest, TheyMoveWithTheMainWindowAndKeepTheirPlaces) {
    Confirm(kStalls);
    Trigger(w.hintAction);
    Trigger(w.difficultyAction);
    QList<QPoint> before;
    for (QWidget* s : Shown()) before << s->pos();
    window.move(window.pos() + QPoint(10, 15));
    const QList<QWidget*> shown = Shown();
    for (int i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->pos(), before[i] + QPoint(10, 15));
    ExpectNoneCovers();
}

// Escape in the main window, with no analysis running, closes the hint and
// difficulty windows; while an analysis runs it stops that instead.
TEST_F(SideWindowsTest, EscapeInTheMainWindowClosesThem) {
    Confirm(kStalls);
    Trigger(w.hintAction);
    Trigger(w.difficultyAction);
    ASSERT_EQ(Shown().size(), 2);
    ActivateMainWindow();
    QTest::keyClick(w.board, Qt::Key_Escape);
    EXPECT_TRUE(Shown().isEmpty());

    Trigger(w.hintAction);
    ActivateMainWindow();
    window.analysisRunner().Start("…", [](std::stop_token stop) -> AnalysisRunner::Deliver {
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return {};
    });
    QTest::keyClick(w.board, Qt::Key_Escape);
    EXPECT_FALSE(window.analysisRunner().busy()) << "the first Escape stops the analysis";
    EXPECT_EQ(Shown().size(), 1) << "and leaves the hint window";
    QTest::keyClick(w.board, Qt::Key_Escape);
    EXPECT_TRUE(Shown().isEmpty());
}

// The difficulty window follows the puzzle on show: another puzzle taken in
// makes it say so at once and then show the new rating; a rating stopped
// before it is found leaves no old rating on show.
TEST_F(SideWindowsTest, DifficultyWindowFollowsThePuzzleOnShow) {
    Confirm(kStalls);
    Trigger(w.difficultyAction);
    const DifficultyWindow* difficulty = window.analysis().difficultyWindow();
    ASSERT_TRUE(difficulty && difficulty->isVisible());
    const QString first = difficulty->details()->text();

    QGuiApplication::clipboard()->setText(QString::fromLatin1(testing::kEasy));  // a puzzle of plain elimination
    w.pasteAction->trigger();
    EXPECT_EQ(difficulty->level()->text(), "盤面が変わりました") << "said at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    EXPECT_EQ(difficulty->level()->text(), "入門（Simple）");
    EXPECT_NE(difficulty->details()->text(), first);

    QGuiApplication::clipboard()->setText(QString::fromLatin1(kStalls));
    w.pasteAction->trigger();
    window.analysisRunner().Stop();  // stopped before the new rating is found
    QCoreApplication::processEvents();
    EXPECT_EQ(difficulty->level()->text(), "盤面が変わりました") << "no rating of another puzzle";
    EXPECT_EQ(difficulty->techniques()->rowCount(), 0);
    EXPECT_EQ(difficulty->details()->text(),
              "難易度を調べるのを中止しました。「難易度」（Ctrl+D）でもう一度調べられます。")
        << "and that its search was stopped";

    Trigger(w.difficultyAction);  // asked again
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    EXPECT_NE(difficulty->level()->text(), "盤面が変わりました");
    EXPECT_GT(difficulty->techniques()->rowCount(), 0);
}

// The hint window too says when the hint of the new board was not sought to
// the end; one job replaced by another that seeks the same says nothing.
TEST_F(SideWindowsTest, AStoppedSearchIsSaidInTheHintWindow) {
    Confirm(kStalls);
    Trigger(w.hintAction);
    const HintWindow* hints = window.analysis().hintWindow();
    ASSERT_TRUE(hints && hints->isVisible());

    QGuiApplication::clipboard()->setText(QString::fromLatin1(testing::kEasy));
    w.pasteAction->trigger();
    ASSERT_EQ(hints->shownText(), "新しい盤面のヒントを探しています…");
    w.hintAction->trigger();  // the same search, asked for again
    EXPECT_EQ(hints->shownText(), "新しい盤面のヒントを探しています…");
    window.analysisRunner().Stop();
    EXPECT_EQ(hints->shownText(), "ヒントを探すのを中止しました。「ヒント」（Ctrl+H）でもう一度探せます。");
    EXPECT_FALSE(hints->applyButton()->isEnabled());
}

// With the hint window open too, a step taken while the new rating is
// sought starts a job for the hint, which replaces the rating's: the rating
// still comes, as the step changed but not the puzzle.
TEST_F(SideWindowsTest, ARatingSoughtSurvivesAStepOfTheNewPuzzle) {
    Confirm(kStalls);
    Trigger(w.hintAction);
    Trigger(w.difficultyAction);
    const DifficultyWindow* difficulty = window.analysis().difficultyWindow();
    ASSERT_TRUE(difficulty && difficulty->isVisible());

    QGuiApplication::clipboard()->setText(QString::fromLatin1(testing::kEasy));
    w.pasteAction->trigger();
    ASSERT_EQ(difficulty->level()->text(), "盤面が変わりました");
    Step();  // a step of the new puzzle before its rating is found
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    EXPECT_EQ(difficulty->level()->text(), "入門（Simple）");
    EXPECT_NE(window.analysis().hintWindow()->windowTitle(), "ヒント：盤面が変わりました");
}

// The placement on a full-HD screen: the main window where it starts, and
// the hint, difficulty and help windows shown one after another, each
// beside the windows before it.
TEST(FrameBesideTest, FillsTheRightColumnThenTheLeftThenBelow) {
    const QRect area(0, 0, 1920, 1050);
    const QSize frame(kFrameWidth, kFrameHeight);
    const QRect main(365, 124, 530, 700);
    const QRect hint = FrameBeside(main, frame, QSize(300, 220), area);
    EXPECT_EQ(hint.topLeft(), QPoint(main.right() + 9, main.top())) << "to its right, at its top";
    const QRect difficulty = FrameBeside(main, frame, QSize(340, 320), area, {hint});
    EXPECT_EQ(difficulty.left(), hint.left()) << "in the same column";
    EXPECT_EQ(difficulty.top(), hint.bottom() + 9) << "below the hint";
    const QRect help = FrameBeside(main, frame, QSize(560, 640), area, {hint, difficulty});
    for (const QRect& r : {hint, difficulty, help}) {
        EXPECT_TRUE(area.contains(r));
        EXPECT_FALSE(r.intersects(main));
    }
    EXPECT_FALSE(help.intersects(hint));
    EXPECT_FALSE(help.intersects(difficulty));
    EXPECT_EQ(help.size(), QSize(560, 640) + frame);
}

TEST(FrameBesideTest, GoesLeftThenBelowWhereTheRightIsFull) {
    const QRect area(0, 0, 1280, 1000);
    const QSize frame(kFrameWidth, kFrameHeight);
    const QRect main(700, 0, 530, 600);  // no room to its right
    const QRect first = FrameBeside(main, frame, QSize(300, 220), area);
    EXPECT_LT(first.right(), main.left()) << "to its left";
    const QRect below = FrameBeside(QRect(0, 0, 1270, 600), frame, QSize(300, 220), area);
    EXPECT_GT(below.top(), 600) << "below it, where neither side has room";
    EXPECT_TRUE(area.contains(below));
}

}  // namespace
}  // namespace masume
