#include "view/canvas.h"

#include <cmath>

namespace masume {

namespace {

// 96 dots per inch, so that point sizes give the same pixels everywhere.
constexpr int kDotsPerMeter = 3780;

// The image's pixels as an image of ratio 1, so that a painter on it draws
// in device pixels; both share one buffer.
QImage DevicePixelsOf(QImage& image) {
    QImage pixels(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    pixels.setDotsPerMeterX(kDotsPerMeter);
    pixels.setDotsPerMeterY(kDotsPerMeter);
    return pixels;
}

}  // namespace

Canvas::Canvas(int width, int height, qreal devicePixelRatio)
    : width_(width),
      height_(height),
      ratio_(devicePixelRatio),
      image_(static_cast<int>(std::ceil(width * devicePixelRatio)),
             static_cast<int>(std::ceil(height * devicePixelRatio)), QImage::Format_RGB32) {
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(Qt::white);
}

Canvas::Painting::Painting(Canvas& canvas)
    : pixels_(DevicePixelsOf(canvas.image_)),
      painter_(&pixels_),
      board_(painter_, QPointF(0, 0), canvas.ratio_, true) {}

QFont Canvas::Font(const TextStyle& style) const { return BoardFont(style, ratio_, image_.logicalDpiY(), true); }

void Canvas::Fill(int l, int t, int r, int b, QColor brush) {
    if (r <= l || b <= t) return;
    Painting(*this).board().Fill(l, t, r, b, brush);
}

void Canvas::Rectangle(int l, int t, int r, int b, QColor brush, QColor pen) {
    Painting(*this).board().Rectangle(l, t, r, b, brush, pen);
}

void Canvas::Line(int x1, int y1, int x2, int y2, const Pen& pen) { Painting(*this).board().Line(x1, y1, x2, y2, pen); }

void Canvas::Polyline(const int (*points)[2], int count, const Pen& pen) {
    Painting(*this).board().Polyline(points, count, pen);
}

void Canvas::Text(int x, int y, const QString& s, const TextStyle& style, QColor brush) {
    Painting(*this).board().Text(x, y, s, style, brush);
}

}  // namespace masume
