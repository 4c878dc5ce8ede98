// Random: its numbers are pinned here, computed once by a separate
// implementation of xoshiro256** and splitmix64, so that a change of
// compiler, machine or code that alters them (and with them every generated
// puzzle) is caught.  Below and Shuffle are checked for range and for being
// permutations, not only against pinned values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "analysis/random.h"

namespace masume::analysis {
namespace {

struct KnownSeed {
    std::uint64_t seed;
    std::array<std::uint64_t, 3> first;
};

const KnownSeed kKnown[] = {
    {0, {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL}},
    {1, {0xb3f2af6d0fc710c5ULL, 0x853b559647364ceaULL, 0x92f89756082a4514ULL}},
    {20240611, {0x38a5a8bd217cdba8ULL, 0x46e131b551146970ULL, 0xfefc73ed31d5155cULL}},
};

TEST(Random, NextGivesTheSameNumbersEverywhere) {
    for (const KnownSeed& k : kKnown) {
        Random r(k.seed);
        for (std::uint64_t expected : k.first) EXPECT_EQ(r.Next(), expected) << "seed " << k.seed;
    }
}

TEST(Random, BelowAndShuffleArePinnedToo) {
    Random r(7);
    const std::uint64_t bounds[] = {1, 2, 3, 10, 81, 1000000007};
    const std::uint64_t expected[] = {0, 0, 0, 4, 77, 536046138};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.Below(bounds[i]), expected[i]) << "bound " << bounds[i];

    Random s(42);
    std::array<int, 10> items;
    std::iota(items.begin(), items.end(), 0);
    s.Shuffle(items.data(), items.size());
    EXPECT_EQ(items, (std::array<int, 10>{7, 3, 8, 9, 5, 6, 4, 1, 0, 2}));
}

TEST(Random, BelowStaysInRangeAndReachesEveryValue) {
    Random r(99);
    for (std::uint64_t n : {1ULL, 2ULL, 3ULL, 7ULL, 9ULL, 81ULL}) {
        std::array<int, 81> hits{};
        for (int i = 0; i < 4000; ++i) {
            const std::uint64_t v = r.Below(n);
            ASSERT_LT(v, n);
            ++hits[v];
        }
        for (std::uint64_t v = 0; v < n; ++v) EXPECT_GT(hits[v], 0) << v << " below " << n;
    }
    // A bound just over half the range rejects nearly half the draws; the
    // values must still be in range.
    const std::uint64_t big = (std::uint64_t{1} << 63) + 12345;
    for (int i = 0; i < 100; ++i) EXPECT_LT(r.Below(big), big);
}

TEST(Random, ShuffleKeepsTheItemsAndDifferentSeedsDiffer) {
    std::array<int, 81> a, b;
    std::iota(a.begin(), a.end(), 0);
    b = a;
    Random(5).Shuffle(a.data(), a.size());
    Random(6).Shuffle(b.data(), b.size());
    EXPECT_NE(a, b);
    std::array<int, 81> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 81; ++i) EXPECT_EQ(sorted[i], i);
}

}  // namespace
}  // namespace masume::analysis
