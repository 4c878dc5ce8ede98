// Editing the board with the mouse: a press on a palette box picks the pen
// (a digit, or the erase box), the release over a cell applies it.
//
//   left button                      place the pen's digit, or erase
//   right button, or Shift alone     strike the pen's digit from the list
//   middle button                    only move the highlight frame
//
// A press anywhere outside the palette column drops the pen, so every edit is
// one gesture from a palette box to a cell.
#pragma once

#include <Qt>

#include "engine/engine.h"
#include "view/layout.h"

namespace masume {

// The pen a press at (x, y) picks: -1 none, 0 erase, 1 to 9 a digit.
int PenAt(const Layout& m, int x, int y);

class PointerEditor {
public:
    PointerEditor(Engine& engine, const Layout& layout) : engine_(engine), layout_(layout) {}

    void Image1mouseDown(int x, int y);
    // held: the mouse buttons still down after the release.
    void Image1mouseUP(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held,
                       int x, int y);

    int PenDigit = 0;
    int PickCol = 0;
    int PickRow = 0;

private:
    Engine& engine_;
    const Layout& layout_;
};

}  // namespace masume
