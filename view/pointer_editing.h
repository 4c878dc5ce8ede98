// Editing the board with the mouse: a press on a palette box picks the pen
// (a digit, or the erase box), the release over a cell applies it.
//
//   left button                      place the pen's digit, or erase
//   right button, or Shift alone     strike the pen's digit from the list
//   middle button                    only move the highlight frame
//
// A press anywhere outside the palette column drops the pen, so every edit is
// one gesture from a palette box to a cell.  The engine refuses edits while
// they are locked; a press then leaves the pen as it was.
//
// A left click on a cell itself (pressed and released on it, no pen from the
// palette) puts the red frame on that cell, as the arrow keys do, so that
// the digits typed next go there.
#pragma once

#include <Qt>
#include <optional>

#include "engine/engine.h"
#include "view/layout.h"

namespace masume {

// The pen a press at (x, y) picks: -1 none, 0 erase, 1 to 9 a digit.
int PenAt(const Layout& m, int x, int y);

class PointerEditor {
public:
    PointerEditor(Engine& engine, const Layout& layout) : engine_(engine), layout_(layout) {}

    // A press at (x, y) on the board surface.
    void Press(int x, int y);
    // A release; held: the mouse buttons still down after it.
    void Release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held, int x, int y);

    int PenDigit() const { return PenDigit_; }
    int PickCol() const { return PickCol_; }
    int PickRow() const { return PickRow_; }

private:
    Engine& engine_;
    const Layout& layout_;
    int PenDigit_ = 0;
    int PickCol_ = 0;
    int PickRow_ = 0;
    std::optional<int> pressedCell_;  // the grid cell the last press was on
};

}  // namespace masume
