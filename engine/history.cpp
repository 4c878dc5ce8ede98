#include "engine/history.h"

#include "engine/messages.h"

namespace masume {

CellText::CellText(std::string_view text) : text_(text) {
    const auto code = TryDecodeCellText(text);
    if (!code) throw DecodeError(text::Of(text::kBadValue, {text_}));
    code_ = *code;
    // A value of 10 or more is a list: its digits are its candidates.
    if (code_ == 0 && !text.empty() && ParseCellInt(text).value_or(0) >= 10) list_ = CandidatesIn(text);
}

StepSlots History::Checked(const StepTexts& texts) {
    StepSlots slots;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto code = TryDecodeCellText(texts[cell]);
        if (!code)
            throw DecodeError(
                text::Of(text::kBadValueAt, {std::to_string(ColOf(cell)), std::to_string(RowOf(cell)), texts[cell]}));
        slots[cell] = CellText(texts[cell]);
    }
    return slots;
}

}  // namespace masume
