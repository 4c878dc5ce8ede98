// The board surface: a QImage that keeps what is drawn on it, at the screen's
// device pixel ratio, with the few drawing operations the board needs in
// layout pixels (view/board_painter.h says how they become device pixels).
// At a ratio of 1 each layout pixel is one pixel of the image, drawn exactly
// and without antialiasing.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "view/board_painter.h"

namespace masume {

class Canvas {
public:
    // width and height in layout pixels; the image has their product with
    // the ratio, rounded up, in device pixels, and carries the ratio.
    Canvas(int width, int height, qreal devicePixelRatio = 1);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    int width() const { return width_; }
    int height() const { return height_; }
    qreal devicePixelRatio() const { return ratio_; }

    void Fill(int l, int t, int r, int b, QColor brush);
    void Rectangle(int l, int t, int r, int b, QColor brush, QColor pen);
    void Line(int x1, int y1, int x2, int y2, const Pen& pen);
    void Polyline(const int (*points)[2], int count, const Pen& pen);
    void Text(int x, int y, const QString& s, const TextStyle& style, QColor brush);

    // The board's face (view/fonts.h) in the style's size and weight, as
    // glyphs are drawn on this surface.
    QFont Font(const TextStyle& style) const;

    // A painter on the surface in layout pixels, for as long as it lives.
    class Painting {
    public:
        explicit Painting(Canvas& canvas);
        BoardPainter& board() { return board_; }

    private:
        QImage pixels_;  // the canvas's pixels, seen without the ratio
        QPainter painter_;
        BoardPainter board_;
    };

private:
    int width_;
    int height_;
    qreal ratio_;
    QImage image_;
};

}  // namespace masume
