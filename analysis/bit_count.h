// Bit counts of small masks (cross positions, a unit's cells, candidate
// digits: ten bits at most) from a table.  The build targets plain x86-64,
// where a bit count is a dozen instructions, and the fish and subset
// searches count bits at every node of their search.
#pragma once

#include <array>
#include <cstdint>

namespace masume::analysis {

inline constexpr auto kBitCount = [] {
    std::array<std::uint8_t, 1024> t{};
    for (unsigned m = 1; m < 1024; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1U));
    return t;
}();

}  // namespace masume::analysis
