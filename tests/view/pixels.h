// Small helpers for looking at the pixels of the board surface.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "view/canvas.h"

namespace masume::testing {

inline QRgb At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
inline QRgb Rgb(const QColor& c) { return c.rgb() & 0xFFFFFF; }

inline int Count(const QImage& img, const QRect& r, const QColor& c) {
    int n = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += At(img, x, y) == Rgb(c);
    return n;
}

// Bounding box of the pixels of colour c inside r (empty when there are none).
inline QRect InkBox(const QImage& img, const QRect& r, const QColor& c) {
    QRect box;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (At(img, x, y) == Rgb(c)) box = box.united(QRect(x, y, 1, 1));
    return box;
}

// True when, inside the text box of s drawn at (x, y), the pixels of colour
// ink are exactly those of s drawn alone at (0, 0) on a fresh surface: the
// text sits at (x, y), in that colour, weight and size.
inline bool TextAt(const QImage& img, int x, int y, const QString& s, const TextStyle& style) {
    Canvas ref(200, 60);
    ref.Text(0, 0, s, style, Qt::white);
    const QRect box = InkBox(ref.image(), ref.image().rect(), style.color);
    if (box.isEmpty()) return false;
    for (int j = 0; j < 60; ++j)
        for (int i = 0; i < 200; ++i) {
            const bool want = At(ref.image(), i, j) == Rgb(style.color);
            if (x + i >= img.width() || y + j >= img.height()) {
                if (want) return false;
                continue;
            }
            const bool got = At(img, x + i, y + j) == Rgb(style.color);
            if (want != got && (want || box.contains(i, j))) return false;
        }
    return true;
}

}  // namespace masume::testing
