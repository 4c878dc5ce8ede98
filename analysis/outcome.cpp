// The outcome of an assumption on nine-bit rows: the places of each digit in
// each unit.  A struck candidate clears its bit in each of the cell's units
// and looks at what is left there: no place, one place (a single), or
// places that all lie where the unit meets another (locked candidates).
#include "analysis/outcome.h"

#include <bit>

#include "analysis/candidate_index.h"
#include "analysis/unit_meetings.h"

namespace masume::analysis {
namespace {

// kLockedIn[x][u][places]: the meeting of unit u (in kMeetings) that holds
// all of two or three places, or -1; the places of two cells lie in one
// meeting at most.
using LockTable = std::array<std::array<std::array<std::int8_t, 512>, kXUnitCount>, 2>;
constexpr LockTable MakeLockTable() {
    LockTable out{};
    for (int x = 0; x < 2; ++x)
        for (int u = 0; u < kXUnitCount; ++u)
            for (unsigned m = 0; m < 512; ++m) {
                out[x][u][m] = -1;
                const int n = std::popcount(m);
                if (n < 2 || n > 3) continue;
                const Meetings& meets = kMeetings[u];
                for (int i = 0; i < meets.count(x == 1); ++i)
                    if ((m & ~meets.at[i].inU) == 0) out[x][u][m] = static_cast<std::int8_t>(i);
            }
    return out;
}

constexpr LockTable kLockedIn = MakeLockTable();

// kSlots[c][k]: the bit of cell c in its k-th unit.
constexpr std::array<std::array<std::uint16_t, 5>, kCellCount> MakeSlots() {
    std::array<std::array<std::uint16_t, 5>, kCellCount> out{};
    for (int c = 0; c < kCellCount; ++c)
        for (int k = 0; k < kCellUnits[c].x; ++k)
            out[c][k] = static_cast<std::uint16_t>(1U << SlotInUnit(kCellUnits[c].unit[k], c));
    return out;
}

constexpr std::array<std::array<std::uint16_t, 5>, kCellCount> kSlots = MakeSlots();

}  // namespace

OutcomeStart::OutcomeStart(const Grid& g) : x_(g.x), digit_(g.digit), placed_(g.placed) {
    for (int c = 0; c < kCellCount; ++c) {
        cand_[c] = static_cast<std::uint16_t>(g.cand[c]);
        const CellUnits& units = kCellUnits[c];
        ForEachDigit(g.cand[c], [&](int d) {
            for (int k = 0; k < units.count(x_); ++k)
                places_[d][units.unit[k]] = static_cast<std::uint16_t>(places_[d][units.unit[k]] | kSlots[c][k]);
        });
    }
}

Outcome OutcomeStart::Follow(int cell, int digit, bool on) const {
    Outcome out;
    auto places = places_;
    auto cand = cand_;
    auto digitAt = digit_;
    auto placed = placed_;
    // Placements wait in a queue; a struck candidate is taken out at once,
    // and the units whose places of a digit changed are marked and looked
    // at later, each once however many of its cells lost the digit.
    std::array<std::uint16_t, kCellCount * 9> queue;
    int head = 0, tail = 0;
    std::array<std::uint32_t, 10> changed{};  // by digit, a bit for each unit
    unsigned changedDigits = 0;               // the digits whose `changed` is not empty
    bool clash = false;
    auto queuePlace = [&](int c, int d) {
        if (out.on[d].test(c)) return;
        out.on[d].set(c);
        queue[tail++] = static_cast<std::uint16_t>(CandidateIndex(c, d));
    };
    auto strike = [&](int c, int d) {
        if (digitAt[c] == d) {
            clash = true;
            return;
        }
        if (digitAt[c] != 0 || !(cand[c] & DigitBit(d))) return;
        cand[c] = static_cast<std::uint16_t>(cand[c] & ~DigitBit(d));
        out.off[d].set(c);
        const CellUnits& units = kCellUnits[c];
        for (int k = 0; k < units.count(x_); ++k) places[d][units.unit[k]] &= static_cast<std::uint16_t>(~kSlots[c][k]);
        changed[d] |= CellUnitBits(c, x_);
        changedDigits |= DigitBit(d);
        if (cand[c] == 0) clash = true;
        else if ((cand[c] & (cand[c] - 1)) == 0) queuePlace(c, std::countr_zero(static_cast<unsigned>(cand[c])));
    };
    auto strikeAll = [&](int u, unsigned bits, int d) {
        for (; bits && !clash; bits &= bits - 1) strike(kUnits[u].cells[std::countr_zero(bits)], d);
    };
    auto place = [&](int c, int d) {
        if (digitAt[c] == d) return;
        if (digitAt[c] != 0 || !(cand[c] & DigitBit(d))) {
            clash = true;
            return;
        }
        const CellUnits& units = kCellUnits[c];
        const int n = units.count(x_);
        digitAt[c] = static_cast<std::uint8_t>(d);
        ForEachDigit(cand[c], [&](int e) {
            for (int k = 0; k < n; ++k) places[e][units.unit[k]] &= static_cast<std::uint16_t>(~kSlots[c][k]);
            if (e == d) return;
            out.off[e].set(c);
            changed[e] |= CellUnitBits(c, x_);
            changedDigits |= DigitBit(e);
        });
        cand[c] = 0;
        for (int k = 0; k < n; ++k) placed[units.unit[k]] |= static_cast<std::uint16_t>(DigitBit(d));
        for (int k = 0; k < n && !clash; ++k) strikeAll(units.unit[k], places[d][units.unit[k]], d);
    };
    // A unit that lost places of d: none left, one left (a single), or all
    // where it meets another unit (locked candidates).
    auto look = [&](int u, int d) {
        if (placed[u] & DigitBit(d)) return;
        const unsigned here = places[d][u];
        if (here == 0) {
            clash = true;
            return;
        }
        if ((here & (here - 1)) == 0) {
            queuePlace(kUnits[u].cells[std::countr_zero(here)], d);
            return;
        }
        if (const int i = kLockedIn[x_ ? 1 : 0][u][here]; i >= 0) {
            const Meeting& m = kMeetings[u].at[i];
            strikeAll(m.unit, places[d][m.unit] & ~m.inV, d);
        }
    };
    if (on) queuePlace(cell, digit);
    else {
        out.off[digit].set(cell);
        strike(cell, digit);
    }
    while (!clash) {
        if (head < tail) {
            const int code = queue[head++];
            place(CellOfCandidate(code), DigitOfCandidate(code));
            continue;
        }
        if (changedDigits == 0) break;
        const int d = std::countr_zero(changedDigits);
        const int u = std::countr_zero(changed[d]);
        changed[d] &= changed[d] - 1;
        if (changed[d] == 0) changedDigits &= ~DigitBit(d);
        look(u, d);
    }
    out.contradicts = clash;
    return out;
}

}  // namespace masume::analysis
