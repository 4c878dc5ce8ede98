// The booklet's layout and drawing.  Sizes are fractions of the grid's
// cell, so a grid looks the same on any device and at any size.
#include "view/booklet.h"

#include <QCoreApplication>

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>

#include "engine/geometry.h"
#include "view/fonts.h"

namespace masume {
namespace {

const QColor kDiagonalTint(226, 232, 245);  // light enough that a digit and every line stay dark on it
const QColor kSolutionDigit(110, 110, 110);

// The heading takes this share of a area's height above the grid.
constexpr double kHeadingShare = 0.08;

// Areas of a columns x rows table filling `page`, with a gap between them.
std::vector<QRectF> Table(const QRectF& page, int columns, int rows) {
    const double gap = std::min(page.width(), page.height()) * 0.04;
    const double w = (page.width() - gap * (columns - 1)) / columns;
    const double h = (page.height() - gap * (rows - 1)) / rows;
    std::vector<QRectF> areas;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            areas.emplace_back(page.left() + c * (w + gap), page.top() + r * (h + gap), w, h);
    return areas;
}

void DrawDigits(QPainter& painter, const QRectF& square, const Digits& givens, const Digits& filled) {
    const double cell = square.width() / 9;
    QFont font = UiFont(std::max(1, static_cast<int>(cell * 0.62)), false);
    QFont bold = font;
    bold.setBold(true);
    for (int c = 0; c < kCellCount; ++c) {
        const int d = givens[c] ? givens[c] : filled[c];
        if (d < 1 || d > 9) continue;
        const QRectF box(square.left() + (ColOf(c) - 1) * cell, square.top() + (RowOf(c) - 1) * cell, cell, cell);
        painter.setFont(givens[c] ? bold : font);
        painter.setPen(givens[c] ? QColor(Qt::black) : kSolutionDigit);
        painter.drawText(box, Qt::AlignCenter, QString::number(d));
    }
}

void DrawLines(QPainter& painter, const QRectF& square) {
    const double cell = square.width() / 9;
    QPen thin(Qt::black, cell * 0.025);
    QPen thick(Qt::black, cell * 0.07);
    thick.setCapStyle(Qt::SquareCap);
    for (int i = 0; i <= 9; ++i) {
        painter.setPen(i % 3 == 0 ? thick : thin);
        const double x = square.left() + i * cell, y = square.top() + i * cell;
        painter.drawLine(QPointF(x, square.top()), QPointF(x, square.bottom()));
        painter.drawLine(QPointF(square.left(), y), QPointF(square.right(), y));
    }
}

}  // namespace

QString BookletHeading(const BookletPuzzle& p) {
    QString s = QCoreApplication::translate("Booklet", "No. %1　%2　%3")
                    .arg(p.number)
                    .arg(p.levelName)
                    .arg(p.xMode ? QStringLiteral("X") : QCoreApplication::translate("Booklet", "Basic"));
    if (p.seed) s += QCoreApplication::translate("Booklet", "　seed %1").arg(*p.seed);
    return s;
}

QRectF GridSquare(const QRectF& rect) {
    const double heading = rect.height() * kHeadingShare;
    const double side = std::min(rect.width(), rect.height() - heading);
    return QRectF(rect.left() + (rect.width() - side) / 2, rect.top() + heading, side, side);
}

void DrawGrid(QPainter& painter, const QRectF& rect, const QString& heading, const Digits& givens, const Digits& filled,
              bool xMode) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF square = GridSquare(rect);
    const double cell = square.width() / 9;
    const QRectF headingBox(square.left(), rect.top(), square.width(), square.top() - rect.top());
    painter.setPen(Qt::black);
    painter.setFont(UiFont(std::max(1, static_cast<int>(std::min(headingBox.height() * 0.5, cell * 0.45))), false));
    painter.drawText(headingBox, Qt::AlignLeft | Qt::AlignVCenter, heading);
    if (xMode)
        for (int c = 0; c < kCellCount; ++c)
            if (OnMainDiagonal(c) || OnAntiDiagonal(c))
                painter.fillRect(
                    QRectF(square.left() + (ColOf(c) - 1) * cell, square.top() + (RowOf(c) - 1) * cell, cell, cell),
                    kDiagonalTint);
    DrawDigits(painter, square, givens, filled);
    DrawLines(painter, square);
    painter.restore();
}

std::vector<QRectF> PuzzleAreas(const QRectF& page, int perPage) {
    switch (perPage) {
        case 1: return Table(page, 1, 1);
        case 2: return Table(page, 1, 2);
        case 6: return Table(page, 2, 3);
        default: return Table(page, 2, 2);
    }
}

std::vector<QRectF> SolutionAreas(const QRectF& page) { return Table(page, 3, 4); }

int PaintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options) {
    QPainter painter(&device);
    if (!painter.isActive()) return 0;
    const QRectF page(0, 0, device.width(), device.height());
    int pages = 0;
    const auto lay = [&](const std::vector<QRectF>& areas, bool solutions) {
        for (size_t i = 0; i < puzzles.size(); ++i) {
            if (i % areas.size() == 0) {
                if (pages > 0) device.newPage();
                ++pages;
            }
            const BookletPuzzle& p = puzzles[i];
            const QRectF& area = areas[i % areas.size()];
            if (solutions)
                DrawGrid(painter, area, QCoreApplication::translate("Booklet", "No. %1 解答").arg(p.number), p.puzzle,
                         p.solution, p.xMode);
            else DrawGrid(painter, area, BookletHeading(p), p.puzzle, p.puzzle, p.xMode);
        }
    };
    lay(PuzzleAreas(page, options.perPage), false);
    if (options.solutions) lay(SolutionAreas(page), true);
    painter.end();
    return pages;
}

namespace {

// Paints the booklet as an A4 PDF on `pdf`; false when it could not be drawn.
bool PaintPdf(QPdfWriter& pdf, const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options) {
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Masume"));
    pdf.setCreator(QStringLiteral("Masume"));
    return PaintBooklet(pdf, puzzles, options) > 0;
}

}  // namespace

QByteArray BookletPdf(const std::vector<BookletPuzzle>& puzzles, const BookletOptions& options) {
    if (puzzles.empty()) return {};
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return {};
        QPdfWriter pdf(&buffer);
        if (!PaintPdf(pdf, puzzles, options)) return {};
    }  // the painter has ended the PDF; writer and buffer close here
    return bytes;
}

}  // namespace masume
