#include "view/canvas.h"

#include "view/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace masume {

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    // 96 dots per inch, so that point sizes give the same pixels everywhere.
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
    image_.fill(Qt::white);
}

QFont Canvas::Font(const TextStyle& style) const {
    QFont f(UiFontFamily());
    f.setPointSize(style.points);
    f.setBold(style.bold);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void Canvas::Fill(int l, int t, int r, int b, QColor brush) {
    if (r <= l || b <= t) return;
    QPainter p(&image_);
    p.fillRect(QRect(l, t, r - l, b - t), brush);
}

void Canvas::Rectangle(int l, int t, int r, int b, QColor brush, QColor pen) {
    if (r <= l || b <= t) return;
    QPainter p(&image_);
    p.fillRect(QRect(l, t, r - l, b - t), brush);
    p.fillRect(QRect(l, t, r - l, 1), pen);
    p.fillRect(QRect(l, b - 1, r - l, 1), pen);
    p.fillRect(QRect(l, t, 1, b - t), pen);
    p.fillRect(QRect(r - 1, t, 1, b - t), pen);
}

namespace {

// The pixels of one straight line: see the note in the header.
QRect LineRect(int x1, int y1, int x2, int y2, int w) {
    const int half = w / 2;
    const int left = std::min(x1, x2) - half;
    const int top = std::min(y1, y2) - half;
    const int right = std::max(x1, x2) - half + w;  // exclusive
    const int bottom = std::max(y1, y2) - half + w;
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

void Canvas::Line(int x1, int y1, int x2, int y2, const Pen& pen) {
    QPainter p(&image_);
    p.fillRect(LineRect(x1, y1, x2, y2, pen.width), pen.color);
}

void Canvas::Polyline(const int (*points)[2], int count, const Pen& pen) {
    QPainter p(&image_);
    for (int i = 0; i + 1 < count; ++i)
        p.fillRect(LineRect(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], pen.width), pen.color);
}

void Canvas::Text(int x, int y, const QString& s, const TextStyle& style, QColor brush) {
    QPainter p(&image_);
    const QFont f = Font(style);
    p.setFont(f);
    const QFontMetrics fm(f, &image_);
    p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), brush);
    p.setPen(style.color);
    p.drawText(x, y + fm.ascent(), s);
}

}  // namespace masume
