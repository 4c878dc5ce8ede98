// Window sizes and places.
//
// A window's size is given as its outer size, frame and title bar included,
// and its position as that of the frame's top-left corner.  Qt sizes a window's
// inside, so every window takes off the same frame: 4 pixels on each side
// and a title bar of 23, and the main window a menu bar of 20 as well.  The
// window system may still place a window elsewhere.
//
// A window shown beside another (help, hints, the difficulty) goes to its
// right, or to its left where the right has no room, or below it, so as not
// to cover it nor the other windows beside it; it is kept wholly on the
// available area of that window's screen.
#pragma once

#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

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

// Where a window goes beside anchor (frames, in screen coordinates): the
// window's frame, at most of the wanted inner size plus `frame`, wholly
// within area and covering none of anchor nor any of the frames in `taken`
// (other windows standing beside it): to its right, from its top down past
// the windows already there, else the same to its left, else below it;
// failing those, narrower on the side with more room (down to a third of
// the wanted width); only when nothing of that is free does it go over
// anchor's lower right, below the button bar, where it covers no button.
inline QRect FrameBeside(const QRect& a, QSize frame, QSize wanted, const QRect& area, const QList<QRect>& taken = {}) {
    constexpr int kGap = 8;  // between two frames
    const int frameW = frame.width(), frameH = frame.height();
    const int height = std::min(wanted.height(), area.height() - frameH);
    const int width = std::min(wanted.width(), area.width() - frameW);
    auto free = [&](const QRect& r) {
        if (!area.contains(r) || r.intersects(a)) return false;
        return std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return r.intersects(t); });
    };
    auto at = [&](int x, int y, int w) { return QRect(x, y, w + frameW, height + frameH); };
    // A column at x: from the anchor's top down, each time below a window
    // in the way.
    auto column = [&](int x, int w) -> std::optional<QRect> {
        for (int y = std::clamp(a.top(), area.top(), area.bottom() + 1 - (height + frameH));
             y + height + frameH <= area.bottom() + 1;) {
            const QRect r = at(x, y, w);
            if (free(r)) return r;
            int below = y + 1;
            for (const QRect& t : taken)
                if (r.intersects(t)) below = std::max(below, t.bottom() + 1 + kGap);
            y = below;
        }
        return std::nullopt;
    };
    // The columns to the right: beside the anchor, then beside each window
    // already standing there; the same to the left.
    const int right = a.right() + 1 + kGap;
    const int left = a.left() - kGap - frameW - width;
    std::vector<int> rights{right}, lefts{left};
    for (const QRect& t : taken) {
        if (t.left() > a.right()) rights.push_back(t.right() + 1 + kGap);
        if (t.right() < a.left()) lefts.push_back(t.left() - kGap - frameW - width);
    }
    std::sort(rights.begin(), rights.end());
    std::sort(lefts.rbegin(), lefts.rend());
    for (const std::vector<int>* side : {&rights, &lefts})
        for (int x : *side)
            if (const auto r = column(x, width)) return *r;
    // Below the anchor, from its left edge rightwards past windows in the way.
    for (int x = std::max(a.left(), area.left()); x + width + frameW <= area.right() + 1;) {
        const QRect r = at(x, a.bottom() + 1 + kGap, width);
        if (free(r)) return r;
        int after = x + 1;
        for (const QRect& t : taken)
            if (r.intersects(t)) after = std::max(after, t.right() + 1 + kGap);
        x = after;
    }
    const int rightRoom = area.right() + 1 - right - frameW;
    const int leftRoom = a.left() - kGap - area.left() - frameW;
    if (std::max(rightRoom, leftRoom) >= wanted.width() / 3) {
        const int w = std::min(width, std::max(rightRoom, leftRoom));
        const int x = rightRoom >= leftRoom ? right : a.left() - kGap - frameW - w;
        if (const auto r = column(x, w)) return *r;
        if (taken.isEmpty()) return at(x, std::clamp(a.top(), area.top(), area.bottom() + 1 - (height + frameH)), w);
    }
    const int x = std::clamp(a.right() + 1 - (width + frameW), area.left(), area.right() + 1 - (width + frameW));
    return at(x, std::clamp(a.top() + kBarBelowTitle, area.top(), area.bottom() + 1 - (height + frameH)), width);
}

// Sizes window and places it beside anchor as FrameBeside says, on the
// available area of anchor's screen, with the frame the window system
// gives (measured on anchor once it is shown, otherwise the one above).
inline void PlaceBeside(QWidget* window, const QWidget* anchor, QSize wanted, const QList<QRect>& taken = {}) {
    QScreen* screen = anchor ? anchor->screen() : window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QSize frame(kFrameWidth, kFrameHeight);
    if (anchor && anchor->isVisible() && anchor->frameGeometry() != anchor->geometry())
        frame = anchor->frameGeometry().size() - anchor->geometry().size();
    const QRect a = anchor ? anchor->frameGeometry() : QRect(area.topLeft(), QSize(0, 0));
    const QRect r = FrameBeside(a, frame, wanted, area, taken);
    window->resize(r.size() - frame);
    window->move(r.topLeft());
}

}  // namespace masume
