// Board and History: the step on show as integer codes, and the record of
// steps 0 to 100 as cell-code texts, both indexed by cell (engine/geometry.h).
//
// History keeps every text verbatim, as it will be written to a step file,
// and beside it what the text says (its Board value, and its candidates when
// it is a list), worked out once when the text is stored.  It holds only
// texts that decode: storing any other throws DecodeError and changes nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/cell_code.h"
#include "engine/geometry.h"

namespace masume {

inline constexpr int kMaxStep = 100;

// The 81 texts of one step, by cell index.
using StepTexts = std::array<std::string, kCellCount>;

// Board also keeps, for every unit (diagonals included), how often each
// digit occurs in it, so that the digits a cell's peers hold are the union
// of a few unit sets rather than a walk over twenty or more peers.
class Board {
public:
    int at(int col, int row) const { return codes_[CellIndex(col, row)]; }
    int at(int cell) const { return codes_[cell]; }
    // The digit the cell holds, 0 for an open cell.
    int digit(int cell) const { return digits_[cell]; }
    // The digits held by the cell's peers in the given mode (and by the
    // cell itself).
    CandidateSet DigitsSeenFrom(int cell, bool xMode) const {
        const CellUnits& units = kCellUnits[cell];
        CandidateSet seen = 0;
        for (int k = 0, n = units.count(xMode); k < n; ++k) seen |= held_[units.unit[k]];
        return seen;
    }

    void Put(int cell, int code) {
        codes_[cell] = code;
        const int d = CodeDigit(code), old = digits_[cell];
        if (d == old) return;
        digits_[cell] = static_cast<unsigned char>(d);
        const CellUnits& units = kCellUnits[cell];
        for (int k = 0; k < units.x; ++k) {
            const int u = units.unit[k];
            if (old != 0 && --count_[u][old] == 0) held_[u] &= static_cast<CandidateSet>(~DigitBit(old));
            if (d != 0 && count_[u][d]++ == 0) held_[u] |= DigitBit(d);
        }
    }
    void Clear() { *this = Board(); }

private:
    std::array<int, kCellCount> codes_{};
    std::array<unsigned char, kCellCount> digits_{};
    std::array<std::array<unsigned char, 10>, kXUnitCount> count_{};
    std::array<CandidateSet, kXUnitCount> held_{};
};

// One History text and what it says.
class CellText {
public:
    CellText() = default;
    // Throws DecodeError for a text that is no cell code.
    explicit CellText(std::string_view text);

    // In place, without a new text object: a step writes 81 of these.
    void SetCode(int code) {
        text_.assign(CodeText(code));
        code_ = code;
        list_ = 0;
    }
    void SetList(CandidateSet set) {
        text_.assign(CandidateText(set));
        code_ = 0;
        list_ = set;
    }
    void SetEmpty() {
        text_.clear();
        code_ = 0;
        list_ = 0;
    }

    const std::string& text() const { return text_; }
    int code() const { return code_; }
    // A candidate list (a value of 10 or more): its digits; 0 otherwise.
    CandidateSet list() const { return list_; }
    bool IsList() const { return list_ != 0; }

private:
    std::string text_;
    int code_ = 0;
    CandidateSet list_ = 0;
};

using StepSlots = std::array<CellText, kCellCount>;

class History {
public:
    const std::string& at(int step, int col, int row) const { return slot(step, CellIndex(col, row)).text(); }
    const CellText& slot(int step, int cell) const { return slots_[step * kCellCount + cell]; }

    void Put(int step, int cell, CellText text) { slots_[step * kCellCount + cell] = std::move(text); }
    void PutCode(int step, int cell, int code) { slots_[step * kCellCount + cell].SetCode(code); }
    void PutList(int step, int cell, CandidateSet set) { slots_[step * kCellCount + cell].SetList(set); }
    void PutEmpty(int step, int cell) { slots_[step * kCellCount + cell].SetEmpty(); }
    void Clear() {
        for (auto& s : slots_) s.SetEmpty();
    }
    void CopyStep(int from, int to) {
        for (int i = 0; i < kCellCount; ++i) slots_[to * kCellCount + i] = slots_[from * kCellCount + i];
    }
    void PutStep(int step, const StepSlots& texts) {
        for (int i = 0; i < kCellCount; ++i) slots_[step * kCellCount + i] = texts[i];
    }
    StepTexts Texts(int step) const {
        StepTexts texts;
        for (int i = 0; i < kCellCount; ++i) texts[i] = slot(step, i).text();
        return texts;
    }

    // The texts of a step checked and decoded; throws DecodeError, naming the
    // cell, for the first that is no cell code.
    static StepSlots Checked(const StepTexts& texts);

private:
    std::array<CellText, (kMaxStep + 1) * kCellCount> slots_;
};

}  // namespace masume
