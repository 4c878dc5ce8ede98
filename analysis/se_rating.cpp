// The estimate on Sudoku Explainer's scale (see se_rating.h).  Three parts:
// the figure of each technique (the table below, keyed by Technique like
// the technique table), the growth of a chain's or net's figure with its
// size, and the look at the position a step stands on, for the easier ways
// that scale's easiest-first order would take there.
#include "analysis/se_rating.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/apply.h"
#include "analysis/rating.h"
#include "analysis/technique_table.h"

namespace masume::analysis {

// The published figures (Sudoku Explainer's ratings as the puzzle banks list
// them) for the techniques that scale names.  Masume's techniques it has no
// name for are figures calibrated on the rated puzzles of
// ../shared/data/se_rated1000.txt: the value that puts most of the puzzles
// whose hardest step is one of them within 0.3 of their rating (W-Wing's
// puzzles rate 5.4 to 7.1 there, most of them below 6; ALS-XZ's 8.2 to
// 8.8).  Masume's forcing chains follow each assumption on the grid it
// changes; their puzzles rate 8.2 to 9.0, as that scale's cell and unit
// forcing chains do.  The nets' figures are that scale's dynamic (8.8) and
// nested (9.5 and up) chains'.  The chains' and nets' figures are those of
// their shortest instances; the growth is in Grown() below.
// clang-format off
constexpr std::array<SeFigure, kTechniqueCount> kSeFigures = {{
    {Technique::FullHouse, 1.0, SeGrowth::Fixed},
    {Technique::NakedSingle, 2.3, SeGrowth::Fixed},
    {Technique::HiddenSingle, 1.2, SeGrowth::Fixed},  // in a box; 1.5 in a row, column or diagonal
    {Technique::LockedPointing, 2.6, SeGrowth::Fixed},  // 1.7 where it leaves a hidden single at once
    {Technique::LockedClaiming, 2.8, SeGrowth::Fixed},  // 1.9 likewise
    {Technique::NakedPair, 3.0, SeGrowth::Fixed},
    {Technique::HiddenPair, 3.4, SeGrowth::Fixed},  // 2.0 where it leaves a hidden single at once
    {Technique::NakedTriple, 3.6, SeGrowth::Fixed},
    {Technique::HiddenTriple, 4.0, SeGrowth::Fixed},  // 2.5 likewise
    {Technique::NakedQuad, 5.0, SeGrowth::Fixed},
    {Technique::HiddenQuad, 5.4, SeGrowth::Fixed},
    {Technique::XWing, 3.2, SeGrowth::Fixed},
    {Technique::Swordfish, 3.8, SeGrowth::Fixed},
    {Technique::Jellyfish, 5.2, SeGrowth::Fixed},
    {Technique::XYWing, 4.2, SeGrowth::Fixed},
    {Technique::XYZWing, 4.4, SeGrowth::Fixed},
    {Technique::WWing, 5.7, SeGrowth::Fixed},
    {Technique::Skyscraper, 6.7, SeGrowth::Fixed},
    {Technique::TwoStringKite, 6.6, SeGrowth::Fixed},
    {Technique::EmptyRectangle, 5.6, SeGrowth::Fixed},
    {Technique::SimpleColoring, 5.4, SeGrowth::Fixed},
    {Technique::MultiColoring, 6.0, SeGrowth::Fixed},
    {Technique::UniqueRectangle1, 4.5, SeGrowth::Fixed},
    {Technique::UniqueRectangle2, 4.6, SeGrowth::Fixed},
    {Technique::UniqueRectangle3, 4.6, SeGrowth::Fixed},
    {Technique::UniqueRectangle4, 4.6, SeGrowth::Fixed},
    {Technique::BugPlusOne, 5.6, SeGrowth::Fixed},
    {Technique::UniqueRectangle5, 4.6, SeGrowth::Fixed},
    {Technique::UniqueRectangle6, 4.6, SeGrowth::Fixed},
    {Technique::HiddenRectangle, 4.6, SeGrowth::Fixed},
    {Technique::AvoidableRectangle1, 4.5, SeGrowth::Fixed},
    {Technique::AvoidableRectangle2, 4.5, SeGrowth::Fixed},
    {Technique::BugPlusN, 5.7, SeGrowth::Fixed},
    {Technique::FinnedXWing, 5.2, SeGrowth::Fixed},
    {Technique::FinnedSwordfish, 5.6, SeGrowth::Fixed},
    {Technique::FinnedJellyfish, 6.0, SeGrowth::Fixed},
    {Technique::XChain, 6.5, SeGrowth::Chain},
    {Technique::XYChain, 6.6, SeGrowth::Chain},
    {Technique::Aic, 6.7, SeGrowth::SteepChain},
    {Technique::AlsXz, 8.3, SeGrowth::Fixed},
    {Technique::SueDeCoq, 7.0, SeGrowth::Fixed},
    {Technique::Medusa3D, 7.0, SeGrowth::Fixed},
    {Technique::AlsXyWing, 8.3, SeGrowth::Fixed},
    {Technique::AlsXyChain, 8.5, SeGrowth::Fixed},
    {Technique::DeathBlossom, 8.4, SeGrowth::Fixed},
    {Technique::GroupedNiceLoop, 8.3, SeGrowth::Fixed},
    {Technique::KrakenFish, 8.3, SeGrowth::Fixed},
    {Technique::CellForcingChain, 8.3, SeGrowth::Forcing},
    {Technique::UnitForcingChain, 8.3, SeGrowth::Forcing},
    {Technique::ForcingChainContradiction, 8.3, SeGrowth::Forcing},
    {Technique::ForcingNet, 8.8, SeGrowth::Net},
    {Technique::NestedForcingNet, 9.5, SeGrowth::Net},
}};
// clang-format on

namespace {

constexpr bool InTheEnumsOrder() {
    for (int i = 0; i < kTechniqueCount; ++i)
        if (kSeFigures[i].technique != static_cast<Technique>(i)) return false;
    return true;
}
static_assert(InTheEnumsOrder(), "one figure per technique, in the order of the enum");

constexpr double kLowestFigure = 1.0;
constexpr double kHighestFigure = 11.9;

// The "direct" forms and the singles, which the table's rows do not hold.
constexpr double kBoxHiddenSingle = 1.2;
constexpr double kLineHiddenSingle = 1.5;
constexpr double kDirectPointing = 1.7;
constexpr double kDirectClaiming = 1.9;
constexpr double kDirectHiddenPair = 2.0;
constexpr double kNakedSingle = 2.3;
constexpr double kDirectHiddenTriple = 2.5;

// A chain's figure grows by a tenth each time its length passes a mark;
// the marks grow by half and by a third in turn (4, 6, 8, 12, 16, 24 ...),
// so doubling a long chain adds two tenths, as the published ranges grow.
double LengthBonus(int length, int firstMark) {
    double bonus = 0;
    int mark = firstMark;
    for (bool half = true; length > mark && bonus < 3.0; half = !half) {
        bonus += 0.1;
        mark = half ? mark + mark / 2 : mark + mark / 3;
    }
    return bonus;
}

// Where the growth starts, per kind: a chain's shortest has 4 nodes; a
// forcing chain's and a net's branches together hold at least a few facts.
constexpr int kChainFirstMark = 4;
constexpr int kForcingFirstMark = 8;
constexpr int kNetFirstMark = 12;
// Each level of nesting beyond the first: the scale's nested chains.
constexpr double kDeeperNesting = 1.0;

double Grown(const SeFigure& row, const SeSize& size) {
    double figure = row.figure;
    switch (row.growth) {
        case SeGrowth::Fixed: break;
        case SeGrowth::Chain: figure += LengthBonus(size.length, kChainFirstMark); break;
        case SeGrowth::SteepChain: figure += 2 * LengthBonus(size.length, kChainFirstMark); break;
        case SeGrowth::Forcing: figure += LengthBonus(size.length, kForcingFirstMark); break;
        case SeGrowth::Net:
            // A nested net's facts weigh twice: each inner net is a forcing
            // chain of its own, as in that scale's nested chains.
            figure += (size.nesting > 0 ? 2 : 1) * LengthBonus(size.length, kNetFirstMark) +
                      kDeeperNesting * std::max(0, size.nesting - 1);
            break;
    }
    return std::clamp(figure, kLowestFigure, kHighestFigure);
}

int FactCount(const std::vector<reason::Fact>& facts) { return static_cast<int>(facts.size()); }

// How deep the inner nets nest below these facts: 1 for an inner net of
// singles, one more for each inner net inside one.  An inner net only
// refers to those recorded before it.
int NestingBelow(const std::vector<reason::Fact>& facts, const std::vector<int>& depthOf) {
    int depth = 0;
    for (const reason::Fact& f : facts)
        if (f.inner >= 0 && f.inner < static_cast<int>(depthOf.size())) depth = std::max(depth, depthOf[f.inner]);
    return depth;
}

SeSize NetSize(const std::vector<const reason::NetBranch*>& branches, const std::vector<reason::InnerNet>& inner) {
    SeSize size;
    std::vector<int> depthOf;
    depthOf.reserve(inner.size());
    for (const reason::InnerNet& net : inner) {
        size.length += FactCount(net.facts);
        depthOf.push_back(1 + NestingBelow(net.facts, depthOf));
    }
    for (const reason::NetBranch* b : branches) {
        size.length += FactCount(b->facts);
        size.nesting = std::max(size.nesting, NestingBelow(b->facts, depthOf));
    }
    return size;
}

int ChainBranchFacts(const reason::ChainBranch& b) { return FactCount(b.other) + FactCount(b.facts); }

}  // namespace

SeSize SeSizeOf(const Step& s) {
    return std::visit(
        [](const auto& r) -> SeSize {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, reason::Chain>) {
                return {static_cast<int>(r.nodes.size()), 0};
            } else if constexpr (std::is_same_v<R, reason::NiceLoop>) {
                return {static_cast<int>(r.nodes.size()), 0};
            } else if constexpr (std::is_same_v<R, reason::ColoringWrap> || std::is_same_v<R, reason::ColoringTrap>) {
                return {static_cast<int>(r.colourA.size() + r.colourB.size()), 0};
            } else if constexpr (std::is_same_v<R, reason::CellForcingChain> ||
                                 std::is_same_v<R, reason::UnitForcingChain>) {
                SeSize size;
                for (const reason::ChainBranch& b : r.branches) size.length += ChainBranchFacts(b);
                return size;
            } else if constexpr (std::is_same_v<R, reason::ForcingChainContradiction>) {
                return {ChainBranchFacts(r.branch), 0};
            } else if constexpr (std::is_same_v<R, reason::NetContradiction>) {
                return NetSize({&r.branch}, r.inner);
            } else if constexpr (std::is_same_v<R, reason::NetBothWays>) {
                return NetSize({&r.ifTrue, &r.ifFalse}, r.inner);
            } else if constexpr (std::is_same_v<R, reason::NetCell> || std::is_same_v<R, reason::NetUnit>) {
                std::vector<const reason::NetBranch*> branches;
                for (const reason::NetBranch& b : r.branches) branches.push_back(&b);
                return NetSize(branches, r.inner);
            } else {
                return {};
            }
        },
        s.reason);
}

double StepSeRating(const Step& s) {
    if (const auto* single = std::get_if<reason::HiddenSingle>(&s.reason))
        return kUnits[single->unit].kind == UnitKind::Box ? kBoxHiddenSingle : kLineHiddenSingle;
    return Grown(SeFigureOf(s.technique), SeSizeOf(s));
}

namespace {

// A move of the lowest rungs of that scale: a single, or a "direct" step
// (locked candidates or a hidden subset whose removals at once leave a
// hidden single), which that scale takes as the placement it leads to.
struct Move {
    double figure = 0;
    CellDigit place{};
};

bool IsSingle(Technique t) {
    return t == Technique::FullHouse || t == Technique::NakedSingle || t == Technique::HiddenSingle;
}

// A cell where striking `digit` from `gone` leaves the digit alone in a
// unit that had it in more cells; -1 for none.  Locked candidates count
// when they leave it alone in a box (`unit` -1); a hidden subset when they
// leave it alone in the subset's own unit.  Those are the readings under
// which the rated puzzles' "direct" steps come out as published (other
// readings rate a fifth of their direct hidden triples too low).
int HiddenSingleLeft(const Grid& g, const CellSet& gone, int digit, int unit) {
    for (int u = 0; u < g.unitCount(); ++u) {
        if (unit >= 0 ? u != unit : kUnits[u].kind != UnitKind::Box) continue;
        const CellSet at = g.inUnit(u, digit);
        if (!at.intersects(gone)) continue;
        if (const CellSet left = at.minus(gone); left.count() == 1) return left.first();
    }
    return -1;
}

std::optional<Move> Single(const Grid& g, double figure, bool boxes) {
    for (int u = 0; u < g.unitCount(); ++u) {
        if ((kUnits[u].kind == UnitKind::Box) != boxes) continue;
        for (int d = 1; d <= 9; ++d)
            if (const CellSet at = g.inUnit(u, d); at.count() == 1) return Move{figure, {at.first(), d}};
    }
    return std::nullopt;
}

std::optional<Move> FullHouse(const Grid& g) {
    for (int u = 0; u < g.unitCount(); ++u) {
        const CellSet open = g.open & kUnitSets[u];
        if (open.count() != 1) continue;
        const int c = open.first();
        if (Popcount(g.cand[c]) == 1) return Move{kLowestFigure, {c, std::countr_zero(g.cand[c])}};
    }
    return std::nullopt;
}

std::optional<Move> NakedSingle(const Grid& g) {
    for (int c = 0; c < kCellCount; ++c)
        if (g.open.test(c) && Popcount(g.cand[c]) == 1) return Move{kNakedSingle, {c, std::countr_zero(g.cand[c])}};
    return std::nullopt;
}

// The pairs of units that meet in two or more cells, from the geometry:
// (box, line) for pointing, (line, box) for claiming; in X mode the
// diagonals too.
const std::vector<std::pair<int, int>>& MeetingUnits(bool xMode, bool pointing) {
    static const auto kPairs = [] {
        std::array<std::array<std::vector<std::pair<int, int>>, 2>, 2> out;
        for (int x = 0; x < 2; ++x)
            for (int from = 0; from < UnitCount(x == 1); ++from)
                for (int to = 0; to < UnitCount(x == 1); ++to) {
                    const bool box = kUnits[from].kind == UnitKind::Box;
                    if (box == (kUnits[to].kind == UnitKind::Box)) continue;
                    if ((kUnitSets[from] & kUnitSets[to]).count() >= 2) out[x][box ? 1 : 0].push_back({from, to});
                }
        return out;
    }();
    return kPairs[xMode ? 1 : 0][pointing ? 1 : 0];
}

// Pointing (from a box) or claiming (from a line) that leaves a hidden single.
std::optional<Move> DirectLocked(const Grid& g, bool pointing) {
    for (const auto& [from, to] : MeetingUnits(g.x, pointing)) {
        const CellSet meet = kUnitSets[from] & kUnitSets[to];
        for (int d = 1; d <= 9; ++d) {
            const CellSet at = g.inUnit(from, d);
            if (at.count() < 2 || !meet.contains(at)) continue;
            const CellSet gone = g.inUnit(to, d).minus(meet);
            if (gone.empty()) continue;
            if (const int cell = HiddenSingleLeft(g, gone, d, -1); cell >= 0)
                return Move{pointing ? kDirectPointing : kDirectClaiming, {cell, d}};
        }
    }
    return std::nullopt;
}

// A hidden pair (size 2) or triple (3) that leaves a hidden single of a
// digit it strikes from its cells.  Only digits with two to `size` places
// in the unit can be among its digits.
std::optional<Move> DirectHiddenSubset(const Grid& g, int size) {
    for (int u = 0; u < g.unitCount(); ++u) {
        std::array<int, 9> digits{};
        int n = 0;
        for (int d = 1; d <= 9; ++d)
            if (const int places = g.inUnit(u, d).count(); places >= 2 && places <= size) digits[n++] = d;
        if (n < size) continue;
        for (unsigned pick = 1; pick < (1U << n); ++pick) {
            if (Popcount(pick) != size) continue;
            CellSet cells;
            unsigned mask = 0;
            for (unsigned m = pick; m; m &= m - 1) {
                const int d = digits[std::countr_zero(m)];
                cells |= g.inUnit(u, d);
                mask |= DigitBit(d);
            }
            if (cells.count() != size) continue;
            for (int d = 1; d <= 9; ++d) {
                const CellSet gone = cells & g.where[d];
                if ((mask & DigitBit(d)) || gone.empty()) continue;
                if (const int cell = HiddenSingleLeft(g, gone, d, u); cell >= 0)
                    return Move{size == 2 ? kDirectHiddenPair : kDirectHiddenTriple, {cell, d}};
            }
        }
    }
    return std::nullopt;
}

// The easiest move of the lowest rungs, if it rates below `below`.
std::optional<Move> EasiestMove(const Grid& g, double below = kHighestFigure) {
    using Rung = std::optional<Move> (*)(const Grid&);
    static constexpr std::array<std::pair<double, Rung>, 8> kRungs = {{
        {kLowestFigure, FullHouse},
        {kBoxHiddenSingle, [](const Grid& grid) { return Single(grid, kBoxHiddenSingle, true); }},
        {kLineHiddenSingle, [](const Grid& grid) { return Single(grid, kLineHiddenSingle, false); }},
        {kDirectPointing, [](const Grid& grid) { return DirectLocked(grid, true); }},
        {kDirectClaiming, [](const Grid& grid) { return DirectLocked(grid, false); }},
        {kDirectHiddenPair, [](const Grid& grid) { return DirectHiddenSubset(grid, 2); }},
        {kNakedSingle, NakedSingle},
        {kDirectHiddenTriple, [](const Grid& grid) { return DirectHiddenSubset(grid, 3); }},
    }};
    for (const auto& [figure, rung] : kRungs) {
        if (figure >= below) break;
        if (std::optional<Move> m = rung(g)) return m;
    }
    return std::nullopt;
}

// A run of singles as that scale's easiest-first order would make it: from
// the run's position, the easiest move each time until every digit the run
// places is placed.  Masume takes a naked single before any hidden one, so
// the order of its own singles cannot tell the run's figure: that is the
// hardest move the easiest way needs.  Placing a digit never takes a single
// away, so among the singles that rung does not hang on the order Masume
// placed the digits in (the direct steps, which can vanish, nearly so).
double SinglesRunFigure(Position p, const std::vector<CellDigit>& placed) {
    double figure = kLowestFigure;
    const auto done = [&] {
        return std::all_of(placed.begin(), placed.end(), [&](const CellDigit& cd) { return p.digits[cd.cell] != 0; });
    };
    for (int guard = 0; guard < kCellCount && !done(); ++guard) {
        const std::optional<Move> m = EasiestMove(Grid(p));
        if (!m) break;  // cannot happen while a single of the run is open
        figure = std::max(figure, m->figure);
        Step s;
        s.placements = {m->place};
        ApplyStep(p, s);
    }
    return figure;
}

// A step other than a single where it stands: the easiest of its own
// figure, a direct move, and the techniques Masume tries after it but that
// scale rates lower (where one applies, that scale's order would take it).
double StepFigureAt(const Position& before, const Step& s, bool puzzleIsUnique) {
    const Grid g(before);
    double figure = StepSeRating(s);
    if (const std::optional<Move> m = EasiestMove(g, figure)) figure = m->figure;
    SharedWork work(g);
    for (int t = static_cast<int>(s.technique) + 1; t < kTechniqueCount; ++t) {
        const TechniqueInfo& info = kTechniques[t];
        // Not the forcing chains and nets: among them Masume's order is
        // already the scale's but for a tenth or two, and looking for them
        // again would cost more than the solve (the table is sorted by level).
        if (info.level == kHighestLevel) break;
        if (kSeFigures[t].figure >= figure || (info.needsUniqueness && !puzzleIsUnique)) continue;
        if (const std::optional<Step> other = info.find(g, work)) figure = std::min(figure, StepSeRating(*other));
    }
    return figure;
}

}  // namespace

std::vector<double> SeRatingsOfSteps(const LogicalSolve& solve, const Position& start, bool puzzleIsUnique) {
    std::vector<double> out(solve.trace.size());
    Position p = Normalised(start);
    for (size_t i = 0; i < solve.trace.size();) {
        if (!IsSingle(solve.trace[i].technique)) {
            out[i] = StepFigureAt(p, solve.trace[i], puzzleIsUnique);
            ApplyStep(p, solve.trace[i++]);
            continue;
        }
        size_t end = i;
        std::vector<CellDigit> placed;
        for (; end < solve.trace.size() && IsSingle(solve.trace[end].technique); ++end)
            placed.insert(placed.end(), solve.trace[end].placements.begin(), solve.trace[end].placements.end());
        const double figure = SinglesRunFigure(p, placed);
        for (; i < end; ++i) {
            out[i] = figure;
            ApplyStep(p, solve.trace[i]);
        }
    }
    return out;
}

double EstimateSeRating(const LogicalSolve& solve, const Position& start, bool puzzleIsUnique) {
    if (!solve.solved || solve.stopped) return 0;
    const std::vector<double> figures = SeRatingsOfSteps(solve, start, puzzleIsUnique);
    // A puzzle given whole needs nothing harder than the last value.
    const double rating =
        std::max(kLowestFigure, figures.empty() ? 0 : *std::max_element(figures.begin(), figures.end()));
    return std::round(rating * 10) / 10;
}

double EstimateSeRating(const LogicalSolve& solve, const Digits& givens, bool xMode) {
    Position start;
    start.xMode = xMode;
    start.digits = givens;
    return EstimateSeRating(solve, start, true);
}

namespace {

// Ranks from 1, ties taking the mean of the ranks they share.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<int> order(values.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        const double mean = (static_cast<double>(i + j) / 2) + 1;
        for (size_t k = i; k <= j; ++k) ranks[order[k]] = mean;
        i = j + 1;
    }
    return ranks;
}

}  // namespace

SeAgreement CompareRatings(const std::vector<double>& estimates, const std::vector<double>& published,
                           double tolerance) {
    SeAgreement out;
    const size_t n = std::min(estimates.size(), published.size());
    if (n == 0) return out;
    const std::vector<double> a = Ranks({estimates.begin(), estimates.begin() + static_cast<long>(n)});
    const std::vector<double> b = Ranks({published.begin(), published.begin() + static_cast<long>(n)});
    // Pearson's correlation of the ranks, which ties leave unequal to the
    // textbook's shortcut through squared differences.
    const double mean = (static_cast<double>(n) + 1) / 2;
    double ab = 0, aa = 0, bb = 0;
    int within = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += (a[i] - mean) * (b[i] - mean);
        aa += (a[i] - mean) * (a[i] - mean);
        bb += (b[i] - mean) * (b[i] - mean);
        // A tenth's rounding must not push an estimate just out.
        if (std::fabs(estimates[i] - published[i]) <= tolerance + 1e-9) ++within;
    }
    out.spearman = aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
    out.withinShare = static_cast<double>(within) / static_cast<double>(n);
    return out;
}

std::string SeRatingText(double rating) {
    const long tenths = std::lround(rating * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace masume::analysis
