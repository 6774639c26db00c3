// Oscillators: sine, triangle, soft square and white noise, driven by a phase accumulator.
#pragma once

#include "tools/soundgen/Random.h"

namespace soundgen {

/// The shapes an oscillator can produce.
enum class Waveform { Sine, Triangle, SoftSquare, Noise };

/// A fast table sine of a phase in cycles (any real number).
float SineOfCycles(double cycles);

/// One oscillator: call Next() once per sample; output lies in [-1, 1].
class Oscillator {
public:
    /// An oscillator of `shape` at `hz`, starting at `phase` cycles; noise draws from `seed`.
    Oscillator(Waveform shape, double hz, double phase = 0.0, std::uint64_t seed = 1);

    /// Changes the frequency from the next sample on (phase stays continuous).
    void SetFrequency(double hz);
    /// The next sample.
    float Next();

private:
    Waveform shape = Waveform::Sine;
    double phase = 0.0;
    double increment = 0.0;
    Random noise{1};
};

} // namespace soundgen
