// Editing the board from the keyboard, when the board has the focus:
//
//   arrow keys                 move the red frame (with no frame on the board,
//                              the first arrow puts it on the top-left cell)
//   1 to 9                     place the digit in the framed cell, as a left
//                              drop of that pen does
//   Shift with 1 to 9          strike the digit from the framed cell's list,
//                              as a right drop does
//   0, Delete, Backspace       erase the framed cell
//
// A digit is judged by the key, not by the character it types: Shift with 1
// types 「!」 on most layouts, 「!」 or 「"」 elsewhere, so a shifted key of the
// number row is known by its place on the keyboard (its scan code).
#pragma once

#include <Qt>

#include "engine/engine.h"

namespace masume {

class KeyboardEditor {
public:
    explicit KeyboardEditor(Engine& engine) : engine_(engine) {}

    // A key pressed while the board has the focus; false when the key is not
    // one of the board's (it then goes on to the window).
    bool Key(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);

private:
    Engine& engine_;
};

// The digit 1 to 9 a key stands for (by key, or by the scan code of the
// number row when a shifted key types a symbol), or 0 for none.
int DigitOfKey(int key, quint32 nativeScanCode);

}  // namespace masume
