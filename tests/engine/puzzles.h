// Puzzles for the engine tests, as 81 characters row by row ('.' open), and
// the small helpers that bring an engine into a state through its own
// commands: a confirmed puzzle, or a record of steps as a step file brings it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace masume::testing {

// Solved by plain elimination in a few steps.
inline constexpr std::string_view kEasy =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline constexpr std::string_view kEasySolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Solved by plain elimination only in X mode; in Basic mode it stalls.
inline constexpr std::string_view kXPuzzle =
    "63...1............7..9.8..5.9472...1...8......2.4.9....46......97..........5.6...";
inline constexpr std::string_view kXSolution =
    "639251748458637192712948365394725681567813429821469573146392857975184236283576914";

// The texts of a grid as a confirmed step 0 holds them: "5", and "0" open.
inline StepTexts GridTexts(std::string_view grid) {
    StepTexts texts;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const char ch = grid[LinePosition(cell)];
        texts[cell] = ch == '.' ? "0" : std::string(1, ch);
    }
    return texts;
}

// One cell's text.
struct Put {
    int col, row;
    const char* text;
};

// Texts of one step: empty, but for the cells given.
inline StepTexts StepWith(std::initializer_list<Put> cells, StepTexts texts = {}) {
    for (const auto& p : cells) texts[CellIndex(p.col, p.row)] = std::string(p.text);
    return texts;
}

// The puzzle as a problem file brings it, then confirmed with "初期化".
inline void Confirm(Engine& e, std::string_view grid) {
    e.TakeProblem(GridTexts(grid), e.XMode());
    e.Confirm();
}

// The steps as a step file brings them: the last on show, replay allowed,
// "進" disabled.
inline void Load(Engine& e, const std::vector<StepTexts>& steps) { e.TakeRecord(steps, e.XMode()); }

// Board of the step on show, row by row, digits only ('.' for open).
inline std::string Digits(const Engine& e) {
    std::string s;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const int d = CodeDigit(e.board().at(col, row));
            s += d ? static_cast<char>('0' + d) : '.';
        }
    return s;
}

}  // namespace masume::testing
