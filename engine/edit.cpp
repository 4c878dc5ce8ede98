// Edits of the board: place a digit, erase a cell, strike a candidate.
// Every edit first records a new step (PushStep), so the record holds each
// edit as a step of its own.  While edits are locked (a step left a cell
// without candidates) every release is refused with a message.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

void Engine::EditCell(int col, int row, int pen, EditAction action) {
    if (!EditAllowed_) {
        screen_.Message(text::Of(text::kEditRefused));
        return;
    }
    // Releases beside or below the grid, or above the surface, name no cell.
    if (action == EditAction::None || col < 1 || col > 9 || row < 1 || row > 9) return;
    if (action != EditAction::MarkOnly && (CurStep_ >= kMaxStep || CurStep_ < 0)) {
        // No History slot to record the edit in.
        screen_.Beep();
        return;
    }
    SetMark(col, row);
    const int cell = CellIndex(col, row);

    if (action == EditAction::Strike) {
        PushStep();
        ForgetStallBaseline();
        const CellText& t = History_.slot(CurStep_, cell);
        if (Board_.at(cell) != 0 || !IsCandidateList(t.text())) {
            // A digit, or an open cell without a list: nothing to strike.
            screen_.Beep();
        } else {
            const CandidateSet rest = static_cast<CandidateSet>(t.list() & ~DigitBit(pen));
            if ((rest & (rest - 1)) == 0) {
                // One digit left: it becomes a placed digit, as if put by hand.
                const int d = __builtin_ctz(rest);
                screen_.DrawDigit(col, row, d, DigitKind::Placed);
                Board_.Put(cell, -(d + 10));
                History_.PutCode(CurStep_, cell, -(d + 10));
            } else {
                PutCandidateSet(CurStep_, cell, rest);
            }
        }
        StepRecorded();
    } else if (action == EditAction::Place) {
        PushStep();
        ForgetStallBaseline();
        int code = 0;
        if (pen == 0) {
            screen_.DrawCands(col, row, "", CandKind::Empty);
        } else {
            screen_.DrawDigit(col, row, pen, DigitKind::Placed);
            code = -(pen + 10);
        }
        Board_.Put(cell, code);
        History_.PutCode(CurStep_, cell, code);
        StepRecorded();
    }
    screen_.DrawFrame(MarkCol_, MarkRow_);
}

void Engine::MoveMark(int col, int row) {
    if (col < 1 || col > 9 || row < 1 || row > 9) return;
    SetMark(col, row);
    screen_.DrawFrame(MarkCol_, MarkRow_);
}

void Engine::RecordChanges(const std::vector<CellChange>& changes) {
    if (!EditAllowed_) {
        screen_.Message(text::Of(text::kEditRefused));
        return;
    }
    if (CurStep_ >= kMaxStep || CurStep_ < 0) {
        screen_.Beep();
        return;
    }
    PushStep();
    ForgetStallBaseline();
    for (const CellChange& c : changes) {
        const CandidateSet set =
            c.solved != 0 ? DigitBit(c.solved) : static_cast<CandidateSet>(c.candidates & kAllCandidates);
        if (set == 0) continue;  // a cell left without candidates is not recorded
        PutCandidateSet(CurStep_, c.cell, set);
    }
    StepRecorded();
    ShowStep(CurStep_);
}

void Engine::StepRecorded() {
    if (CurStep_ == kMaxStep) {
        // The last step the record holds: the limit, as a computed step
        // reaches it.
        Enable(Command::Step, false);
        SetStepLine(text::kLimit);
        screen_.Beep();
    } else {
        Enable(Command::Step, true);
    }
}

}  // namespace masume
