// The booklet's layout and drawing.  Sizes are fractions of the grid's
// cell, so a grid looks the same on any device and at any size; only the
// page's margins and the headings' least size are physical (millimetres,
// points), as a reader and a printer count them.
#include "view/booklet.h"

#include <QCoreApplication>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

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
    // One gap, 4% of the page's shorter side, serves both directions. On a page of 2000 x 3000 it
    // is 80, so two columns are (2000 - 80) / 2 = 960 wide and three rows (3000 - 160) / 3, about
    // 947, high.
    const double gap = std::min(page.width(), page.height()) * 0.04;
    const double w = (page.width() - gap * (columns - 1)) / columns;
    const double h = (page.height() - gap * (rows - 1)) / rows;
    std::vector<QRectF> areas;
    // Rows go outside and columns inside, because PaintBooklet takes the areas by running index
    // and so fills a page in reading order.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            areas.emplace_back(page.left() + c * (w + gap), page.top() + r * (h + gap), w, h);
    return areas;
}

void DrawDigits(QPainter& painter, const QRectF& square, const Digits& givens, const Digits& filled) {
    const double cell = square.width() / 9;
    // QFont needs a pixel size above zero, hence the floor of 1 for very small grids.
    QFont font = UiFont(std::max(1, static_cast<int>(cell * 0.62)), false);
    QFont bold = font;
    bold.setBold(true);
    for (int c = 0; c < kCellCount; ++c) {
        // A given wins over the filled digit of the same cell. With both zero the cell stays
        // blank, so an all-zero solution prints just the givens.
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
    // Square caps reach half a line width past each end, which fills the notches at the grid's
    // four outer corners.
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

QString LabelWithSeRating(const QString& label, const QString& rating) {
    return QCoreApplication::translate("Booklet", "%1　SE %2").arg(label, rating);
}

QRectF PrintableArea(const QPagedPaintDevice& device) {
    QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    const double edge = kPaperMarginMm / 25.4 * dpi;
    // Each side's margin: the layout's (none in full-page mode), the
    // printer's least, the paper margin, whichever is widest.
    const auto margin = [&](double painted, double leastPoints) {
        return std::max({painted, PointsToPixels(leastPoints, dpi), edge});
    };
    const double left = margin(paint.x() - full.x(), least.left());
    const double top = margin(paint.y() - full.y(), least.top());
    const double right = margin((full.x() + full.width()) - (paint.x() + paint.width()), least.right());
    const double bottom = margin((full.y() + full.height()) - (paint.y() + paint.height()), least.bottom());
    // The painter's origin is the corner of the paint rectangle.
    return QRectF(full.x() + left - paint.x(), full.y() + top - paint.y(), full.width() - left - right,
                  full.height() - top - bottom);
}

namespace {

// A part longer than a line, broken into lines of `width`: between words
// where it can, anywhere where it must (a file's path has no blanks).
QStringList BrokenPart(const QString& part, const QFont& font, qreal width, const QPaintDevice* device) {
    QTextLayout layout(part, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << part.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    lines.removeAll(QString());
    return lines;
}

}  // namespace

QStringList HeadingLines(const QString& heading, const QFont& font, qreal width, const QPaintDevice* device) {
    if (heading.isEmpty()) return {};
    const QFontMetricsF metrics(font, device);
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    if (fits(heading)) return {heading};
    // The parts as the headings join them: 「　」 in Japanese, two spaces
    // and more in English.
    static const QRegularExpression kBetween(QStringLiteral("\\x{3000}+| {2,}"));
    QStringList lines;
    QString line, separator;  // the line being filled, and what joins its next part to it
    const auto add = [&](const QString& part, const QString& next) {
        if (part.isEmpty()) return;
        if (line.isEmpty() || !fits(line + separator + part)) {
            if (!line.isEmpty()) lines << line;
            line = part;
            if (!fits(part)) {
                QStringList broken = BrokenPart(part, font, width, device);
                line = broken.isEmpty() ? QString() : broken.takeLast();
                lines << broken;
            }
        } else {
            line += separator + part;
        }
        separator = next;
    };
    qsizetype at = 0;
    for (auto it = kBetween.globalMatch(heading); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        add(heading.mid(at, m.capturedStart() - at), m.captured());
        at = m.capturedEnd();
    }
    add(heading.mid(at), QString());
    if (!line.isEmpty()) lines << line;
    return lines;
}

GridPlacement PlaceGrid(const QRectF& rect, const QString& heading, const QPaintDevice* device) {
    const double share = rect.height() * kHeadingShare;
    double side = std::min(rect.width(), rect.height() - share);
    const double dpi = device ? device->logicalDpiY() : 96;
    const int least = static_cast<int>(std::ceil(PointsToPixels(kBookletHeadingPoints, dpi)));
    GridPlacement out;
    out.font = UiFont(std::max({1, static_cast<int>(std::min(share * 0.5, side / 9 * 0.45)), least}), false);
    const double lineHeight = QFontMetricsF(out.font, device).lineSpacing();
    // A heading of more lines than its share holds takes more room, and the
    // narrower grid may ask for one more line: a few rounds settle it.
    double headingHeight = share;
    for (int round = 0; round < 4; ++round) {
        out.lines = HeadingLines(heading, out.font, side, device);
        const double needed = static_cast<double>(out.lines.size()) * lineHeight;
        headingHeight = needed > share ? needed + lineHeight / 4 : share;
        const double fits = std::max(1.0, std::min(rect.width(), rect.height() - headingHeight));
        if (fits >= side - 0.5) break;
        side = fits;
    }
    out.square = QRectF(rect.left() + (rect.width() - side) / 2, rect.top() + headingHeight, side, side);
    out.heading = QRectF(out.square.left(), rect.top(), side, headingHeight);
    return out;
}

void DrawGrid(QPainter& painter, const QRectF& rect, const QString& heading, const Digits& givens, const Digits& filled,
              bool xMode) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const GridPlacement place = PlaceGrid(rect, heading, painter.device());
    const QRectF& square = place.square;
    const double cell = square.width() / 9;
    painter.setPen(Qt::black);
    painter.setFont(place.font);
    if (place.lines.size() == 1) {
        painter.drawText(place.heading, Qt::AlignLeft | Qt::AlignVCenter, place.lines.front());
    } else {
        const double lineHeight = QFontMetricsF(place.font, painter.device()).lineSpacing();
        // The lines and a quarter line's gap above the grid, centred.
        const double block = (static_cast<double>(place.lines.size()) + 0.25) * lineHeight;
        double top = place.heading.top() + (place.heading.height() - block) / 2;
        for (const QString& line : place.lines) {
            painter.drawText(QRectF(place.heading.left(), top, place.heading.width(), lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, line);
            top += lineHeight;
        }
    }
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
    const QRectF page = PrintableArea(device);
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
