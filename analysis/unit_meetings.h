// Where two units meet in two or more cells: a line and a box, or a
// diagonal and a box.  Locked candidates live there: when a digit's places
// in one unit all lie where it meets another, the other unit's remaining
// cells lose the digit.  Both ways of following an assumption (the branch
// and its cheap outcome) read this one table.
#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"

namespace masume::analysis {

// Unit v and the meeting cells as bits of u (its i-th cell is bit i) and
// as bits of v.
struct Meeting {
    std::uint8_t unit = 0;
    std::uint16_t inU = 0, inV = 0;
};

// The meetings of one unit in ascending order of the other unit, so the
// diagonals' come last and Basic mode reads only the first `basic`.
struct Meetings {
    std::array<Meeting, 8> at{};
    int basic = 0, x = 0;
    constexpr int count(bool xMode) const { return xMode ? x : basic; }
};

// The place of cell c in unit u (0 to 8), or -1.
constexpr int SlotInUnit(int u, int c) {
    for (int i = 0; i < 9; ++i)
        if (kUnits[u].cells[i] == c) return i;
    return -1;
}

namespace meetings_detail {

constexpr std::array<Meetings, kXUnitCount> MakeMeetings() {
    std::array<Meetings, kXUnitCount> out{};
    for (int u = 0; u < kXUnitCount; ++u)
        for (int v = 0; v < kXUnitCount; ++v) {
            if (v == u) continue;
            Meeting m{static_cast<std::uint8_t>(v), 0, 0};
            int n = 0;
            for (int i = 0; i < 9; ++i)
                if (const int j = SlotInUnit(v, kUnits[u].cells[i]); j >= 0) {
                    m.inU = static_cast<std::uint16_t>(m.inU | (1U << i));
                    m.inV = static_cast<std::uint16_t>(m.inV | (1U << j));
                    ++n;
                }
            if (n < 2) continue;
            out[u].at[out[u].x++] = m;
            if (u < kFirstDiagonalUnit && v < kFirstDiagonalUnit) out[u].basic = out[u].x;
        }
    return out;
}

}  // namespace meetings_detail

inline constexpr std::array<Meetings, kXUnitCount> kMeetings = meetings_detail::MakeMeetings();

}  // namespace masume::analysis
