// Puzzles for the engine tests, as 81 characters row by row ('.' open).
#pragma once

#include <string>
#include <string_view>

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

// Puts a puzzle into step 0 as texts ("5", "0") and confirms it, as a user
// does after opening a problem file.
inline void Confirm(Engine& e, std::string_view grid) {
    e.ClearWork();
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const char ch = grid[(row - 1) * 9 + (col - 1)];
            e.history().at(0, col, row) = ch == '.' ? "0" : std::string(1, ch);
        }
    e.ShowStep(0);
    e.BitBtn5Click();
}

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
