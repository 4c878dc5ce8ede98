// Forcing chains: the propagation of one assumption, and the three ways of
// drawing a conclusion from several.
#include "analysis/forcing.h"

#include <array>
#include <bit>
#include <memory>

#include "analysis/wording.h"

namespace masume::analysis {
namespace {

struct Fact {
    int cell;
    int digit;
    bool on;     // the cell holds the digit (else: it does not)
    int parent;  // the fact this one follows from, -1 for the assumption
    int depth;
    int via = -1;  // the technique that gave it, when not a single
};

// The units that meet unit u in two or more cells.
const std::vector<int>& Partners(int u, bool xMode) {
    static const auto kTables = [] {
        std::array<std::array<std::vector<int>, kXUnitCount>, 2> t;
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < UnitCount(x == 1); ++a)
                for (int b = 0; b < UnitCount(x == 1); ++b)
                    if (a != b && (kUnitSets[a] & kUnitSets[b]).count() >= 2) t[x][a].push_back(b);
        return t;
    }();
    return kTables[xMode ? 1 : 0][u];
}

}  // namespace

// The consequences of assuming that `cell` holds `digit`.
class Implications {
public:
    Implications(const Grid& g, int cell, int digit) : g_(g) {
        cand_ = g.cand;
        digit_ = g.digit;
        for (auto& a : onAt_) a.fill(-1);
        for (auto& a : offAt_) a.fill(-1);
        Push(cell, digit, true, -1);
        size_t i = 0;
        for (;;) {
            for (; i < facts_.size() && contradiction_.empty(); ++i) Follow(static_cast<int>(i));
            if (!contradiction_.empty() || !ApplyTechnique()) break;
        }
    }

    bool contradicts() const { return !contradiction_.empty(); }
    const std::string& contradiction() const { return contradiction_; }
    // The chain (or two chains) that end in the contradiction, and what it is.
    std::string ContradictionText() const {
        std::string s = Path(contradictionFact_);
        if (otherFact_ >= 0 && otherFact_ != contradictionFact_) s = Path(otherFact_) + "、" + s;
        return s + " で " + contradiction_;
    }
    int contradictionFact() const { return contradictionFact_; }
    int on(int c, int d) const { return onAt_[c][d]; }
    int off(int c, int d) const { return offAt_[c][d]; }
    const Fact& fact(int i) const { return facts_[i]; }

    // 「3行5列=2 → 4行5列≠2 → 4行5列=7」
    std::string Path(int i) const {
        std::vector<int> chain;
        for (; i >= 0; i = facts_[i].parent) chain.push_back(i);
        std::string s;
        for (size_t k = chain.size(); k-- > 0;) {
            const Fact& f = facts_[chain[k]];
            if (!s.empty()) s += "→";
            s += CellName(f.cell) + (f.on ? "=" : "≠") + Digit(f.digit);
            if (f.via >= 0) s += std::string("（") + JapaneseName(static_cast<Technique>(f.via)) + "）";
        }
        return s;
    }

    // The facts of the path to fact i as the step's marks: the assumption,
    // the facts in between (true ones in one colour, false ones in the
    // other), the end, and the links between them.
    void MarkPath(int i, Step& s) const {
        std::vector<int> chain;
        for (; i >= 0; i = facts_[i].parent) chain.push_back(i);
        for (size_t k = chain.size(); k-- > 0;) {
            const Fact& f = facts_[chain[k]];
            const Role role = k + 1 == chain.size() ? Role::Assumption
                              : k == 0              ? Role::End
                              : f.on                ? Role::ColorA
                                                    : Role::ColorB;
            s.pattern.push_back({f.cell, f.digit, role});
            if (k + 1 < chain.size()) {
                const Fact& from = facts_[chain[k + 1]];
                // An off fact leads to an on fact through a strong link (one
                // of the two is true), an on fact to an off one through a
                // weak link (not both).
                s.links.push_back({{from.cell, from.digit}, {f.cell, f.digit}, !from.on});
            }
        }
    }
    // The marks of the contradiction: the path (or the two paths) into it.
    void MarkContradiction(Step& s) const {
        if (otherFact_ >= 0 && otherFact_ != contradictionFact_) MarkPath(otherFact_, s);
        MarkPath(contradictionFact_, s);
    }

private:
    bool Push(int c, int d, bool on, int parent, int via = -1) {
        auto& at = on ? onAt_ : offAt_;
        if (at[c][d] >= 0) return false;
        const int depth = parent < 0 ? 0 : facts_[parent].depth + 1;
        at[c][d] = static_cast<int>(facts_.size());
        facts_.push_back({c, d, on, parent, depth, via});
        return true;
    }

    // When singles are exhausted, the easier techniques on the position the
    // assumption has led to; their results are implications of it as well.
    bool ApplyTechnique() {
        Position p;
        p.xMode = g_.x;
        p.digits = digit_;
        for (int c = 0; c < kCellCount; ++c) p.candidates[c] = static_cast<std::uint16_t>(cand_[c]);
        const Grid branch(p);
        using EasyFinder = std::optional<Step> (*)(const Grid&);
        static constexpr EasyFinder kFinders[] = {
            [](const Grid& b) { return FindNakedSubset(b, 2); },
            [](const Grid& b) { return FindHiddenSubset(b, 2); },
            [](const Grid& b) { return FindNakedSubset(b, 3); },
            [](const Grid& b) { return FindHiddenSubset(b, 3); },
            [](const Grid& b) { return FindFish(b, 2, false); },
            [](const Grid& b) { return FindFish(b, 3, false); },
            FindXYWing,
            [](const Grid& b) { return FindFish(b, 2, true); },
            FindSkyscraper,
            FindTwoStringKite,
            FindSimpleColoring,
        };
        for (EasyFinder f : kFinders) {
            std::optional<Step> s = f(branch);
            if (!s) continue;
            const int last = static_cast<int>(facts_.size()) - 1;
            const int via = static_cast<int>(s->technique);
            bool any = false;
            for (const CellDigit& r : s->removals) any = Push(r.cell, r.digit, false, last, via) || any;
            for (const CellDigit& pl : s->placements) any = Push(pl.cell, pl.digit, true, last, via) || any;
            if (any) return true;
        }
        return false;
    }

    // `other`: the earlier fact the last one clashes with, when there is one.
    void Fail(int fact, std::string why, int other = -1) {
        contradiction_ = std::move(why);
        contradictionFact_ = fact;
        otherFact_ = other;
    }

    void Follow(int i) {
        const Fact f = facts_[i];
        const int c = f.cell, d = f.digit;
        if (f.on) {
            if (digit_[c] == d) return;
            if (digit_[c] != 0 || !(cand_[c] & DigitBit(d))) {
                Fail(i, CellName(c) + " には " + Digit(d) + " が入れられない", offAt_[c][d]);
                return;
            }
            digit_[c] = static_cast<std::uint8_t>(d);
            for (int e = 1; e <= 9; ++e)
                if (e != d && (cand_[c] & DigitBit(e))) Push(c, e, false, i);
            cand_[c] = DigitBit(d);
            const CellPeers& peers = kPeers[c];
            for (int k = 0; k < peers.count(g_.x); ++k) {
                const int p = peers.cell[k];
                if (digit_[p] == 0 && (cand_[p] & DigitBit(d))) Push(p, d, false, i);
            }
            return;
        }
        if (digit_[c] == d) {
            Fail(i, CellName(c) + " の " + Digit(d) + " が否定される", onAt_[c][d]);
            return;
        }
        if (digit_[c] != 0 || !(cand_[c] & DigitBit(d))) return;
        cand_[c] &= ~DigitBit(d);
        if (cand_[c] == 0) {
            Fail(i, CellName(c) + " に入る数字がなくなる");
            return;
        }
        if (Popcount(cand_[c]) == 1) Push(c, std::countr_zero(cand_[c]), true, i);
        const CellUnits& units = kCellUnits[c];
        for (int k = 0; k < units.count(g_.x); ++k) {
            const int u = units.unit[k];
            int place = -1, count = 0;
            bool placed = false;
            for (int q : kUnits[u].cells) {
                if (digit_[q] == d) placed = true;
                else if (digit_[q] == 0 && (cand_[q] & DigitBit(d))) {
                    place = q;
                    ++count;
                }
            }
            if (placed) continue;
            if (count == 0) {
                Fail(i, UnitName(u) + "に " + Digit(d) + " の入る場所がなくなる");
                return;
            }
            if (count == 1) {
                Push(place, d, true, i);
                continue;
            }
            // Locked candidates: the digit's places in u all lie where u
            // meets another unit, so that unit's other cells lose it.
            CellSet at;
            for (int q : kUnits[u].cells)
                if (digit_[q] == 0 && (cand_[q] & DigitBit(d))) at.set(q);
            for (int v : Partners(u, g_.x)) {
                if (!kUnitSets[v].contains(at)) continue;
                for (int q : kUnits[v].cells)
                    if (!at.test(q) && digit_[q] == 0 && (cand_[q] & DigitBit(d))) Push(q, d, false, i);
            }
        }
    }

    const Grid& g_;
    std::array<unsigned, 81> cand_;
    Digits digit_;
    std::array<std::array<int, 10>, 81> onAt_, offAt_;
    std::vector<Fact> facts_;
    std::string contradiction_;
    int contradictionFact_ = -1;
    int otherFact_ = -1;
};

namespace {

// A fact that follows in every branch that does not contradict itself.
struct Common {
    int cell = -1, digit = 0;
    bool on = false;
    int cost = 1 << 30;  // the longest chain among the branches
};

Common Agreement(const Grid& g, const std::vector<const Implications*>& branches) {
    Common best;
    std::vector<const Implications*> live;
    for (const Implications* b : branches)
        if (!b->contradicts()) live.push_back(b);
    if (live.size() < 2) return best;  // one branch left is the contradiction technique's
    for (int c = 0; c < kCellCount; ++c) {
        if (!g.open.test(c)) continue;
        for (int d = 1; d <= 9; ++d) {
            if (!(g.cand[c] & DigitBit(d))) continue;
            for (bool on : {true, false}) {
                int cost = 0;
                for (const Implications* b : live) {
                    const int at = on ? b->on(c, d) : b->off(c, d);
                    if (at < 0 || b->fact(at).depth == 0) {
                        cost = -1;
                        break;
                    }
                    cost = std::max(cost, b->fact(at).depth);
                }
                if (cost > 0 && cost < best.cost) best = {c, d, on, cost};
            }
        }
    }
    return best;
}

std::string Conclusion(const Common& k) {
    return CellName(k.cell) +
           (k.on ? " は " + Digit(k.digit) + " です。" : " は " + Digit(k.digit) + " ではありません。");
}

void AddConclusion(Step& s, const Common& k) {
    if (k.on) s.placements.push_back({k.cell, k.digit});
    else s.removals.push_back({k.cell, k.digit});
}

}  // namespace

namespace {

// Cells with fewer candidates first; the first count that gives a conclusion
// gives the step (the one with the shortest chains among those cells).
std::optional<Step> CellForcing(const Grid& g, ForcingAssumptions& all) {
    Common best;
    int bestCell = -1;
    for (int n = 2; n <= 9 && bestCell < 0; ++n)
        for (int c = 0; c < kCellCount; ++c) {
            if (!g.open.test(c) || Popcount(g.cand[c]) != n) continue;
            std::vector<const Implications*> branches;
            for (int d = 1; d <= 9; ++d)
                if (g.cand[c] & DigitBit(d)) branches.push_back(&all.of(c, d));
            const Common k = Agreement(g, branches);
            if (k.cell >= 0 && k.cost < best.cost) {
                best = k;
                bestCell = c;
            }
        }
    if (bestCell < 0) return std::nullopt;
    Step s{.technique = Technique::CellForcingChain, .cells = {bestCell, best.cell}};
    AddConclusion(s, best);
    std::string text = CellName(bestCell) + " が";
    bool first = true;
    for (int d = 1; d <= 9; ++d) {
        if (!(g.cand[bestCell] & DigitBit(d))) continue;
        const Implications& b = all.of(bestCell, d);
        text += first ? " " : "、";
        first = false;
        if (b.contradicts()) {
            text += Digit(d) + " なら " + b.ContradictionText();
            b.MarkContradiction(s);
        } else {
            const int at = best.on ? b.on(best.cell, best.digit) : b.off(best.cell, best.digit);
            text += Digit(d) + " なら " + b.Path(at);
            b.MarkPath(at, s);
        }
    }
    s.explanation = text + " となり、どの場合も " + Conclusion(best);
    return s;
}

std::optional<Step> UnitForcing(const Grid& g, ForcingAssumptions& all) {
    Common best;
    int bestUnit = -1, bestDigit = 0;
    for (int u = 0; u < g.unitCount(); ++u)
        for (int d = 1; d <= 9; ++d) {
            const CellSet at = g.inUnit(u, d);
            if (at.count() < 2) continue;
            std::vector<const Implications*> branches;
            at.forEach([&](int c) { branches.push_back(&all.of(c, d)); });
            const Common k = Agreement(g, branches);
            if (k.cell >= 0 && k.cost < best.cost) {
                best = k;
                bestUnit = u;
                bestDigit = d;
            }
        }
    if (bestUnit < 0) return std::nullopt;
    Step s{.technique = Technique::UnitForcingChain};
    s.cells = CellsOf(g.inUnit(bestUnit, bestDigit));
    s.cells.push_back(best.cell);
    AddConclusion(s, best);
    std::string text = UnitName(bestUnit) + "の " + Digit(bestDigit) + " が";
    bool first = true;
    g.inUnit(bestUnit, bestDigit).forEach([&](int c) {
        const Implications& b = all.of(c, bestDigit);
        text += first ? " " : "、";
        first = false;
        if (b.contradicts()) {
            text += CellName(c) + " なら " + b.ContradictionText();
            b.MarkContradiction(s);
        } else {
            const int at = best.on ? b.on(best.cell, best.digit) : b.off(best.cell, best.digit);
            text += CellName(c) + " なら " + b.Path(at);
            b.MarkPath(at, s);
        }
    });
    s.explanation = text + " となり、どの場合も " + Conclusion(best);
    return s;
}

std::optional<Step> Contradiction(const Grid& g, ForcingAssumptions& all) {
    int bestCell = -1, bestDigit = 0, bestDepth = 1 << 30;
    const Implications* best = nullptr;
    for (int c = 0; c < kCellCount; ++c)
        for (int d = 1; d <= 9; ++d) {
            if (!(g.cand[c] & DigitBit(d))) continue;
            const Implications& b = all.of(c, d);
            if (!b.contradicts() || b.fact(b.contradictionFact()).depth >= bestDepth) continue;
            bestDepth = b.fact(b.contradictionFact()).depth;
            bestCell = c;
            bestDigit = d;
            best = &b;
        }
    if (bestCell < 0) return std::nullopt;
    Step s{.technique = Technique::ForcingChainContradiction, .cells = {bestCell}, .removals = {{bestCell, bestDigit}}};
    best->MarkContradiction(s);
    s.explanation = CellName(bestCell) + " が " + Digit(bestDigit) + " だとすると " + best->ContradictionText() +
                    "ので、" + CellName(bestCell) + " は " + Digit(bestDigit) + " ではありません。";
    return s;
}

}  // namespace

ForcingAssumptions::ForcingAssumptions(const Grid& g) : g_(g) {}
ForcingAssumptions::~ForcingAssumptions() = default;

const Implications& ForcingAssumptions::of(int c, int d) {
    auto& slot = at_[c][d];
    if (!slot) slot = std::make_unique<Implications>(g_, c, d);
    return *slot;
}

std::optional<Step> FindCellForcingChain(const Grid& g, SharedWork& work) { return CellForcing(g, work.assumptions()); }
std::optional<Step> FindUnitForcingChain(const Grid& g, SharedWork& work) { return UnitForcing(g, work.assumptions()); }
std::optional<Step> FindForcingChainContradiction(const Grid& g, SharedWork& work) {
    return Contradiction(g, work.assumptions());
}

}  // namespace masume::analysis
