// Naked and hidden subsets (pairs, triples, quads) in every unit, the
// diagonals included in X mode.  A naked subset clears its digits from every
// unit that holds all its cells.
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

std::optional<Step> FindNakedSubset(const Grid& g, int size) {
    for (int u = 0; u < g.unitCount(); ++u) {
        // Only cells with 2 to `size` candidates can take part.
        std::vector<int> cells;
        for (int c : kUnits[u].cells) {
            const int k = Popcount(g.cand[c]);
            if (g.open.test(c) && k >= 2 && k <= size) cells.push_back(c);
        }
        auto step = ForEachCellSubset(g, cells, size, [&](const CellSet& set, unsigned digits, int k) {
            std::optional<Step> none;
            if (k != size || Popcount(digits) != size) return none;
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
            if (s.removals.empty()) return none;
            AddPattern(s, set, g, digits);
            s.explanation = UnitName(u) + "の " + CellList(set) + " は" + kCountWord[size] + "マスで候補が " +
                            DigitList(digits) + " だけなので、" + UnitList(clearedUnits) + " のほかのマスから " +
                            DigitList(digits) + " を消せます。";
            return std::optional<Step>(std::move(s));
        });
        if (step) return step;
    }
    return std::nullopt;
}

std::optional<Step> FindHiddenSubset(const Grid& g, int size) {
    for (int u = 0; u < g.unitCount(); ++u) {
        // Only digits with 2 to `size` places can take part.
        unsigned usable = 0;
        for (int d = 1; d <= 9; ++d) {
            const int k = g.inUnit(u, d).count();
            if (k >= 2 && k <= size) usable |= DigitBit(d);
        }
        if (Popcount(usable) < size) continue;
        for (unsigned pick = usable; pick; pick = (pick - 1) & usable) {
            if (Popcount(pick) != size) continue;
            CellSet set;
            for (int d = 1; d <= 9; ++d)
                if (pick & DigitBit(d)) set |= g.inUnit(u, d);
            if (set.count() != size) continue;
            Step s{.technique = HiddenTechnique(size)};
            set.forEach([&](int c) {
                for (int d = 1; d <= 9; ++d)
                    if ((g.cand[c] & DigitBit(d)) && !(pick & DigitBit(d))) s.removals.push_back({c, d});
            });
            if (s.removals.empty()) continue;
            AddPattern(s, set, g, pick);
            s.explanation = UnitName(u) + "で " + DigitList(pick) + " が入るのは " + CellList(set) +
                            " だけなので、この" + kCountWord[size] + "マスからほかの候補を消せます。";
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
