// Locked candidates over every pair of units that meet in two or more cells:
// a box with a row or column, and in X mode a box with a diagonal.  When a
// digit of unit A lies only where A meets B, B's other cells lose it.
// Pointing: A is the box.  Claiming: A is the line (row, column, diagonal).
#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/techniques.h"

namespace masume::analysis {
namespace {

// Every ordered pair of units meeting in at least two cells, found from the
// geometry rather than listed: (from, to) where the digit of `from` may be
// confined to the meeting cells.  Only a box and a line (row, column or
// diagonal) meet in two or more cells, so pointing has a box as `from` and
// claiming a line.
std::vector<std::pair<int, int>> MeetingPairs(bool xMode, bool fromBox) {
    std::vector<std::pair<int, int>> out;
    for (int from = 0; from < UnitCount(xMode); ++from)
        for (int to = 0; to < UnitCount(xMode); ++to) {
            if (from == to || (kUnits[from].kind == UnitKind::Box) != fromBox) continue;
            if ((kUnitSets[from] & kUnitSets[to]).count() >= 2) out.push_back({from, to});
        }
    // Box by box in both cases, so claiming reads the board as pointing does.
    if (!fromBox)
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}

}  // namespace

std::optional<Step> FindLockedCandidates(const Grid& g, bool pointing, const Wanted& want) {
    static const std::vector<std::pair<int, int>> kPairs[2][2] = {
        {MeetingPairs(false, false), MeetingPairs(false, true)}, {MeetingPairs(true, false), MeetingPairs(true, true)}};
    for (auto [from, to] : kPairs[g.x ? 1 : 0][pointing ? 1 : 0]) {
        const CellSet meet = kUnitSets[from] & kUnitSets[to];
        for (int d = 1; d <= 9; ++d) {
            if (!want.mayRemove(d)) continue;
            CellSet at = g.inUnit(from, d);
            if (at.empty() || !meet.contains(at)) continue;
            CellSet gone = g.inUnit(to, d).minus(meet);
            if (gone.empty() || !want.mayRemove(gone, d)) continue;
            Step s{.technique = pointing ? Technique::LockedPointing : Technique::LockedClaiming};
            AddPattern(s, at, g, DigitBit(d));
            AddRemovals(s.removals, gone, d);
            s.reason = reason::LockedCandidates{from, to, d, InReadingOrder(at), InReadingOrder(gone)};
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
