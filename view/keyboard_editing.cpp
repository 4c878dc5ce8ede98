/*
 * Turns key presses into engine calls: arrows move the mark, while digit and erase keys edit the
 * marked cell. The editor keeps no position of its own but asks the engine for the mark on each
 * key. The result tells the caller whether the key was used up.
 */
#include "view/keyboard_editing.h"

#include <algorithm>

namespace masume {

int DigitOfKey(int key, quint32 nativeScanCode) {
    // The key itself is tried first, so the keypad's digits work too. Shift with 3 may arrive as a
    // symbol; its scan code 12 then gives 12 - 9 = 3.
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_0;
    // X11's key codes of the number row: 10 for 1 to 18 for 9, whatever the
    // layout (the keyboard's place, not its symbol).
    if (nativeScanCode >= 10 && nativeScanCode <= 18) return static_cast<int>(nativeScanCode) - 9;
    return 0;
}

bool KeyboardEditor::Key(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    // Keypad keys carry this modifier, which would otherwise make the checks below refuse them.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    int col = engine_.MarkCol(), row = engine_.MarkRow();
    const bool framed = col > 0;
    int dc = 0, dr = 0;
    switch (key) {
        case Qt::Key_Left: dc = -1; break;
        case Qt::Key_Right: dc = 1; break;
        case Qt::Key_Up: dr = -1; break;
        case Qt::Key_Down: dr = 1; break;
        default: break;
    }
    if (dc != 0 || dr != 0) {
        if (mods != Qt::NoModifier) return false;
        if (!framed) engine_.MoveMark(1, 1);
        else engine_.MoveMark(std::clamp(col + dc, 1, 9), std::clamp(row + dr, 1, 9));
        return true;
    }

    const bool erase = key == Qt::Key_0 || key == Qt::Key_Delete || key == Qt::Key_Backspace;
    const int digit = erase ? 0 : DigitOfKey(key, nativeScanCode);
    if (!erase && digit == 0) return false;
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
    if (!framed) {
        engine_.EditCell(0, 0, digit, EditAction::None);  // nothing framed: refused only while locked
        return true;
    }
    // Shift has no effect on erasing, which goes through Place with digit 0.
    const EditAction action = (mods == Qt::ShiftModifier && !erase) ? EditAction::Strike : EditAction::Place;
    engine_.EditCell(col, row, digit, action);
    return true;
}

}  // namespace masume
