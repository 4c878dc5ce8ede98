// Naked and hidden subsets (pairs, triples, quads) in every unit, the
// diagonals included in X mode.  A naked subset clears its digits from every
// unit that holds all its cells.
#include <array>
#include <bit>

#include "analysis/techniques.h"
#include "analysis/wording.h"

namespace masume::analysis {
namespace {

const char* const kCountWord[] = {"", "", "2", "3", "4"};

Technique NakedTechnique(int size) {
    return size == 2 ? Technique::NakedPair : size == 3 ? Technique::NakedTriple : Technique::NakedQuad;
}
Technique HiddenTechnique(int size) {
    return size == 2 ? Technique::HiddenPair : size == 3 ? Technique::HiddenTriple : Technique::HiddenQuad;
}

}  // namespace

// Both finders take the subsets of one size in a fixed order and leave out,
// with all the larger sets that contain it, every set that already spreads
// too far (more digits than cells, or more places than digits): the subsets
// run at every step that needs more than singles, in every unit.

std::optional<Step> FindNakedSubset(const Grid& g, int size) {
    for (int u = 0; u < g.unitCount(); ++u) {
        // Only cells with 2 to `size` candidates can take part.
        std::array<int, 9> cells;
        int n = 0;
        for (int c : kUnits[u].cells) {
            const int k = Popcount(g.cand[c]);
            if (g.open.test(c) && k >= 2 && k <= size) cells[n++] = c;
        }
        auto locked = [&](const CellSet& set, unsigned digits) -> std::optional<Step> {
            if (Popcount(digits) != size) return std::nullopt;
            Step s{.technique = NakedTechnique(size)};
            std::vector<int> clearedUnits;
            CellSet touched;
            for (int v = 0; v < g.unitCount(); ++v) {
                if (!kUnitSets[v].contains(set)) continue;
                clearedUnits.push_back(v);
                touched |= kUnitSets[v];
            }
            touched = touched.minus(set);
            ForEachDigit(digits, [&](int d) { AddRemovals(s.removals, touched & g.where[d], d); });
            if (s.removals.empty()) return std::nullopt;
            AddPattern(s, set, g, digits);
            s.explanation = UnitName(u) + "の " + CellList(set) + " は" + kCountWord[size] + "マスで候補が " +
                            DigitList(digits) + " だけなので、" + UnitList(clearedUnits) + " のほかのマスから " +
                            DigitList(digits) + " を消せます。";
            return s;
        };
        // In the order of a count up through the masks of `cells`: the
        // highest cell first, from low to high.
        auto pick = [&](auto& self, int left, int below, CellSet set, unsigned digits) -> std::optional<Step> {
            if (left == 0) return locked(set, digits);
            for (int i = left - 1; i < below; ++i) {
                const unsigned more = digits | g.cand[cells[i]];
                if (Popcount(more) > size) continue;
                CellSet bigger = set;
                bigger.set(cells[i]);
                if (auto s = self(self, left - 1, i, bigger, more)) return s;
            }
            return std::nullopt;
        };
        if (auto s = pick(pick, size, n, CellSet{}, 0)) return s;
    }
    return std::nullopt;
}

std::optional<Step> FindHiddenSubset(const Grid& g, int size) {
    for (int u = 0; u < g.unitCount(); ++u) {
        // Only digits with 2 to `size` places can take part.
        unsigned usable = 0;
        std::array<CellSet, 10> places{};
        for (int d = 1; d <= 9; ++d) {
            places[d] = g.inUnit(u, d);
            const int k = places[d].count();
            if (k >= 2 && k <= size) usable |= DigitBit(d);
        }
        if (Popcount(usable) < size) continue;
        auto hidden = [&](unsigned pick, const CellSet& set) -> std::optional<Step> {
            if (set.count() != size) return std::nullopt;
            Step s{.technique = HiddenTechnique(size)};
            set.forEach([&](int c) {
                for (int d = 1; d <= 9; ++d)
                    if ((g.cand[c] & DigitBit(d)) && !(pick & DigitBit(d))) s.removals.push_back({c, d});
            });
            if (s.removals.empty()) return std::nullopt;
            AddPattern(s, set, g, pick);
            s.explanation = UnitName(u) + "で " + DigitList(pick) + " が入るのは " + CellList(set) +
                            " だけなので、この" + kCountWord[size] + "マスからほかの候補を消せます。";
            return s;
        };
        // In the order of a count down through the masks of `usable`: the
        // highest digit first, from high to low.
        auto pick = [&](auto& self, int left, int below, unsigned digits, CellSet spread) -> std::optional<Step> {
            if (left == 0) return hidden(digits, spread);
            for (int d = below - 1; d >= left; --d) {
                if (!(usable & DigitBit(d))) continue;
                const CellSet more = spread | places[d];
                if (more.count() > size) continue;
                if (auto s = self(self, left - 1, d, digits | DigitBit(d), more)) return s;
            }
            return std::nullopt;
        };
        if (auto s = pick(pick, size, 10, 0, CellSet{})) return s;
    }
    return std::nullopt;
}

}  // namespace masume::analysis
