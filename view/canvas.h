// The board surface: a QImage that keeps what is drawn on it, with the few
// drawing operations the board needs, each pixel exact and without
// antialiasing.
//
//   Fill(l, t, r, b)        paints l <= x < r, t <= y < b in the brush colour
//   Rectangle(l, t, r, b)   the same area in the brush colour, with a 1-pixel
//                           outline in the pen colour on x = l, x = r - 1,
//                           y = t, y = b - 1
//   Line(x1, y1, x2, y2)    a horizontal or vertical line of the pen's width,
//                           centred on the segment (an even width puts its
//                           extra pixel above or left), with square ends that
//                           reach half the width beyond both end points, so
//                           that the corners of a polyline are closed
//   Text(x, y, s)           the text box (advance by font height) is filled
//                           with the brush colour, then s is drawn on it
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace masume {

struct Pen {
    QColor color;
    int width = 1;
};

struct TextStyle {
    int points = 10;
    bool bold = false;
    QColor color = Qt::black;
};

class Canvas {
public:
    Canvas(int width, int height);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    void Fill(int l, int t, int r, int b, QColor brush);
    void Rectangle(int l, int t, int r, int b, QColor brush, QColor pen);
    void Line(int x1, int y1, int x2, int y2, const Pen& pen);
    void Polyline(const int (*points)[2], int count, const Pen& pen);
    void Text(int x, int y, const QString& s, const TextStyle& style, QColor brush);

    // The board's face (view/fonts.h) in the style's size and weight.
    QFont Font(const TextStyle& style) const;

private:
    QImage image_;
};

}  // namespace masume
