// The propagation of a branch on bit sets, its nesting, and the reasons and
// marks of the nets it finds.
#include "analysis/branch.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "analysis/chains.h"
#include "analysis/technique_table.h"
#include "analysis/techniques.h"
#include "analysis/unit_meetings.h"

namespace masume::analysis {
namespace {

// True for the empty set too, since clearing the lowest bit of 0 gives 0; Strike therefore tests
// for an empty set first.
bool SingleCell(const CellSet& s) { return (s.lo & (s.lo - 1)) == 0 && (s.hi & (s.hi - 1)) == 0 && (!s.lo || !s.hi); }

// Without counting bits: a plain x86-64 build has no instruction for it.
bool AtMostThreeCells(CellSet s) {
    // Each pass drops one cell, from lo while it has a bit and then from hi. Two cells in lo and
    // one in hi are gone after three passes; a fourth cell would be left over and make the answer
    // false. Clearing a bit of an empty hi changes nothing.
    for (int k = 0; k < 3; ++k) {
        if (s.lo) s.lo &= s.lo - 1;
        else s.hi &= s.hi - 1;
    }
    return s.empty();
}

}  // namespace

// The working state starts as a copy of the grid and changes as facts are followed. g_ goes on
// being read as the starting position: comparing it with cand_ and where_ shows which candidates
// the branch itself has struck.
Branch::Branch(const Grid& g, BranchRules rules, const SharedWork* work)
    : g_(g), rules_(rules), work_(work), where_(g.where), digit_(g.digit), placed_(g.placed) {
    for (int c = 0; c < kCellCount; ++c) cand_[c] = static_cast<std::uint16_t>(g.cand[c]);
    // An entry is the index of the fact that says this candidate is true (onAt_) or false
    // (offAt_); -1 means that no such fact is recorded.
    onAt_.fill(-1);
    offAt_.fill(-1);
    facts_.reserve(128);
    parents_.reserve(256);
}

// The assumption is a root, with no parents and no primary. It is only queued here; nothing
// changes on the position until Run or RunUntilFound follows it.
void Branch::Assume(int cell, int digit, bool on) { Push(cell, digit, on, -1, nullptr, 0); }

bool Branch::stopRequested() const { return work_ && work_->stopRequested(); }

bool Branch::Push(int cell, int digit, bool on, int primary, const int* parents, int count, int via) {
    std::int16_t& at = (on ? onAt_ : offAt_)[CandidateIndex(cell, digit)];
    if (at >= 0) return false;
    int depth = 0;
    for (int k = 0; k < count; ++k) depth = std::max(depth, facts_[parents[k]].depth + 1);
    at = static_cast<std::int16_t>(facts_.size());
    Fact f;
    f.cell = static_cast<std::int16_t>(cell);
    f.digit = static_cast<std::int8_t>(digit);
    f.on = on;
    f.via = static_cast<std::int16_t>(via);
    f.primary = primary;
    f.depth = depth;
    f.firstParent = static_cast<int>(parents_.size());
    f.parentCount = count;
    parents_.insert(parents_.end(), parents, parents + count);
    facts_.push_back(f);
    return true;
}

void Branch::Fail(Clash::Kind kind, int cell, int digit, int unit, int trigger, std::vector<int> facts) {
    // A digit or a missing candidate that was there from the start has no fact, and its lookup
    // gives -1. Such entries are dropped, as they need no reason.
    facts.erase(std::remove(facts.begin(), facts.end(), -1), facts.end());
    clash_ = {kind, cell, digit, unit, trigger, std::move(facts)};
}

int Branch::clashDepth() const {
    int depth = 0;
    for (int f : clash_.facts) depth = std::max(depth, facts_[f].depth);
    return depth;
}

// Singles run until the queue is empty before a technique is tried, and techniques until none adds
// anything before nesting; any success goes back to the singles. So the costlier steps see a
// position on which every recorded fact has been followed.
void Branch::Run() {
    for (;;) {
        while (next_ < facts_.size() && !contradicts()) Follow(static_cast<int>(next_++));
        if (contradicts() || stopRequested()) return;
        if (rules_.techniques > 0 && ApplyTechnique()) continue;
        if (rules_.nesting > 0 && ApplyNesting()) continue;
        return;
    }
}

// Follows singles only, without techniques or nesting, and stops as soon as every wanted fact is
// recorded, even if not yet followed. `missing` can be a plain count because a fact is recorded
// only once: with two wanted in `on` and three in `off`, one of them already known, it starts at
// 4.
void Branch::RunUntilFound(const std::array<CellSet, 10>& on, const std::array<CellSet, 10>& off) {
    int missing = 0;
    for (int d = 1; d <= 9; ++d) missing += on[d].count() + off[d].count();
    auto wanted = [&](const Fact& f) { return (f.on ? on : off)[f.digit].test(f.cell); };
    for (const Fact& f : facts_) missing -= wanted(f) ? 1 : 0;
    while (missing > 0 && next_ < facts_.size() && !contradicts()) {
        // Follow appends what it finds, so the new facts are those from this index on.
        const std::size_t known = facts_.size();
        Follow(static_cast<int>(next_++));
        for (std::size_t i = known; i < facts_.size(); ++i) missing -= wanted(facts_[i]) ? 1 : 0;
    }
}

void Branch::Follow(int i) {
    if (facts_[i].on) Place(i);
    else Strike(i);
}

// The facts that took d from those of the cells that held it in the starting grid. Cells that
// never held it give nothing. `out` is cleared first, so a list passed twice keeps only the second
// answer.
void Branch::StruckFacts(const CellSet& cells, int d, std::vector<int>& out) const {
    out.clear();
    (cells & g_.where[d]).forEach([&](int c) {
        if (const int f = off(c, d); f >= 0) out.push_back(f);
    });
}

// Puts a digit in its cell and queues what follows: the cell's other candidates and the digit in
// the peers become false. The peers are struck only when those facts are followed in their turn.
void Branch::Place(int i) {
    const int c = facts_[i].cell, d = facts_[i].digit;
    if (digit_[c] == d) return;
    if (digit_[c] != 0) {
        // The clash rests on this fact and on the one that filled the cell; if the cell was filled
        // in the starting grid, the second is -1 and Fail drops it.
        Fail(Clash::Kind::CannotPlace, c, d, -1, i, {i, on(c, digit_[c])});
        return;
    }
    if (!(cand_[c] & DigitBit(d))) {
        Fail(Clash::Kind::CannotPlace, c, d, -1, i, {i, off(c, d)});
        return;
    }
    // Taken before cand_[c] is cleared, since the facts pushed below need it.
    const unsigned others = cand_[c] & ~DigitBit(d);
    digit_[c] = static_cast<std::uint8_t>(d);
    // The cell leaves the places of every digit, its own included, so where_ holds open cells
    // only.
    ForEachDigit(cand_[c], [&](int e) { where_[e].reset(c); });
    cand_[c] = 0;
    const CellUnits& units = kCellUnits[c];
    // Strike skips a unit marked here. Without the mark it would find no open place for d in the
    // unit and report a contradiction, although the digit is already placed.
    for (int k = 0; k < units.count(g_.x); ++k) placed_[units.unit[k]] |= DigitBit(d);
    ForEachDigit(others, [&](int e) { Push(c, e, false, i); });
    (PeerSet(c, g_.x) & where_[d]).forEach([&](int p) { Push(p, d, false, i); });
}

// Removes a candidate and looks for what that leaves: an empty or single-candidate cell, then, in
// each unit of the cell, no place, one place, or places locked into another unit.
void Branch::Strike(int i) {
    const int c = facts_[i].cell, d = facts_[i].digit;
    // The candidate was found both true and false, and the true fact was followed first. In the
    // other order, Place finds the candidate gone and fails instead.
    if (digit_[c] == d) {
        Fail(Clash::Kind::Denied, c, d, -1, i, {i, on(c, d)});
        return;
    }
    // A cell filled with another digit skips this part, because Place has already cleared its
    // candidates; its units still have to be looked at, as they have lost a place for d.
    if (digit_[c] == 0) {
        if (!(cand_[c] & DigitBit(d))) return;
        cand_[c] = static_cast<std::uint16_t>(cand_[c] & ~DigitBit(d));
        where_[d].reset(c);
        if (cand_[c] == 0) {
            std::vector<int> all;
            ForEachDigit(g_.cand[c], [&](int e) { all.push_back(off(c, e)); });
            Fail(Clash::Kind::CellEmpty, c, 0, -1, i, std::move(all));
            return;
        }
        // One candidate is left when clearing the lowest bit leaves 0. The reasons are the facts
        // that struck the cell's other starting candidates, not just the last of them, which is
        // the primary.
        if ((cand_[c] & (cand_[c] - 1)) == 0) {
            const int e = LowestDigit(cand_[c]);
            scratch_.clear();
            ForEachDigit(g_.cand[c] & ~DigitBit(e), [&](int x) {
                if (const int f = off(c, x); f >= 0) scratch_.push_back(f);
            });
            Push(c, e, true, i, scratch_.data(), static_cast<int>(scratch_.size()));
        }
    }
    const CellUnits& units = kCellUnits[c];
    for (int k = 0; k < units.count(g_.x); ++k) {
        const int u = units.unit[k];
        if (placed_[u] & DigitBit(d)) continue;
        // where_ changes only when a fact is followed, so a place already recorded as false but
        // still queued counts as open here; the unit is looked at again when that fact's turn
        // comes.
        const CellSet places = where_[d] & kUnitSets[u];
        if (places.empty()) {
            std::vector<int> all;
            StruckFacts(kUnitSets[u], d, all);
            Fail(Clash::Kind::UnitEmpty, -1, d, u, i, std::move(all));
            return;
        }
        if (SingleCell(places)) {
            // One place left: the reasons are the facts that struck the digit from the rest of the
            // unit. `places` is known not to be empty here, which SingleCell needs.
            StruckFacts(kUnitSets[u].minus(places), d, scratch_);
            Push(places.first(), d, true, i, scratch_.data(), static_cast<int>(scratch_.size()));
            continue;
        }
        // Locked candidates: the digit's places in u all lie where u meets
        // another unit (three cells at most), so that unit's other cells
        // lose it.
        if (!AtMostThreeCells(places)) continue;
        // The reasons are the same for every unit met, so scratch_ is filled once, and only if
        // there is something to strike. Push does not change scratch_.
        bool struck = false;
        const Meetings& meets = kMeetings[u];
        for (int m = 0; m < meets.count(g_.x); ++m) {
            const int v = meets.at[m].unit;
            if (!kUnitSets[v].contains(places)) continue;
            const CellSet targets = (where_[d] & kUnitSets[v]).minus(places);
            if (targets.empty()) continue;
            if (!struck) StruckFacts(kUnitSets[u].minus(places), d, scratch_);
            struck = true;
            targets.forEach([&](int q) { Push(q, d, false, i, scratch_.data(), static_cast<int>(scratch_.size())); });
        }
    }
}

// When singles are exhausted, the easier techniques on the position the
// branch has reached; their results follow from the facts that changed the
// cells of their pattern.
bool Branch::ApplyTechnique() {
    Position p;
    p.xMode = g_.x;
    p.digits = digit_;
    p.candidates = cand_;
    const Grid branch(p);
    SharedWork work(branch, ChainKind::XY);  // the only chains among them
    for (const Technique t : BranchTechniques(rules_.techniques)) {
        std::optional<Step> s = InfoOf(t).find(branch, work);
        if (!s) continue;
        const int last = static_cast<int>(facts_.size()) - 1;
        std::vector<int> parents;
        for (int c : s->cells) {
            if (digit_[c] != 0 && g_.digit[c] == 0) parents.push_back(on(c, digit_[c]));
            ForEachDigit(g_.cand[c] & ~cand_[c], [&](int e) {
                if (const int f2 = off(c, e); f2 >= 0) parents.push_back(f2);
            });
        }
        std::sort(parents.begin(), parents.end());
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
        parents.erase(std::remove(parents.begin(), parents.end(), -1), parents.end());
        if (parents.empty()) parents.push_back(last);
        const auto via = static_cast<std::int16_t>(s->technique);
        const int n = static_cast<int>(parents.size());
        bool any = false;
        for (const CellDigit& r : s->removals) any = Push(r.cell, r.digit, false, last, parents.data(), n, via) || any;
        for (const CellDigit& pl : s->placements)
            any = Push(pl.cell, pl.digit, true, last, parents.data(), n, via) || any;
        if (any) return true;
    }
    return false;
}

// The fact and parent lists only grow while a branch runs, so their lengths are enough; the
// position is copied whole. State added to the position must be added here and in Restore.
Branch::Saved Branch::Save() const { return {where_, cand_, digit_, placed_, facts_.size(), parents_.size(), next_}; }

void Branch::Restore(const Saved& s) {
    for (std::size_t i = s.facts; i < facts_.size(); ++i) {
        const Fact& f = facts_[i];
        (f.on ? onAt_ : offAt_)[CandidateIndex(f.cell, f.digit)] = -1;
    }
    facts_.resize(s.facts);
    parents_.resize(s.parents);
    next_ = s.next;
    where_ = s.where;
    cand_ = s.cand;
    digit_ = s.digit;
    placed_ = s.placed;
    clash_ = {};
}

// The facts the contradiction rests on: those of the inner branch (from
// `mark` on), in order, and the facts of this branch that they used.
void Branch::ClashSources(int mark, std::vector<int>& inner, std::vector<int>& outer) {
    // Walks back from the clash through all parents, not only the primaries. A fact before `mark`
    // is noted but not followed further: its own reasons belong to this branch. It reads clash_
    // and the inner facts, so it must run before Restore.
    inner.clear();
    outer.clear();
    if (stamp_.size() < facts_.size()) stamp_.resize(facts_.size() + 256, 0);
    // A new generation makes every old stamp invalid at once, without clearing the array.
    ++generation_;
    std::vector<int>& stack = stack_;
    stack.clear();
    auto visit = [&](int f) {
        if (f < 0 || stamp_[f] == generation_) return;
        stamp_[f] = generation_;
        if (f < mark) outer.push_back(f);
        else {
            inner.push_back(f);
            stack.push_back(f);
        }
    };
    for (int f : clash_.facts) visit(f);
    while (!stack.empty()) {
        const int f = stack.back();
        stack.pop_back();
        const int* ps = parents(f);
        for (int k = 0; k < facts_[f].parentCount; ++k) visit(ps[k]);
    }
    std::sort(inner.begin(), inner.end());
    std::sort(outer.begin(), outer.end());
}

// Copies the net by value, parents as codes instead of indexes, because Restore drops the inner
// facts afterwards.
InnerNet Branch::Record(const std::vector<int>& inner) const {
    InnerNet net;
    net.kind = clash_.kind;
    net.cell = clash_.cell;
    net.digit = clash_.digit;
    net.unit = clash_.unit;
    net.nodes.reserve(inner.size());
    for (int f : inner) {
        const Fact& x = facts_[f];
        InnerNet::Node n{x.cell, x.digit, x.on, x.via, x.record, {}};
        if (x.parentCount > 1)
            for (int k = 0; k < x.parentCount; ++k) {
                const Fact& p = facts_[parents(f)[k]];
                n.parents.push_back(FactCode(p.cell, p.digit, p.on));
            }
        net.nodes.push_back(std::move(n));
    }
    return net;
}

// Every candidate still open is assumed in an inner branch; those that
// contradict are false here, each following from the facts of this branch
// that its inner net used.  Each is followed through the singles at once,
// so that the candidates tried after it meet a position that says more.
bool Branch::ApplyNesting() {
    const BranchRules outer = rules_;
    bool any = false;
    std::vector<int> inner, outerParents;
    for (int c = 0; c < kCellCount && !contradicts() && !stopRequested(); ++c) {
        for (int d = 1; d <= 9 && !contradicts(); ++d) {
            // Tested afresh for each candidate, since results found earlier in this pass may have
            // filled the cell or struck the digit.
            if (digit_[c] != 0 || !(cand_[c] & DigitBit(d))) continue;
            const Saved saved = Save();
            const int mark = static_cast<int>(facts_.size());
            // No techniques inside, and one level less of nesting, so that the recursion ends.
            rules_ = {0, outer.nesting - 1};
            Push(c, d, true, -1, nullptr, 0);
            Run();
            rules_ = outer;
            // No contradiction proves nothing about the candidate. An inner run cut short by a
            // stop request ends here too.
            if (!contradicts()) {
                Restore(saved);
                continue;
            }
            ClashSources(mark, inner, outerParents);
            records_.push_back(Record(inner));
            Restore(saved);
            // The list is sorted, so its last entry is the newest fact used. With an empty list
            // the candidate is false whatever this branch assumed, and the fact has no primary.
            const int primary = outerParents.empty() ? -1 : outerParents.back();
            if (!Push(c, d, false, primary, outerParents.data(), static_cast<int>(outerParents.size()), kNestedVia))
                continue;
            // The reference is used up before the singles below run, as they may grow facts_ and
            // move it.
            Fact& added = facts_.back();
            added.record = static_cast<int>(records_.size()) - 1;
            // A nested fact weighs its inner net too, so that the shortest
            // net is the one shown.
            added.depth += static_cast<int>(inner.size());
            any = true;
            while (next_ < facts_.size() && !contradicts()) Follow(static_cast<int>(next_++));
        }
    }
    return any;
}

// The targets and everything they rest on, each fact once; targets of -1 are skipped. Sorting by
// index puts causes before results and gives MarkNet the order its binary search needs.
std::vector<int> Branch::Closure(const std::vector<int>& targets) const {
    std::vector<char> seen(facts_.size(), 0);
    std::vector<int> stack, out;
    for (int t : targets)
        if (t >= 0 && !seen[t]) {
            seen[t] = 1;
            stack.push_back(t);
        }
    while (!stack.empty()) {
        const int f = stack.back();
        stack.pop_back();
        out.push_back(f);
        const int* ps = parents(f);
        for (int k = 0; k < facts_[f].parentCount; ++k)
            if (!seen[ps[k]]) {
                seen[ps[k]] = 1;
                stack.push_back(ps[k]);
            }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Follows the primary parents only, back to a fact without one, and returns that line from its
// start. An index of -1 gives an empty chain.
std::vector<int> Branch::ChainTo(int i) const {
    std::vector<int> chain;
    for (; i >= 0; i = facts_[i].primary) chain.push_back(i);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// --- Reasons and marks -------------------------------------------------------

reason::Contradiction ContradictionOf(Clash::Kind kind, int cell, int digit, int unit) {
    reason::ClashKind k = reason::ClashKind::CannotPlace;
    switch (kind) {
        case Clash::Kind::CannotPlace:
        case Clash::Kind::None: k = reason::ClashKind::CannotPlace; break;
        case Clash::Kind::Denied: k = reason::ClashKind::Denied; break;
        case Clash::Kind::CellEmpty: k = reason::ClashKind::CellEmpty; break;
        case Clash::Kind::UnitEmpty: k = reason::ClashKind::UnitEmpty; break;
    }
    return {k, cell, digit, unit};
}

namespace {

reason::FactRef RefOf(std::uint16_t code) { return {CellOfFact(code), DigitOfFact(code), IsOnFact(code)}; }

int AddInner(const Branch& b, int record, std::vector<reason::InnerNet>& inner);

// A fact of a run with how it was found: by a technique, or by nesting
// (then with the inner net of the record).
reason::Fact FactOf(const Branch& b, int cell, int digit, bool on, int via, int record,
                    std::vector<reason::InnerNet>& inner) {
    reason::Fact f{cell, digit, on, {}, -1, {}};
    if (via == kNestedVia) {
        if (record >= 0) f.inner = AddInner(b, record, inner);
    } else if (via >= 0) {
        f.technique = static_cast<Technique>(via);
    }
    return f;
}

int AddInner(const Branch& b, int record, std::vector<reason::InnerNet>& inner) {
    const InnerNet& net = b.record(record);
    reason::InnerNet out;
    out.contradiction = ContradictionOf(net.kind, net.cell, net.digit, net.unit);
    for (const InnerNet::Node& n : net.nodes) {
        reason::Fact f = FactOf(b, n.cell, n.digit, n.on, n.via, n.record, inner);
        for (std::uint16_t code : n.parents) f.parents.push_back(RefOf(code));
        out.facts.push_back(std::move(f));
    }
    inner.push_back(std::move(out));
    return static_cast<int>(inner.size()) - 1;
}

}  // namespace

std::vector<reason::Fact> ReasonFacts(const Branch& b, const std::vector<int>& facts, bool net,
                                      std::vector<reason::InnerNet>& inner) {
    std::vector<reason::Fact> out;
    out.reserve(facts.size());
    for (int i : facts) {
        const Fact& f = b.fact(i);
        reason::Fact r = FactOf(b, f.cell, f.digit, f.on, f.via, f.record, inner);
        if (net && f.parentCount > 1)
            for (int p = 0; p < f.parentCount; ++p) {
                const Fact& parent = b.fact(b.parents(i)[p]);
                r.parents.push_back({parent.cell, parent.digit, parent.on});
            }
        out.push_back(std::move(r));
    }
    return out;
}

void MarkNet(const Branch& b, const std::vector<int>& facts, int end, bool net, Step& s) {
    for (int i : facts) {
        const Fact& f = b.fact(i);
        const Role role = i == end                                    ? Role::End
                          : f.parentCount == 0 && f.via != kNestedVia ? Role::Assumption
                          : f.on                                      ? Role::TrueFact
                                                                      : Role::FalseFact;
        s.pattern.push_back({f.cell, f.digit, role});
        auto link = [&](int p) {
            const Fact& from = b.fact(p);
            // A false fact leads to a true one through a strong link (one of
            // the two is true), a true fact to a false one through a weak
            // link (not both).
            s.links.push_back({{from.cell, from.digit}, {f.cell, f.digit}, !from.on});
        };
        if (!net) {
            if (f.primary >= 0 && std::find(facts.begin(), facts.end(), f.primary) != facts.end()) link(f.primary);
            continue;
        }
        for (int k = 0; k < f.parentCount; ++k)
            if (std::binary_search(facts.begin(), facts.end(), b.parents(i)[k])) link(b.parents(i)[k]);
    }
}

}  // namespace masume::analysis
