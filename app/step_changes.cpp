#include "app/step_changes.h"

#include <map>

namespace masume {

std::vector<CellChange> ChangesOf(const analysis::Step& step, const Engine& engine, const analysis::Position& shown) {
    std::map<int, CellChange> changes;
    auto strike = [&](int cell, int digit) {
        CellChange& c = changes.try_emplace(cell, CellChange{cell, 0, shown.candidates[cell]}).first->second;
        c.candidates = static_cast<CandidateSet>(c.candidates & ~DigitBit(digit));
    };
    for (const auto& r : step.removals) strike(r.cell, r.digit);
    for (const auto& p : step.placements) {
        const CellPeers& peers = kPeers[p.cell];
        for (int i = 0; i < peers.count(shown.xMode); ++i) {
            const int q = peers.cell[i];
            // Only lists on show that hold the digit: a cell without a list
            // gets one from 「進」.
            const CellText& t = engine.history().slot(engine.CurStep(), q);
            if (t.IsList() && (t.list() & DigitBit(p.digit))) strike(q, p.digit);
        }
    }
    for (const auto& p : step.placements) changes[p.cell] = CellChange{p.cell, p.digit, 0};
    std::vector<CellChange> list;
    for (const auto& [cell, change] : changes) list.push_back(change);
    return list;
}

}  // namespace masume
