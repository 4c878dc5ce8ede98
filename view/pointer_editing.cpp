#include "view/pointer_editing.h"

namespace masume {

int PenAt(const Layout& m, int x, int y) {
    if (x <= m.PaletteLeft || x >= m.PaletteRight()) return -1;
    // Integer division truncating toward zero: everything above the box of 1
    // still picks 1.
    const int pen = (y - m.PaletteSlotTop(0) - m.PaletteTop) / m.PalettePitch() + 1;
    return pen > 9 ? 0 : pen;
}

void PointerEditor::Press(int x, int y) {
    pressedCell_ = CellAt(layout_, x, y);
    if (!engine_.EditAllowed()) return;
    PenDigit_ = PenAt(layout_, x, y);
}

void PointerEditor::Release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held, int x,
                            int y) {
    if (x < layout_.ReleaseLeft || PenDigit_ < 0) {
        engine_.EditCell(0, 0, PenDigit_, EditAction::None);  // refused with a message while locked
        // A click on a cell frames it, unless edits are locked: the refusal
        // then is all that happens.
        const std::optional<int> cell = CellAt(layout_, x, y);
        if (engine_.EditAllowed() && PenDigit_ < 0 && button == Qt::LeftButton && cell && cell == pressedCell_)
            engine_.MoveMark(ColOf(*cell), RowOf(*cell));
        return;
    }
    const int col = (x - layout_.GridLeft) / layout_.CellW + 1;
    const int row = (y - layout_.GridTop) / layout_.CellH + 1;
    if (engine_.EditAllowed()) {  // an accepted release names the picked cell
        PickCol_ = col;
        PickRow_ = row;
    }
    const bool shiftAlone = modifiers == Qt::ShiftModifier && held == Qt::NoButton;
    EditAction action = EditAction::MarkOnly;
    if (button == Qt::RightButton || shiftAlone) action = EditAction::Strike;
    else if (button == Qt::LeftButton) action = EditAction::Place;
    engine_.EditCell(col, row, PenDigit_, action);
}

}  // namespace masume
