// The analysis's own pseudo-random generator: xoshiro256** seeded through
// splitmix64.  The standard library's engines are defined bit for bit but
// its distributions and std::shuffle are not, so a generator that must make
// the same puzzle for a seed on every machine and compiler draws its numbers
// here, where every step is our own integer arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace masume::analysis {

class Random {
public:
    // Any seed is fine, 0 included: splitmix64 spreads it over the four
    // words of state, which are then never all zero.
    explicit Random(std::uint64_t seed) {
        for (std::uint64_t& word : state_) word = SplitMix(seed);
    }

    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

    // Uniform in [0, n) for n > 0.  Draws at or above the largest multiple
    // of n that fits in 64 bits are thrown away, so no value is favoured.
    std::uint64_t Below(std::uint64_t n) {
        const std::uint64_t threshold = (0 - n) % n;  // 2^64 mod n
        for (;;) {
            const std::uint64_t x = Next();
            if (x >= threshold) return x % n;
        }
    }

    // Fisher-Yates, from the back.
    template <class T>
    void Shuffle(T* items, std::size_t count) {
        for (std::size_t i = count; i > 1; --i) {
            const std::size_t j = static_cast<std::size_t>(Below(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    static constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    static std::uint64_t SplitMix(std::uint64_t& s) {
        s += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::uint64_t state_[4];
};

}  // namespace masume::analysis
