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
        const auto& cells = kUnits[u].cells;
        for (unsigned pick = 0; pick < 512; ++pick) {
            if (std::popcount(pick) != size) continue;
            unsigned digits = 0;
            CellSet set;
            bool ok = true;
            for (int i = 0; i < 9 && ok; ++i) {
                if (!(pick & (1U << i))) continue;
                int c = cells[i];
                int n = std::popcount(g.cand[c]);
                ok = g.open.test(c) && n >= 2 && n <= size;
                digits |= g.cand[c];
                set.set(c);
            }
            if (!ok || std::popcount(digits) != size) continue;
            Step s{NakedTechnique(size), {}, {}, {}, {}, {}};
            std::vector<int> clearedUnits;
            CellSet touched;
            for (int v = 0; v < g.unitCount(); ++v) {
                if (!kUnitSets[v].contains(set)) continue;
                clearedUnits.push_back(v);
                touched |= kUnitSets[v];
            }
            touched = touched.minus(set);
            for (int d = 1; d <= 9; ++d)
                if (digits & Bit(d)) AddRemovals(s.removals, touched & g.where[d], d);
            if (s.removals.empty()) continue;
            AddPattern(s, set, g, digits);
            s.explanation = UnitName(u) + "の " + CellList(set) + " は" + kCountWord[size] + "マスで候補が " +
                            DigitList(digits) + " だけなので、" + UnitList(clearedUnits) + " のほかのマスから " +
                            DigitList(digits) + " を消せます。";
            return s;
        }
    }
    return std::nullopt;
}

std::optional<Step> FindHiddenSubset(const Grid& g, int size) {
    for (int u = 0; u < g.unitCount(); ++u) {
        const unsigned free = kAllDigits & ~g.placedIn(u);
        for (unsigned pick = 0; pick < 1024; pick += 2) {
            if (std::popcount(pick) != size || (pick & ~free)) continue;
            CellSet set;
            bool ok = true;
            for (int d = 1; d <= 9 && ok; ++d) {
                if (!(pick & Bit(d))) continue;
                CellSet at = g.inUnit(u, d);
                ok = at.count() >= 2;
                set |= at;
            }
            if (!ok || set.count() != size) continue;
            Step s{HiddenTechnique(size), {}, {}, {}, {}, {}};
            set.forEach([&](int c) {
                for (int d = 1; d <= 9; ++d)
                    if ((g.cand[c] & Bit(d)) && !(pick & Bit(d))) s.removals.push_back({c, d});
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
