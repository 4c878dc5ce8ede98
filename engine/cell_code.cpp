#include "engine/cell_code.h"

#include <cstdlib>

namespace masume {

int CodeDigit(int code) {
    const int a = std::abs(code);
    if (a == 0) return 0;
    if (a <= 9) return a;
    return a - 10;
}

std::optional<long> ParseCellInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    const std::size_t first = i;
    long value = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') return std::nullopt;
        if (i - first >= 9) return std::nullopt;  // would not fit a cell code or list
        value = value * 10 + (ch - '0');
    }
    if (i == first) return std::nullopt;
    return negative ? -value : value;
}

bool IsCandidateList(std::string_view text) {
    if (text.size() < 2 || text.size() > 9) return false;
    char prev = '0';
    for (char ch : text) {
        if (ch <= prev || ch > '9') return false;
        prev = ch;
    }
    return true;
}

bool IsBoardCode(long v) {
    return (v >= -19 && v <= -11) || (v >= -9 && v <= 9);
}

std::optional<int> TryDecodeCellText(std::string_view text) {
    if (text.empty()) return 0;
    const auto v = ParseCellInt(text);
    if (!v) return std::nullopt;
    if (*v >= 10) return 0;
    if (!IsBoardCode(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

int DecodeCellText(std::string_view text) {
    if (const auto v = TryDecodeCellText(text)) return *v;
    throw DecodeError("セルの値 \"" + std::string(text) + "\" を読めません。");
}

}  // namespace masume
