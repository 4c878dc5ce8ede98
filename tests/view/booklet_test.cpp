// The booklet as a PDF file in the build folder: its page count for each
// number of puzzles a page, with and without solutions; no raster image in
// it; and, through poppler's pdftoppm at 50 dpi, dark pixels where the grid
// lines and a given digit are, white in an open cell, the tint on an open
// diagonal cell of an X puzzle.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cstdlib>

#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "view/booklet.h"

namespace masume {
namespace {

const char* const kPuzzle = "5.......9.......1...4...7.....9.5.......2.......3.1.....7...4...1.....8.8.......5";

QString WorkFile(const QString& name) {
    const QString folder = QStringLiteral(MASUME_TEST_OUTPUT_DIR) + "/booklet";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

std::vector<BookletPuzzle> Puzzles(int count, bool xMode) {
    std::vector<BookletPuzzle> out;
    for (int i = 0; i < count; ++i) {
        BookletPuzzle p;
        p.number = i + 1;
        p.puzzle = *ReadPuzzleLine(kPuzzle);
        p.solution = p.puzzle;
        p.xMode = xMode;
        p.levelName = QStringLiteral("中級 Medium");
        p.seed = 100 + i;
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
    const QRectF square = GridSquare(PuzzleAreas(QRectF(0, 0, writer.width(), writer.height()), 1)[0]);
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

}  // namespace
}  // namespace masume
