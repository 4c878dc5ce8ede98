// The engine's door to the main window: drawing goes to the board view and
// is shown on the board image; the controls, the mode buttons and the
// messages go to the window's widgets and dialogs.
#pragma once

#include "view/board_screen.h"

namespace masume {

class MainWindow;

class WindowScreen : public BoardScreen {
public:
    WindowScreen(MainWindow& window, BoardView& view) : BoardScreen(view), window_(window) {}

    void DrawBoard() override;
    void DrawFrame(int markCol, int markRow) override;
    void DrawDigit(int col, int row, int digit, DigitKind kind) override;
    void DrawCands(int col, int row, std::string_view text, CandKind kind) override;
    void Enable(Command command, bool enabled) override;
    void SetStepLine(std::string_view text) override;
    void ShowMode(bool xMode) override;
    void ClearFields() override;
    void Message(const UserText& text) override;
    void Beep() override;

private:
    MainWindow& window_;
};

}  // namespace masume
