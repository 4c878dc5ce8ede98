// The outcome of an assumption on nine-bit rows: the places of each digit in
// each unit.  A struck candidate clears its bit in each of the cell's units
// and looks at what is left there: no place, one place (a single), or
// places that all lie where the unit meets another (locked candidates).
#include "analysis/outcome.h"

#include <bit>

namespace masume::analysis {
namespace {

// Where unit u meets unit v in two or more cells: v, and the meeting cells
// as bits of u and as bits of v.  The diagonals' meetings come last, so
// Basic mode reads only the first `basic`.
struct Meeting {
    std::uint8_t unit = 0;
    std::uint16_t inU = 0, inV = 0;
};
struct Meetings {
    std::array<Meeting, 8> at{};
    int basic = 0, x = 0;
};

constexpr int SlotOf(int u, int c) {
    for (int i = 0; i < 9; ++i)
        if (kUnits[u].cells[i] == c) return i;
    return -1;
}

constexpr std::array<Meetings, kXUnitCount> MakeMeetings() {
    std::array<Meetings, kXUnitCount> out{};
    for (int u = 0; u < kXUnitCount; ++u)
        for (int pass = 0; pass < 2; ++pass)
            for (int v = 0; v < kXUnitCount; ++v) {
                const bool diagonal = u >= kFirstDiagonalUnit || v >= kFirstDiagonalUnit;
                if (v == u || diagonal != (pass == 1)) continue;
                Meeting m{static_cast<std::uint8_t>(v), 0, 0};
                int n = 0;
                for (int i = 0; i < 9; ++i)
                    if (const int j = SlotOf(v, kUnits[u].cells[i]); j >= 0) {
                        m.inU = static_cast<std::uint16_t>(m.inU | (1U << i));
                        m.inV = static_cast<std::uint16_t>(m.inV | (1U << j));
                        ++n;
                    }
                if (n < 2) continue;
                out[u].at[out[u].x++] = m;
                if (pass == 0) out[u].basic = out[u].x;
            }
    return out;
}

constexpr std::array<Meetings, kXUnitCount> kMeetings = MakeMeetings();

// kSlots[c][k]: the bit of cell c in its k-th unit.
constexpr std::array<std::array<std::uint16_t, 5>, kCellCount> MakeSlots() {
    std::array<std::array<std::uint16_t, 5>, kCellCount> out{};
    for (int c = 0; c < kCellCount; ++c)
        for (int k = 0; k < kCellUnits[c].x; ++k)
            out[c][k] = static_cast<std::uint16_t>(1U << SlotOf(kCellUnits[c].unit[k], c));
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
    // Each candidate is queued at most once each way.
    std::array<std::uint16_t, kCellCount * 18> queue;
    int head = 0, tail = 0;
    auto push = [&](int c, int d, bool isOn) {
        CellSet& seen = (isOn ? out.on : out.off)[d];
        if (seen.test(c)) return;
        seen.set(c);
        queue[tail++] = static_cast<std::uint16_t>((c * 10 + d) * 2 + (isOn ? 1 : 0));
    };
    auto pushAll = [&](int u, unsigned bits, int d) {
        for (; bits; bits &= bits - 1) push(kUnits[u].cells[std::countr_zero(bits)], d, false);
    };
    auto place = [&](int c, int d) {
        if (digitAt[c] == d) return true;
        if (digitAt[c] != 0 || !(cand[c] & DigitBit(d))) return false;
        const CellUnits& units = kCellUnits[c];
        const int n = units.count(x_);
        digitAt[c] = static_cast<std::uint8_t>(d);
        ForEachDigit(cand[c], [&](int e) {
            for (int k = 0; k < n; ++k) places[e][units.unit[k]] &= static_cast<std::uint16_t>(~kSlots[c][k]);
        });
        const unsigned others = cand[c] & ~DigitBit(d);
        cand[c] = 0;
        ForEachDigit(others, [&](int e) { push(c, e, false); });
        for (int k = 0; k < n; ++k) {
            const int u = units.unit[k];
            placed[u] = static_cast<std::uint16_t>(placed[u] | DigitBit(d));
            pushAll(u, places[d][u], d);
        }
        return true;
    };
    auto strike = [&](int c, int d) {
        if (digitAt[c] == d) return false;
        const CellUnits& units = kCellUnits[c];
        const int n = units.count(x_);
        if (digitAt[c] == 0) {
            if (!(cand[c] & DigitBit(d))) return true;
            cand[c] = static_cast<std::uint16_t>(cand[c] & ~DigitBit(d));
            for (int k = 0; k < n; ++k) places[d][units.unit[k]] &= static_cast<std::uint16_t>(~kSlots[c][k]);
            if (cand[c] == 0) return false;
            if ((cand[c] & (cand[c] - 1)) == 0) push(c, std::countr_zero(static_cast<unsigned>(cand[c])), true);
        }
        for (int k = 0; k < n; ++k) {
            const int u = units.unit[k];
            if (placed[u] & DigitBit(d)) continue;
            const unsigned here = places[d][u];
            if (here == 0) return false;
            if ((here & (here - 1)) == 0) {
                push(kUnits[u].cells[std::countr_zero(here)], d, true);
                continue;
            }
            // Four places or more lie in no meeting of units (and a plain
            // x86-64 build counts bits by a library call).
            unsigned rest = here & (here - 1);
            rest &= rest - 1;
            if (rest & (rest - 1)) continue;
            const Meetings& meets = kMeetings[u];
            const int count = x_ ? meets.x : meets.basic;
            for (int i = 0; i < count; ++i) {
                const Meeting& m = meets.at[i];
                if (here & ~m.inU) continue;
                pushAll(m.unit, places[d][m.unit] & ~m.inV, d);
            }
        }
        return true;
    };
    push(cell, digit, on);
    while (head < tail) {
        const std::uint16_t code = queue[head++];
        const int c = code / 20, d = code / 2 % 10;
        if (!((code & 1U) ? place(c, d) : strike(c, d))) {
            out.contradicts = true;
            break;
        }
    }
    return out;
}

}  // namespace masume::analysis
