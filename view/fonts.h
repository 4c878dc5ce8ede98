// The one face of every text the program shows, on the board and in its
// windows: a Japanese proportional Gothic, installed with the program's
// packages (fonts-ipafont-gothic), standing in for "ＭＳ Ｐゴシック".
#pragma once

#include <QFont>
#include <QString>

namespace masume {

inline QString UiFontFamily() { return QStringLiteral("IPAPGothic"); }

// The face in a pixel size, as the windows' fonts are given.
inline QFont UiFont(int pixels, bool bold) {
    QFont f(UiFontFamily());
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace masume
