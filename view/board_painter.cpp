/*
 * Turns layout coordinates into whole device pixels and paints the board's boxes, lines and text
 * there. Positions pass through X and Y, which scale, shift and round; shapes end up in Fill and
 * text in TextAtDevice. DevicePixels strips the painter's own transforms for as long as it lives,
 * so that one unit is one device pixel, and notes whether the target is raster, a distinction that
 * BoardFont also draws.
 */
#include "view/board_painter.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>

#include "view/fonts.h"

namespace masume {

namespace {

// Rounds half up everywhere, so that the rounding moves every edge the same
// way whatever its sign.
int Round(qreal v) { return static_cast<int>(std::floor(v + 0.5)); }

// The layout pixels of one straight line: see the note in the header.
QRect LineRect(int x1, int y1, int x2, int y2, int w) {
    // Suits horizontal and vertical lines only, as a slanted pair would give its whole bounding
    // box. Width 3 from (0, 10) to (5, 10) covers x -1 to 6 and y 9 to 11: both ends extend by the
    // width, so segments sharing a point fill the corner between them.
    const int half = w / 2;
    const int left = std::min(x1, x2) - half;
    const int top = std::min(y1, y2) - half;
    const int right = std::max(x1, x2) - half + w;  // exclusive
    const int bottom = std::max(y1, y2) - half + w;
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

QFont BoardFont(const TextStyle& style, qreal scale, int deviceDpi, bool raster) {
    QFont f(UiFontFamily());
    // Point sizes are meant at 96 dots per inch, the surface's own.
    const qreal points = style.points * scale * 96.0 / deviceDpi;
    // At scale 1 and 96 dpi the size comes out unchanged and is set as a whole number; scale 2 at
    // 96 dpi turns 16 into 32.
    if (points == style.points) f.setPointSize(style.points);
    else f.setPointSizeF(points);
    f.setBold(style.bold);
    if (raster) {
        // Without smoothing, glyph pixels carry exactly the text colour, which pixel comparisons
        // rely on.
        f.setStyleStrategy(QFont::NoAntialias);
        f.setHintingPreference(QFont::PreferFullHinting);
    } else {
        f.setHintingPreference(QFont::PreferNoHinting);
    }
    return f;
}

// The resolution is read once here, so the painter must already be active on its device.
BoardPainter::BoardPainter(QPainter& p, QPointF origin, qreal scale, bool raster)
    : p_(p), origin_(origin), scale_(scale), raster_(raster), dpi_(p.device()->logicalDpiY()) {}

int BoardPainter::X(qreal x) const { return Round(origin_.x() + scale_ * x); }
int BoardPainter::Y(qreal y) const { return Round(origin_.y() + scale_ * y); }

QRect BoardPainter::Area(qreal l, qreal t, qreal r, qreal b) const {
    // The size is the difference of rounded edges, not a rounded size, so neighbours meet without
    // a gap: at scale 1.5 from origin 0, layout 0 to 1 covers pixel 0 to 2 and 1 to 2 covers 2 to
    // 3.
    const int left = X(l), top = Y(t);
    return QRect(left, top, X(r) - left, Y(b) - top);
}

int BoardPainter::Length(qreal layoutPixels) const { return std::max(1, Round(scale_ * layoutPixels)); }

void BoardPainter::Fill(qreal l, qreal t, qreal r, qreal b, const QColor& brush) {
    const QRect area = Area(l, t, r, b);
    // Edges that round to the same pixel, or come reversed, draw nothing.
    if (area.width() <= 0 || area.height() <= 0) return;
    p_.fillRect(area, brush);
}

void BoardPainter::Rectangle(int l, int t, int r, int b, const QColor& brush, const QColor& pen) {
    if (r <= l || b <= t) return;
    // The brush goes first, since it covers the whole area and the four edges lie inside it.
    Fill(l, t, r, b, brush);
    Fill(l, t, r, t + 1, pen);
    Fill(l, b - 1, r, b, pen);
    Fill(l, t, l + 1, b, pen);
    Fill(r - 1, t, r, b, pen);
}

void BoardPainter::Line(int x1, int y1, int x2, int y2, const Pen& pen) {
    const QRect r = LineRect(x1, y1, x2, y2, pen.width);
    Fill(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), pen.color);
}

void BoardPainter::Polyline(const int (*points)[2], int count, const Pen& pen) {
    for (int i = 0; i + 1 < count; ++i) Line(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], pen);
}

QFont BoardPainter::Font(const TextStyle& style) const { return BoardFont(style, scale_, dpi_, raster_); }

QRect BoardPainter::TextBox(qreal x, qreal y, const QString& s, const TextStyle& style) const {
    const QFontMetrics fm(Font(style), p_.device());
    return QRect(X(x), Y(y), fm.horizontalAdvance(s), fm.height());
}

QRect BoardPainter::CharBox(qreal x, qreal y, const QString& s, int index, const TextStyle& style) const {
    const QFontMetrics fm(Font(style), p_.device());
    return QRect(X(x) + fm.horizontalAdvance(s.left(index)), Y(y), fm.horizontalAdvance(s.mid(index, 1)), fm.height());
}

// The corners are inclusive, hence the - 1: baseline 20, cap height 10 and pad 1 give rows 9 to
// 20, the ink's ten rows plus one on each side.
QRect BoardPainter::DigitBox(const QRect& charBox, const TextStyle& style) const {
    const QFontMetrics fm(Font(style), p_.device());
    const int baseline = charBox.top() + fm.ascent();
    const int pad = Length(1);
    return QRect(QPoint(charBox.left() - pad, baseline - fm.capHeight() - pad),
                 QPoint(charBox.right() + pad, baseline + pad - 1));
}

void BoardPainter::Text(qreal x, qreal y, const QString& s, const TextStyle& style, const QColor& brush) {
    const QRect box = TextBox(x, y, s, style);
    p_.fillRect(box, brush);
    TextAtDevice(box.topLeft(), s, style);
}

void BoardPainter::TextAtDevice(QPoint topLeft, const QString& s, const TextStyle& style) {
    const QFont f = Font(style);
    p_.setFont(f);
    p_.setPen(style.color);
    // drawText wants the baseline, so the ascent is added to the top.
    p_.drawText(topLeft.x(), topLeft.y() + QFontMetrics(f, p_.device()).ascent(), s);
}

DevicePixels::DevicePixels(QPainter& p) : p_(p) {
    p.save();
    // Taken before the resets below, which would lose the caller's mapping.
    toDevice_ = p.deviceTransform();
    p.setViewTransformEnabled(false);
    p.setWorldTransform(QTransform());
    // What is left is the device's own scale (its pixel ratio); undo it.
    const QTransform own = p.deviceTransform();
    // At a pixel ratio of 2 this sets a scale of 0.5, and the two cancel out.
    if (!own.isIdentity()) p.setWorldTransform(own.inverted());
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPaintEngine* engine = p.paintEngine();
    const QPaintEngine::Type type = engine ? engine->type() : QPaintEngine::Raster;
    raster_ = type != QPaintEngine::Pdf && type != QPaintEngine::Picture && type != QPaintEngine::SVG &&
              type != QPaintEngine::Windows && type != QPaintEngine::MacPrinter;
}

// Pairs with the save in the constructor, so saves made in between must be restored first and the
// painter must still be active.
DevicePixels::~DevicePixels() { p_.restore(); }

}  // namespace masume
