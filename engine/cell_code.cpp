#include "engine/cell_code.h"

#include "engine/messages.h"

#include <array>
#include <cstdlib>

namespace masume {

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
        // Leading zeros count too; the largest value, 999999999, fits even a 32-bit long.
        if (i - first >= 9) return std::nullopt;  // would not fit a cell code or list
        value = value * 10 + (ch - '0');
    }
    if (i == first) return std::nullopt;
    return negative ? -value : value;
}

bool IsCandidateList(std::string_view text) {
    if (text.size() < 2 || text.size() > 9) return false;
    // Starting from '0' makes the ascending test refuse zeros: "05" fails at once.
    char prev = '0';
    for (char ch : text) {
        if (ch <= prev || ch > '9') return false;
        prev = ch;
    }
    return true;
}

bool IsBoardCode(long v) { return (v >= -19 && v <= -11) || (v >= -9 && v <= 9); }

std::optional<int> TryDecodeCellText(std::string_view text) {
    if (text.empty()) return 0;
    const auto v = ParseCellInt(text);
    if (!v) return std::nullopt;
    // Digit order is not checked: "72" gives 0 like "27", though IsCandidateList refuses it.
    if (*v >= 10) return 0;
    if (!IsBoardCode(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

int DecodeCellText(std::string_view text) {
    if (const auto v = TryDecodeCellText(text)) return *v;
    throw DecodeError(text::Of(text::kBadCellValue, {std::string(text)}));
}

namespace {

// Texts worked out at compile time, so that a step writes its texts without
// formatting them.
constexpr std::string_view kCodeTexts[] = {"-19", "-18", "-17", "-16", "-15", "-14", "-13", "-12", "-11", "-10",
                                           "-9",  "-8",  "-7",  "-6",  "-5",  "-4",  "-3",  "-2",  "-1",  "0",
                                           "1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9"};

// Indexed by the set itself: 132 has bits 2 and 7, so its text is "27". Nine digits leave no room
// for a terminator, hence the size.
struct CandidateTexts {
    char text[1024][9];
    unsigned char size[1024];
};

constexpr CandidateTexts MakeCandidateTexts() {
    CandidateTexts t{};
    for (unsigned set = 0; set < 1024; ++set)
        for (int d = 1; d <= 9; ++d)
            if (set & (1u << d)) t.text[set][t.size[set]++] = static_cast<char>('0' + d);
    return t;
}

constexpr CandidateTexts kCandidateTexts = MakeCandidateTexts();

}  // namespace

// Code -19 maps to entry 0 and 9 to entry 28; callers must stay within that range.
std::string_view CodeText(int code) { return kCodeTexts[code + 19]; }

std::string_view CandidateText(CandidateSet set) {
    // The mask keeps the index inside the table; bit 0 adds no digit.
    const unsigned i = set & 0x3FFu;
    return std::string_view(kCandidateTexts.text[i], kCandidateTexts.size[i]);
}

CandidateSet CandidatesIn(std::string_view text) {
    CandidateSet set = 0;
    for (char ch : text)
        if (ch >= '1' && ch <= '9') set |= DigitBit(ch - '0');
    return set;
}

}  // namespace masume
