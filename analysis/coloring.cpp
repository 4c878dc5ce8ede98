// Simple colouring: the strong links of one digit (units, diagonals included
// in X mode, where it has exactly two places) joined into clusters and
// coloured in two colours; one colour holds the digit everywhere.
//   wrap: two cells of one colour see each other, so that colour is false;
//   trap: a cell outside the colours that sees both colours is false.
// Multi-colouring sets two clusters of one digit against each other, a / a'
// and b / b'.  When a cell of a sees a cell of b, a and b are not both
// true, so a' or b' is:
//   type 1 (trap): a cell that sees both a' and b' is false;
//   type 2 (wrap): when a sees both b and b', a being true would leave the
//   other cluster no true colour, so a is false.
// The clusters are the same for both techniques, built once per digit by
// Clusters() below in the order of their first cell, so simple colouring's
// results do not change with the sharing.
#include <array>
#include <cstdint>
#include <utility>

#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

// The strong links of a cluster's two colours, as coloring steps show them.
void AddStrongLinks(Step& s, const Grid& g, int d, const CellSet& cells) {
    for (int u = 0; u < g.unitCount(); ++u) {
        const CellSet at = g.inUnit(u, d);
        if (at.count() != 2 || !cells.contains(at)) continue;
        const std::vector<int> ends = CellsOf(at);
        s.links.push_back({{ends[0], d}, {ends[1], d}, true});
    }
}

// The two colours as the pattern, each in a role of its own, and the
// strong links that join them.
Step ColoringStep(const Grid& g, int d, const CellSet (&side)[2]) {
    Step s{.technique = Technique::SimpleColoring};
    AddPattern(s, side[0], g, DigitBit(d), Role::ColorA);
    AddPattern(s, side[1], g, DigitBit(d), Role::ColorB);
    AddStrongLinks(s, g, d, side[0] | side[1]);
    return s;
}

// A digit has at most 40 clusters: each holds two cells at least.
constexpr int kMaxClusters = kCellCount / 2;

struct DigitClusters {
    int count = 0;
    CellSet side[kMaxClusters][2];
};

// The clusters of digit d's strong links, each in its two colours, in the
// order of their first cell; colour 0 holds that cell.
DigitClusters Clusters(const Grid& g, int d) {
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
    DigitClusters out;
    std::array<int, 81> colour;
    colour.fill(-1);
    std::array<int, kCellCount> queue;
    for (int start = 0; start < kCellCount; ++start) {
        if (linkCount[start] == 0 || colour[start] >= 0) continue;
        CellSet(&side)[2] = out.side[out.count++];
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
    }
    return out;
}

// The cells that see a cell of `cells`.
CellSet Reach(const Grid& g, const CellSet& cells) {
    CellSet out;
    cells.forEach([&](int c) { out |= g.peers(c); });
    return out;
}

// The first cell of `from` that sees a cell of `to`, and the first such cell
// of `to`; the caller knows there is one.
std::pair<int, int> Meeting(const Grid& g, const CellSet& from, const CellSet& to) {
    std::pair<int, int> out{-1, -1};
    for (int c : InReadingOrder(from))
        if (const CellSet seen = g.peers(c) & to; seen.any()) {
            out = {c, InReadingOrder(seen).front()};
            break;
        }
    return out;
}

// Two clusters: the colours named a and b (ka, kb) as ColorA, the others as
// ColorB, and each cluster's strong links.
Step MultiStep(const Grid& g, int d, const CellSet (&first)[2], int ka, const CellSet (&second)[2], int kb) {
    Step s{.technique = Technique::MultiColoring};
    AddPattern(s, first[ka], g, DigitBit(d), Role::ColorA);
    AddPattern(s, first[1 - ka], g, DigitBit(d), Role::ColorB);
    AddPattern(s, second[kb], g, DigitBit(d), Role::ColorA);
    AddPattern(s, second[1 - kb], g, DigitBit(d), Role::ColorB);
    AddStrongLinks(s, g, d, first[0] | first[1]);
    AddStrongLinks(s, g, d, second[0] | second[1]);
    return s;
}

}  // namespace

std::optional<Step> FindSimpleColoring(const Grid& g, const Wanted& want) {
    for (int d = 1; d <= 9; ++d) {
        if (!want.mayRemove(d)) continue;
        const DigitClusters clusters = Clusters(g, d);
        for (int i = 0; i < clusters.count; ++i) {
            const CellSet(&side)[2] = clusters.side[i];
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

std::optional<Step> FindMultiColoring(const Grid& g, const Wanted& want) {
    for (int d = 1; d <= 9; ++d) {
        if (!want.mayRemove(d)) continue;
        const DigitClusters clusters = Clusters(g, d);
        // reach[i][k]: the cells that see a cell of cluster i's colour k.
        std::array<std::array<CellSet, 2>, kMaxClusters> reach;
        for (int i = 0; i < clusters.count; ++i)
            for (int k = 0; k < 2; ++k) reach[i][k] = Reach(g, clusters.side[i][k]);
        for (int i = 0; i < clusters.count; ++i)
            for (int j = i + 1; j < clusters.count; ++j) {
                // Type 2 first, in either direction: it strikes a whole colour.
                for (const auto& [x, y] : {std::pair{i, j}, std::pair{j, i}})
                    for (int k = 0; k < 2; ++k) {
                        const CellSet& wrong = clusters.side[x][k];
                        if (!reach[x][k].intersects(clusters.side[y][0]) ||
                            !reach[x][k].intersects(clusters.side[y][1]) || !want.mayRemove(wrong, d))
                            continue;
                        // k meets colour 0 of the other cluster: that is b, the other b'.
                        const auto [seeingA, seeingB] = Meeting(g, wrong, clusters.side[y][0]);
                        const auto [otherA, seeingBOther] = Meeting(g, wrong, clusters.side[y][1]);
                        Step s = MultiStep(g, d, clusters.side[x], k, clusters.side[y], 0);
                        s.links.push_back({{seeingA, d}, {seeingB, d}, false});
                        s.links.push_back({{otherA, d}, {seeingBOther, d}, false});
                        AddRemovals(s.removals, wrong, d);
                        s.reason = reason::MultiColoringWrap{d,
                                                             InReadingOrder(wrong),
                                                             InReadingOrder(clusters.side[x][1 - k]),
                                                             InReadingOrder(clusters.side[y][0]),
                                                             InReadingOrder(clusters.side[y][1]),
                                                             seeingA,
                                                             seeingB,
                                                             otherA,
                                                             seeingBOther};
                        return s;
                    }
                for (int ka = 0; ka < 2; ++ka)
                    for (int kb = 0; kb < 2; ++kb) {
                        const CellSet& a = clusters.side[i][ka];
                        const CellSet& b = clusters.side[j][kb];
                        if (!reach[i][ka].intersects(b)) continue;
                        const CellSet& aOther = clusters.side[i][1 - ka];
                        const CellSet& bOther = clusters.side[j][1 - kb];
                        const CellSet targets =
                            (g.where[d] & reach[i][1 - ka] & reach[j][1 - kb]).minus(aOther | bOther);
                        if (targets.empty() || !want.mayRemove(targets, d)) continue;
                        const auto [seeingA, seeingB] = Meeting(g, a, b);
                        Step s = MultiStep(g, d, clusters.side[i], ka, clusters.side[j], kb);
                        s.links.push_back({{seeingA, d}, {seeingB, d}, false});
                        AddRemovals(s.removals, targets, d);
                        s.reason = reason::MultiColoringTrap{d,
                                                             InReadingOrder(a),
                                                             InReadingOrder(aOther),
                                                             InReadingOrder(b),
                                                             InReadingOrder(bOther),
                                                             seeingA,
                                                             seeingB,
                                                             InReadingOrder(targets)};
                        return s;
                    }
            }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
