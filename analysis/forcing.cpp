// Forcing chains: the branches of the assumptions, and the three ways of
// drawing a conclusion from several, each branch shown as one chain.
#include "analysis/forcing.h"

#include <algorithm>
#include <tuple>

#include "analysis/forcing_conclusions.h"

namespace masume::analysis {
namespace {

// Chains of singles and locked candidates are looked for first, in all
// three forms; only when none of the three finds one do the branches take
// the easier techniques as well.  The first are simpler to read and far
// cheaper to find: most branches never need a technique.
constexpr BranchRules kSinglesRules{0, 0};
constexpr BranchRules kChainRules{1, 0};

// The chain to a fact, each fact following from the one before.
std::vector<reason::Fact> Path(const Branch& b, int fact) {
    std::vector<reason::InnerNet> none;  // chains do not nest
    return ReasonFacts(b, b.ChainTo(fact), false, none);
}

// The chain (or two chains) that end in the contradiction, and what it is.
reason::ChainBranch ContradictionReason(const Branch& b) {
    const Clash& k = b.clash();
    reason::ChainBranch out;
    const int other = k.facts.size() == 2 && k.facts[1] != k.trigger ? k.facts[1] : -1;
    if (other >= 0) out.other = Path(b, other);
    out.facts = Path(b, k.trigger);
    out.contradiction = ContradictionOf(k.kind, k.cell, k.digit, k.unit);
    return out;
}

void MarkContradiction(const Branch& b, Step& s) {
    const Clash& k = b.clash();
    const int other = k.facts.size() == 2 && k.facts[1] != k.trigger ? k.facts[1] : -1;
    if (other >= 0) MarkNet(b, b.ChainTo(other), other, false, s);
    MarkNet(b, b.ChainTo(k.trigger), k.trigger, false, s);
}

// One branch of a cell or unit forcing chain: the chain to the common fact,
// or to the contradiction that rules the branch out.
reason::ChainBranch AddBranch(const Branch& b, const Common& k, Step& s) {
    if (b.contradicts()) {
        MarkBranch(b, s, [&] { MarkContradiction(b, s); });
        return ContradictionReason(b);
    }
    const int at = b.at(k.cell, k.digit, k.on);
    MarkBranch(b, s, [&] { MarkNet(b, b.ChainTo(at), at, false, s); });
    return {{}, Path(b, at), std::nullopt};
}

// The facts that every branch of singles of one cell or unit that ends
// without a contradiction finds, outside the assumed cells.
struct SharedFacts {
    std::array<CellSet, 10> on, off;  // by digit, the cells found to hold it or to lack it
};

// Whether the branches of singles that assume each of `assumptions` (a
// digit in a cell) can agree on a fact outside the assumed cells: at least
// two of them end without a contradiction and all of those share a fact,
// which `shared` then holds.  Only then is Agreement asked, which needs the
// branches themselves.  With a wanted placement or removal, the fact must
// make it, and `shared` holds that fact alone (the branches are then
// followed only until they find it).
template <class Each>
bool MayAgree(ForcingAssumptions& all, const CellSet& assumedCells, int count, Each eachAssumption, SharedFacts& shared,
              const Wanted& want) {
    int live = 0, left = count;
    bool hopeless = false;  // too many contradict to leave two branches
    for (auto& s : shared.on) s = kAllCells;
    for (auto& s : shared.off) s = kAllCells;
    eachAssumption([&](int cell, int digit) {
        if (hopeless) return;
        --left;
        const Outcome& o = all.outcomeOf(cell, digit);
        if (o.contradicts) {
            hopeless = live + left < 2;
            return;
        }
        // A branch that goes on without the wanted fact rules it out.
        if (!want.any() && !(want.place ? o.on : o.off)[want.digit].test(want.cell)) {
            hopeless = true;
            return;
        }
        ++live;
        for (int d = 1; d <= 9; ++d) {
            shared.on[d] &= o.on[d];
            shared.off[d] &= o.off[d];
        }
    });
    if (hopeless || live < 2) return false;
    bool any = false;
    for (int d = 1; d <= 9; ++d) {
        shared.on[d] = shared.on[d].minus(assumedCells);
        shared.off[d] = shared.off[d].minus(assumedCells);
        any = any || shared.on[d].any() || shared.off[d].any();
    }
    if (want.any()) return any;
    CellSet& wanted = (want.place ? shared.on : shared.off)[want.digit];
    const bool found = wanted.test(want.cell);
    for (int d = 1; d <= 9; ++d) shared.on[d] = shared.off[d] = CellSet{};
    if (found) wanted.set(want.cell);
    return found;
}

// The branch that assumes the digit in the cell, as far as Agreement needs
// it: a branch of singles that ends without a contradiction only until it
// has found the shared facts (their depths are all Agreement weighs), any
// other whole.
const Branch& Weighed(ForcingAssumptions& all, int cell, int digit, BranchRules rules, const SharedFacts& shared) {
    if (rules == kSinglesRules && !all.outcomeOf(cell, digit).contradicts)
        return all.ofUntilFound(cell, digit, shared.on, shared.off);
    return all.of(cell, digit, true, rules);
}

// Cells with fewer candidates first; the first count that gives a conclusion
// gives the step (the one with the shortest chains among those cells).
std::optional<Step> CellForcing(const Grid& g, ForcingAssumptions& all, BranchRules rules, const Wanted& want) {
    Common best;
    int bestCell = -1;
    std::vector<const Branch*> bestBranches;  // as far as they were followed: far enough to explain the step
    for (int n = 2; n <= 9 && bestCell < 0; ++n)
        for (int c = 0; c < kCellCount; ++c) {
            if (!g.open.test(c) || Popcount(g.cand[c]) != n) continue;
            SharedFacts shared;
            if (rules == kSinglesRules) {
                CellSet cell;
                cell.set(c);
                if (!MayAgree(
                        all, cell, n, [&](auto f) { ForEachDigit(g.cand[c], [&](int d) { f(c, d); }); }, shared, want))
                    continue;
            }
            std::vector<CellDigit> assumed;
            ForEachDigit(g.cand[c], [&](int d) { assumed.push_back({c, d}); });
            std::vector<const Branch*> branches = BranchesOf(
                assumed, want, [&](int cell, int d) { return all.followed(cell, d, true, rules); },
                [&](int cell, int d) -> const Branch& { return Weighed(all, cell, d, rules, shared); });
            if (branches.empty()) continue;
            const Common k = Agreement(g, branches, want);
            if (k.cell >= 0 && k.cost < best.cost) {
                best = k;
                bestCell = c;
                bestBranches = std::move(branches);
            }
        }
    if (bestCell < 0) return std::nullopt;
    Step s{.technique = Technique::CellForcingChain, .cells = {bestCell, best.cell}};
    AddConclusion(s, best);
    reason::CellForcingChain why{bestCell, {}, {}, ConclusionOf(best)};
    int i = 0;
    ForEachDigit(g.cand[bestCell], [&](int d) {
        why.digits.push_back(d);
        why.branches.push_back(AddBranch(*bestBranches[i++], best, s));
    });
    s.reason = std::move(why);
    return s;
}

std::optional<Step> UnitForcing(const Grid& g, ForcingAssumptions& all, BranchRules rules, const Wanted& want) {
    Common best;
    int bestUnit = -1, bestDigit = 0;
    std::vector<const Branch*> bestBranches;  // as far as they were followed: far enough to explain the step
    for (int u = 0; u < g.unitCount(); ++u)
        for (int d = 1; d <= 9; ++d) {
            const CellSet at = g.inUnit(u, d);
            if (at.count() < 2) continue;
            SharedFacts shared;
            if (rules == kSinglesRules &&
                !MayAgree(
                    all, at, at.count(), [&](auto f) { at.forEach([&](int c) { f(c, d); }); }, shared, want))
                continue;
            std::vector<CellDigit> assumed;
            at.forEach([&](int c) { assumed.push_back({c, d}); });
            std::vector<const Branch*> branches = BranchesOf(
                assumed, want, [&](int c, int digit) { return all.followed(c, digit, true, rules); },
                [&](int c, int digit) -> const Branch& { return Weighed(all, c, digit, rules, shared); });
            if (branches.empty()) continue;
            const Common k = Agreement(g, branches, want);
            if (k.cell >= 0 && k.cost < best.cost) {
                best = k;
                bestUnit = u;
                bestDigit = d;
                bestBranches = std::move(branches);
            }
        }
    if (bestUnit < 0) return std::nullopt;
    Step s{.technique = Technique::UnitForcingChain};
    s.cells = CellsOf(g.inUnit(bestUnit, bestDigit));
    s.cells.push_back(best.cell);
    AddConclusion(s, best);
    reason::UnitForcingChain why{bestUnit, bestDigit, {}, {}, ConclusionOf(best)};
    int i = 0;
    g.inUnit(bestUnit, bestDigit).forEach([&](int c) {
        why.cells.push_back(c);
        why.branches.push_back(AddBranch(*bestBranches[i++], best, s));
    });
    s.reason = std::move(why);
    return s;
}

// Whether UnitForcing with the rules of singles finds a step: some unit's
// outcomes share a fact (the wanted one, if any), which Agreement then
// always weighs.
bool AnyUnitAgreement(const Grid& g, ForcingAssumptions& all, const Wanted& want) {
    for (int u = 0; u < g.unitCount(); ++u)
        for (int d = 1; d <= 9; ++d) {
            const CellSet at = g.inUnit(u, d);
            SharedFacts shared;
            if (at.count() >= 2 &&
                MayAgree(
                    all, at, at.count(), [&](auto f) { at.forEach([&](int c) { f(c, d); }); }, shared, want))
                return true;
        }
    return false;
}

// Whether Contradiction with the rules of singles finds a step (one that
// removes the wanted candidate, if any).
bool AnyContradiction(const Grid& g, ForcingAssumptions& all, const Wanted& want) {
    if (want.place) return false;  // it only removes
    if (!want.any()) return all.outcomeOf(want.cell, want.digit).contradicts;
    for (int c = 0; c < kCellCount; ++c)
        if (g.open.test(c))
            for (int d = 1; d <= 9; ++d)
                if ((g.cand[c] & DigitBit(d)) && all.outcomeOf(c, d).contradicts) return true;
    return false;
}

std::optional<Step> Contradiction(const Grid& g, ForcingAssumptions& all, BranchRules rules, const Wanted& want) {
    int bestCell = -1, bestDigit = 0, bestDepth = 1 << 30;
    const Branch* best = nullptr;
    g.open.forEach([&](int c) {
        ForEachDigit(g.cand[c], [&](int d) {
            if (!want.mayRemoveAt(c, d)) return;
            if (rules == kSinglesRules && !all.outcomeOf(c, d).contradicts) return;
            const Branch& b = all.of(c, d, true, rules);
            if (!b.contradicts() || b.fact(b.clash().trigger).depth >= bestDepth) return;
            bestDepth = b.fact(b.clash().trigger).depth;
            bestCell = c;
            bestDigit = d;
            best = &b;
        });
    });
    if (bestCell < 0) return std::nullopt;
    Step s{.technique = Technique::ForcingChainContradiction, .cells = {bestCell}, .removals = {{bestCell, bestDigit}}};
    MarkBranch(*best, s, [&] { MarkContradiction(*best, s); });
    s.reason = reason::ForcingChainContradiction{bestCell, bestDigit, ContradictionReason(*best)};
    return s;
}

}  // namespace

Common Agreement(const Grid& g, const std::vector<const Branch*>& branches, const Wanted& want) {
    Common best;
    std::vector<const Branch*> live;
    int ruledOut = 0;  // the deepest contradiction among the other branches
    for (const Branch* b : branches) {
        if (!b->contradicts()) live.push_back(b);
        else ruledOut = std::max(ruledOut, b->clashDepth());
    }
    if (live.size() < 2) return best;  // one branch left is the contradiction technique's
    // A branch that assumes a digit in a cell strikes the cell's other
    // digits at once; a fact about such a cell says no more than the
    // contradictions of the other branches, and is left to that technique.
    CellSet assumedCells;
    for (const Branch* b : branches)
        if (b->fact(0).on) assumedCells.set(b->fact(0).cell);
    // Only what the first branch found can be common to all: every fact
    // after its assumption, or the wanted one alone.
    const Branch& first = *live.front();
    int from = 1, to = first.factCount();
    if (!want.any()) {
        from = first.at(want.cell, want.digit, want.place);
        if (from <= 0) return best;
        to = from + 1;
    }
    for (int i = from; i < to; ++i) {
        const Fact& f = first.fact(i);
        if (!(g.cand[f.cell] & DigitBit(f.digit)) || assumedCells.test(f.cell)) continue;
        int cost = ruledOut;
        for (const Branch* b : live) {
            const int at = b->at(f.cell, f.digit, f.on);
            if (at < 0 || b->fact(at).depth == 0) {
                cost = -1;
                break;
            }
            cost = std::max(cost, b->fact(at).depth);
        }
        if (cost <= 0) continue;
        const Common k{f.cell, f.digit, f.on, cost};
        // Ties go to the first in cell order, digit order, true before false.
        if (cost < best.cost ||
            (cost == best.cost && std::tuple(k.cell, k.digit, !k.on) < std::tuple(best.cell, best.digit, !best.on)))
            best = k;
    }
    return best;
}

bool WithoutWanted(const Branch& b, const Wanted& want) {
    return !want.any() && !b.contradicts() && b.at(want.cell, want.digit, want.place) < 0;
}

reason::Conclusion ConclusionOf(const Common& k) { return {k.cell, k.digit, k.on}; }

void AddConclusion(Step& s, const Common& k) {
    if (k.on) s.placements.push_back({k.cell, k.digit});
    else s.removals.push_back({k.cell, k.digit});
}

ForcingAssumptions::ForcingAssumptions(const Grid& g, const SharedWork& work) : g_(g), work_(work) {
    outcomeAt_.fill(-1);
    outcomes_.reserve(256);  // the forcing chains ask for most of them
}

const Outcome& ForcingAssumptions::outcomeOf(int cell, int digit) {
    std::int16_t& at = outcomeAt_[CandidateIndex(cell, digit)];
    if (at < 0) {
        at = static_cast<std::int16_t>(outcomes_.size());
        if (!start_) start_.emplace(g_);
        outcomes_.push_back(start_->Follow(cell, digit, true));
    }
    return outcomes_[at];
}
ForcingAssumptions::~ForcingAssumptions() = default;

ForcingAssumptions::Level& ForcingAssumptions::levelOf(BranchRules rules) {
    for (auto& l : levels_)
        if (l->rules == rules) return *l;
    levels_.push_back(std::make_unique<Level>());
    levels_.back()->rules = rules;
    return *levels_.back();
}

const Branch& ForcingAssumptions::of(int cell, int digit, bool on, BranchRules rules) {
    Level& level = levelOf(rules);
    const int at = FactCode(cell, digit, on);
    auto& slot = level.at[at];
    if (!slot) {
        slot = std::make_unique<Branch>(g_, rules, &work_);
        slot->Assume(cell, digit, on);
    }
    if (!level.whole[at]) {
        slot->Run();
        level.whole[at] = true;
    }
    return *slot;
}

const Branch* ForcingAssumptions::followed(int cell, int digit, bool on, BranchRules rules) {
    Level& level = levelOf(rules);
    const int at = FactCode(cell, digit, on);
    return level.whole[at] ? level.at[at].get() : nullptr;
}

const Branch& ForcingAssumptions::ofUntilFound(int cell, int digit, const std::array<CellSet, 10>& on,
                                               const std::array<CellSet, 10>& off) {
    Level& level = levelOf(kSinglesRules);
    const int at = FactCode(cell, digit, true);
    auto& slot = level.at[at];
    if (!slot) {
        slot = std::make_unique<Branch>(g_, kSinglesRules, &work_);
        slot->Assume(cell, digit, true);
    }
    if (!level.whole[at]) slot->RunUntilFound(on, off);
    return *slot;
}

// Each finder gives its chain of singles when there is one; when another
// form has one and it has not, it leaves the step to that form.
// Whether the other forms have a chain of singles is told by the outcomes
// alone: a unit whose branches share a fact, an assumption that contradicts.
// With a wanted placement or removal, each form looks only for chains that
// make it, and leaves it to another form that makes it with singles alone.
std::optional<Step> FindCellForcingChain(const Grid& g, SharedWork& work) {
    ForcingAssumptions& all = work.assumptions();
    const Wanted& want = work.wanted();
    if (auto s = CellForcing(g, all, kSinglesRules, want)) return s;
    if (work.stopRequested() || AnyUnitAgreement(g, all, want) || AnyContradiction(g, all, want)) return std::nullopt;
    return CellForcing(g, all, kChainRules, want);
}

std::optional<Step> FindUnitForcingChain(const Grid& g, SharedWork& work) {
    ForcingAssumptions& all = work.assumptions();
    const Wanted& want = work.wanted();
    if (auto s = UnitForcing(g, all, kSinglesRules, want)) return s;
    if (work.stopRequested() || AnyContradiction(g, all, want)) return std::nullopt;
    return UnitForcing(g, all, kChainRules, want);
}

std::optional<Step> FindForcingChainContradiction(const Grid& g, SharedWork& work) {
    ForcingAssumptions& all = work.assumptions();
    const Wanted& want = work.wanted();
    if (auto s = Contradiction(g, all, kSinglesRules, want)) return s;
    return Contradiction(g, all, kChainRules, want);
}

}  // namespace masume::analysis
