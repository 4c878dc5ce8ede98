// Taking in what a file held, once the file has been read and checked, and
// giving out what a file is to hold.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

namespace {

void RequireTextsDecode(const StepTexts& step) {
    for (const std::string& t : step)
        if (!TryDecodeCellText(t)) throw DecodeError("値 \"" + t + "\" を読めません。");
}

}  // namespace

void Engine::TakeProblem(const StepTexts& step0) {
    RequireTextsDecode(step0);
    ClearWork();
    CurStep = 0;
    History_.putStep(0, step0);
    ShowStep(0);
    SetStepLine(0);
    Enable(Command::Step, true);
    Enable(Command::Save, true);
    Enable(Command::SaveProblem, true);
    ReplayOff = true;
    EditAllowed = true;
}

void Engine::TakeRecord(const std::vector<StepTexts>& steps) {
    if (steps.empty() || steps.size() > kMaxStep + 1) throw DecodeError("手順の数が正しくありません。");
    for (const StepTexts& step : steps) RequireTextsDecode(step);
    ClearWork();
    const int last = static_cast<int>(steps.size()) - 1;
    for (int k = 0; k <= last; ++k) History_.putStep(k, steps[static_cast<size_t>(k)]);
    LastStep = last;
    CurStep = last;
    SetStepLine(CurStep);
    Enable(Command::Back, true);
    Enable(Command::First, true);
    Enable(Command::SaveSteps, true);
    Enable(Command::Save, true);
    ReplayOff = false;
    EditAllowed = true;
    ShowStep(CurStep);
}

void Engine::ReportCancelled() {
    screen_.Beep();
    screen_.Message(text::kCancelled);
}

void Engine::OpenCancelled() {
    ReportCancelled();
    MarkCol = 0;
    MarkRow = 0;
    EditAllowed = true;
    ShowStep(CurStep);
}

std::array<int, 81> Engine::BoardValues() const {
    std::array<int, 81> values{};
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) values[(col - 1) * 9 + (row - 1)] = Board_.at(col, row);
    return values;
}

std::vector<StepTexts> Engine::RecordToStepOnShow() const {
    std::vector<StepTexts> steps;
    for (int k = 0; k <= CurStep; ++k) steps.push_back(History_.step(k));
    return steps;
}

}  // namespace masume
