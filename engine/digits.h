// The digits of a grid and sets of candidates, in the one form every part of
// the program uses: a grid's digits by cell index (engine/geometry.h), 0 for
// an open cell; a set of digits as a 16-bit mask with bit d set for digit d
// (bits 1 to 9, so that a digit is its own bit number).
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/geometry.h"

namespace masume {

using Digits = std::array<std::uint8_t, kCellCount>;  // 0 open, 1 to 9

using CandidateSet = std::uint16_t;
inline constexpr CandidateSet kAllCandidates = 0x3FE;  // digits 1 to 9
constexpr CandidateSet DigitBit(int d) { return static_cast<CandidateSet>(1u << d); }

using Candidates = std::array<CandidateSet, kCellCount>;

// Bit count without relying on the processor's instruction (the build
// targets plain x86-64, where std::popcount becomes a library call).
constexpr int Popcount(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// The smallest digit of a non-empty set.
constexpr int LowestDigit(unsigned set) { return std::countr_zero(set); }

// Calls f(d) for every digit of the set, in ascending order.
template <class F>
constexpr void ForEachDigit(unsigned set, F f) {
    for (set &= kAllCandidates; set; set &= set - 1) f(std::countr_zero(set));
}

}  // namespace masume
