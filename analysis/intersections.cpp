// Locked candidates over every pair of units that meet in two or more cells:
// a box with a row or column, and in X mode a box with a diagonal.  When a
// digit of unit A lies only where A meets B, B's other cells lose it.
// Pointing: A is the box.  Claiming: A is the line (row, column, diagonal).
#include <utility>
#include <vector>

#include "analysis/techniques.h"
#include "analysis/wording.h"

namespace masume::analysis {
namespace {

// (box, line) pairs meeting in at least two cells.
std::vector<std::pair<int, int>> BoxLinePairs(bool xMode) {
    std::vector<std::pair<int, int>> out;
    for (int box = 18; box < 27; ++box)
        for (int line = 0; line < UnitCount(xMode); ++line) {
            if (line >= 18 && line < 27) continue;
            if ((kUnitSets[box] & kUnitSets[line]).count() >= 2) out.push_back({box, line});
        }
    return out;
}

}  // namespace

std::optional<Step> FindLockedCandidates(const Grid& g, bool pointing) {
    static const std::vector<std::pair<int, int>> kBasic = BoxLinePairs(false);
    static const std::vector<std::pair<int, int>> kX = BoxLinePairs(true);
    for (auto [box, line] : g.x ? kX : kBasic) {
        const int from = pointing ? box : line;
        const int to = pointing ? line : box;
        const CellSet meet = kUnitSets[box] & kUnitSets[line];
        for (int d = 1; d <= 9; ++d) {
            CellSet at = g.inUnit(from, d);
            if (at.empty() || !meet.contains(at)) continue;
            CellSet gone = g.inUnit(to, d).minus(meet);
            if (gone.empty()) continue;
            Step s{pointing ? Technique::LockedPointing : Technique::LockedClaiming, {}, {}, {}, {}, {}};
            AddPattern(s, at, g, Bit(d));
            AddRemovals(s.removals, gone, d);
            s.explanation = UnitName(from) + "で " + Digit(d) + " が入るのは " + UnitName(to) + " と重なる " +
                            CellList(at) + " だけなので、" + UnitName(to) + " のほかのマス " + CellList(gone) +
                            " から " + Digit(d) + " を消せます。";
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
