// Japanese names of cells, units and digit lists for the step sentences.
#include "analysis/wording.h"

namespace masume::analysis {

std::string Digit(int d) { return std::to_string(d); }

std::string CellList(const std::vector<int>& cells) {
    std::string s;
    for (int c : cells) {
        if (!s.empty()) s += "・";
        s += CellName(c);
    }
    return s;
}

namespace {
// Reading order: row by row, left to right, so lists read as on the board.
std::vector<int> InReadingOrder(const CellSet& cells) {
    std::vector<int> v;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col)
            if (cells.test(CellIndex(col, row))) v.push_back(CellIndex(col, row));
    return v;
}
}  // namespace

std::string CellList(const CellSet& cells) { return CellList(InReadingOrder(cells)); }

std::string DigitList(unsigned mask) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if (mask & (1U << d)) {
            if (!s.empty()) s += "・";
            s += std::to_string(d);
        }
    return s;
}

}  // namespace masume::analysis
