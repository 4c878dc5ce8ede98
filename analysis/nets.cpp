// Forcing nets: every candidate assumed true and assumed false, each branch
// followed with the rules of the net's nesting, and the conclusion with the
// shallowest branches among four kinds: a contradiction, a fact that
// follows both ways, from every candidate of a cell, or from every place
// of a digit in a unit.  A net is shown with all the facts its conclusion
// rests on; a long one is cut short in the step's sentence and given whole
// in its full text.
#include <functional>

#include "analysis/forcing.h"
#include "analysis/forcing_conclusions.h"
#include "analysis/wording.h"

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

// The words of one branch in both forms.
struct Words {
    std::string brief, full;
    bool shortened = false;
    void Add(const std::string& text) {
        brief += text;
        full += text;
    }
    void AddNet(const Branch& b, const std::vector<int>& facts) {
        brief += NetText(b, facts, {.net = true, .shortForm = true}, &shortened);
        full += NetText(b, facts, {.net = true, .shortForm = false});
    }
};

// The net of a branch into its contradiction, or into the common fact.
void AddBranch(const Branch& b, const Common* k, Words& w, Step& s) {
    if (b.contradicts() || !k) {
        const std::vector<int> net = b.Closure(b.clash().facts);
        w.AddNet(b, net);
        const Clash& c = b.clash();
        w.Add(" で " + ClashText(c.kind, c.cell, c.digit, c.unit));
        MarkNet(b, net, c.trigger, true, s);
        return;
    }
    const int at = b.at(k->cell, k->digit, k->on);
    const std::vector<int> net = b.Closure({at});
    w.AddNet(b, net);
    MarkNet(b, net, at, true, s);
}

Step Describe(const Grid& g, ForcingAssumptions& all, int nesting, const Found& f) {
    const BranchRules rules = NetRules(nesting);
    Step s{.technique = NetTechnique(nesting)};
    Words w;
    switch (f.kind) {
        case Kind::FalseByContradiction:
        case Kind::TrueByContradiction: {
            const bool on = f.kind == Kind::FalseByContradiction;
            s.cells = {f.cell};
            if (on) s.removals.push_back({f.cell, f.digit});
            else s.placements.push_back({f.cell, f.digit});
            w.Add(CellName(f.cell) + " が " + Digit(f.digit) + (on ? " だとすると " : " でないとすると "));
            AddBranch(all.of(f.cell, f.digit, on, rules), nullptr, w, s);
            w.Add("ので、" + CellName(f.cell) + " は " + Digit(f.digit) + (on ? " ではありません。" : " です。"));
            break;
        }
        case Kind::BothWays:
            s.cells = {f.cell, f.common.cell};
            AddConclusion(s, f.common);
            w.Add(CellName(f.cell) + " が " + Digit(f.digit) + " なら ");
            AddBranch(all.of(f.cell, f.digit, true, rules), &f.common, w, s);
            w.Add("、" + Digit(f.digit) + " でないなら ");
            AddBranch(all.of(f.cell, f.digit, false, rules), &f.common, w, s);
            w.Add(" となり、どちらの場合も " + Conclusion(f.common));
            break;
        case Kind::Cell: {
            s.cells = {f.cell, f.common.cell};
            AddConclusion(s, f.common);
            w.Add(CellName(f.cell) + " が");
            bool first = true;
            ForEachDigit(g.cand[f.cell], [&](int d) {
                w.Add((first ? " " : "、") + Digit(d) + " なら ");
                first = false;
                AddBranch(all.of(f.cell, d, true, rules), &f.common, w, s);
            });
            w.Add(" となり、どの場合も " + Conclusion(f.common));
            break;
        }
        case Kind::Unit: {
            const CellSet places = g.inUnit(f.unit, f.digit);
            s.cells = CellsOf(places);
            s.cells.push_back(f.common.cell);
            AddConclusion(s, f.common);
            w.Add(UnitName(f.unit) + "の " + Digit(f.digit) + " が");
            bool first = true;
            places.forEach([&](int c) {
                w.Add((first ? " " : "、") + CellName(c) + " なら ");
                first = false;
                AddBranch(all.of(c, f.digit, true, rules), &f.common, w, s);
            });
            w.Add(" となり、どの場合も " + Conclusion(f.common));
            break;
        }
    }
    s.explanation = std::move(w.brief);
    if (w.shortened) s.fullExplanation = std::move(w.full);
    return s;
}

}  // namespace

std::optional<Step> FindForcingNet(const Grid& g, SharedWork& work, int nesting) {
    const BranchRules rules = NetRules(nesting);
    ForcingAssumptions& all = work.assumptions();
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
            const Branch& yes = all.of(c, d, true, rules);
            if (yes.contradicts()) consider({Kind::FalseByContradiction, yes.clashDepth(), c, d, -1, {}});
            // Nested nets leave out the candidate assumed false: where that
            // is a strong assumption (the cell's other candidate, or the
            // unit's other place, is then true) its branch is the other
            // candidate's, which the cell and unit forms take in; elsewhere
            // it leads to little, at the full cost of a nested branch.
            if (nesting > 0) continue;
            const Branch& no = all.of(c, d, false, rules);
            if (no.contradicts()) consider({Kind::TrueByContradiction, no.clashDepth(), c, d, -1, {}});
            const Common k = Agreement(g, {&yes, &no});
            if (k.cell >= 0) consider({Kind::BothWays, k.cost, c, d, -1, k});
        }
    }
    for (int c = 0; c < kCellCount; ++c) {
        if (!g.open.test(c) || Popcount(g.cand[c]) < 2) continue;
        std::vector<const Branch*> branches;
        ForEachDigit(g.cand[c], [&](int d) { branches.push_back(&all.of(c, d, true, rules)); });
        const Common k = Agreement(g, branches);
        if (k.cell >= 0) consider({Kind::Cell, k.cost, c, 0, -1, k});
    }
    for (int u = 0; u < g.unitCount(); ++u)
        for (int d = 1; d <= 9; ++d) {
            const CellSet at = g.inUnit(u, d);
            if (at.count() < 2) continue;
            std::vector<const Branch*> branches;
            at.forEach([&](int c) { branches.push_back(&all.of(c, d, true, rules)); });
            const Common k = Agreement(g, branches);
            if (k.cell >= 0) consider({Kind::Unit, k.cost, -1, d, u, k});
        }
    if (best.cost == 1 << 30 || work.stopRequested()) return std::nullopt;
    return Describe(g, all, nesting, best);
}

}  // namespace masume::analysis
