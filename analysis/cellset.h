// A set of cells as an 81-bit mask, and the peer and unit sets of the board
// built once from engine/geometry.h.  The techniques ask "which cells see all
// of these" and "which cells of this unit hold digit d" many times per step,
// and bit operations answer both without loops.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/digits.h"

namespace masume::analysis {

struct CellSet {
    std::uint64_t lo = 0;  // cells 0 to 63
    std::uint64_t hi = 0;  // cells 64 to 80

    constexpr void set(int c) {
        if (c < 64) lo |= std::uint64_t{1} << c;
        else hi |= std::uint64_t{1} << (c - 64);
    }
    constexpr void reset(int c) {
        if (c < 64) lo &= ~(std::uint64_t{1} << c);
        else hi &= ~(std::uint64_t{1} << (c - 64));
    }
    constexpr bool test(int c) const { return c < 64 ? ((lo >> c) & 1U) != 0 : ((hi >> (c - 64)) & 1U) != 0; }
    constexpr int count() const { return Popcount(lo) + Popcount(hi); }
    constexpr bool empty() const { return lo == 0 && hi == 0; }
    constexpr bool any() const { return !empty(); }
    // The lowest cell, or -1 when empty.
    constexpr int first() const {
        if (lo) return std::countr_zero(lo);
        if (hi) return 64 + std::countr_zero(hi);
        return -1;
    }
    constexpr bool contains(const CellSet& o) const { return (o.lo & ~lo) == 0 && (o.hi & ~hi) == 0; }
    constexpr bool intersects(const CellSet& o) const { return (lo & o.lo) != 0 || (hi & o.hi) != 0; }

    constexpr CellSet operator&(const CellSet& o) const { return {lo & o.lo, hi & o.hi}; }
    constexpr CellSet operator|(const CellSet& o) const { return {lo | o.lo, hi | o.hi}; }
    constexpr CellSet minus(const CellSet& o) const { return {lo & ~o.lo, hi & ~o.hi}; }
    constexpr CellSet& operator&=(const CellSet& o) {
        lo &= o.lo;
        hi &= o.hi;
        return *this;
    }
    constexpr CellSet& operator|=(const CellSet& o) {
        lo |= o.lo;
        hi |= o.hi;
        return *this;
    }
    friend constexpr bool operator==(const CellSet&, const CellSet&) = default;

    template <class F>
    constexpr void forEach(F f) const {
        for (std::uint64_t m = lo; m; m &= m - 1) f(std::countr_zero(m));
        for (std::uint64_t m = hi; m; m &= m - 1) f(64 + std::countr_zero(m));
    }

    static constexpr CellSet All() {
        CellSet s;
        for (int c = 0; c < kCellCount; ++c) s.set(c);
        return s;
    }
};

namespace cellset_detail {

constexpr std::array<CellSet, kXUnitCount> MakeUnitSets() {
    std::array<CellSet, kXUnitCount> out{};
    for (int u = 0; u < kXUnitCount; ++u)
        for (int c : kUnits[u].cells) out[u].set(c);
    return out;
}

constexpr std::array<CellSet, kCellCount> MakePeerSets(bool xMode) {
    std::array<CellSet, kCellCount> out{};
    for (int c = 0; c < kCellCount; ++c)
        for (int i = 0; i < kPeers[c].count(xMode); ++i) out[c].set(kPeers[c].cell[i]);
    return out;
}

}  // namespace cellset_detail

inline constexpr std::array<CellSet, kXUnitCount> kUnitSets = cellset_detail::MakeUnitSets();
inline constexpr std::array<CellSet, kCellCount> kBasicPeerSets = cellset_detail::MakePeerSets(false);
inline constexpr std::array<CellSet, kCellCount> kXPeerSets = cellset_detail::MakePeerSets(true);

inline const CellSet& PeerSet(int cell, bool xMode) { return xMode ? kXPeerSets[cell] : kBasicPeerSets[cell]; }

// The units of a cell as bits of one word (bit u for unit u), in Basic mode
// (rows, columns, boxes) and in X mode (the diagonals too).
inline constexpr std::array<std::array<std::uint32_t, kCellCount>, 2> kCellUnitBits = [] {
    std::array<std::array<std::uint32_t, kCellCount>, 2> out{};
    for (int x = 0; x < 2; ++x)
        for (int c = 0; c < kCellCount; ++c)
            for (int k = 0; k < kCellUnits[c].count(x == 1); ++k)
                out[x][c] |= std::uint32_t{1} << kCellUnits[c].unit[k];
    return out;
}();
inline std::uint32_t CellUnitBits(int cell, bool xMode) { return kCellUnitBits[xMode ? 1 : 0][cell]; }

inline constexpr CellSet kAllCells = CellSet::All();

// The cells that see every cell of `cells` (none of them included).
inline CellSet SeenByAll(const CellSet& cells, bool xMode) {
    CellSet s = kAllCells;
    cells.forEach([&](int c) { s &= PeerSet(c, xMode); });
    return s.minus(cells);
}

}  // namespace masume::analysis
