// 3D Medusa: colouring across digits.  A candidate is a node; two nodes are
// strongly linked (one of them is true) when they are a digit's only two
// places in a unit (the diagonals too in X mode) or the only two candidates
// of a cell.  A cluster of such links coloured in two colours has one colour
// true everywhere and the other false everywhere, so:
//   a colour is false when two of its candidates share a cell, when its digit
//   stands twice in one unit, or when it would strike every candidate of an
//   uncoloured cell (each seen in its digit by the colour);
//   an uncoloured candidate goes when each colour strikes it: the colour
//   holds its digit in a cell it sees, or holds another digit in its cell.
// A false colour's candidates are removed and the true colour's digits are
// placed.  Placing them is as sound as the removals (the other colour is the
// true one everywhere) and it is what makes the step worth its place after
// ALS-XZ: one contradiction fills the whole cluster at once.  The true colour
// is placed only when it has no clash of its own, which a position with a
// solution never shows; on one without, the step keeps to the removals.
#include <array>
#include <cstdint>

#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

constexpr int kNodeCount = kCellCount * 9;
// A candidate lies in five units at most (X mode), and has one cell partner.
constexpr int kMaxLinks = 6;

constexpr int Node(int cell, int digit) { return cell * 9 + digit - 1; }
constexpr int CellOfNode(int n) { return n / 9; }
constexpr int DigitOfNode(int n) { return n % 9 + 1; }

struct Links {
    std::array<std::array<std::int16_t, kMaxLinks>, kNodeCount> to;
    std::array<std::int8_t, kNodeCount> count{};

    void add(int a, int b) {
        for (int k = 0; k < count[a]; ++k)
            if (to[a][k] == b) return;  // a pair can be conjugate in a line and its box
        to[a][count[a]++] = static_cast<std::int16_t>(b);
        to[b][count[b]++] = static_cast<std::int16_t>(a);
    }
};

void BuildLinks(const Grid& g, Links& links) {
    for (int d = 1; d <= 9; ++d)
        for (int u = 0; u < g.unitCount(); ++u) {
            CellSet at = g.inUnit(u, d);
            if (at.count() != 2) continue;
            const int a = at.first();
            at.reset(a);
            links.add(Node(a, d), Node(at.first(), d));
        }
    g.open.forEach([&](int c) {
        if (Popcount(g.cand[c]) != 2) return;
        int ds[2], n = 0;
        ForEachDigit(g.cand[c], [&](int d) { ds[n++] = d; });
        links.add(Node(c, ds[0]), Node(c, ds[1]));
    });
}

// One cluster in its two colours, as sets the rules read at once.
struct Cluster {
    std::array<std::array<CellSet, 10>, 2> at{};    // at[k][d]: cells where colour k holds d
    std::array<std::array<CellSet, 10>, 2> seen{};  // seen[k][d]: cells that see one of them
    std::array<CellSet, 2> cells{};                 // cells holding a candidate of colour k
};

struct ColourClash {
    bool found = false;
    reason::MedusaClash kind{};
    reason::Candidate first, second;
    int unit = -1, cell = -1;
};

// Whether colour k cannot be true, and why: the first of the three rules
// that holds, each searched in a fixed order.
ColourClash ClashOf(const Grid& g, const Cluster& cl, const std::array<std::array<unsigned, kCellCount>, 2>& mask,
                    int k, bool cellEmptied) {
    ColourClash out;
    cl.cells[k].forEach([&](int c) {
        if (out.found || Popcount(mask[k][c]) < 2) return;
        int ds[2], n = 0;
        ForEachDigit(mask[k][c], [&](int d) {
            if (n < 2) ds[n++] = d;
        });
        out = {true, reason::MedusaClash::TwoInCell, {c, ds[0]}, {c, ds[1]}, -1, -1};
    });
    if (out.found) return out;
    for (int d = 1; d <= 9; ++d) {
        if (!cl.at[k][d].intersects(cl.seen[k][d])) continue;
        for (int u = 0; u < g.unitCount(); ++u) {
            const std::vector<int> twice = InReadingOrder(cl.at[k][d] & kUnitSets[u]);
            if (twice.size() < 2) continue;
            return {true, reason::MedusaClash::TwiceInUnit, {twice[0], d}, {twice[1], d}, u, -1};
        }
    }
    if (!cellEmptied) return out;
    // An uncoloured cell keeps a candidate unless its digit is seen by the colour.
    CellSet emptied = g.open.minus(cl.cells[0] | cl.cells[1]);
    for (int d = 1; d <= 9; ++d) emptied = emptied.minus(g.where[d].minus(cl.seen[k][d]));
    if (emptied.any()) out = {true, reason::MedusaClash::CellEmptied, {}, {}, -1, InReadingOrder(emptied).front()};
    return out;
}

std::vector<reason::Candidate> CandidatesOf(const std::array<CellSet, 10>& at) {
    std::vector<reason::Candidate> out;
    for (int c : InReadingOrder(kAllCells))
        for (int d = 1; d <= 9; ++d)
            if (at[d].test(c)) out.push_back({c, d});
    return out;
}

// The cluster's candidates in their colours (a cell may hold candidates of
// other clusters too: they are no part of the step), and its strong links.
Step MedusaStep(const Grid& g, const Cluster& cl, const std::vector<int>& nodes, const Links& links) {
    Step s{.technique = Technique::Medusa3D};
    s.cells = InReadingOrder(cl.cells[0] | cl.cells[1]);
    for (int c : s.cells)
        ForEachDigit(g.cand[c], [&](int d) {
            for (int k = 0; k < 2; ++k)
                if (cl.at[k][d].test(c)) s.pattern.push_back({c, d, k == 0 ? Role::ColorA : Role::ColorB});
        });
    for (int n : nodes)
        for (int i = 0; i < links.count[n]; ++i)
            if (const int m = links.to[n][i]; m > n)
                s.links.push_back({{CellOfNode(n), DigitOfNode(n)}, {CellOfNode(m), DigitOfNode(m)}, true});
    return s;
}

}  // namespace

std::optional<Step> FindMedusa3D(const Grid& g, const Wanted& want) {
    Links links;
    BuildLinks(g, links);
    std::array<int, kNodeCount> colour;
    colour.fill(-1);
    // mask[k][c]: the digits colour k holds in cell c, for the cluster at hand.
    std::array<std::array<unsigned, kCellCount>, 2> mask{};
    std::vector<int> nodes;
    nodes.reserve(kNodeCount);
    for (int start = 0; start < kNodeCount; ++start) {
        if (links.count[start] == 0 || colour[start] >= 0) continue;
        for (int n : nodes) mask[0][CellOfNode(n)] = mask[1][CellOfNode(n)] = 0;
        nodes.clear();
        nodes.push_back(start);
        colour[start] = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const int n = nodes[i];
            for (int k = 0; k < links.count[n]; ++k)
                if (const int m = links.to[n][k]; colour[m] < 0) {
                    colour[m] = 1 - colour[n];
                    nodes.push_back(m);
                }
        }
        Cluster cl;
        for (int n : nodes) {
            const int k = colour[n], c = CellOfNode(n), d = DigitOfNode(n);
            cl.at[k][d].set(c);
            cl.cells[k].set(c);
            mask[k][c] |= DigitBit(d);
        }
        for (int k = 0; k < 2; ++k)
            for (int d = 1; d <= 9; ++d) cl.at[k][d].forEach([&](int c) { cl.seen[k][d] |= g.peers(c); });

        const ColourClash clash[2] = {ClashOf(g, cl, mask, 0, true), ClashOf(g, cl, mask, 1, true)};
        for (int k = 0; k < 2; ++k) {
            if (!clash[k].found) continue;
            Step s = MedusaStep(g, cl, nodes, links);
            for (const reason::Candidate& cd : CandidatesOf(cl.at[k])) s.removals.push_back({cd.cell, cd.digit});
            // Both colours false: a position without a solution; only the removals hold.
            if (!clash[1 - k].found)
                for (const reason::Candidate& cd : CandidatesOf(cl.at[1 - k]))
                    s.placements.push_back({cd.cell, cd.digit});
            if (!want.accepts(s)) continue;
            const ColourClash& why = clash[k];
            s.reason = reason::MedusaContradiction{{CandidatesOf(cl.at[0]), CandidatesOf(cl.at[1])},
                                                   k,
                                                   why.kind,
                                                   why.first,
                                                   why.second,
                                                   why.unit,
                                                   why.cell};
            return s;
        }

        if (!want.any() && want.place) continue;
        std::array<CellSet, 10> struck{};
        bool anyStruck = false;
        for (int d = 1; d <= 9; ++d) {
            const CellSet uncoloured = g.where[d].minus(cl.at[0][d] | cl.at[1][d]);
            struck[d] = uncoloured & (cl.seen[0][d] | cl.cells[0]) & (cl.seen[1][d] | cl.cells[1]);
            anyStruck = anyStruck || struck[d].any();
        }
        if (!anyStruck) continue;
        if (!want.any() && !(want.digit >= 1 && want.digit <= 9 && struck[want.digit].test(want.cell))) continue;
        Step s = MedusaStep(g, cl, nodes, links);
        std::vector<reason::Candidate> removals = CandidatesOf(struck);
        for (const reason::Candidate& cd : removals) s.removals.push_back({cd.cell, cd.digit});
        s.reason = reason::MedusaTrap{{CandidatesOf(cl.at[0]), CandidatesOf(cl.at[1])}, std::move(removals)};
        return s;
    }
    return std::nullopt;
}

}  // namespace masume::analysis
