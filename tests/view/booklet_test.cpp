// The booklet as a PDF file in the build folder: its page count for each
// number of puzzles a page, with and without solutions; no raster image in
// it; and, through poppler's pdftoppm at 50 dpi, dark pixels where the grid
// lines and a given digit are, white in an open cell, the tint on an open
// diagonal cell of an X puzzle.  On every paper, resolution and printer
// margin, its pages keep clear of the paper's edges and their headings are
// of a readable size; a heading too wide for its grid goes on more lines,
// broken between its parts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdlib>

#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "tests/view/pdf_pages.h"
#include "view/booklet.h"
#include "view/fonts.h"

namespace masume {
namespace {

const char* const kPuzzle = "5.......9.......1...4...7.....9.5.......2.......3.1.....7...4...1.....8.8.......5";

QString WorkFile(const QString& name) {
    const QString folder = QStringLiteral(MASUME_TEST_OUTPUT_DIR) + "/booklet";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

std::vector<BookletPuzzle> Puzzles(int count, bool xMode, std::uint64_t firstSeed = 100) {
    std::vector<BookletPuzzle> out;
    for (int i = 0; i < count; ++i) {
        BookletPuzzle p;
        p.number = i + 1;
        p.puzzle = *ReadPuzzleLine(kPuzzle);
        p.solution = p.puzzle;
        p.xMode = xMode;
        p.levelName = QStringLiteral("中級 Medium");
        p.seed = firstSeed + static_cast<std::uint64_t>(i);
        out.push_back(p);
    }
    return out;
}

// The booklet's PDF, also written to `path` for a reader to open.
QByteArray Written(const QString& path, int count, int perPage, bool solutions, bool xMode = false) {
    const QByteArray pdf = BookletPdf(Puzzles(count, xMode), BookletOptions{perPage, solutions});
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << "the PDF is ended";
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(pdf), pdf.size());
    return pdf;
}

int PageCount(const QByteArray& pdf) {
    static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(kPage));
}

TEST(Booklet, PageCountsForEachLayout) {
    struct Case {
        int puzzles, perPage;
        bool solutions;
        int pages;
    };
    // Solutions go 12 to a page after the puzzles.
    const Case cases[] = {
        {1, 1, false, 1}, {3, 1, false, 3}, {5, 2, false, 3}, {5, 4, false, 2},
        {5, 4, true, 3},  {7, 6, true, 3},  {13, 2, true, 9}, {12, 6, false, 2},
    };
    for (const Case& c : cases) {
        const QByteArray pdf = Written(WorkFile(QStringLiteral("pages.pdf")), c.puzzles, c.perPage, c.solutions);
        EXPECT_EQ(PageCount(pdf), c.pages) << c.puzzles << " puzzles, " << c.perPage << " a page";
        EXPECT_FALSE(pdf.contains("/Subtype /Image") || pdf.contains("/Subtype/Image"));
    }
}

TEST(Booklet, NoPuzzleNoPdf) { EXPECT_TRUE(BookletPdf({}, BookletOptions{}).isEmpty()); }

// The darkest grey within a pixel of (x, y).
int Darkest(const QImage& image, double x, double y) {
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, qGray(image.pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy)));
    return darkest;
}

TEST(Booklet, TheRenderedPageShowsLinesDigitsAndTheDiagonalTint) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    const QString pdf = WorkFile(QStringLiteral("render.pdf"));
    Written(pdf, 1, 1, false, true);
    const QString png = WorkFile(QStringLiteral("render"));
    QFile::remove(png + "-1.png");
    const std::string command = "pdftoppm -r 50 -png -f 1 -l 1 '" + pdf.toStdString() + "' '" + png.toStdString() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    QImage image(png + "-1.png");
    ASSERT_FALSE(image.isNull());

    // Where the grid lies: the page's paint area as BookletPdf sets
    // it up, in its device units, scaled to the picture's 50 dpi.
    QPdfWriter writer(WorkFile(QStringLiteral("geometry.pdf")));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    const QRectF area = PuzzleAreas(QRectF(0, 0, writer.width(), writer.height()), 1)[0];
    const QRectF square = PlaceGrid(area, BookletHeading(Puzzles(1, true)[0]), &writer).square;
    const double scale = 50.0 / 300.0, margin = 15 / 25.4 * 50;
    const double left = margin + square.left() * scale, top = margin + square.top() * scale;
    const double cell = square.width() * scale / 9;
    ASSERT_GT(cell, 20);
    const auto at = [&](double col, double row) { return QPointF(left + col * cell, top + row * cell); };

    // The outer frame, a box line and a cell line, each halfway along a cell.
    for (const QPointF p : {at(0, 4.5), at(9, 4.5), at(4.5, 0), at(4.5, 9), at(3, 1.5), at(1.5, 6), at(1, 7.5)})
        EXPECT_LT(Darkest(image, p.x(), p.y()), 110) << "no line at " << p.x() << ", " << p.y();
    // The given 5 at row 1, column 1 has dark strokes in the middle of its cell.
    int darkPixels = 0;
    for (double y = 0.25; y <= 0.75; y += 0.05)
        for (double x = 0.3; x <= 0.7; x += 0.05) darkPixels += qGray(image.pixel(at(x, y).toPoint())) < 110;
    EXPECT_GT(darkPixels, 5);
    // Row 1, column 2 is open and off the diagonals: white.  Row 2, column 2
    // is open and on the main diagonal: tinted, lighter than any line.
    const int open = qGray(image.pixel(at(1.5, 0.5).toPoint()));
    const int diagonal = qGray(image.pixel(at(1.5, 1.5).toPoint()));
    EXPECT_GE(open, 250);
    EXPECT_LT(diagonal, 248);
    EXPECT_GT(diagonal, 200);
}

// The part of a page a printout draws in: the page layout's margins where
// they are wider than the paper margin, the paper margin where they are
// narrower (Qt's PDF default of 10 pt) or none (full page), in the
// painter's coordinates, whose origin is the corner of the layout's paint
// rectangle.
TEST(Booklet, PrintableAreaKeepsThePaperMarginAndWiderLayoutMargins) {
    struct Case {
        const char* name;
        QMarginsF margins;  // millimetres
        QPageLayout::Mode mode;
        QMarginsF expected;  // millimetres from each edge of the paper
    };
    const Case cases[] = {
        {"Qt's PDF default", {3.53, 3.53, 3.53, 3.53}, QPageLayout::StandardMode, {12, 12, 12, 12}},
        {"none", {0, 0, 0, 0}, QPageLayout::StandardMode, {12, 12, 12, 12}},
        {"wider on two sides", {25, 3, 12, 30}, QPageLayout::StandardMode, {25, 12, 12, 30}},
        {"full page", {20, 20, 20, 20}, QPageLayout::FullPageMode, {12, 12, 12, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPdfWriter writer(WorkFile(QStringLiteral("area.pdf")));
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, c.margins,
                                         QPageLayout::Millimeter, QMarginsF()));
        QPageLayout layout = writer.pageLayout();
        layout.setMode(c.mode);
        writer.setPageLayout(layout);
        const QRect paint = writer.pageLayout().paintRectPixels(600);
        const QRect paper = writer.pageLayout().fullRectPixels(600);
        ASSERT_EQ(paper.topLeft(), QPoint(0, 0));
        // Within a pixel or two of the layout's pixel margins at 600 dpi.
        const QRectF area = PrintableArea(writer).translated(paint.topLeft());
        const double mm = 600 / 25.4;
        EXPECT_NEAR(area.left() / mm, c.expected.left(), 0.1);
        EXPECT_NEAR(area.top() / mm, c.expected.top(), 0.1);
        EXPECT_NEAR((paper.width() - area.right()) / mm, c.expected.right(), 0.1);
        EXPECT_NEAR((paper.height() - area.bottom()) / mm, c.expected.bottom(), 0.1);
    }
}

// A heading in lines of a width: whole when it fits; else broken between
// its parts (「　」 in Japanese, two spaces and more in English) so that
// "seed 100" stays together; a part longer than a line (a file's path)
// broken inside it.  No line is wider than the width, and no text is lost.
// The estimate on Sudoku Explainer's scale goes after the label as a part
// of its own, which a narrow heading keeps whole; without it the heading
// is as it was.
TEST(Booklet, HeadingWithAndWithoutTheSeRating) {
    BookletPuzzle p = Puzzles(1, false, 42)[0];
    p.number = 3;
    EXPECT_EQ(BookletHeading(p), QStringLiteral("No. 3　中級 Medium　Basic　seed 42"));
    p.levelName = LabelWithSeRating(p.levelName, QStringLiteral("7.2"));
    EXPECT_EQ(BookletHeading(p), QStringLiteral("No. 3　中級 Medium　SE 7.2　Basic　seed 42"));
    QPdfWriter writer(WorkFile(QStringLiteral("se.pdf")));
    writer.setResolution(300);
    const QFont font = UiFont(59, false);
    for (const QString& line : HeadingLines(BookletHeading(p), font, 40 / 25.4 * 300, &writer))
        EXPECT_TRUE(!line.contains(QStringLiteral("SE")) || line.contains(QStringLiteral("SE 7.2")))
            << line.toStdString();
}

TEST(Booklet, HeadingLinesBreakBetweenPartsAndNeverRunOver) {
    QPdfWriter writer(WorkFile(QStringLiteral("lines.pdf")));
    writer.setResolution(300);
    QFont font = UiFont(59, false);  // 14 pt at 300 dpi
    const QFontMetricsF metrics(font, &writer);
    const QString path = QStringLiteral("/mnt/usb-stick/puzzles/the-long-folder-name/another-folder/puzzle.mzd");
    struct Case {
        QString heading;
        double widthMm;
        QStringList lines;  // empty: only check the widths and the text
    };
    const Case cases[] = {
        {QStringLiteral("No. 1　中級 Medium　Basic"), 180, {QStringLiteral("No. 1　中級 Medium　Basic")}},
        {QStringLiteral("No. 1　中級 Medium　Basic　seed 123456"),
         70,
         {QStringLiteral("No. 1　中級 Medium　Basic"), QStringLiteral("seed 123456")}},
        {QStringLiteral("No. 1  Medium  Basic  seed 123456"),
         55,
         {QStringLiteral("No. 1  Medium  Basic"), QStringLiteral("seed 123456")}},
        {QStringLiteral("メモ　") + path + QStringLiteral("　ﾍﾞｰｼｯｸ"), 80, {}},
        {QString(), 80, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        const double width = c.widthMm / 25.4 * 300;
        const QStringList lines = HeadingLines(c.heading, font, width, &writer);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        }
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
        QString text = c.heading, joined = lines.join(QString());
        text.remove(QRegularExpression(QStringLiteral("[\\x{3000} ]")));
        joined.remove(QRegularExpression(QStringLiteral("[\\x{3000} ]")));
        EXPECT_EQ(joined, text);
    }
    EXPECT_TRUE(HeadingLines(QString(), font, 100, &writer).isEmpty());
    EXPECT_GE(HeadingLines(QStringLiteral("メモ　") + path, font, 80 / 25.4 * 300, &writer).size(), 3)
        << "the path is broken inside";
}

// Every page of a booklet, printed on A4 or Letter at two resolutions with
// the printer's narrow margins, none, or as masume-analyze writes it, keeps
// its ink 10 mm and more from each edge of the paper, and the first line of
// its heading is 12 pt and more tall in ink (the lowest and the highest
// letter: "N" and the kanji).  One puzzle a page, and the densest pages:
// six puzzles, twelve solutions, with the longest of seeds.
TEST(Booklet, EveryPageKeepsClearOfTheEdgesWithAReadableHeading) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;  // QPageSize::LastPageSize: BookletPdf's own A4
        int resolution;
        double marginMm;
        int puzzles, perPage;
        bool solutions;
        std::uint64_t seed;
    };
    constexpr auto kPdf = QPageSize::LastPageSize;
    const Case cases[] = {
        {"A4, 300 dpi, 3.53 mm margins, one a page", QPageSize::A4, 300, 3.53, 1, 1, false, 100},
        {"Letter, 1200 dpi, 3.53 mm margins, one a page", QPageSize::Letter, 1200, 3.53, 1, 1, false, 100},
        {"A4, 1200 dpi, no margins, six a page", QPageSize::A4, 1200, 0, 12, 6, true, 18446744073709551615u},
        {"Letter, 300 dpi, 3.53 mm margins, six a page", QPageSize::Letter, 300, 3.53, 12, 6, true, 999999},
        {"masume-analyze's PDF, six a page", kPdf, 300, 15, 12, 6, true, 18446744073709551615u},
        {"masume-analyze's PDF, one a page", kPdf, 300, 15, 1, 1, false, 100},
    };
    constexpr int kDpi = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WorkFile(QStringLiteral("clear.pdf"));
        const std::vector<BookletPuzzle> puzzles = Puzzles(c.puzzles, false, c.seed);
        const BookletOptions options{c.perPage, c.solutions};
        QSizeF paperMm(210, 297);
        if (c.paper == kPdf) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(BookletPdf(puzzles, options));
        } else {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(c.paper));
            writer.setPageMargins(QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm), QPageLayout::Millimeter);
            writer.setResolution(c.resolution);
            ASSERT_GT(PaintBooklet(writer, puzzles, options), 0);
            paperMm = QPageSize(c.paper).size(QPageSize::Millimeter);
        }
        const std::vector<QImage> pages = testing::RenderedPages(path, kDpi);
        ASSERT_EQ(pages.size(), c.solutions ? 3u : 1u);
        for (size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const QImage& page = pages[i];
            ASSERT_NEAR(testing::Millimetres(page.width(), kDpi), paperMm.width(), 0.5) << "the whole paper, portrait";
            ASSERT_NEAR(testing::Millimetres(page.height(), kDpi), paperMm.height(), 0.5);
            const QRect ink = testing::InkBounds(page);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(testing::Millimetres(ink.left(), kDpi), 10);
            EXPECT_GE(testing::Millimetres(ink.top(), kDpi), 10);
            EXPECT_GE(testing::Millimetres(page.width() - 1 - ink.right(), kDpi), 10);
            EXPECT_GE(testing::Millimetres(page.height() - 1 - ink.bottom(), kDpi), 10);
            EXPECT_GE(testing::Points(testing::TopInkBand(page), kDpi), 12);
        }
    }
}

}  // namespace
}  // namespace masume
