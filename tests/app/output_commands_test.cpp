// The board on paper and as a picture: printed into a PDF file through the
// print dialog's seam and looked at through pdftoppm, and saved as PNG.  On
// A4 and Letter at two resolutions the page keeps 10 mm clear of the
// paper's edges under a heading of the same readable size; the page and
// the picture both carry a hint's marks while it is on show, and neither
// does while none is.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <utility>

#include "app/analysis_runner.h"
#include "app/main_window.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_fixture.h"
#include "tests/engine/puzzles.h"
#include "tests/view/pdf_pages.h"
#include "tests/view/pixels.h"
#include "view/board_marks.h"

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
    EXPECT_EQ(dialogs.printedDocName, "印刷のメモ") << "the PDF proposed is named after the memo";
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image")) << "text and lines, no picture";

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

// The picture is the grid as on screen, without the palette, at the
// screen's device pixel ratio (1 here), named after the puzzle's memo.
TEST_F(OutputCommandsTest, PictureIsTheGridAsOnScreen) {
    dialogs.saveAnswer = dir.filePath("board.png");
    w.saveImageAction->trigger();
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].defaultSuffix, "png");
    EXPECT_EQ(dialogs.saved[0].proposedName, "印刷のメモ.png");
    const QImage png(dir.filePath("board.png"));
    ASSERT_FALSE(png.isNull());
    const QImage& surface = window.view().image();
    const QRect grid = window.view().GridArea();
    ASSERT_EQ(png.size(), grid.size());
    EXPECT_GT(grid.left(), window.layout().PaletteRight()) << "the palette column is left out";
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            ASSERT_EQ(png.pixel(x, y), surface.pixel(grid.left() + x, grid.top() + y)) << x << "," << y;
}

// The printout on A4 and Letter at 300 and 1200 dpi, with Qt's narrow
// default margins: every inked pixel 10 mm and more from each edge of the
// paper, and the heading's line (「印刷のメモ　ﾍﾞｰｼｯｸ」) 12 pt and more tall
// in ink, the same on both resolutions: a size in points, not in pixels.
TEST_F(OutputCommandsTest, PrintKeepsClearOfThePaperEdgesUnderAReadableHeading) {
    struct Case {
        QPageSize::PageSizeId paper;
        int resolution;
    };
    const Case cases[] = {
        {QPageSize::A4, 300}, {QPageSize::A4, 1200}, {QPageSize::Letter, 300}, {QPageSize::Letter, 1200}};
    constexpr int kDpi = 200;
    std::map<int, int> headingRows;  // by paper
    for (const Case& c : cases) {
        SCOPED_TRACE(QPageSize(c.paper).name().toStdString() + " " + std::to_string(c.resolution));
        const QString pdf = dir.filePath("margins.pdf");
        QFile::remove(pdf);
        dialogs.printTo = pdf;
        dialogs.choosePrinter = [&](QPrinter& printer) {
            printer.setPageSize(QPageSize(c.paper));
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setResolution(c.resolution);
        };
        w.printAction->trigger();
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
        const std::vector<QImage> pages = testing::RenderedPages(pdf, kDpi);
        ASSERT_EQ(pages.size(), 1u);
        const QImage& page = pages[0];
        const QSizeF paper = QPageSize(c.paper).size(QPageSize::Millimeter);
        ASSERT_NEAR(testing::Millimetres(page.width(), kDpi), paper.width(), 0.5) << "the whole paper, portrait";
        ASSERT_NEAR(testing::Millimetres(page.height(), kDpi), paper.height(), 0.5);
        const QRect ink = testing::InkBounds(page);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(testing::Millimetres(ink.left(), kDpi), 10);
        EXPECT_GE(testing::Millimetres(ink.top(), kDpi), 10);
        EXPECT_GE(testing::Millimetres(page.width() - 1 - ink.right(), kDpi), 10);
        EXPECT_GE(testing::Millimetres(page.height() - 1 - ink.bottom(), kDpi), 10);
        // The grid still takes the width of the page: its 10 lines.
        EXPECT_GE(LongDarkRuns(page, page.height() / 10, page.height()), 10);
        const int heading = testing::TopInkBand(page);
        EXPECT_GE(testing::Points(heading, kDpi), 12);
        EXPECT_LE(testing::Points(heading, kDpi), 20) << "one line of text, not the grid";
        if (headingRows.count(c.paper)) {
            EXPECT_NEAR(heading, headingRows[c.paper], 1) << "as tall on either resolution";
        }
        headingRows[c.paper] = heading;
    }
}

// A heading longer than a line (a long memo, a long path without blanks)
// goes on as many lines as it needs, none past the margin, and takes no
// more than a fifth of the page, in letters no smaller than 10 pt; the grid
// keeps the rest.
TEST_F(OutputCommandsTest, LongHeadingWrapsInsideTheMargins) {
    QString memo;
    for (int i = 0; i < 400; ++i) memo += QStringLiteral("長いメモ ");
    w.memoField->setText(memo);
    ASSERT_EQ(window.memo(), memo);
    w.fileNameField->setText(QStringLiteral("/mnt/usb-stick/") + QString(120, QLatin1Char('x')) +
                             QStringLiteral(".mzd"));
    const QString pdf = dir.filePath("long.pdf");
    dialogs.printTo = pdf;
    w.printAction->trigger();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    constexpr int kDpi = 100;
    const std::vector<QImage> pages = testing::RenderedPages(pdf, kDpi);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    const QRect ink = testing::InkBounds(page);
    EXPECT_GE(testing::Millimetres(ink.left(), kDpi), 10);
    EXPECT_GE(testing::Millimetres(ink.top(), kDpi), 10);
    EXPECT_GE(testing::Millimetres(page.width() - 1 - ink.right(), kDpi), 10);
    EXPECT_GE(testing::Millimetres(page.height() - 1 - ink.bottom(), kDpi), 10);
    // The grid's 10 lines below the heading's fifth of the page.
    EXPECT_GE(LongDarkRuns(page, ink.top() + page.height() / 5, page.height()), 10);
    EXPECT_GE(testing::Points(testing::TopInkBand(page), kDpi), 8) << "letters of 10 pt and more";
}

// Pixels of the page within 3 of colour c in each channel (a vector fill,
// rendered).
int Near(const QImage& page, const QColor& c) {
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            n += std::abs(qRed(p) - c.red()) <= 3 && std::abs(qGreen(p) - c.green()) <= 3 &&
                 std::abs(qBlue(p) - c.blue()) <= 3;
        }
    return n;
}

// The printed page and the saved picture show the same grid: with a hint on
// show its marks (the pale tint of the pattern's cells) on both, and with
// none on neither.
TEST_F(OutputCommandsTest, PrintAndPictureBothShowTheHintOnlyWhileItIsOnShow) {
    Click(w.confirmButton);
    const auto output = [&](const QString& name) {
        dialogs.printTo = dir.filePath(name + ".pdf");
        w.printAction->trigger();
        dialogs.saveAnswer = dir.filePath(name + ".png");
        w.saveImageAction->trigger();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
        const std::vector<QImage> pages = testing::RenderedPages(dir.filePath(name + ".pdf"), 100);
        EXPECT_EQ(pages.size(), 1u);
        const QImage png(dir.filePath(name + ".png"));
        EXPECT_FALSE(png.isNull());
        return std::pair{pages.empty() ? 0 : Near(pages[0], color::kMarkBack),
                         png.isNull() ? 0 : testing::Count(png, png.rect(), color::kMarkBack)};
    };
    const auto [plainPage, plainPicture] = output("plain");
    EXPECT_EQ(plainPage, 0);
    EXPECT_EQ(plainPicture, 0);

    w.hintAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    ASSERT_FALSE(window.view().marks().empty()) << "a hint on show";
    ASSERT_GT(testing::Count(Surface(), Surface().rect(), color::kMarkBack), 0);
    const auto [hintPage, hintPicture] = output("hint");
    EXPECT_GT(hintPage, 100) << "the marks on paper";
    EXPECT_GT(hintPicture, 100) << "the marks in the picture";

    Step();  // the next step: the hint no longer fits and goes
    ASSERT_TRUE(window.view().marks().empty());
    const auto [afterPage, afterPicture] = output("after");
    EXPECT_EQ(afterPage, 0);
    EXPECT_EQ(afterPicture, 0);
}

}  // namespace
}  // namespace masume
