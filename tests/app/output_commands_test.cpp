// The board on paper and as a picture: printed into a PDF file through the
// print dialog's seam and looked at through pdftoppm, and saved as PNG.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_fixture.h"
#include "tests/engine/puzzles.h"
#include "tests/view/pixels.h"

namespace masume {
namespace {

using testing::FakeDialogs;

class OutputCommandsTest : public testing::WindowTest {
protected:
    OutputCommandsTest() {
        TakeProblem(testing::kEasy);
        w.memoField->setText("印刷のメモ");
        dialogs.Forget();
    }

    QTemporaryDir dir;
};

// Rows of the page where dark pixels run across most of its width: the grid's
// horizontal lines.
int LongDarkRuns(const QImage& page, int from, int to) {
    int lines = 0;
    bool inLine = false;
    for (int y = from; y < to; ++y) {
        int run = 0, best = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = qGray(page.pixel(x, y)) < 170 ? run + 1 : 0;
            best = std::max(best, run);
        }
        const bool line = best > page.width() / 2;
        if (line && !inLine) ++lines;
        inLine = line;
    }
    return lines;
}

TEST_F(OutputCommandsTest, PrintGoesToAPdfPageWithTheGridAndAHeading) {
    const QString pdf = dir.filePath("board.pdf");
    dialogs.printTo = pdf;
    w.printAction->trigger();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    ASSERT_TRUE(QFile::exists(pdf));

    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is part of the test set-up";
    QProcess p;
    p.start(pdftoppm, {"-png", "-r", "60", "-singlefile", pdf, dir.filePath("page")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.height(), page.width()) << "one portrait page";
    // The grid: its 10 horizontal lines, each across most of the page.
    EXPECT_GE(LongDarkRuns(page, page.height() / 10, page.height()), 10);
    // A heading above it.
    int ink = 0;
    for (int y = 0; y < page.height() / 10; ++y)
        for (int x = 0; x < page.width(); ++x) ink += qGray(page.pixel(x, y)) < 100;
    EXPECT_GT(ink, 20);
}

TEST_F(OutputCommandsTest, CancelledPrintWritesNothing) {
    w.printAction->trigger();
    EXPECT_EQ(dialogs.log, QStringList{"Print"});
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(OutputCommandsTest, PictureIsTheBoardAsOnScreen) {
    dialogs.saveAnswer = dir.filePath("board.png");
    w.saveImageAction->trigger();
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].defaultSuffix, "png");
    const QImage png(dir.filePath("board.png"));
    ASSERT_FALSE(png.isNull());
    const QImage& surface = window.view().image();
    ASSERT_LE(png.width(), surface.width());
    ASSERT_LE(png.height(), surface.height());
    EXPECT_GE(png.width(), window.layout().GridRight() + 2);
    EXPECT_GE(png.height(), window.layout().GridBottom() + 2);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) ASSERT_EQ(png.pixel(x, y), surface.pixel(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace masume
