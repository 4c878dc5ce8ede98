// Work data: ClearWork, PushStep and ShowStep, the operations every command
// is built from.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

// Records the state in enabled_ as well as passing it to the screen, so the two agree as long as
// changes go through here.
void Engine::Enable(Command c, bool on) {
    enabled_[static_cast<int>(c)] = on;
    screen_.Enable(c, on);
}

void Engine::SetMode(bool xMode) {
    xMode_ = xMode;
    screen_.ShowMode(xMode);
}

void Engine::ClearWork() {
    screen_.DrawBoard();
    Board_.Clear();
    History_.Clear();
    CurStep_ = 0;
    LastStep_ = 0;
    SetStepLine("");
    Finished_ = false;
    PrevOpenCount_ = 0;
    Enable(Command::Step, false);
    Enable(Command::Back, false);
    Enable(Command::Confirm, true);
    Enable(Command::First, false);
    Enable(Command::Check, false);
    Enable(Command::Save, false);
    Enable(Command::SaveProblem, false);
    Enable(Command::SaveSteps, false);
    screen_.ClearFields();
    ReplayOff_ = true;
    SetMark(0, 0);
    EditAllowed_ = true;
}

// Starts a new step as a copy of the current one. Setting LastStep_ to it drops any later steps
// from the record. CurStep_ must be below kMaxStep, or the copy would land outside the slots.
void Engine::PushStep() {
    const int old = CurStep_;
    CurStep_ = old + 1;
    LastStep_ = CurStep_;
    History_.CopyStep(old, CurStep_);
    SetStepLine(CurStep_);
}

void Engine::DrawCell(int col, int row, const CellText& text) {
    const int v = text.code();
    // The code's range gives the kind: -17 draws a placed 7, -7 a solved 7 and 7 a given 7. This
    // test must precede v < 0, which would also catch -17.
    if (v < -10) {
        screen_.DrawDigit(col, row, -v - 10, DigitKind::Placed);
    } else if (v < 0) {
        screen_.DrawDigit(col, row, -v, DigitKind::Solved);
    } else if (v > 0) {
        screen_.DrawDigit(col, row, v, DigitKind::Given);
    } else if (text.IsList()) {
        // The text itself is drawn, as it stands.
        const std::string& t = text.text();
        // One character per candidate: "47" is a Pair, "147" a List.
        screen_.DrawCands(col, row, t, t.size() == 2 ? CandKind::Pair : CandKind::List);
    } else {
        screen_.DrawCands(col, row, "", CandKind::Empty);
    }
}

void Engine::ShowStep(int step) {
    screen_.DrawBoard();
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) {
            const int cell = CellIndex(col, row);
            const CellText& text = History_.slot(step, cell);
            // Board_ is reloaded from the record along with the drawing, so showing a step also
            // makes it the current board. A candidate list goes in as 0, an open cell.
            Board_.Put(cell, text.code());
            DrawCell(col, row, text);
        }
    screen_.DrawFrame(MarkCol_, MarkRow_);
}

}  // namespace masume
