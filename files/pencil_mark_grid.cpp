/*
 * Writes a board as a framed text grid in two passes. The first builds the 81 entries and each
 * column's width; the second writes frames and padded rows. Nothing can be written earlier, since
 * a cell in row 9 may still widen its column.
 */
#include "files/pencil_mark_grid.h"

#include <algorithm>
#include <array>

#include "engine/geometry.h"

namespace masume {

std::string PencilMarkGrid(const Digits& digits, const Candidates& candidates) {
    std::array<std::string, 81> entry;
    std::array<size_t, 10> width{};  // by column 1-9
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int col = ColOf(cell);
        std::string& e = entry[cell];
        if (digits[cell] >= 1 && digits[cell] <= 9) {
            e = static_cast<char>('0' + digits[cell]);
        } else {
            for (int d = 1; d <= 9; ++d)
                if (candidates[cell] & (1u << d)) e += static_cast<char>('0' + d);
            if (e.empty()) e = "123456789";  // a dead end; see the header
        }
        width[col] = std::max(width[col], e.size());
    }

    std::string out;
    // A frame line's corners stand above and below the row lines' bars.
    auto frame = [&](char edge, char middle) {
        out += edge;
        for (int band = 0; band < 3; ++band) {
            // The 6 covers the blanks a row puts around three entries: one before, two in each of
            // the two gaps, one after. Widths 1, 3 and 2 give 12 dashes, so the corners line up
            // with the bars.
            out.append(width[3 * band + 1] + width[3 * band + 2] + width[3 * band + 3] + 6, '-');
            out += band == 2 ? edge : middle;
        }
        out += '\n';
    };
    frame('.', '.');
    for (int row = 1; row <= 9; ++row) {
        if (row == 4 || row == 7) frame(':', '+');
        out += '|';
        for (int col = 1; col <= 9; ++col) {
            const std::string& e = entry[CellIndex(col, row)];
            out += (col - 1) % 3 == 0 ? " " : "  ";
            out += e;
            out.append(width[col] - e.size(), ' ');
            if (col % 3 == 0) out += " |";
        }
        out += '\n';
    }
    frame('\'', '\'');
    return out;
}

}  // namespace masume
