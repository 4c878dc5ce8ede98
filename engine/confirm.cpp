// "初期化" turns the board on show into step 0 of a new puzzle; "ﾁｪｯｸ" says
// whether the board on show is a true solution.
#include "engine/engine.h"
#include "engine/messages.h"

namespace masume {

void Engine::BitBtn5Click() {
    CurStep = 0;
    for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) {
            int& v = Board_.at(col, row);
            v = CodeDigit(v);
            History_.at(0, col, row) = std::to_string(v);
        }
    // Clear the mark first, so that the redraw leaves no red frame behind.
    MarkCol = 0;
    MarkRow = 0;
    ShowStep(0);
    SetStepLine(0);
    Enable(Command::Step, true);
    Enable(Command::Save, true);
    Enable(Command::SaveProblem, true);
    Enable(Command::SaveSteps, true);
    EditAllowed = true;
    PrevOpenCount = -1;
}

namespace {

// True when the nine cells hold each digit 1 to 9 exactly once.
template <typename CellAt>
bool HoldsEachDigitOnce(const Board& board, CellAt cellAt) {
    unsigned seen = 0;
    for (int i = 0; i < 9; ++i) {
        const auto [col, row] = cellAt(i);
        const int d = CodeDigit(board.at(col, row));
        if (d == 0 || (seen & (1u << d))) return false;
        seen |= 1u << d;
    }
    return true;
}

struct Cell {
    int col, row;
};

std::string Failing(const Board& board, int units, auto unitCell) {
    std::string list;
    for (int u = 1; u <= units; ++u)
        if (!HoldsEachDigitOnce(board, [&](int i) { return unitCell(u, i); }))
            list += std::to_string(u) + ",";
    return list;
}

}  // namespace

std::string AnswerReport(const Board& board, bool xMode) {
    const std::string rows =
        Failing(board, 9, [](int r, int i) { return Cell{i + 1, r}; });
    const std::string cols =
        Failing(board, 9, [](int c, int i) { return Cell{c, i + 1}; });
    // Boxes numbered 1 to 9, left to right, then top to bottom.
    const std::string boxes = Failing(board, 9, [](int b, int i) {
        return Cell{3 * ((b - 1) % 3) + i % 3 + 1, 3 * ((b - 1) / 3) + i / 3 + 1};
    });
    // Diagonal 1 from (1, 1) to (9, 9), diagonal 2 from (1, 9) to (9, 1).
    const std::string diagonals =
        xMode ? Failing(board, 2,
                        [](int k, int i) { return Cell{i + 1, k == 1 ? i + 1 : 9 - i}; })
              : std::string();

    if (rows.empty() && cols.empty() && boxes.empty() && diagonals.empty())
        return text::kCorrect;
    std::string report = text::kCheckHead;
    if (!rows.empty()) report += rows + text::kCheckRows;
    report += cols + text::kCheckCols;
    if (!boxes.empty()) report += "|" + boxes + text::kCheckBoxes;
    if (!diagonals.empty()) report += "|" + diagonals + text::kCheckDiagonals;
    return report + "]";
}

void Engine::BitBtn7Click() {
    RequireDecodable(CurStep);
    screen_.Message(AnswerReport(Board_, screen_.XMode()));
    ShowStep(CurStep);
}

}  // namespace masume
