// Oscillator shapes over a shared sine table; phases are kept in double precision for long notes.
#include "tools/soundgen/Oscillator.h"

#include "tools/soundgen/AudioBuffer.h"

#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr int TableSize = 4096;

const std::array<float, TableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, TableSize + 1> t{};
        for (int i = 0; i <= TableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / TableSize));
        return t;
    }();
    return table;
}

// Soft square: one cycle of a sine pushed through tanh, scaled back to a peak of one.
const std::array<float, TableSize + 1>& SoftSquareTable() {
    static const auto table = [] {
        constexpr double Drive = 2.5;
        std::array<float, TableSize + 1> t{};
        for (int i = 0; i <= TableSize; ++i) {
            t[i] = static_cast<float>(std::tanh(Drive * std::sin(2.0 * std::numbers::pi * i / TableSize)) /
                                      std::tanh(Drive));
        }
        return t;
    }();
    return table;
}

// Linear interpolation in a one-cycle table; `frac` lies in [0, 1).
float Lookup(const std::array<float, TableSize + 1>& table, double frac) {
    const double pos = frac * TableSize;
    const int index = static_cast<int>(pos);
    if (index >= TableSize) return table[TableSize]; // a fraction that rounded up to one
    const auto t = static_cast<float>(pos - index);
    return table[index] + (table[index + 1] - table[index]) * t;
}
} // namespace

float SineOfCycles(double cycles) { return Lookup(SineTable(), cycles - std::floor(cycles)); }

Oscillator::Oscillator(Waveform waveShape, double hz, double startPhase, std::uint64_t seed)
    : shape(waveShape), phase(startPhase), increment(hz / SampleRate), noise(seed) {}

void Oscillator::SetFrequency(double hz) { increment = hz / SampleRate; }

float Oscillator::Next() {
    float out = 0.0f;
    const double frac = phase - std::floor(phase);
    switch (shape) {
    case Waveform::Sine:
        out = SineOfCycles(frac);
        break;
    case Waveform::Triangle: {
        // A quarter cycle ahead so the triangle rises from zero in step with the sine.
        const double t = frac < 0.75 ? frac + 0.25 : frac - 0.75;
        out = static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
        break;
    }
    case Waveform::SoftSquare:
        out = Lookup(SoftSquareTable(), frac);
        break;
    case Waveform::Noise:
        out = static_cast<float>(noise.Unit() * 2.0 - 1.0);
        break;
    }
    phase = frac + increment;
    return out;
}

} // namespace soundgen
