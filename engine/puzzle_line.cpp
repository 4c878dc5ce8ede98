/*
 * Converts between a digit array and its 81-character line; both directions map positions through
 * CellAtLinePosition, so a written line reads back to the same digits.
 */
#include "engine/puzzle_line.h"

namespace masume {

std::string PuzzleLine(const Digits& digits) {
    // Starting from all dots means only digits 1 to 9 need writing.
    std::string line(kCellCount, '.');
    for (int position = 0; position < kCellCount; ++position) {
        const int d = digits[CellAtLinePosition(position)];
        if (d >= 1 && d <= 9) line[position] = static_cast<char>('0' + d);
    }
    return line;
}

std::optional<Digits> ReadPuzzleLine(std::string_view line) {
    if (line.size() != kCellCount) return std::nullopt;
    Digits digits{};
    for (int position = 0; position < kCellCount; ++position) {
        const char ch = line[position];
        // '0' and '.' store nothing, because the array already starts at 0.
        if (ch >= '1' && ch <= '9') digits[CellAtLinePosition(position)] = static_cast<std::uint8_t>(ch - '0');
        else if (ch != '.' && ch != '0') return std::nullopt;
    }
    return digits;
}

}  // namespace masume
