// Window sizes and places.
//
// A window's size is given as its outer size, frame and title bar included,
// and its position as that of the frame's top-left corner.  Qt sizes a window's
// inside, so every window takes off the same frame: 4 pixels on each side
// and a title bar of 23, and the main window a menu bar of 20 as well.  The
// window system may still place a window elsewhere.
//
// A window shown beside another (help, hints) goes to its right, or to its
// left where the right has no room, so as not to cover it; it is kept wholly
// on the available area of that window's screen.
#pragma once

#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>

namespace masume {

inline constexpr int kFrameWidth = 4 + 4;
inline constexpr int kFrameHeight = 4 + 4 + 23;
inline constexpr int kMenuBarHeight = 20;

inline QSize InnerSize(int outerWidth, int outerHeight, bool withMenu = false) {
    return QSize(outerWidth - kFrameWidth, outerHeight - kFrameHeight - (withMenu ? kMenuBarHeight : 0));
}

// Sizes window (at most to its wanted inner size) and places it right of
// anchor, both so that the whole window, frame included, is on the screen.
inline void PlaceBeside(QWidget* window, const QWidget* anchor, QSize wanted) {
    QScreen* screen = anchor ? anchor->screen() : window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame the window system gives: measured on the anchor once it is
    // shown, otherwise the one above.
    int frameW = kFrameWidth, frameH = kFrameHeight;
    if (anchor && anchor->isVisible() && anchor->frameGeometry() != anchor->geometry()) {
        frameW = anchor->frameGeometry().width() - anchor->geometry().width();
        frameH = anchor->frameGeometry().height() - anchor->geometry().height();
    }
    const QSize inner(std::min(wanted.width(), area.width() - frameW),
                      std::min(wanted.height(), area.height() - frameH));
    window->resize(inner);
    const int outerW = inner.width() + frameW;
    QPoint at = anchor ? anchor->frameGeometry().topRight() + QPoint(9, 0) : area.topLeft();
    if (anchor && at.x() + outerW > area.right() + 1 && anchor->frameGeometry().left() - 8 - outerW >= area.left())
        at.setX(anchor->frameGeometry().left() - 8 - outerW);
    at.setX(std::clamp(at.x(), area.left(), area.right() + 1 - outerW));
    at.setY(std::clamp(at.y(), area.top(), area.bottom() + 1 - (inner.height() + frameH)));
    window->move(at);
}

}  // namespace masume
