// Building blocks of the effects: struck tones with pitch glides, filtered noise bursts and sweeps, glitter.
#pragma once

#include "tools/soundgen/AudioBuffer.h"
#include "tools/soundgen/Random.h"

namespace soundgen {

/// A decaying sine from `start` seconds: glides from `fromHz` to `toHz` over `glide` seconds, decays with `tau`.
struct Tone {
    double start = 0.0;
    double fromHz = 1000.0;
    double toHz = 1000.0;
    double glide = 0.0;
    float level = 1.0f;
    double attack = 0.001;
    double tau = 0.05;
    float pan = 0.0f;
};

/// Adds `tone` into `out` until it has decayed below −100 dB or the buffer ends.
void AddTone(AudioBuffer& out, const Tone& tone, Random& rng);

/// A burst of white noise through a band-pass whose centre moves from `fromHz` to `toHz` over its length.
struct NoiseBurst {
    double start = 0.0;
    double length = 0.01;
    double fromHz = 3000.0;
    double toHz = 3000.0;
    double q = 1.0;
    float level = 0.3f;
    double attack = 0.0005; // the burst swells for `attack` seconds, then falls away to zero at its end
};

/// Adds `burst` into `out`, centred in the stereo field.
void AddNoise(AudioBuffer& out, const NoiseBurst& burst, Random& rng);

/// Adds `count` tiny high sine grains (between `lowHz` and `highHz`) at random moments in [start, start + spread].
void AddGlitter(AudioBuffer& out, double start, double spread, int count, double lowHz, double highHz, float level,
                Random& rng);

} // namespace soundgen
