// A Screen whose drawing goes to a BoardView; the controls are left to the
// window (or to a test) that derives from it.
#pragma once

#include "engine/screen.h"
#include "view/board_view.h"

namespace masume {

class BoardScreen : public Screen {
public:
    explicit BoardScreen(BoardView& view) : view_(view) {}

    void DrawBoard() override { view_.DrawBoard(); }
    void DrawFrame(int markCol, int markRow) override { view_.DrawFrame(markCol, markRow); }
    void DrawDigit(int col, int row, int digit, DigitKind kind) override { view_.DrawDigit(col, row, digit, kind); }
    void DrawCands(int col, int row, std::string_view text, CandKind kind) override {
        view_.DrawCands(col, row, text, kind);
    }

protected:
    BoardView& view_;
};

// Drawing goes to the surface; the controls go nowhere (pictures of the
// board, benchmarks, tests).
class SurfaceScreen : public BoardScreen {
public:
    using BoardScreen::BoardScreen;
    void Enable(Command, bool) override {}
    void SetStepLine(std::string_view) override {}
    void ShowMode(bool) override {}
    void ClearFields() override {}
    void Message(const UserText&) override {}
    void Beep() override {}
};

}  // namespace masume
