// ALS-XZ.  An almost locked set (ALS) is n open cells of one unit holding
// n + 1 digits together; without one of its digits it would be locked.  Two
// ALSs with a restricted common digit X (every X of one sees every X of the
// other, so at most one of them holds X) lock each other: whichever does not
// hold X is locked, so any other common digit Z is in one of them, and a
// cell seeing every Z of both loses Z.  When two common digits are both
// restricted (doubly linked), both sets are locked: every digit of each set
// leaves the cells that see all its places in that set.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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

// Bit u set for every unit u that holds the cell.
constexpr std::array<std::uint32_t, kCellCount> kUnitsOfCell = [] {
    std::array<std::uint32_t, kCellCount> t{};
    for (int u = 0; u < kXUnitCount; ++u)
        for (int c : kUnits[u].cells) t[c] |= std::uint32_t{1} << u;
    return t;
}();

// Every ALS, the smaller first; those of one size by unit, and in a unit in
// the order ForEachCellSubset meets them.  A set that lies in several units
// is an ALS of each that leaves a cell open beside it, and is kept once,
// under the first of them.
std::vector<Als> FindAlss(const Grid& g) {
    struct Found {
        CellSet cells;
        unsigned digits;
        int unit;
    };
    std::array<int, kXUnitCount> openCount{};
    for (int u = 0; u < g.unitCount(); ++u) openCount[u] = (g.open & kUnitSets[u]).count();
    std::array<std::vector<Found>, 9> bySize;
    for (int u = 0; u < g.unitCount(); ++u) {
        // The subsets of the unit's open cells as in ForEachCellSubset, the
        // set itself made only for an ALS.
        std::array<int, 9> open;
        int n = 0;
        (g.open & kUnitSets[u]).forEach([&](int c) { open[n++] = c; });
        const std::uint32_t earlier = (std::uint32_t{1} << u) - 1;
        std::array<unsigned, 512> digitsOf;
        digitsOf[0] = 0;
        for (unsigned pick = 1; pick < (1U << n); ++pick) {
            digitsOf[pick] = digitsOf[pick & (pick - 1)] | g.cand[open[std::countr_zero(pick)]];
            const int k = Popcount(pick);
            if (k > n - 1 || Popcount(digitsOf[pick]) != k + 1) continue;
            CellSet cells;
            std::uint32_t units = ~std::uint32_t{0};
            for (unsigned m = pick; m; m &= m - 1) {
                const int c = open[std::countr_zero(m)];
                cells.set(c);
                units &= kUnitsOfCell[c];
            }
            bool again = false;
            for (std::uint32_t m = units & earlier; m && !again; m &= m - 1) again = openCount[std::countr_zero(m)] > k;
            if (!again) bySize[k].push_back({cells, digitsOf[pick], u});
        }
    }
    std::vector<Als> out;
    size_t total = 0;
    for (const auto& sets : bySize) total += sets.size();
    out.reserve(total);
    for (const auto& sets : bySize)
        for (const Found& f : sets) {
            Als a{f.cells, f.digits, f.unit, {}, {}};
            ForEachDigit(f.digits, [&](int d) {
                a.at[d] = f.cells & g.where[d];
                a.seen[d] = g.seenByAll(a.at[d]);
            });
            out.push_back(a);
        }
    return out;
}

std::string AlsText(const Als& a) {
    return UnitName(a.unit) + "の " + CellList(a.cells) + "（" + DigitList(a.digits) + "）";
}

// The pairs worth a closer look, as bit rows over the sets: for set i,
// the later sets that share two digits with it, no cell, and a digit X
// whose every place in one sees every place in the other.  Built from
// rows per digit and cell, so that a pair costs nothing unless it is one.
class PairFilter {
public:
    PairFilter(const Grid& g, const std::vector<Als>& alss)
        : words_((static_cast<int>(alss.size()) + 63) / 64),
          holding_(static_cast<size_t>(10) * words_, 0),
          inCell_(static_cast<size_t>(kCellCount) * words_, 0),
          seeing_(static_cast<size_t>(10 * kCellCount) * words_, 0),
          scratch_(static_cast<size_t>(5) * words_),
          row_(words_) {
        for (size_t b = 0; b < alss.size(); ++b) {
            const Als& B = alss[b];
            B.cells.forEach([&](int c) { Set(Row(inCell_, c), b); });
            ForEachDigit(B.digits, [&](int x) {
                Set(Row(holding_, x), b);
                // B's places of x all see the cells of seen[x].
                (B.seen[x] & g.where[x]).forEach([&](int a) { Set(Row(seeing_, x * kCellCount + a), b); });
            });
        }
    }

    // The candidates for partners of set i, ascending.
    const std::vector<std::uint64_t>& PartnersOf(const std::vector<Als>& alss, size_t i) {
        const Als& A = alss[i];
        std::uint64_t* once = Row(scratch_, 0);
        std::uint64_t* twice = Row(scratch_, 1);
        std::uint64_t* linked = Row(scratch_, 2);
        std::uint64_t* touching = Row(scratch_, 3);
        std::uint64_t* all = Row(scratch_, 4);
        std::fill(scratch_.begin(), scratch_.end(), 0);
        ForEachDigit(A.digits, [&](int d) {
            const std::uint64_t* h = Row(holding_, d);
            for (int w = 0; w < words_; ++w) {
                twice[w] |= once[w] & h[w];
                once[w] |= h[w];
            }
            // The sets whose places of d all see every place of d in A.
            std::copy(h, h + words_, all);
            A.at[d].forEach([&](int a) {
                const std::uint64_t* r = Row(seeing_, d * kCellCount + a);
                for (int w = 0; w < words_; ++w) all[w] &= r[w];
            });
            for (int w = 0; w < words_; ++w) linked[w] |= all[w];
        });
        A.cells.forEach([&](int c) {
            const std::uint64_t* r = Row(inCell_, c);
            for (int w = 0; w < words_; ++w) touching[w] |= r[w];
        });
        for (int w = 0; w < words_; ++w) {
            // Only the sets after i.
            const int from = static_cast<int>(i) + 1 - 64 * w;
            const std::uint64_t later = from <= 0 ? ~std::uint64_t{0} : from >= 64 ? 0 : ~std::uint64_t{0} << from;
            row_[w] = twice[w] & linked[w] & ~touching[w] & later;
        }
        return row_;
    }

private:
    std::uint64_t* Row(std::vector<std::uint64_t>& rows, int k) { return &rows[static_cast<size_t>(k) * words_]; }
    static void Set(std::uint64_t* row, size_t b) { row[b / 64] |= std::uint64_t{1} << (b % 64); }

    int words_;
    std::vector<std::uint64_t> holding_;  // by digit: the sets that hold it
    std::vector<std::uint64_t> inCell_;   // by cell: the sets that take it in
    std::vector<std::uint64_t> seeing_;   // by digit and cell: the sets whose places of the digit all see the cell
    std::vector<std::uint64_t> scratch_;  // PartnersOf's rows
    std::vector<std::uint64_t> row_;
};

}  // namespace

std::optional<Step> FindAlsXz(const Grid& g) {
    const std::vector<Als> alss = FindAlss(g);
    PairFilter filter(g, alss);
    for (size_t i = 0; i < alss.size(); ++i) {
        const std::vector<std::uint64_t>& partners = filter.PartnersOf(alss, i);
        for (size_t w = 0; w < partners.size(); ++w)
            for (std::uint64_t m = partners[w]; m; m &= m - 1) {
                const size_t j = 64 * w + std::countr_zero(m);
                const unsigned common = alss[i].digits & alss[j].digits;
                const Als& A = alss[i];
                const Als& B = alss[j];
                unsigned restricted = 0;
                ForEachDigit(common, [&](int x) {
                    if (A.seen[x].contains(B.at[x])) restricted |= DigitBit(x);
                });
                if (!restricted) continue;
                const CellSet both = A.cells | B.cells;
                std::vector<CellDigit> removals;
                const bool doubly = Popcount(restricted) >= 2;
                if (doubly) {
                    // Doubly linked: each set is locked on its own digits
                    // (less the restricted ones, which the other set shares).
                    for (const Als* set : {&A, &B})
                        for (int d = 1; d <= 9; ++d) {
                            if (!(set->digits & DigitBit(d))) continue;
                            CellSet places = (restricted & DigitBit(d)) ? (A.at[d] | B.at[d]) : set->at[d];
                            if ((restricted & DigitBit(d)) && set == &B) continue;
                            AddRemovals(removals, (g.where[d] & g.seenByAll(places)).minus(both), d);
                        }
                } else {
                    const int x = std::countr_zero(restricted);
                    for (int z = 1; z <= 9; ++z) {
                        if (!(common & DigitBit(z)) || z == x) continue;
                        AddRemovals(removals, (g.where[z] & A.seen[z] & B.seen[z]).minus(both), z);
                    }
                }
                if (removals.empty()) continue;
                Step s{.technique = Technique::AlsXz, .removals = std::move(removals)};
                const std::string why = doubly
                                            ? "共通の " + DigitList(restricted) +
                                                  " がどちらも両方に同時には入らないので、二つとも埋まる数字が決まり、"
                                            : Digit(std::countr_zero(restricted)) +
                                                  " は両方に同時には入らないので、共通のほかの数字はどちらかに入り、";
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
                s.explanation = AlsText(A) + " と " + AlsText(B) + " では、" + why + "それらから見える候補（" + gone +
                                "）を消せます。";
                return s;
            }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
