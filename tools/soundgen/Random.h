// A small seeded random source (SplitMix64) so every render is reproducible from its seed.
#pragma once

#include <cstdint>

namespace soundgen {

/// Deterministic pseudo-random numbers; the same seed always gives the same sequence.
class Random {
public:
    /// A source started from `seed`.
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The next 64 random bits.
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// A uniform number in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    /// A uniform number in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    std::uint64_t state = 0;
};

} // namespace soundgen
