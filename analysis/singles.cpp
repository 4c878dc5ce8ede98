// Full house, naked single and hidden single: the steps that place a digit
// (so a caller that wants a removal gets none of them).
#include <array>
#include <bit>

#include "analysis/techniques.h"

namespace masume::analysis {

std::optional<Step> FindFullHouse(const Grid& g, const Wanted& want) {
    for (int u = 0; u < g.unitCount(); ++u) {
        CellSet open = g.open & kUnitSets[u];
        if (open.count() != 1) continue;
        int c = open.first();
        unsigned missing = kAllCandidates & ~g.placedIn(u);
        if (Popcount(missing) != 1 || !(g.cand[c] & missing)) continue;
        int d = std::countr_zero(missing);
        if (!want.mayPlaceAt(c, d)) continue;
        Step s{.technique = Technique::FullHouse, .cells = {c}, .pattern = {{c, d}}, .placements = {{c, d}}};
        s.reason = reason::FullHouse{u, c, d};
        return s;
    }
    return std::nullopt;
}

std::optional<Step> FindNakedSingle(const Grid& g, const Wanted& want) {
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            int c = CellIndex(col, row);
            if (!g.open.test(c) || Popcount(g.cand[c]) != 1) continue;
            int d = std::countr_zero(g.cand[c]);
            if (!want.mayPlaceAt(c, d)) continue;
            Step s{.technique = Technique::NakedSingle, .cells = {c}, .pattern = {{c, d}}, .placements = {{c, d}}};
            s.reason = reason::NakedSingle{c, d};
            return s;
        }
    return std::nullopt;
}

std::optional<Step> FindHiddenSingle(const Grid& g, const Wanted& want) {
    // Boxes first: that is where people look for them first.
    static constexpr auto kOrder = [] {
        std::array<int, kXUnitCount> order{};
        int n = 0;
        for (int box = 1; box <= 9; ++box) order[n++] = BoxUnit(box);
        for (int row = 1; row <= 9; ++row) order[n++] = RowUnit(row);
        for (int col = 1; col <= 9; ++col) order[n++] = ColumnUnit(col);
        for (int diagonal = kFirstDiagonalUnit; diagonal < kXUnitCount; ++diagonal) order[n++] = diagonal;
        return order;
    }();
    for (int u : kOrder) {
        if (u >= g.unitCount()) continue;
        for (int d = 1; d <= 9; ++d) {
            CellSet at = g.inUnit(u, d);
            if (at.count() != 1) continue;
            int c = at.first();
            if (!want.mayPlaceAt(c, d)) continue;
            Step s{.technique = Technique::HiddenSingle, .cells = {c}, .pattern = {{c, d}}, .placements = {{c, d}}};
            s.reason = reason::HiddenSingle{u, c, d};
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
