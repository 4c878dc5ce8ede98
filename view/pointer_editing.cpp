#include "view/pointer_editing.h"

#include "engine/messages.h"

namespace masume {

int PenAt(const Layout& m, int x, int y) {
    if (x <= 6 || x >= m.PaletteW + 6) return -1;
    // Integer division truncating toward zero: everything above the box of 1
    // still picks 1.
    const int pen = (y - 4 - m.GridTop - m.PaletteTop) / m.PalettePitch() + 1;
    return pen > 9 ? 0 : pen;
}

void PointerEditor::Image1mouseDown(int x, int y) {
    if (!engine_.EditAllowed) return;
    PenDigit = PenAt(layout_, x, y);
}

void PointerEditor::Image1mouseUP(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                  Qt::MouseButtons held, int x, int y) {
    if (!engine_.EditAllowed) {
        engine_.screen().Message(text::kEditRefused);
        return;
    }
    // 50 is two pixels left of the grid: releases there still hit column 1.
    if (x < 50 || PenDigit < 0) return;
    PickCol = (x - layout_.GridLeft) / layout_.CellW + 1;
    PickRow = (y - layout_.GridTop) / layout_.CellH + 1;

    const bool shiftAlone = modifiers == Qt::ShiftModifier && held == Qt::NoButton;
    EditAction action = EditAction::MarkOnly;
    if (button == Qt::RightButton || shiftAlone) action = EditAction::Strike;
    else if (button == Qt::LeftButton) action = EditAction::Place;
    engine_.EditCell(PickCol, PickRow, PenDigit, action);
}

}  // namespace masume
