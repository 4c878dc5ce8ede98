// Solve steps and moving through the record: Step and Replay ("進"), Back
// ("戻"), First ("最初") and Clear ("ｸﾘｱ").
//
// A stall (a computed step that meets as many open cells as the step
// computed just before it) is judged only between two computed steps in a
// row: going back, "最初", confirmation and every board edit forget the
// baseline, so the next computed step is never taken for a stall.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

void Engine::SolveStep(int step) {
    int open = 0;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const int cell = CellIndex(col, row);
            const int v = Board_.at(cell);
            if (v != 0) {
                History_.PutCode(step, cell, v);
            } else {
                CalcCell(col, row, step);
                ++open;
            }
        }

    // With every cell filled the board already shows them; otherwise the
    // step is redrawn, or after a stall withdrawn and the one before drawn.
    if (open > 0) {
        if (open == PrevOpenCount_) {
            Enable(Command::Step, false);
            screen_.Message(text::Of(text::kStall));
            --step;
            --CurStep_;
        }
        ShowStep(step);
    }
    PrevOpenCount_ = open;

    // Finished and 「ﾁｪｯｸ」 follow from the board on show.
    FilledCount_ = 0;
    for (int cell = 0; cell < kCellCount; ++cell) FilledCount_ += Board_.digit(cell) != 0;
    Finished_ = FilledCount_ == kCellCount;
    Enable(Command::Check, Finished_);
}

void Engine::NextStep() {
    ++CurStep_;
    LastStep_ = CurStep_;
    DeadCount_ = 0;
    SolveStep(CurStep_);
    if (DeadCount_ > 0) {
        screen_.Message(text::Of(text::kDeadCell));
        Enable(Command::Step, false);
        EditAllowed_ = false;
    }
    SetStepLine(CurStep_);
    Enable(Command::Back, true);
    Enable(Command::First, true);
    if (CurStep_ == kMaxStep) {
        Enable(Command::Step, false);
        SetStepLine(text::kLimit);
        screen_.Beep();
    }
}

void Engine::Step() {
    if (CurStep_ == kMaxStep || CurStep_ < 0) {
        screen_.Beep();
        return;
    }
    if (Finished_) {
        screen_.Beep();
        screen_.Message(text::Of(text::kAlreadyDone));
        return;
    }
    NextStep();
    Enable(Command::SaveSteps, true);
}

void Engine::Replay() {
    if (ReplayOff_) {
        screen_.Beep();
        return;
    }
    if (CurStep_ < LastStep_) {
        ++CurStep_;
        ShowStep(CurStep_);
        SetStepLine(CurStep_);
        Enable(Command::Back, true);
        Enable(Command::First, true);
    } else {
        screen_.Beep();
        screen_.Message(text::Of(text::kReplayEnd));
        Enable(Command::Check, true);
    }
    Enable(Command::SaveSteps, true);
}

void Engine::Back() {
    if (CurStep_ <= 0) {
        screen_.Beep();
        return;
    }
    --CurStep_;
    ShowStep(CurStep_);
    SetStepLine(CurStep_);
    Finished_ = false;
    ForgetStallBaseline();
    Enable(Command::Check, false);
    Enable(Command::Step, true);
    EditAllowed_ = true;
}

void Engine::First() {
    CurStep_ = 0;
    ShowStep(0);
    SetStepLine(0);
    Finished_ = false;
    ForgetStallBaseline();
    Enable(Command::Back, false);
    Enable(Command::Step, true);
    SetMark(0, 0);
    EditAllowed_ = true;
    screen_.DrawFrame(MarkCol_, MarkRow_);
}

void Engine::Clear() { ClearWork(); }

}  // namespace masume
