// Small helpers the finders share to fill in a Step.
#include "analysis/techniques.h"
#include "analysis/wording.h"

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

std::string UnitList(const std::vector<int>& units) {
    std::string s;
    for (int u : units) {
        if (!s.empty()) s += "・";
        s += UnitName(u);
    }
    return s;
}

}  // namespace masume::analysis
