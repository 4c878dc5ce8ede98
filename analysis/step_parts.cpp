// Small helpers the finders share to fill in a Step.
#include "analysis/techniques.h"

namespace masume::analysis {

void AddRemovals(std::vector<CellDigit>& out, const CellSet& cells, int digit) {
    cells.forEach([&](int c) { out.push_back({c, digit}); });
}

std::vector<int> CellsOf(const CellSet& cells) {
    std::vector<int> v;
    cells.forEach([&](int c) { v.push_back(c); });
    return v;
}

// The pattern's cells, and those of `digits` each of them holds, in the role given.
void AddPattern(Step& s, const CellSet& cells, const Grid& g, unsigned digits, Role role) {
    cells.forEach([&](int c) {
        s.cells.push_back(c);
        ForEachDigit(g.cand[c] & digits, [&](int d) { s.pattern.push_back({c, d, role}); });
    });
}

std::vector<int> InReadingOrder(const CellSet& cells) {
    std::vector<int> v;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col)
            if (cells.test(CellIndex(col, row))) v.push_back(CellIndex(col, row));
    return v;
}

}  // namespace masume::analysis
