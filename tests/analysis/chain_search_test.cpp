// The fast chain and ALS-XZ searches against plain ones written straight
// from the rules: on every position met while solving puzzles of the
// committed sets, X-Chain, XY-Chain, AIC and ALS-XZ must find the same
// first instance (chain order, cells, removals) as a search that builds
// every link by comparing nodes pairwise and every ALS by trying subsets.
// The fast graph also leans on a fact of the board, checked here: a cell
// that sees all of a group lies in the group's box or line.  ALS-XZ is
// also compared on positions thinned at random, where bivalue cells,
// doubly linked pairs and sets with few live digits are far more common
// than on a solve's path, and which its pruning must get right too.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/apply.h"
#include "analysis/chains.h"
#include "analysis/grid.h"
#include "analysis/random.h"
#include "analysis/techniques.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

// A step's Japanese sentence, for a failure's message.
std::string Sentence(const Step& s) { return words::Explain(s, words::Language::Japanese).text; }

// Tries each set of two or more cells shared by a box and a row, column or diagonal, and checks
// that the cells seeing the whole set stay within the union of the two units.
TEST(GroupGeometry, CellsSeeingAllOfAGroupLieInItsBoxOrLine) {
    for (bool xMode : {false, true})
        for (int box = kFirstBoxUnit; box < kFirstDiagonalUnit; ++box)
            for (int line = 0; line < UnitCount(xMode); ++line) {
                // Boxes lie between the columns and the diagonals in unit order; a box crossed
                // with a box makes no group, so they are left out as lines.
                if (line >= kFirstBoxUnit && line < kFirstDiagonalUnit) continue;
                std::vector<int> meet;
                (kUnitSets[box] & kUnitSets[line]).forEach([&](int c) { meet.push_back(c); });
                // Each bit of pick stands for one shared cell. Three shared cells give masks 0 to
                // 7, of which 3, 5, 6 and 7 hold two or more cells; an empty meeting gives mask 0
                // alone, which is skipped.
                for (unsigned pick = 0; pick < (1U << meet.size()); ++pick) {
                    if (Popcount(pick) < 2) continue;
                    CellSet group;
                    for (size_t i = 0; i < meet.size(); ++i)
                        if ((pick >> i) & 1U) group.set(meet[i]);
                    EXPECT_TRUE((kUnitSets[box] | kUnitSets[line]).contains(SeenByAll(group, xMode)))
                        << "box " << box << " line " << line << " cells " << pick;
                }
            }
}

// ---- Chains, plainly: nodes, links by pairwise tests, breadth-first walks.

struct PlainNode {
    CellSet cells;
    int digit = 0;
    // Stays -1 for a group; tests of cell >= 0 throughout the plain search mean "a single cell".
    int cell = -1;
};

// While the search runs, nodes holds indexes into the graph; before it is returned they are
// replaced by cell * 10 + digit, the form ExpectSameChain compares.
struct PlainChain {
    std::vector<int> nodes;  // start to end
    std::vector<CellDigit> removals;
};

// A cell in both sets makes this false, since a cell does not see itself here. An empty set makes
// it true, so callers pass sets that hold something.
bool SeesAll(const Grid& g, const CellSet& a, const CellSet& b) {
    bool all = true;
    a.forEach([&](int x) { b.forEach([&](int y) { all = all && x != y && g.sees(x, y); }); });
    return all;
}

// Every node, and every link built by comparing nodes pairwise; the kinds
// only filter it.
struct PlainGraph {
    std::vector<PlainNode> nodes;
    // The same partner may be listed twice, when two nodes hold all places of a digit in a row and
    // in a box alike; the walk drops the repeat because the state has already been seen.
    std::vector<std::vector<int>> throughUnit;  // in unit order
    // The node for the other digit of a cell with two candidates, or -1.
    std::vector<int> inCell;
    std::vector<std::vector<int>> otherDigits, sameDigit;  // weak, in node order

    // Node order is part of the result: singles by cell and digit come first, then groups by box,
    // line and digit. Among equally short chains the walk keeps the one it meets first, so a
    // different order here could name another chain than the fast search.
    explicit PlainGraph(const Grid& g) {
        for (int c = 0; c < kCellCount; ++c)
            if (g.open.test(c))
                for (int d = 1; d <= 9; ++d)
                    if (g.cand[c] & DigitBit(d)) {
                        CellSet one;
                        one.set(c);
                        nodes.push_back({one, d, c});
                    }
        for (int box = kFirstBoxUnit; box < kFirstDiagonalUnit; ++box)
            for (int line = 0; line < g.unitCount(); ++line) {
                if (line >= kFirstBoxUnit && line < kFirstDiagonalUnit) continue;
                for (int d = 1; d <= 9; ++d) {
                    const CellSet at = g.where[d] & kUnitSets[box] & kUnitSets[line];
                    // A group takes all the places of the digit where box and line meet, never a
                    // part of them, and needs at least two.
                    if (at.count() >= 2) nodes.push_back({at, d, -1});
                }
            }
        const int n = static_cast<int>(nodes.size());
        std::vector<std::vector<int>> ofDigit(10);
        for (int i = 0; i < n; ++i) ofDigit[nodes[i].digit].push_back(i);
        throughUnit.resize(n);
        for (int u = 0; u < g.unitCount(); ++u)
            for (int d = 1; d <= 9; ++d) {
                // Two nodes are strongly linked when they are disjoint and together make up all
                // places of the digit in the unit, so if one is false the other is true. With
                // places r1c1, r1c2 and r1c7 in row 1, the group r1c1-r1c2 links to r1c7, but r1c1
                // alone does not.
                const CellSet at = g.where[d] & kUnitSets[u];
                for (int a : ofDigit[d])
                    for (int b : ofDigit[d])
                        if (a != b && kUnitSets[u].contains(nodes[a].cells) && kUnitSets[u].contains(nodes[b].cells) &&
                            !nodes[a].cells.intersects(nodes[b].cells) && (nodes[a].cells | nodes[b].cells) == at)
                            throughUnit[a].push_back(b);
            }
        inCell.assign(n, -1);
        otherDigits.resize(n);
        sameDigit.resize(n);
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b)
                if (b != a && nodes[a].cell >= 0 && nodes[b].cell == nodes[a].cell) otherDigits[a].push_back(b);
            // Exactly one other digit means the cell has two candidates, so losing one forces the
            // other: a strong link inside the cell.
            if (otherDigits[a].size() == 1) inCell[a] = otherDigits[a][0];
            for (int b : ofDigit[nodes[a].digit])
                if (!nodes[a].cells.intersects(nodes[b].cells) && SeesAll(g, nodes[a].cells, nodes[b].cells))
                    sameDigit[a].push_back(b);
        }
    }
};

// Walks breadth-first from each start taken as false, by strong links from false to true and weak
// links from true to false. A true end that removes something with the start makes a chain. The
// shortest chain wins, and on a tie the earlier start.
std::optional<PlainChain> PlainFindChain(const Grid& g, const PlainGraph& graph, ChainKind kind) {
    const std::vector<PlainNode>& nodes = graph.nodes;
    const int n = static_cast<int>(nodes.size());
    auto bivalue = [&](int i) { return nodes[i].cell >= 0 && Popcount(g.cand[nodes[i].cell]) == 2; };
    // X-Chains use single cells, XY-Chains single cells with two candidates, and AICs any node,
    // groups included.
    auto inKind = [&](int i) {
        return kind == ChainKind::Aic || (kind == ChainKind::X ? nodes[i].cell >= 0 : bivalue(i));
    };
    std::vector<bool> hasStrong(n, false);
    for (int a = 0; a < n; ++a) {
        if (kind != ChainKind::XY)
            for (int b : graph.throughUnit[a])
                hasStrong[a] = hasStrong[a] || kind == ChainKind::Aic || nodes[b].cell >= 0;
        if (kind != ChainKind::X) hasStrong[a] = hasStrong[a] || graph.inCell[a] >= 0;
    }
    // A node reached by a weak link is false and can be left only by a strong one. Dropping nodes
    // without a strong link therefore loses no chain, since ends are reached by strong links.
    auto onward = [&](int i) { return inKind(i) && hasStrong[i]; };
    // At least one of the two ends is true, and this lists what falls either way. For one digit,
    // that is the candidates seeing both ends. For different digits in cells that see each other,
    // neither cell can hold the other end's digit.
    auto removalsOf = [&](int s, int e) {
        std::vector<CellDigit> out;
        const PlainNode& S = nodes[s];
        const PlainNode& E = nodes[e];
        if (S.digit == E.digit) {
            g.where[S.digit].forEach([&](int c) {
                CellSet one;
                one.set(c);
                if (SeesAll(g, one, S.cells | E.cells)) out.push_back({c, S.digit});
            });
        } else if (kind == ChainKind::Aic && S.cell >= 0 && E.cell >= 0) {
            // Both ends in one cell: it must hold one of the two digits, so a cell with 2, 5 and 8
            // and ends 2 and 5 loses the 8.
            if (S.cell == E.cell) {
                for (int d = 1; d <= 9; ++d)
                    if ((g.cand[S.cell] & DigitBit(d)) && d != S.digit && d != E.digit) out.push_back({S.cell, d});
            } else if (g.sees(S.cell, E.cell)) {
                if (g.cand[S.cell] & DigitBit(E.digit)) out.push_back({S.cell, E.digit});
                if (g.cand[E.cell] & DigitBit(S.digit)) out.push_back({E.cell, S.digit});
            }
        }
        std::sort(out.begin(), out.end(), [](const CellDigit& a, const CellDigit& b) {
            return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
        });
        return out;
    };
    std::optional<PlainChain> best;
    // The limit is exclusive. True nodes lie at odd depths, because the start is false and links
    // alternate, so the longest chain accepted has 19 links.
    int bestLinks = 20;
    for (int s = 0; s < n; ++s) {
        if (!onward(s)) continue;
        // States 2 * node + (1 when the node is true).
        std::vector<int> parent(2 * n, -2), depth(2 * n, 0), queue{2 * s};
        // A parent of -2 marks a state not yet seen and -1 the start, where the walk back along
        // the parents ends.
        parent[2 * s] = -1;
        for (size_t qi = 0; qi < queue.size(); ++qi) {
            const int state = queue[qi], node = state / 2;
            const bool on = state % 2 == 1;
            // The start's own true state is not taken as an end, though the walk may pass through
            // it.
            if (on && node != s && !removalsOf(s, node).empty()) {
                if (depth[state] < bestLinks) {
                    bestLinks = depth[state];
                    best = PlainChain{{}, removalsOf(s, node)};
                    // Follows the parents from the end back to the start, adding each node at the
                    // front so that the list reads from start to end; t / 2 drops the true or
                    // false bit.
                    for (int t = state; t >= 0; t = parent[t]) best->nodes.insert(best->nodes.begin(), t / 2);
                }
                // States leave the queue in order of depth, so no later end from this start can be
                // shorter.
                break;
            }
            // A further link would only tie with the best chain so far. Cutting here keeps the
            // earlier start on equal length.
            if (depth[state] + 1 >= bestLinks) continue;
            auto visit = [&](int next) {
                const int ns = 2 * next + (on ? 0 : 1);
                if (parent[ns] != -2) return;
                parent[ns] = state;
                depth[ns] = depth[state] + 1;
                queue.push_back(ns);
            };
            // Unit links are tried before the link inside the cell. As the first visit to a state
            // fixes its parent, swapping the two could change which chain is found.
            if (!on) {
                if (kind != ChainKind::XY)
                    for (int b : graph.throughUnit[node])
                        if (kind == ChainKind::Aic || nodes[b].cell >= 0) visit(b);
                if (kind != ChainKind::X && graph.inCell[node] >= 0) visit(graph.inCell[node]);
                continue;
            }
            // Weak links from a true node: the cell's other digits (AIC),
            // then the nodes of its digit that it sees wholly.
            if (kind == ChainKind::Aic)
                for (int b : graph.otherDigits[node])
                    if (onward(b)) visit(b);
            for (int b : graph.sameDigit[node])
                if (onward(b)) visit(b);
        }
    }
    if (best) {
        std::vector<int> named;  // the nodes as the step names them: first cell and digit
        for (int i : best->nodes) named.push_back(nodes[i].cells.first() * 10 + nodes[i].digit);
        best->nodes = named;
    }
    return best;
}

void ExpectSameChain(const std::optional<Step>& fast, const std::optional<PlainChain>& plain, const char* what) {
    ASSERT_EQ(fast.has_value(), plain.has_value()) << what;
    if (!fast) return;
    std::vector<int> named;
    for (size_t i = 0; i < fast->links.size(); ++i) {
        const ChainLink& l = fast->links[i];
        if (i == 0) named.push_back(l.from.cell * 10 + l.from.digit);
        named.push_back(l.to.cell * 10 + l.to.digit);
        EXPECT_EQ(l.strong, i % 2 == 0) << what;
    }
    EXPECT_EQ(named, plain->nodes) << what << ": " << Sentence(*fast);
    std::vector<CellDigit> removals = fast->removals;
    std::sort(removals.begin(), removals.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    EXPECT_EQ(removals, plain->removals) << what << ": " << Sentence(*fast);
}

// ---- ALS-XZ, plainly: every ALS by subsets, every pair in order.

struct PlainAls {
    // An almost locked set: k cells of one unit with k + 1 candidate digits between them. A single
    // cell with two candidates is the smallest.
    CellSet cells;
    unsigned digits = 0;
};

struct PlainAlsXz {
    CellSet a, b;
    std::vector<CellDigit> removals;
};

// Lists the sets by size, then unit, then subset order, and returns the first pair in that order
// that removes something. The fast search must go through the pairs so that it meets the same one
// first.
std::optional<PlainAlsXz> PlainFindAlsXz(const Grid& g) {
    std::vector<PlainAls> alss;
    for (int size = 1; size <= 8; ++size) {
        // The same cells can turn up in a line and in a box. Duplicates have the same size, so
        // looking back to the start of this size is enough.
        const size_t sizeFrom = alss.size();
        for (int u = 0; u < g.unitCount(); ++u) {
            std::vector<int> open;
            (g.open & kUnitSets[u]).forEach([&](int c) { open.push_back(c); });
            ForEachCellSubset(g, open, static_cast<int>(open.size()) - 1,
                              [&](const CellSet& set, unsigned digits, int k) {
                                  if (k == size && Popcount(digits) == k + 1 &&
                                      std::none_of(alss.begin() + static_cast<long>(sizeFrom), alss.end(),
                                                   [&](const PlainAls& a) { return a.cells == set; }))
                                      alss.push_back({set, digits});
                                  return false;
                              });
        }
    }
    auto places = [&](const PlainAls& a, int d) { return a.cells & g.where[d]; };
    // Gives the cells outside besides where d is a candidate and which see all of cells. With
    // cells empty that would be each such place; the calls below pass digits their sets really
    // hold, so it never is.
    auto seeingAll = [&](const CellSet& cells, int d, const CellSet& besides) {
        CellSet out;
        g.where[d].forEach([&](int c) {
            CellSet one;
            one.set(c);
            if (!besides.test(c) && SeesAll(g, one, cells)) out.set(c);
        });
        return out;
    };
    for (size_t i = 0; i < alss.size(); ++i)
        for (size_t j = i + 1; j < alss.size(); ++j) {
            const PlainAls& A = alss[i];
            const PlainAls& B = alss[j];
            if (A.cells.intersects(B.cells)) continue;
            const unsigned common = A.digits & B.digits;
            // A shared digit is restricted when all its places in A see all its places in B: it
            // cannot be true in both sets, so at least one set loses it and must then hold all its
            // other digits.
            unsigned restricted = 0;
            for (int x = 1; x <= 9; ++x)
                if ((common & DigitBit(x)) && SeesAll(g, places(A, x), places(B, x))) restricted |= DigitBit(x);
            if (!restricted) continue;
            const CellSet both = A.cells | B.cells;
            std::vector<CellDigit> removals;
            auto add = [&](const CellSet& cells, int d) { cells.forEach([&](int c) { removals.push_back({c, d}); }); };
            // With two restricted digits each set loses exactly one of them, so its remaining
            // digits are fixed within it. Such a digit falls from outside cells that see its
            // places in that one set; a restricted digit falls only where its places in both sets
            // are seen, and is handled once, in the turn of A.
            if (Popcount(restricted) >= 2) {
                for (const PlainAls* set : {&A, &B})
                    for (int d = 1; d <= 9; ++d) {
                        if (!(set->digits & DigitBit(d))) continue;
                        if (!(restricted & DigitBit(d))) add(seeingAll(places(*set, d), d, both), d);
                        else if (set == &A) add(seeingAll(places(A, d) | places(B, d), d, both), d);
                    }
            } else {
                // One set loses the restricted digit, so any other shared digit z is true in A or
                // in B. Take A as a cell with 1 and 2, B as cells with 1, 3 and 2, 3, and 1 as
                // restricted: 2 then falls from cells that see its places in both.
                for (int z = 1; z <= 9; ++z)
                    if ((common & DigitBit(z)) && !(restricted & DigitBit(z)))
                        add(seeingAll(places(A, z) | places(B, z), z, both), z);
            }
            if (removals.empty()) continue;
            std::sort(removals.begin(), removals.end(), [](const CellDigit& a, const CellDigit& b) {
                return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
            });
            // With two restricted digits, a digit both sets hold can be struck from the same cell
            // twice, once for each set; unique needs the sort above to find the pair.
            removals.erase(std::unique(removals.begin(), removals.end()), removals.end());
            return PlainAlsXz{A.cells, B.cells, removals};
        }
    return std::nullopt;
}

// ---- The positions of whole solves.

// ALS-XZ as found and as the plain search finds it; true when there is one.
bool ExpectSameAlsXz(const Grid& g) {
    const std::optional<Step> fast = FindAlsXz(g);
    const std::optional<PlainAlsXz> plain = PlainFindAlsXz(g);
    EXPECT_EQ(fast.has_value(), plain.has_value()) << "ALS-XZ";
    if (!fast || !plain) return false;
    EXPECT_EQ(fast->removals, plain->removals) << Sentence(*fast);
    EXPECT_EQ(fast->groups, (std::vector<std::vector<int>>{CellsOf(plain->a), CellsOf(plain->b)})) << Sentence(*fast);
    return true;
}

class ChainSearchAgrees : public ::testing::TestWithParam<testing::SetSample> {};

TEST_P(ChainSearchAgrees, WithThePlainSearchesOnEveryPositionOfTheSolves) {
    const int positions = testing::ForEachSolvePosition(GetParam(), [](const Position& p, const Step&, int) {
        const Grid g(p);
        // One graph built for AIC serves all three kinds, and FindChain is also called with the
        // grid itself, so both ways in must agree with the plain search.
        const ChainGraph shared(g, ChainKind::Aic);
        const PlainGraph graph(g);
        for (ChainKind kind : {ChainKind::X, ChainKind::XY, ChainKind::Aic}) {
            const std::optional<PlainChain> plain = PlainFindChain(g, graph, kind);
            const char* what = kind == ChainKind::X ? "X-Chain" : kind == ChainKind::XY ? "XY-Chain" : "AIC";
            ExpectSameChain(FindChain(shared, kind, 20), plain, what);
            ExpectSameChain(FindChain(g, kind, 20), plain, what);
        }
        ExpectSameAlsXz(g);
    });
    // Guards against a run that passes because no position was ever compared.
    EXPECT_GT(positions, 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, ChainSearchAgrees,
                         ::testing::Values(testing::SetSample{"x_minimal.txt", true, 8},
                                           testing::SetSample{"qqwing_expert.txt", false, 8},
                                           testing::SetSample{"top1465_sample.txt", false, 6},
                                           testing::SetSample{"hardest_sample.txt", false, 3}),
                         [](const auto& tp) {
                             std::string n = tp.param.file;
                             // Cuts the name at the first dot, since test names may not contain
                             // one: "x_minimal.txt" becomes "x_minimal_X".
                             return n.substr(0, n.find('.')) + (tp.param.xMode ? "_X" : "_Basic");
                         });

// ---- ALS-XZ on thinned positions: at each position of a solve, a copy
// with some candidates of the cells holding three or more struck (each
// keeps two), compared with the plain search.

struct ThinCase {
    testing::SetSample sample;
    int percent;  // the chance of striking each candidate that may go
    std::uint64_t seed;
};

class AlsXzAgreesWhenThinned : public ::testing::TestWithParam<ThinCase> {};

TEST_P(AlsXzAgreesWhenThinned, WithThePlainSearch) {
    const ThinCase& set = GetParam();
    // The fixed seed makes a failure repeatable. One generator runs through all positions, so what
    // is struck at a position depends on those before it.
    Random random(set.seed);
    int found = 0;
    const int positions = testing::ForEachSolvePosition(set.sample, [&](const Position& p, const Step&, int) {
        // Works on a copy, so the solve goes on from the real position. A strike may take the true
        // digit; that does no harm, as the two searches are only compared with each other.
        Position thin = p;
        for (int c = 0; c < kCellCount; ++c) {
            if (thin.digits[c] != 0) continue;
            // The candidates are counted afresh for each digit, so striking stops as soon as two
            // are left.
            for (int d = 1; d <= 9; ++d)
                if ((thin.candidates[c] & DigitBit(d)) && Popcount(thin.candidates[c] & kAllCandidates) > 2 &&
                    static_cast<int>(random.Below(100)) < set.percent)
                    thin.candidates[c] = static_cast<CandidateSet>(thin.candidates[c] & ~DigitBit(d));
        }
        if (ExpectSameAlsXz(Grid(thin))) ++found;
    });
    EXPECT_GT(positions, 0);
    EXPECT_GT(found, 0) << "no thinned position had an ALS-XZ to compare";
}

INSTANTIATE_TEST_SUITE_P(Sets, AlsXzAgreesWhenThinned,
                         ::testing::Values(ThinCase{{"x_minimal.txt", true, 8}, 15, 1},
                                           ThinCase{{"x_minimal.txt", true, 8}, 40, 2},
                                           ThinCase{{"qqwing_expert.txt", false, 8}, 25, 3},
                                           ThinCase{{"top1465_sample.txt", false, 6}, 50, 4}),
                         [](const auto& tp) {
                             std::string n = tp.param.sample.file;
                             // The percentage belongs in the name because x_minimal.txt is used
                             // twice, and test names within a suite must differ.
                             return n.substr(0, n.find('.')) + (tp.param.sample.xMode ? "_X_" : "_Basic_") +
                                    std::to_string(tp.param.percent);
                         });

}  // namespace
}  // namespace masume::analysis
