// ALS-XZ.  An almost locked set (ALS) is n open cells of one unit holding
// n + 1 digits together; without one of its digits it would be locked.  Two
// ALSs with a restricted common digit X (every X of one sees every X of the
// other, so at most one of them holds X) lock each other: whichever does not
// hold X is locked, so any other common digit Z is in one of them, and a
// cell seeing every Z of both loses Z.  When two common digits are both
// restricted (doubly linked), both sets are locked: every digit of each set
// leaves the cells that see all its places in that set.
#include <algorithm>
#include <bit>

#include "analysis/techniques.h"
#include "analysis/wording.h"

namespace masume::analysis {
namespace {

struct Als {
    CellSet cells;
    unsigned digits = 0;
    int unit = 0;
    std::array<CellSet, 10> at{};    // at[d]: its cells holding d
    std::array<CellSet, 10> seen{};  // seen[d]: cells that see all of at[d]
};

std::vector<Als> FindAlss(const Grid& g) {
    std::vector<Als> out;
    for (int u = 0; u < g.unitCount(); ++u) {
        const std::vector<int> open = CellsOf(g.open & kUnitSets[u]);
        const int n = static_cast<int>(open.size());
        ForEachCellSubset(g, open, n - 1, [&](const CellSet& cells, unsigned digits, int k) {
            if (Popcount(digits) != k + 1) return false;
            for (const Als& a : out)
                if (a.cells == cells) return false;
            Als a{cells, digits, u, {}, {}};
            ForEachDigit(digits, [&](int d) {
                a.at[d] = cells & g.where[d];
                a.seen[d] = g.seenByAll(a.at[d]);
            });
            out.push_back(a);
            return false;
        });
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Als& a, const Als& b) { return a.cells.count() < b.cells.count(); });
    return out;
}

std::string AlsText(const Als& a) {
    return UnitName(a.unit) + "の " + CellList(a.cells) + "（" + DigitList(a.digits) + "）";
}

}  // namespace

std::optional<Step> FindAlsXz(const Grid& g) {
    const std::vector<Als> alss = FindAlss(g);
    for (size_t i = 0; i < alss.size(); ++i)
        for (size_t j = i + 1; j < alss.size(); ++j) {
            const Als& A = alss[i];
            const Als& B = alss[j];
            const unsigned common = A.digits & B.digits;
            if (Popcount(common) < 2 || A.cells.intersects(B.cells)) continue;
            unsigned restricted = 0;
            for (int x = 1; x <= 9; ++x)
                if ((common & DigitBit(x)) && A.seen[x].contains(B.at[x])) restricted |= DigitBit(x);
            if (!restricted) continue;
            const CellSet both = A.cells | B.cells;
            Step s{.technique = Technique::AlsXz};
            std::string why;
            if (Popcount(restricted) >= 2) {
                // Doubly linked: each set is locked on its own digits
                // (less the restricted ones, which the other set shares).
                for (const Als* set : {&A, &B})
                    for (int d = 1; d <= 9; ++d) {
                        if (!(set->digits & DigitBit(d))) continue;
                        CellSet places = (restricted & DigitBit(d)) ? (A.at[d] | B.at[d]) : set->at[d];
                        if ((restricted & DigitBit(d)) && set == &B) continue;
                        AddRemovals(s.removals, (g.where[d] & g.seenByAll(places)).minus(both), d);
                    }
                why = "共通の " + DigitList(restricted) +
                      " がどちらも両方に同時には入らないので、二つとも埋まる数字が決まり、";
            } else {
                const int x = std::countr_zero(restricted);
                for (int z = 1; z <= 9; ++z) {
                    if (!(common & DigitBit(z)) || z == x) continue;
                    AddRemovals(s.removals, (g.where[z] & A.seen[z] & B.seen[z]).minus(both), z);
                }
                why = Digit(x) + " は両方に同時には入らないので、共通のほかの数字はどちらかに入り、";
            }
            if (s.removals.empty()) continue;
            std::sort(s.removals.begin(), s.removals.end(), [](const CellDigit& a, const CellDigit& b) {
                return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
            });
            s.removals.erase(std::unique(s.removals.begin(), s.removals.end()), s.removals.end());
            AddPattern(s, both, g, kAllCandidates);
            s.groups = {CellsOf(A.cells), CellsOf(B.cells)};
            std::string gone;
            for (const CellDigit& r : s.removals) {
                if (!gone.empty()) gone += "、";
                gone += CellName(r.cell) + "の" + Digit(r.digit);
            }
            s.explanation =
                AlsText(A) + " と " + AlsText(B) + " では、" + why + "それらから見える候補（" + gone + "）を消せます。";
            return s;
        }
    return std::nullopt;
}

}  // namespace masume::analysis
