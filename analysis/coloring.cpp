// Simple colouring: the strong links of one digit (units, diagonals included
// in X mode, where it has exactly two places) joined into clusters and
// coloured in two colours; one colour holds the digit everywhere.
//   wrap: two cells of one colour see each other, so that colour is false;
//   trap: a cell outside the colours that sees both colours is false.
#include <array>
#include <cstdint>

#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

// The two colours as the pattern, each in a role of its own, and the
// strong links that join them.
Step ColoringStep(const Grid& g, int d, const CellSet (&side)[2]) {
    Step s{.technique = Technique::SimpleColoring};
    AddPattern(s, side[0], g, DigitBit(d), Role::ColorA);
    AddPattern(s, side[1], g, DigitBit(d), Role::ColorB);
    for (int u = 0; u < g.unitCount(); ++u) {
        const CellSet at = g.inUnit(u, d);
        if (at.count() != 2 || !(side[0] | side[1]).contains(at)) continue;
        const std::vector<int> ends = CellsOf(at);
        s.links.push_back({{ends[0], d}, {ends[1], d}, true});
    }
    return s;
}

}  // namespace

std::optional<Step> FindSimpleColoring(const Grid& g, const Wanted& want) {
    for (int d = 1; d <= 9; ++d) {
        if (!want.mayRemove(d)) continue;
        // A cell lies in five units at most, so it has five links at most;
        // fixed arrays keep this search, tried at most steps, free of
        // allocation.
        std::array<std::array<std::int8_t, 5>, kCellCount> linked;
        std::array<std::int8_t, kCellCount> linkCount{};
        for (int u = 0; u < g.unitCount(); ++u) {
            CellSet at = g.inUnit(u, d);
            if (at.count() != 2) continue;
            int a = at.first();
            at.reset(a);
            int b = at.first();
            linked[a][linkCount[a]++] = static_cast<std::int8_t>(b);
            linked[b][linkCount[b]++] = static_cast<std::int8_t>(a);
        }
        std::array<int, 81> colour;
        colour.fill(-1);
        std::array<int, kCellCount> queue;
        for (int start = 0; start < kCellCount; ++start) {
            if (linkCount[start] == 0 || colour[start] >= 0) continue;
            CellSet side[2];
            int queued = 0;
            queue[queued++] = start;
            colour[start] = 0;
            side[0].set(start);
            for (int i = 0; i < queued; ++i) {
                const int c = queue[i];
                for (int k = 0; k < linkCount[c]; ++k)
                    if (const int n = linked[c][k]; colour[n] < 0) {
                        colour[n] = 1 - colour[c];
                        side[colour[n]].set(n);
                        queue[queued++] = n;
                    }
            }
            for (int k = 0; k < 2; ++k) {
                int clashA = -1, clashB = -1;
                side[k].forEach([&](int c) {
                    if (clashA >= 0) return;
                    CellSet seen = side[k] & g.peers(c);
                    if (seen.any()) {
                        clashA = c;
                        clashB = seen.first();
                    }
                });
                if (clashA < 0 || !want.mayRemove(side[k], d)) continue;
                Step s = ColoringStep(g, d, side);
                AddRemovals(s.removals, side[k], d);
                s.reason = reason::ColoringWrap{d, InReadingOrder(side[0]), InReadingOrder(side[1]), clashA, clashB, k};
                return s;
            }
            CellSet targets;
            (g.where[d].minus(side[0] | side[1])).forEach([&](int c) {
                const CellSet& p = g.peers(c);
                if (p.intersects(side[0]) && p.intersects(side[1])) targets.set(c);
            });
            if (targets.empty() || !want.mayRemove(targets, d)) continue;
            Step s = ColoringStep(g, d, side);
            AddRemovals(s.removals, targets, d);
            s.reason =
                reason::ColoringTrap{d, InReadingOrder(side[0]), InReadingOrder(side[1]), InReadingOrder(targets)};
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
