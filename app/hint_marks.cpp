#include "app/hint_marks.h"

#include <array>
#include <string>

namespace masume {

MarkRole RoleOf(analysis::Role role) {
    switch (role) {
        case analysis::Role::Pattern: return MarkRole::Pattern;
        case analysis::Role::Fin: return MarkRole::Fin;
        case analysis::Role::ColorA: return MarkRole::ColorA;
        case analysis::Role::ColorB: return MarkRole::ColorB;
        case analysis::Role::Assumption: return MarkRole::Assumption;
        case analysis::Role::End: return MarkRole::End;
        // A forcing chain's facts in the two colours of a chain's nodes:
        // what follows as true, and what follows as false.
        case analysis::Role::TrueFact: return MarkRole::ColorA;
        case analysis::Role::FalseFact: return MarkRole::ColorB;
        case analysis::Role::Restricted: return MarkRole::Restricted;
    }
    return MarkRole::Pattern;
}

namespace {

// The list the analysis saw in an open cell ("1347"), empty for none.
std::string ListSeen(const analysis::Position& seen, int cell) {
    std::string digits;
    if (seen.digits[cell] != 0) return digits;
    for (int d = 1; d <= 9; ++d)
        if (seen.candidates[cell] & DigitBit(d)) digits += static_cast<char>('0' + d);
    return digits;
}

}  // namespace

BoardMarks MarksOf(const analysis::Step& s, const analysis::Position& shown) {
    BoardMarks marks;
    marks.cells = s.cells;
    for (const analysis::PatternMark& m : s.pattern) marks.candidates.push_back({m.cell, m.digit, RoleOf(m.role)});
    for (const analysis::ChainLink& l : s.links)
        marks.links.push_back({l.from.cell, l.from.digit, l.to.cell, l.to.digit, l.strong});
    marks.groups = s.groups;
    for (const auto& r : s.removals) marks.removals.emplace_back(r.cell, r.digit);
    for (const auto& p : s.placements) marks.places.emplace_back(p.cell, p.digit);
    // The lists the analysis read, for every open cell the step
    // involves: the view shows them where the cell's own list is empty
    // or lacks what the marks name (a fresh puzzle shows none).
    const analysis::Position seen = analysis::Normalised(shown);
    std::array<bool, kCellCount> involved{};
    for (int c : s.cells) involved[c] = true;
    for (const analysis::PatternMark& m : s.pattern) involved[m.cell] = true;
    for (const auto& r : s.removals) involved[r.cell] = true;
    for (const analysis::ChainLink& l : s.links) involved[l.from.cell] = involved[l.to.cell] = true;
    for (const auto& group : s.groups)
        for (int c : group) involved[c] = true;
    for (int c = 0; c < kCellCount; ++c)
        if (std::string digits = ListSeen(seen, c); involved[c] && !digits.empty())
            marks.lists.emplace_back(c, std::move(digits));
    return marks;
}

BoardMarks MarksOfAnswer(const analysis::Step* step, const analysis::Position& shown, int cell, int digit) {
    BoardMarks marks = step ? MarksOf(*step, shown) : BoardMarks{};
    marks.asked = std::pair{cell, digit};
    if (!marks.ListOf(cell))
        if (std::string digits = ListSeen(analysis::Normalised(shown), cell); !digits.empty())
            marks.lists.emplace_back(cell, std::move(digits));
    return marks;
}

BoardMarks MarksOf(const analysis::Hint& hint, const analysis::Position& shown) {
    if (hint.step) return MarksOf(*hint.step, shown);
    BoardMarks marks;
    if (hint.cell >= 0) {
        marks.cells.push_back(hint.cell);
        if (hint.verdict == analysis::Verdict::WrongDigit) marks.notes.emplace_back(hint.cell, "×");
        else marks.notes.emplace_back(hint.cell, std::to_string(hint.digit));
    }
    return marks;
}

}  // namespace masume
