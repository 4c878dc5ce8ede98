// Forcing nets: every candidate assumed true and assumed false, each branch
// followed with the rules of the net's nesting, and the conclusion with the
// shallowest branches among four kinds: a contradiction, a fact that
// follows both ways, from every candidate of a cell, or from every place
// of a digit in a unit.  A net is shown with all the facts its conclusion
// rests on (the words library cuts a long one short in its sentence and
// gives it whole in the full text).
#include <functional>

#include "analysis/forcing.h"
#include "analysis/forcing_conclusions.h"

namespace masume::analysis {
namespace {

// Nesting 0 takes the harder techniques of the easy families as well as the
// chains' ones; deeper nets take the contradictions of inner branches
// instead, which cover those techniques and cost less than they would.
BranchRules NetRules(int nesting) { return {nesting == 0 ? 2 : 0, nesting}; }

Technique NetTechnique(int nesting) { return nesting == 0 ? Technique::ForcingNet : Technique::NestedForcingNet; }

enum class Kind : std::uint8_t { FalseByContradiction, TrueByContradiction, BothWays, Cell, Unit };

struct Found {
    Kind kind{};
    int cost = 1 << 30;
    int cell = -1, digit = 0, unit = -1;  // the assumption, the cell or the unit and digit
    Common common;                        // what follows, for the last three kinds
};

// The net of a branch into its contradiction, or into the common fact.
reason::NetBranch AddBranch(const Branch& b, const Common* k, std::vector<reason::InnerNet>& inner, Step& s) {
    if (b.contradicts() || !k) {
        const std::vector<int> net = b.Closure(b.clash().facts);
        const Clash& c = b.clash();
        MarkBranch(b, s, [&] { MarkNet(b, net, c.trigger, true, s); });
        return {ReasonFacts(b, net, true, inner), ContradictionOf(c.kind, c.cell, c.digit, c.unit)};
    }
    const int at = b.at(k->cell, k->digit, k->on);
    const std::vector<int> net = b.Closure({at});
    MarkBranch(b, s, [&] { MarkNet(b, net, at, true, s); });
    return {ReasonFacts(b, net, true, inner), std::nullopt};
}

Step Describe(const Grid& g, ForcingAssumptions& all, int nesting, const Found& f) {
    const BranchRules rules = NetRules(nesting);
    Step s{.technique = NetTechnique(nesting)};
    switch (f.kind) {
        case Kind::FalseByContradiction:
        case Kind::TrueByContradiction: {
            const bool on = f.kind == Kind::FalseByContradiction;
            s.cells = {f.cell};
            if (on) s.removals.push_back({f.cell, f.digit});
            else s.placements.push_back({f.cell, f.digit});
            reason::NetContradiction why{f.cell, f.digit, on, {}, {}};
            why.branch = AddBranch(all.of(f.cell, f.digit, on, rules), nullptr, why.inner, s);
            s.reason = std::move(why);
            break;
        }
        case Kind::BothWays: {
            s.cells = {f.cell, f.common.cell};
            AddConclusion(s, f.common);
            reason::NetBothWays why{f.cell, f.digit, {}, {}, ConclusionOf(f.common), {}};
            why.ifTrue = AddBranch(all.of(f.cell, f.digit, true, rules), &f.common, why.inner, s);
            why.ifFalse = AddBranch(all.of(f.cell, f.digit, false, rules), &f.common, why.inner, s);
            s.reason = std::move(why);
            break;
        }
        case Kind::Cell: {
            s.cells = {f.cell, f.common.cell};
            AddConclusion(s, f.common);
            reason::NetCell why{f.cell, {}, {}, ConclusionOf(f.common), {}};
            ForEachDigit(g.cand[f.cell], [&](int d) {
                why.digits.push_back(d);
                why.branches.push_back(AddBranch(all.of(f.cell, d, true, rules), &f.common, why.inner, s));
            });
            s.reason = std::move(why);
            break;
        }
        case Kind::Unit: {
            const CellSet places = g.inUnit(f.unit, f.digit);
            s.cells = CellsOf(places);
            s.cells.push_back(f.common.cell);
            AddConclusion(s, f.common);
            reason::NetUnit why{f.unit, f.digit, {}, {}, ConclusionOf(f.common), {}};
            places.forEach([&](int c) {
                why.cells.push_back(c);
                why.branches.push_back(AddBranch(all.of(c, f.digit, true, rules), &f.common, why.inner, s));
            });
            s.reason = std::move(why);
            break;
        }
    }
    return s;
}

}  // namespace

// With a wanted placement or removal, only the conclusions that make it
// count, and only the branches that may lead to one are followed: the
// wanted candidate's own, the false branch of a candidate whose true branch
// finds the wanted fact, and a cell's or unit's until one of them goes on
// without it.
std::optional<Step> FindForcingNet(const Grid& g, SharedWork& work, int nesting) {
    const BranchRules rules = NetRules(nesting);
    ForcingAssumptions& all = work.assumptions();
    const Wanted& want = work.wanted();
    Found best;
    auto consider = [&](const Found& f) {
        if (f.cost < best.cost) best = f;
    };
    // Contradictions first, then what both ways of one candidate agree on.
    for (int c = 0; c < kCellCount; ++c) {
        if (!g.open.test(c)) continue;
        for (int d = 1; d <= 9; ++d) {
            if (!(g.cand[c] & DigitBit(d))) continue;
            if (work.stopRequested()) return std::nullopt;
            if (nesting > 0 && !want.mayRemoveAt(c, d)) continue;
            const Branch& yes = all.of(c, d, true, rules);
            if (yes.contradicts() && want.mayRemoveAt(c, d))
                consider({Kind::FalseByContradiction, yes.clashDepth(), c, d, -1, {}});
            // Nested nets leave out the candidate assumed false: where that
            // is a strong assumption (the cell's other candidate, or the
            // unit's other place, is then true) its branch is the other
            // candidate's, which the cell and unit forms take in; elsewhere
            // it leads to little, at the full cost of a nested branch.
            if (nesting > 0) continue;
            if (!want.mayPlaceAt(c, d) && (yes.contradicts() || WithoutWanted(yes, want))) continue;
            const Branch& no = all.of(c, d, false, rules);
            if (no.contradicts() && want.mayPlaceAt(c, d))
                consider({Kind::TrueByContradiction, no.clashDepth(), c, d, -1, {}});
            const Common k = Agreement(g, {&yes, &no}, want);
            if (k.cell >= 0) consider({Kind::BothWays, k.cost, c, d, -1, k});
        }
    }
    auto known = [&](int c, int d) { return all.followed(c, d, true, rules); };
    auto follow = [&](int c, int d) -> const Branch& { return all.of(c, d, true, rules); };
    for (int c = 0; c < kCellCount; ++c) {
        if (!g.open.test(c) || Popcount(g.cand[c]) < 2) continue;
        std::vector<CellDigit> assumed;
        ForEachDigit(g.cand[c], [&](int d) { assumed.push_back({c, d}); });
        const std::vector<const Branch*> branches = BranchesOf(assumed, want, known, follow);
        if (branches.empty()) continue;
        const Common k = Agreement(g, branches, want);
        if (k.cell >= 0) consider({Kind::Cell, k.cost, c, 0, -1, k});
    }
    for (int u = 0; u < g.unitCount(); ++u)
        for (int d = 1; d <= 9; ++d) {
            const CellSet at = g.inUnit(u, d);
            if (at.count() < 2) continue;
            std::vector<CellDigit> assumed;
            at.forEach([&](int c) { assumed.push_back({c, d}); });
            const std::vector<const Branch*> branches = BranchesOf(assumed, want, known, follow);
            if (branches.empty()) continue;
            const Common k = Agreement(g, branches, want);
            if (k.cell >= 0) consider({Kind::Unit, k.cost, -1, d, u, k});
        }
    if (best.cost == 1 << 30 || work.stopRequested()) return std::nullopt;
    return Describe(g, all, nesting, best);
}

std::optional<Step> FindContradictionNet(const Grid& g, SharedWork& work, int nesting, int cell, int digit) {
    ForcingAssumptions& all = work.assumptions();
    const Branch& yes = all.of(cell, digit, true, NetRules(nesting));
    if (!yes.contradicts() || work.stopRequested()) return std::nullopt;
    return Describe(g, all, nesting, {Kind::FalseByContradiction, yes.clashDepth(), cell, digit, -1, {}});
}

}  // namespace masume::analysis
