// Solve steps and moving through the record: "進" (compute or replay),
// "戻", "最初" and "ｸﾘｱ".
//
// A stall (a computed step that meets as many open cells as the step
// computed just before it) is judged only between two computed steps in a
// row: "戻", "最初", confirmation and every board edit set PrevOpenCount to
// -1, so the next computed step is never taken for a stall.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

void Engine::SolveStep(int step) {
    int open = 0;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const int v = Board_.at(col, row);
            if (v != 0) {
                History_.at(step, col, row) = std::to_string(v);
            } else {
                CalcCell(col, row, step);
                ++open;
            }
        }

    if (open == 0) {
        Finished = true;
        Enable(Command::Check, true);
    } else {
        if (open == PrevOpenCount) {
            Enable(Command::Step, false);
            screen_.Message(text::kStall);
            --step;
            --CurStep;
        }
        Enable(Command::Check, false);
        ShowStep(step);
    }
    PrevOpenCount = open;

    FilledCount = 0;
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) {
            const int v = Board_.at(col, row);
            if (v < 10 && v != 0) ++FilledCount;
        }
    Finished = FilledCount == 81;
    Enable(Command::Check, Finished);
}

void Engine::NextStep() {
    // Every text the sweep reads lies in the step on show.
    RequireDecodable(CurStep);
    ++CurStep;
    LastStep = CurStep;
    DeadCount = 0;
    SolveStep(CurStep);
    if (DeadCount > 0) {
        screen_.Message(text::kDeadCell);
        Enable(Command::Step, false);
        EditAllowed = false;
    }
    SetStepLine(CurStep);
    Enable(Command::Back, true);
    Enable(Command::First, true);
    if (CurStep == kMaxStep) {
        Enable(Command::Step, false);
        SetStepLine(text::kLimit);
        screen_.Beep();
    }
}

void Engine::Bb2MouseDown(MouseButton button) {
    if (button == MouseButton::Left) {
        if (CurStep == kMaxStep || CurStep < 0) {
            screen_.Beep();
            return;
        }
        if (Finished) {
            screen_.Beep();
            screen_.Message(text::kAlreadyDone);
            return;
        }
        NextStep();
        Enable(Command::SaveSteps, true);
        return;
    }
    // Right or middle button: replay the next recorded step.
    if (ReplayOff) {
        screen_.Beep();
        return;
    }
    if (CurStep < LastStep) {
        RequireDecodable(CurStep + 1);
        ++CurStep;
        ShowStep(CurStep);
        SetStepLine(CurStep);
        Enable(Command::Back, true);
        Enable(Command::First, true);
    } else {
        screen_.Beep();
        screen_.Message(text::kReplayEnd);
        Enable(Command::Check, true);
    }
    Enable(Command::SaveSteps, true);
}

void Engine::BitBtn4Click() {
    if (CurStep <= 0) {
        screen_.Beep();
        return;
    }
    RequireDecodable(CurStep - 1);
    --CurStep;
    ShowStep(CurStep);
    SetStepLine(CurStep);
    Finished = false;
    PrevOpenCount = -1;
    Enable(Command::Check, false);
    Enable(Command::Step, true);
    EditAllowed = true;
}

void Engine::BitBtn6Click() {
    RequireDecodable(0);
    CurStep = 0;
    ShowStep(0);
    SetStepLine(0);
    Finished = false;
    PrevOpenCount = -1;
    Enable(Command::Back, false);
    Enable(Command::Step, true);
    MarkCol = 0;
    MarkRow = 0;
    EditAllowed = true;
    screen_.DrawFrame(MarkCol, MarkRow);
}

void Engine::BitBtn3Click() { ClearWork(); }

}  // namespace masume
