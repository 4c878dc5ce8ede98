// Candidate computation by plain elimination: a digit is possible for an open
// cell when no cell of its column, row and box (and, in X mode, of the
// diagonals through it) holds it.
//
// A cell's list from the step before restricts the fresh candidates from step
// 3 on, so that digits struck by hand stay struck.  A cell without a list
// there (empty text or "0": erased, never computed, or just confirmed) simply
// gets fresh candidates.
#include "engine/engine.h"

#include <stdexcept>

namespace masume {

void Engine::CalcCell(int col, int row, int step) {
    std::array<bool, 10> present{};
    for (int i = 1; i <= 9; ++i) {
        present[CodeDigit(Board_.at(col, i))] = true;
        present[CodeDigit(Board_.at(i, row))] = true;
    }
    const int c0 = 3 * ((col - 1) / 3) + 1;
    const int r0 = 3 * ((row - 1) / 3) + 1;
    for (int c = c0; c < c0 + 3; ++c)
        for (int r = r0; r < r0 + 3; ++r) present[CodeDigit(Board_.at(c, r))] = true;
    if (screen_.XMode()) {
        if (col == row)
            for (int i = 1; i <= 9; ++i) present[CodeDigit(Board_.at(i, i))] = true;
        if (col + row == 10)
            for (int i = 1; i <= 9; ++i) present[CodeDigit(Board_.at(i, 10 - i))] = true;
    }

    const std::string& prev = History_.at(step - 1, col, row);
    const auto prevValue = prev.empty() ? std::optional<long>(0) : ParseCellInt(prev);
    if (!prevValue) throw DecodeError("値 \"" + prev + "\" を読めません。");
    const bool restrict = step >= 3 && *prevValue >= 10;

    char text[10];
    int n = 0;
    for (int d = 1; d <= 9; ++d) {
        if (present[d]) continue;
        const char ch = static_cast<char>('0' + d);
        if (restrict && prev.find(ch) == std::string::npos) continue;
        text[n++] = ch;
    }
    if (n > 0) {
        PutCandidates(step, col, row, std::string_view(text, n));
    } else {
        // A dead cell.  Its slot may still hold a text of earlier work at
        // this step index; clear it so the step shows the cell as empty.
        ++DeadCount;
        History_.at(step, col, row).clear();
    }
}

void Engine::PutCandidates(int step, int col, int row, std::string_view text) {
    if (text.empty()) throw std::invalid_argument("PutCandidates: empty candidate text");
    if (text.size() == 1) {
        const int d = text[0] - '0';
        screen_.DrawDigit(col, row, d, DigitKind::Solved);
        Board_.at(col, row) = -d;
        History_.at(step, col, row) = std::to_string(-d);
    } else {
        screen_.DrawCands(col, row, text, text.size() == 2 ? CandKind::Pair : CandKind::List);
        Board_.at(col, row) = 0;
        History_.at(step, col, row) = text;
    }
}

}  // namespace masume
