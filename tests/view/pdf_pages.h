// The pages of a PDF file as a reader sees them: rendered by poppler's
// pdftoppm (poppler-utils, in masume.sh's packages), then measured in
// millimetres and points, as a printer and a reader count them: where the
// ink lies on the paper, and how tall the topmost line of text is.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace masume::testing {

// Every page of `pdf` at `dpi`, in order; empty when pdftoppm is missing or
// fails.
inline std::vector<QImage> RenderedPages(const QString& pdf, int dpi) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir dir;
    if (pdftoppm.isEmpty() || !dir.isValid()) return {};
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
                            dir.filePath(QStringLiteral("page"))});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    // page-1.png, ... or page-01.png, ...: the same width for every number.
    std::vector<QImage> pages;
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages.emplace_back(dir.filePath(name));
    return pages;
}

inline double Millimetres(int pixels, int dpi) { return pixels * 25.4 / dpi; }
inline double Points(int pixels, int dpi) { return pixels * 72.0 / dpi; }

// The smallest rectangle that holds every pixel that is not pure white: a
// line's smoothed edge and the palest tint count as ink too.
inline QRect InkBounds(const QImage& page) {
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rows of the topmost band of dark ink (a smoothed edge counts where
// it is darker than a light grey): from the first row that has some to the next
// that has none.  The height of the first line of text at the top of a page.
inline int TopInkBand(const QImage& page) {
    const auto dark = [&](int y) {
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 160) return true;
        return false;
    };
    int y = 0;
    while (y < page.height() && !dark(y)) ++y;
    const int first = y;
    while (y < page.height() && dark(y)) ++y;
    return y - first;
}

}  // namespace masume::testing
