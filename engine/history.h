// Board and History: the step on show as integer codes, and the record of
// steps 0 to 100 as cell-code texts, both indexed column first, 1 to 9.
#pragma once

#include <array>
#include <string>

namespace masume {

inline constexpr int kMaxStep = 100;

// The 81 texts of one step, column first: index (col - 1) * 9 + (row - 1).
using StepTexts = std::array<std::string, 81>;

class Board {
public:
    int& at(int col, int row) { return cells_[index(col, row)]; }
    int at(int col, int row) const { return cells_[index(col, row)]; }
    void clear() { cells_.fill(0); }

private:
    static int index(int col, int row) { return (col - 1) * 9 + (row - 1); }
    std::array<int, 81> cells_{};
};

// 101 steps x 81 texts.  Texts are short (at most nine characters), so every
// one lives inside its std::string without a heap block of its own.
class History {
public:
    std::string& at(int step, int col, int row) { return texts_[index(step, col, row)]; }
    const std::string& at(int step, int col, int row) const {
        return texts_[index(step, col, row)];
    }
    void clear() {
        for (auto& t : texts_) t.clear();
    }
    void copyStep(int from, int to) {
        for (int i = 0; i < 81; ++i) texts_[to * 81 + i] = texts_[from * 81 + i];
    }
    // A whole step, in the same column-first order as StepTexts.
    void putStep(int step, const StepTexts& texts) {
        for (int i = 0; i < 81; ++i) texts_[step * 81 + i] = texts[i];
    }
    StepTexts step(int step) const {
        StepTexts texts;
        for (int i = 0; i < 81; ++i) texts[i] = texts_[step * 81 + i];
        return texts;
    }

private:
    static int index(int step, int col, int row) {
        return step * 81 + (col - 1) * 9 + (row - 1);
    }
    std::array<std::string, (kMaxStep + 1) * 81> texts_;
};

}  // namespace masume
