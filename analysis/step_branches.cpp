// The views of a forcing chain or net that a board shows one branch at a
// time.  A net's full pattern draws every branch at once, twenty links and
// more across the board, over the givens; a reader follows it better from
// where it starts and what it concludes (the overview) to each branch alone.
//
// Each view is a copy of the step with only the marks and links that view
// draws, so that whatever turns a step into board marks serves every view
// unchanged.  The step's branches (Step::branches) name the ranges of its
// pattern and links that each made; the overview takes each branch's first
// mark (its assumption) and its End marks, without a link.  A branch's view
// leaves out the overview's marks of candidates the branch marks itself: its
// own role for such a candidate is the one that its links explain.
#include <algorithm>

#include "analysis/analysis.h"

namespace masume::analysis {
namespace {

bool SameCandidate(const PatternMark& a, const PatternMark& b) { return a.cell == b.cell && a.digit == b.digit; }

std::vector<PatternMark> OverviewMarks(const Step& s) {
    std::vector<PatternMark> out;
    auto add = [&](const PatternMark& m) {
        if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    };
    for (const StepBranch& b : s.branches) {
        if (b.patternBegin >= b.patternEnd) continue;
        add(s.pattern[b.patternBegin]);
        for (int i = b.patternBegin + 1; i < b.patternEnd; ++i)
            if (s.pattern[i].role == Role::End) add(s.pattern[i]);
    }
    return out;
}

}  // namespace

Step StepView(const Step& s, int view) {
    if (s.branches.empty() || view < 0 || view > static_cast<int>(s.branches.size())) return s;
    Step out = s;
    out.pattern = OverviewMarks(s);
    out.links.clear();
    if (view == 0) return out;
    const StepBranch& b = s.branches[view - 1];
    const auto begin = s.pattern.begin() + b.patternBegin, end = s.pattern.begin() + b.patternEnd;
    std::erase_if(out.pattern, [&](const PatternMark& m) {
        return std::any_of(begin, end, [&](const PatternMark& own) { return SameCandidate(m, own); });
    });
    out.pattern.insert(out.pattern.end(), begin, end);
    out.links.assign(s.links.begin() + b.linkBegin, s.links.begin() + b.linkEnd);
    return out;
}

}  // namespace masume::analysis
