// The 表示 menu and what the board shows beside the cell contents: X mode's
// diagonals, same-digit highlighting, the options remembered between runs,
// the cell tips, and the board drawn at the screen's device pixel ratio.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "app/main_window.h"
#include "tests/app/window_fixture.h"
#include "tests/view/pixels.h"

namespace masume {
namespace {

using testing::Count;

class ViewOptionsTest : public testing::WindowTest {
protected:
    int Pixels(const QColor& c) { return Count(Surface(), Surface().rect(), c); }
    // The centre of cell (col, row) in the board image's coordinates.
    QPoint Centre(int col, int row) const {
        return QPoint(window.layout().CellLeft(col) + window.layout().CellW / 2,
                      window.layout().CellTop(row) + window.layout().CellH / 2);
    }
};

TEST_F(ViewOptionsTest, ViewMenuFollowsTheEditMenuWithItsTwoOptions) {
    const QList<QAction*> bar = w.menuBar->actions();
    const int edit = static_cast<int>(bar.indexOf(w.editMenu->menuAction()));
    ASSERT_GE(edit, 0);
    EXPECT_EQ(bar.value(edit + 1), w.viewMenu->menuAction());
    EXPECT_EQ(w.viewMenu->title(), "表示(&V)");
    EXPECT_EQ(w.highlightAction->text(), "同じ数字を強調(&S)");
    EXPECT_EQ(w.diagonalsAction->text(), "対角線を表示(&D)");
    EXPECT_TRUE(w.highlightAction->isCheckable());
    EXPECT_TRUE(w.diagonalsAction->isCheckable());
    EXPECT_FALSE(w.highlightAction->isChecked()) << "off at first";
    EXPECT_TRUE(w.diagonalsAction->isChecked()) << "on at first";
}

TEST_F(ViewOptionsTest, XModeTintsTheDiagonalsUnlessTurnedOff) {
    TakeProblem(testing::kEasy);
    EXPECT_EQ(Pixels(color::kDiagonalBack), 0) << "none in Basic mode";
    w.xMode->click();
    const int tinted = Pixels(color::kDiagonalBack);
    EXPECT_GT(tinted, 17 * 200) << "the 17 diagonal cells";
    EXPECT_EQ(testing::At(Surface(), Centre(2, 1).x(), Centre(2, 1).y()), testing::Rgb(Qt::white))
        << "a cell off the diagonals stays white";
    w.diagonalsAction->trigger();
    EXPECT_EQ(Pixels(color::kDiagonalBack), 0);
    w.diagonalsAction->trigger();
    EXPECT_EQ(Pixels(color::kDiagonalBack), tinted);
    w.basicMode->click();
    EXPECT_EQ(Pixels(color::kDiagonalBack), 0);
}

TEST_F(ViewOptionsTest, HighlightFollowsTheFramedCellsDigit) {
    Confirm(testing::kEasy);
    Step();
    window.engine().MoveMark(1, 1);  // a 5
    EXPECT_EQ(Pixels(color::kSameDigitBack), 0) << "off at first";
    w.highlightAction->trigger();
    const int fives = Pixels(color::kSameDigitBack);
    EXPECT_GT(fives, 0);
    window.engine().MoveMark(3, 1);  // an open cell: nothing is highlighted
    EXPECT_EQ(Pixels(color::kSameDigitBack), 0);
    window.engine().MoveMark(2, 1);  // a 3
    EXPECT_GT(Pixels(color::kSameDigitBack), 0);
    w.highlightAction->trigger();
    EXPECT_EQ(Pixels(color::kSameDigitBack), 0);
}

TEST_F(ViewOptionsTest, OptionsAreRememberedBetweenRuns) {
    QTemporaryDir dir;
    const QString file = dir.filePath("masume.conf");
    {
        QSettings settings(file, QSettings::IniFormat);
        window.UseSettings(&settings);
        w.highlightAction->trigger();
        w.diagonalsAction->trigger();
        window.UseSettings(nullptr);
    }
    testing::FakeDialogs otherDialogs;
    MainWindow next(otherDialogs, 768);
    QSettings settings(file, QSettings::IniFormat);
    next.UseSettings(&settings);
    const testing::Widgets n(next);
    EXPECT_TRUE(n.highlightAction->isChecked());
    EXPECT_FALSE(n.diagonalsAction->isChecked());
    EXPECT_TRUE(next.view().highlightSameDigit());
    EXPECT_FALSE(next.view().showDiagonals());
}

TEST_F(ViewOptionsTest, RestingOnACellShowsItsNameAndCandidates) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Confirm(testing::kEasy);
    Step();
    auto tipAt = [&](QPoint at) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QHelpEvent help(QEvent::ToolTip, at, w.board->mapToGlobal(at));
        QApplication::sendEvent(w.board, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString digit = tipAt(Centre(1, 1));
    EXPECT_TRUE(digit.startsWith("1行1列")) << digit.toStdString();
    EXPECT_TRUE(digit.contains("5")) << digit.toStdString();
    const std::string list = window.engine().history().at(1, 3, 1);  // column 3, row 1
    const QString open = tipAt(Centre(3, 1));
    EXPECT_TRUE(open.startsWith("1行3列")) << open.toStdString();
    EXPECT_TRUE(open.contains(QString::fromLatin1(list.substr(0, 1).c_str()))) << open.toStdString();
    EXPECT_TRUE(tipAt(QPoint(20, 30)).isEmpty()) << "the palette has no cell tip";
}

// Run again with QT_SCALE_FACTOR=2 (see tests/app/CMakeLists.txt): the
// board is drawn at the screen's resolution, not scaled up.
TEST_F(ViewOptionsTest, BoardIsDrawnAtTheScreensDevicePixelRatio) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = w.board->devicePixelRatioF();
    w.board->repaint();
    EXPECT_EQ(window.view().devicePixelRatio(), ratio);
    EXPECT_EQ(Surface().width(), qRound(w.board->width() * ratio));
    if (ratio < 2) GTEST_SKIP() << "device pixel ratio " << ratio << ": run with QT_SCALE_FACTOR=2";
    // The 3-pixel box line at the grid's left edge is 6 device pixels wide,
    // drawn at that width rather than as 3 pixels doubled... and a thin cell
    // line is 2 device pixels, both sharp (black or white, nothing between).
    const int y = qRound((window.layout().GridTop + 25) * ratio);
    int dark = 0, grey = 0;
    for (int x = 0; x < Surface().width(); ++x) {
        const int g = qGray(Surface().pixel(x, y));
        dark += g < 60;
        grey += g >= 60 && g < 200 && g != 128;
    }
    EXPECT_GE(dark, 4 * 6) << "the four box lines, 6 device pixels each";
    EXPECT_EQ(grey, 0) << "no blended pixels";
}

}  // namespace
}  // namespace masume
