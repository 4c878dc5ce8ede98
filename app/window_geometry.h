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
// From the top of the main window's frame to below its button bar: the
// title bar, the menu bar and the bar's two rows of buttons.
inline constexpr int kBarBelowTitle = kFrameHeight + kMenuBarHeight + 76;

inline QSize InnerSize(int outerWidth, int outerHeight, bool withMenu = false) {
    return QSize(outerWidth - kFrameWidth, outerHeight - kFrameHeight - (withMenu ? kMenuBarHeight : 0));
}

// Sizes window (at most to its wanted inner size) and places it beside
// anchor, so that the whole window, frame included, is on the screen and
// covers none of anchor: to its right, else to its left, else narrower on
// the side with more room (down to a third of the wanted width); only when
// no side has even that much room does it go over anchor's lower right,
// below the button bar, where it covers no button.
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
    constexpr int kGap = 8;  // between the two frames
    const QRect a = anchor ? anchor->frameGeometry() : QRect(area.topLeft(), QSize(0, 0));
    const int rightRoom = area.right() + 1 - (a.right() + 1 + kGap) - frameW;
    const int leftRoom = a.left() - kGap - area.left() - frameW;
    const int height = std::min(wanted.height(), area.height() - frameH);
    int width = std::min(wanted.width(), area.width() - frameW);
    int x = 0;
    int y = std::clamp(a.top(), area.top(), area.bottom() + 1 - (height + frameH));
    if (!anchor || rightRoom >= width) {
        x = a.right() + 1 + kGap;
    } else if (leftRoom >= width) {
        x = a.left() - kGap - frameW - width;
    } else if (std::max(rightRoom, leftRoom) >= wanted.width() / 3) {
        width = std::max(rightRoom, leftRoom);
        x = rightRoom >= leftRoom ? a.right() + 1 + kGap : a.left() - kGap - frameW - width;
    } else {
        x = a.right() + 1 - (width + frameW);
        y = std::clamp(a.top() + kBarBelowTitle, area.top(), area.bottom() + 1 - (height + frameH));
    }
    x = std::clamp(x, area.left(), area.right() + 1 - (width + frameW));
    window->resize(width, height);
    window->move(x, y);
}

}  // namespace masume
