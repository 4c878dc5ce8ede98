// Edits of the board with the mouse: place a digit, erase a cell, strike a
// candidate.  Every edit first records a new step (PushStep), so the record
// holds each edit as a step of its own.
#include "engine/engine.h"

namespace masume {

void Engine::EditCell(int col, int row, int pen, EditAction action) {
    // Releases beside or below the grid, or above the surface, name no cell.
    if (col < 1 || col > 9 || row < 1 || row > 9) return;
    if (action != EditAction::MarkOnly && (CurStep >= kMaxStep || CurStep < 0)) {
        // No History slot to record the edit in.
        screen_.Beep();
        return;
    }
    MarkCol = col;
    MarkRow = row;

    if (action == EditAction::Strike) {
        PushStep();
        PrevOpenCount = -1;
        const std::string& t = History_.at(CurStep, col, row);
        if (Board_.at(col, row) != 0 || !IsCandidateList(t)) {
            // A digit, or an open cell without a list: nothing to strike.
            screen_.Beep();
        } else {
            std::string rest;
            for (char ch : t)
                if (ch - '0' != pen) rest += ch;
            if (rest.size() == 1) {
                const int code = -((rest[0] - '0') + 10);
                screen_.DrawDigit(col, row, rest[0] - '0', DigitKind::Placed);
                Board_.at(col, row) = code;
                History_.at(CurStep, col, row) = std::to_string(code);
            } else {
                History_.at(CurStep, col, row) = rest;
                PutCandidates(CurStep, col, row, rest);
            }
        }
        Enable(Command::Step, true);
    } else if (action == EditAction::Place) {
        PushStep();
        PrevOpenCount = -1;
        int code = 0;
        if (pen == 0) {
            screen_.DrawCands(col, row, "", CandKind::Empty);
        } else {
            screen_.DrawDigit(col, row, pen, DigitKind::Placed);
            code = -(pen + 10);
        }
        Board_.at(col, row) = code;
        History_.at(CurStep, col, row) = std::to_string(code);
        Enable(Command::Step, true);
    }
    screen_.DrawFrame(MarkCol, MarkRow);
}

}  // namespace masume
