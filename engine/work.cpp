// Work data: ClearWork, PushStep and ShowStep, the operations every command
// is built from.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

void Engine::Enable(Command c, bool on) {
    enabled_[static_cast<int>(c)] = on;
    screen_.Enable(c, on);
}

void Engine::RequireDecodable(int step) const {
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) {
            const std::string& t = History_.at(step, col, row);
            if (!TryDecodeCellText(t))
                throw DecodeError("手順 " + std::to_string(step) + " の列 " +
                                  std::to_string(col) + "、行 " + std::to_string(row) +
                                  " の値 \"" + t + "\" を読めません。");
        }
}

void Engine::ClearWork() {
    screen_.DrawBoard();
    Board_.clear();
    History_.clear();
    CurStep = 0;
    LastStep = 0;
    SetStepLine("");
    Finished = false;
    PrevOpenCount = 0;
    Enable(Command::Step, false);
    Enable(Command::Back, false);
    Enable(Command::Confirm, true);
    Enable(Command::First, false);
    Enable(Command::Check, false);
    Enable(Command::Save, false);
    Enable(Command::SaveProblem, false);
    Enable(Command::SaveSteps, false);
    Enable(Command::ModeB, true);
    screen_.ClearFields();
    ReplayOff = true;
    MarkCol = 0;
    MarkRow = 0;
    EditAllowed = true;
}

void Engine::PushStep() {
    const int old = CurStep;
    CurStep = old + 1;
    LastStep = CurStep;
    History_.copyStep(old, CurStep);
    SetStepLine(CurStep);
}

void Engine::DrawCell(int col, int row, int v, const std::string& text) {
    if (v < -10) {
        screen_.DrawDigit(col, row, -v - 10, DigitKind::Placed);
    } else if (v < 0) {
        screen_.DrawDigit(col, row, -v, DigitKind::Solved);
    } else if (v > 0) {
        screen_.DrawDigit(col, row, v, DigitKind::Given);
    } else if (const auto list = ParseCellInt(text); list && *list >= 10) {
        screen_.DrawCands(col, row, text, text.size() == 2 ? CandKind::Pair : CandKind::List);
    } else {
        screen_.DrawCands(col, row, "", CandKind::Empty);
    }
}

void Engine::ShowStep(int step) {
    RequireDecodable(step);
    screen_.DrawBoard();
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) {
            const std::string& t = History_.at(step, col, row);
            const int v = DecodeCellText(t);
            Board_.at(col, row) = v;
            DrawCell(col, row, v, t);
        }
    screen_.DrawFrame(MarkCol, MarkRow);
}

}  // namespace masume
