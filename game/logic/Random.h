// A small seeded random generator whose output is the same on every platform and standard library.
#pragma once

#include <cstdint>
#include <utility>

namespace logic {

/// One step of SplitMix64: mixes a 64-bit value into a well-spread one (used to derive seeds).
constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

/// xoshiro256** seeded through SplitMix64; std distributions are avoided because they differ between libraries.
class Random {
public:
    /// Seeds the generator; equal seeds give equal sequences.
    explicit Random(std::uint64_t seed) {
        for (auto& word : state)
            word = SplitMix64(seed);
    }

    /// The next 64 random bits.
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = Rotl(state[3], 45);
        return result;
    }

    /// A uniform integer in [0, bound), bound > 0 (rejection keeps it unbiased).
    int Below(int bound) {
        const auto range = static_cast<std::uint64_t>(bound);
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
        std::uint64_t value = Next();
        while (value >= limit)
            value = Next();
        return static_cast<int>(value % range);
    }

    /// Fisher-Yates shuffle of a random-access range.
    template <typename Range> void Shuffle(Range& range) {
        for (int i = static_cast<int>(range.size()) - 1; i > 0; --i) {
            std::swap(range[i], range[Below(i + 1)]);
        }
    }

private:
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t state[4] = {};
};

} // namespace logic
