// Taking in what a file held, once the file has been read and checked, and
// giving out what a file is to hold.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

// Makes the given texts step 0 of fresh work. ClearWork disables Step and the save commands, so
// they are enabled after it, and ShowStep must follow PutStep because it fills Board_ from
// History_.
void Engine::TakeProblem(const StepTexts& step0, bool xMode) {
    const StepSlots slots = History::Checked(step0);  // refused before anything changes
    SetMode(xMode);
    ClearWork();
    CurStep_ = 0;
    History_.PutStep(0, slots);
    ShowStep(0);
    SetStepLine(0);
    Enable(Command::Step, true);
    Enable(Command::Save, true);
    Enable(Command::SaveProblem, true);
    ReplayOff_ = true;
    EditAllowed_ = true;
}

void Engine::TakeRecord(const std::vector<StepTexts>& steps, bool xMode) {
    if (steps.empty() || steps.size() > kMaxStep + 1) throw DecodeError(text::Of(text::kBadStepCount));
    std::vector<StepSlots> slots;
    slots.reserve(steps.size());
    for (const StepTexts& step : steps) slots.push_back(History::Checked(step));
    SetMode(xMode);
    ClearWork();
    const int last = static_cast<int>(steps.size()) - 1;
    for (int k = 0; k <= last; ++k) History_.PutStep(k, slots[static_cast<size_t>(k)]);
    LastStep_ = last;
    CurStep_ = last;
    SetStepLine(CurStep_);
    Enable(Command::Back, true);
    Enable(Command::First, true);
    Enable(Command::SaveSteps, true);
    Enable(Command::Save, true);
    ReplayOff_ = false;
    EditAllowed_ = true;
    ShowStep(CurStep_);
}

void Engine::ReportCancelled() {
    screen_.Beep();
    screen_.Message(text::Of(text::kCancelled));
}

// The work itself is kept; only the mark is dropped, and the redraw makes the screen match.
void Engine::OpenCancelled() {
    ReportCancelled();
    SetMark(0, 0);
    EditAllowed_ = true;
    ShowStep(CurStep_);
}

std::array<int, kCellCount> Engine::BoardValues() const {
    std::array<int, kCellCount> values{};
    for (int cell = 0; cell < kCellCount; ++cell) values[cell] = Board_.at(cell);
    return values;
}

// Steps beyond the one on show are left out: with CurStep_ 3 and LastStep_ 7, the result holds the
// 4 steps 0 to 3.
std::vector<StepTexts> Engine::RecordToStepOnShow() const {
    std::vector<StepTexts> steps;
    for (int k = 0; k <= CurStep_; ++k) steps.push_back(History_.Texts(k));
    return steps;
}

}  // namespace masume
