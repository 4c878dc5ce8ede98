// The fish and subset finders against a plain search written straight from
// what each pattern is: every base set and cover, every set of cells or
// digits, in the order the finders take them.  The finders prune hard (bit
// counts, masks per line, the fins' box first), so this checks on many
// positions that no pruning ever loses a pattern or changes which comes
// first.  The positions are those of real solves and, for more patterns
// (finned jellyfish are rare in solves), copies with candidates struck at
// random, each in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/apply.h"
#include "analysis/grid.h"
#include "analysis/random.h"
#include "analysis/techniques.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"
#include "words/words.h"

namespace masume::analysis {
namespace {

// What a finder's step must hold: its technique, the cells of its pattern
// (by role) and its removals, each in cell order.
struct Expected {
    Technique technique{};
    std::vector<int> pattern{};
    std::vector<int> fins{};
    std::vector<CellDigit> removals{};
};

Expected FromStep(const Step& s) {
    Expected e{.technique = s.technique};
    for (const PatternMark& m : s.pattern) (m.role == Role::Fin ? e.fins : e.pattern).push_back(m.cell);
    e.removals = s.removals;
    for (auto* v : {&e.pattern, &e.fins}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    std::sort(e.removals.begin(), e.removals.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return e;
}

std::vector<int> Cells(const CellSet& s) {
    std::vector<int> v;
    s.forEach([&](int c) { v.push_back(c); });
    return v;
}

bool Sees(int a, int b, bool x) {
    if (a == b) return false;
    if (RowOf(a) == RowOf(b) || ColOf(a) == ColOf(b) || BoxOf(a) == BoxOf(b)) return true;
    const auto main = [](int c) { return RowOf(c) == ColOf(c); };
    const auto anti = [](int c) { return RowOf(c) + ColOf(c) == 10; };
    return x && ((main(a) && main(b)) || (anti(a) && anti(b)));
}

// The masks of 9 bits with `size` bits set, from the highest down.
std::vector<unsigned> MasksDown(int size) {
    std::vector<unsigned> v;
    for (unsigned m = 511;; --m) {
        if (std::popcount(m) == size) v.push_back(m);
        if (m == 0) break;
    }
    return v;
}

CellSet LinesOf(bool rows, unsigned mask) {
    CellSet s;
    for (int i = 0; i < 9; ++i)
        if (mask & (1U << i)) s |= kUnitSets[rows ? RowUnit(i + 1) : ColumnUnit(i + 1)];
    return s;
}

// Digit by digit, rows then columns as base lines; base sets, then covers
// among the cross lines the base lines reach, from the highest mask down.
std::optional<Expected> ReferenceFish(const Grid& g, int size, bool finned) {
    static const std::vector<unsigned> kMasks[5] = {{}, {}, MasksDown(2), MasksDown(3), MasksDown(4)};
    for (int d = 1; d <= 9; ++d)
        for (bool rows : {true, false})
            for (unsigned base : kMasks[size]) {
                CellSet baseCells;
                bool everyLineHolds = true;
                for (int i = 0; i < 9; ++i)
                    if (base & (1U << i)) {
                        const CellSet inLine = g.where[d] & LinesOf(rows, 1U << i);
                        everyLineHolds = everyLineHolds && inLine.any();
                        baseCells |= inLine;
                    }
                if (!everyLineHolds) continue;
                unsigned reached = 0;
                baseCells.forEach([&](int c) { reached |= 1U << ((rows ? ColOf(c) : RowOf(c)) - 1); });
                // Fins in one box reach at most the three cross lines of a
                // stack beyond the covers.
                if (std::popcount(reached) > size + (finned ? 3 : 0)) continue;
                // The covers among the cross lines reached, from the highest
                // mask down.
                for (unsigned cover = reached; cover; cover = (cover - 1) & reached) {
                    if (std::popcount(cover) != size) continue;
                    const CellSet coverCells = LinesOf(!rows, cover);
                    bool everyLine = true;
                    for (int i = 0; i < 9; ++i)
                        if ((base & (1U << i)) && !baseCells.intersects(LinesOf(rows, 1U << i) & coverCells))
                            everyLine = false;
                    const CellSet fins = baseCells.minus(coverCells);
                    if (!everyLine || fins.any() != finned) continue;
                    bool oneBox = true;
                    fins.forEach([&](int c) { oneBox = oneBox && BoxOf(c) == BoxOf(fins.first()); });
                    if (!oneBox) continue;
                    CellSet targets;
                    (coverCells & g.where[d]).minus(baseCells).forEach([&](int t) {
                        bool seesAll = true;
                        fins.forEach([&](int f) { seesAll = seesAll && Sees(t, f, g.x); });
                        if (seesAll) targets.set(t);
                    });
                    if (targets.empty()) continue;
                    static constexpr Technique kPlain[] = {Technique::XWing, Technique::Swordfish,
                                                           Technique::Jellyfish};
                    static constexpr Technique kFinned[] = {Technique::FinnedXWing, Technique::FinnedSwordfish,
                                                            Technique::FinnedJellyfish};
                    Expected e{.technique = (finned ? kFinned : kPlain)[size - 2]};
                    e.pattern = Cells(baseCells.minus(fins));
                    e.fins = Cells(fins);
                    targets.forEach([&](int c) { e.removals.push_back({c, d}); });
                    return e;
                }
            }
    return std::nullopt;
}

// Unit by unit; the sets of open cells with 2 to `size` candidates, from
// the lowest mask up (bit i: the unit's i-th such cell).
std::optional<Expected> ReferenceNaked(const Grid& g, int size) {
    for (int u = 0; u < g.unitCount(); ++u) {
        std::vector<int> cells;
        for (int c : kUnits[u].cells)
            if (g.open.test(c) && std::popcount(g.cand[c]) >= 2 && std::popcount(g.cand[c]) <= size) cells.push_back(c);
        for (unsigned m = 0; m < (1U << cells.size()); ++m) {
            if (std::popcount(m) != size) continue;
            CellSet set;
            unsigned digits = 0;
            for (size_t i = 0; i < cells.size(); ++i)
                if (m & (1U << i)) {
                    set.set(cells[i]);
                    digits |= g.cand[cells[i]];
                }
            if (std::popcount(digits) != size) continue;
            Expected e{.technique = size == 2   ? Technique::NakedPair
                                    : size == 3 ? Technique::NakedTriple
                                                : Technique::NakedQuad};
            for (int c = 0; c < kCellCount; ++c) {
                bool inAUnitOfAll = false;
                for (int v = 0; v < g.unitCount(); ++v)
                    inAUnitOfAll = inAUnitOfAll || (kUnitSets[v].contains(set) && kUnitSets[v].test(c));
                if (!inAUnitOfAll || set.test(c)) continue;
                for (int d = 1; d <= 9; ++d)
                    if ((digits & DigitBit(d)) && g.where[d].test(c)) e.removals.push_back({c, d});
            }
            if (e.removals.empty()) continue;
            e.pattern = Cells(set);
            return e;
        }
    }
    return std::nullopt;
}

// Unit by unit; the sets of digits with 2 to `size` places there, from
// the highest mask down.
std::optional<Expected> ReferenceHidden(const Grid& g, int size) {
    for (int u = 0; u < g.unitCount(); ++u)
        for (unsigned digits = kAllCandidates; digits; --digits) {
            if (std::popcount(digits) != size || (digits & ~kAllCandidates)) continue;
            CellSet set;
            bool usable = true;
            for (int d = 1; d <= 9; ++d) {
                if (!(digits & DigitBit(d))) continue;
                const int k = g.inUnit(u, d).count();
                usable = usable && k >= 2 && k <= size;
                set |= g.inUnit(u, d);
            }
            if (!usable || set.count() != size) continue;
            Expected e{.technique = size == 2   ? Technique::HiddenPair
                                    : size == 3 ? Technique::HiddenTriple
                                                : Technique::HiddenQuad};
            set.forEach([&](int c) {
                for (int d = 1; d <= 9; ++d)
                    if ((g.cand[c] & DigitBit(d)) && !(digits & DigitBit(d))) e.removals.push_back({c, d});
            });
            if (e.removals.empty()) continue;
            e.pattern = Cells(set);
            return e;
        }
    return std::nullopt;
}

// The positions of the first steps of a few solves of a set, and copies
// with about one candidate in `strike` struck (never a cell's last).
std::vector<Position> Positions(const std::string& set, bool xMode, int puzzles, int strike) {
    std::vector<Position> out;
    Random random(20240611);
    const std::vector<Digits> all = testing::LoadPuzzles(set);
    for (int i = 0; i < puzzles && i < static_cast<int>(all.size()); ++i) {
        Position p = Normalised(Position{.xMode = xMode, .digits = all[i]});
        for (int step = 0; step < 60; ++step) {
            // Slow builds check every fifth position only.
            if (step % testing::SetStride() == 0) {
                out.push_back(p);
                Position struck = p;
                for (int c = 0; c < kCellCount; ++c)
                    ForEachDigit(struck.candidates[c], [&](int d) {
                        if (struck.digits[c] == 0 && std::popcount(struck.candidates[c]) > 1 &&
                            random.Next() % static_cast<unsigned>(strike) == 0)
                            struck.candidates[c] = static_cast<CandidateSet>(struck.candidates[c] & ~DigitBit(d));
                    });
                out.push_back(struck);
            }
            const std::optional<Step> s = NextStep(p, true);
            if (!s) break;
            ApplyStep(p, *s);
        }
    }
    return out;
}

struct Source {
    const char* set;
    bool xMode;
    int puzzles;
    int strike;  // one candidate in this many struck from each copy
};

// Minimal X puzzles, hard basic ones, and a heavier strike for more and
// larger patterns.
const Source kSources[] = {
    {"x_minimal.txt", true, 4, 5},
    {"x_minimal.txt", true, 3, 3},
    {"qqwing_expert.txt", false, 4, 5},
    {"top1465_sample.txt", false, 4, 4},
};

void PrintTo(const Source& s, std::ostream* os) {
    *os << s.set << (s.xMode ? " X" : " Basic") << ", " << s.puzzles << " puzzles, strike 1 in " << s.strike;
}

class PatternSearch : public ::testing::TestWithParam<Source> {};

TEST_P(PatternSearch, FindsTheFirstPatternOfAPlainSearch) {
    const Source& source = GetParam();
    int found = 0;
    for (Position p : Positions(source.set, source.xMode, source.puzzles, source.strike))
        for (bool x : {false, true}) {
            p.xMode = x;
            const Grid g(p);
            for (int size = 2; size <= 4; ++size) {
                const auto check = [&](const char* name, const std::optional<Step>& step,
                                       const std::optional<Expected>& expected) {
                    ASSERT_EQ(step.has_value(), expected.has_value()) << name << " of " << size;
                    if (!step) return;
                    ++found;
                    const Expected got = FromStep(*step);
                    EXPECT_EQ(got.technique, expected->technique) << name;
                    EXPECT_EQ(got.pattern, expected->pattern)
                        << name << " " << words::Explain(*step, words::Language::Japanese).text;
                    EXPECT_EQ(got.fins, expected->fins)
                        << name << " " << words::Explain(*step, words::Language::Japanese).text;
                    EXPECT_EQ(got.removals, expected->removals)
                        << name << " " << words::Explain(*step, words::Language::Japanese).text;
                };
                check("naked subset", FindNakedSubset(g, size), ReferenceNaked(g, size));
                check("hidden subset", FindHiddenSubset(g, size), ReferenceHidden(g, size));
                check("fish", FindFish(g, size, false), ReferenceFish(g, size, false));
                check("finned fish", FindFish(g, size, true), ReferenceFish(g, size, true));
            }
        }
    EXPECT_GT(found, 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, PatternSearch, ::testing::ValuesIn(kSources), [](const auto& tp) {
    std::string n;
    for (const char* c = tp.param.set; *c && *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
    return n + (tp.param.xMode ? "_X" : "_Basic") + "_strike" + std::to_string(tp.param.strike);
});

}  // namespace
}  // namespace masume::analysis
