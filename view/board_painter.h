// Drawing the board's parts in layout pixels on any QPainter: the retained
// screen surface at any device pixel ratio, a picture of the grid, a printer
// page or a PDF file.  The board is laid out in whole layout pixels
// (view/layout.h); this is the one place where they become device pixels.
//
// A layout point p lands on the device at origin + scale * p.  Every edge of
// an area or a line is rounded to a whole device pixel on its own, so lines
// are crisp at any ratio, and areas that meet (or cover each other) in layout
// pixels meet (or cover each other) in device pixels; at a ratio of 1.25 a
// 2-pixel line is 2 or 3 device pixels wide, as the cells beside it are 62
// or 63.  On a raster device glyphs are rendered without antialiasing at the
// scaled size, so a digit has the device's detail; at scale 1 every operation
// paints exactly the pixels the board has always had.  On a vector device
// (printer, PDF) text stays text and areas stay areas, at the device's dots.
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
#include <QPainter>
#include <QPointF>
#include <QRect>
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

// The board's face (view/fonts.h) in a style, for a device of the given
// logical resolution, with glyphs scale times their size at 96 dots per
// inch.  Raster: without antialiasing and fully hinted, as the board draws.
QFont BoardFont(const TextStyle& style, qreal scale, int deviceDpi, bool raster);

class BoardPainter {
public:
    // p must draw in device pixels (see DevicePixels below).  raster: the
    // device is made of pixels (an image, a window), not a printer or PDF.
    BoardPainter(QPainter& p, QPointF origin, qreal scale, bool raster);

    QPainter& painter() { return p_; }
    qreal scale() const { return scale_; }
    bool raster() const { return raster_; }

    // Device pixel edge of a layout coordinate.
    int X(qreal x) const;
    int Y(qreal y) const;
    // The device pixels of l <= x < r, t <= y < b.
    QRect Area(qreal l, qreal t, qreal r, qreal b) const;
    // A length in device pixels, at least 1.
    int Length(qreal layoutPixels) const;

    void Fill(qreal l, qreal t, qreal r, qreal b, const QColor& brush);
    void Rectangle(int l, int t, int r, int b, const QColor& brush, const QColor& pen);
    void Line(int x1, int y1, int x2, int y2, const Pen& pen);
    void Polyline(const int (*points)[2], int count, const Pen& pen);
    void Text(qreal x, qreal y, const QString& s, const TextStyle& style, const QColor& brush);

    QFont Font(const TextStyle& style) const;
    // The text box of s drawn with Text at (x, y), and the box of its
    // character `index`, in device pixels.
    QRect TextBox(qreal x, qreal y, const QString& s, const TextStyle& style) const;
    QRect CharBox(qreal x, qreal y, const QString& s, int index, const TextStyle& style) const;
    // Around the ink of a digit drawn in a character box: from the digits'
    // top to the baseline, and one layout pixel more on every side.
    QRect DigitBox(const QRect& charBox, const TextStyle& style) const;
    // s drawn at a text box's top-left corner in device pixels, the box left
    // as it is.
    void TextAtDevice(QPoint topLeft, const QString& s, const TextStyle& style);

private:
    QPainter& p_;
    QPointF origin_;
    qreal scale_;
    bool raster_;
    int dpi_;
};

// For as long as it lives, a painter on any device draws in that device's
// pixels, without antialiasing; toDevice() maps the painter's coordinates as
// they were to device pixels.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& p);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    const QTransform& toDevice() const { return toDevice_; }
    // True unless the device is a printer, a PDF writer, a picture or SVG.
    bool raster() const { return raster_; }

private:
    QPainter& p_;
    QTransform toDevice_;
    bool raster_;
};

}  // namespace masume
