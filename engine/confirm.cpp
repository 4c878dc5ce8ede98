// "初期化" turns the board on show into step 0 of a new puzzle; "ﾁｪｯｸ" says
// whether the board on show is a true solution.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

void Engine::Confirm() {
    CurStep_ = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int v = Board_.digit(cell);
        Board_.Put(cell, v);
        History_.PutCode(0, cell, v);
    }
    // Clear the mark first, so that the redraw leaves no red frame behind.
    SetMark(0, 0);
    ShowStep(0);
    SetStepLine(0);
    Enable(Command::Step, true);
    Enable(Command::Save, true);
    Enable(Command::SaveProblem, true);
    Enable(Command::SaveSteps, true);
    EditAllowed_ = true;
    ForgetStallBaseline();
}

namespace {

// True when the unit's nine cells hold each digit 1 to 9 exactly once.
bool HoldsEachDigitOnce(const Board& board, const Unit& unit) {
    unsigned seen = 0;
    for (int cell : unit.cells) {
        const int d = board.digit(cell);
        if (d == 0 || (seen & (1u << d))) return false;
        seen |= 1u << d;
    }
    return true;
}

}  // namespace

UserText AnswerReport(const Board& board, bool xMode) {
    // The numbers of the failing units, by kind: rows, columns, boxes
    // (numbered left to right, then top to bottom) and diagonals (1 from
    // (1, 1) to (9, 9), 2 from (1, 9) to (9, 1)).
    std::string failing[4];
    for (int u = 0; u < UnitCount(xMode); ++u)
        if (!HoldsEachDigitOnce(board, kUnits[u]))
            failing[static_cast<int>(kUnits[u].kind)] += std::to_string(kUnits[u].number) + ",";
    const auto& [rows, cols, boxes, diagonals] = failing;

    if (rows.empty() && cols.empty() && boxes.empty() && diagonals.empty()) return text::Of(text::kCorrect);
    std::vector<UserText> parts;
    if (!rows.empty()) parts.push_back(text::Of(text::kCheckRows, {rows}));
    parts.push_back(text::Of(text::kCheckCols, {cols}));
    if (!boxes.empty()) parts.push_back(text::Of(text::kCheckBoxes, {boxes}));
    if (!diagonals.empty()) parts.push_back(text::Of(text::kCheckDiagonals, {diagonals}));
    return text::Of(text::kCheckReport, {std::move(parts)});
}

void Engine::CheckAnswer() {
    screen_.Message(AnswerReport(Board_, xMode_));
    ShowStep(CurStep_);
}

}  // namespace masume
