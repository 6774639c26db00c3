// Effect layers: glide tones, swept noise and glitter grains, all with click-free envelopes.
#include "tools/soundgen/Layers.h"

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

void AddTone(AudioBuffer& out, const Tone& tone, Random& rng) {
    float panL = 0.0f;
    float panR = 0.0f;
    PanGains(tone.pan, panL, panR);
    const long long first = std::llround(tone.start * SampleRate);
    // exp(-11.5) is about 0.00001, or −100 dB. A tau of 0.05 therefore renders 0.575 seconds, and
    // no tone runs past 30.
    const auto frames = static_cast<long long>(std::min(tone.tau * 11.5, 30.0) * SampleRate); // −100 dB
    double phase = rng.Unit();
    // Stops at the last frame whatever the buffer's edge mode, so a tone's tail never wraps round
    // to the start.
    for (long long i = 0; i < frames && first + i < static_cast<long long>(out.Frames()); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Without a glide time the tone sits at toHz from its first sample, which also avoids
        // dividing by zero.
        const double glide = tone.glide > 0.0 ? std::min(1.0, t / tone.glide) : 1.0;
        // Exponential glide: equal musical steps in equal times.
        const double hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, glide);
        const float s = SineOfCycles(phase) * tone.level * Strike(t, tone.attack, tone.tau);
        // Summing the phase step by step keeps the wave continuous while hz changes.
        phase += hz / SampleRate;
        out.Add(first + i, s * panL, s * panR);
    }
}

void AddNoise(AudioBuffer& out, const NoiseBurst& burst, Random& rng) {
    Oscillator noise(Waveform::Noise, 0.0, 0.0, rng.Next());
    Biquad band(FilterType::BandPass, burst.fromHz, burst.q);
    const long long first = std::llround(burst.start * SampleRate);
    const auto frames = static_cast<long long>(burst.length * SampleRate);
    // At least one sample long, because the swell below divides by it.
    const double attack = std::max(burst.attack, 1.0 / SampleRate);
    for (long long i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Retuning costs a sine and a cosine, so the centre moves only every 16 samples. Tune
        // leaves the filter's history alone, so the sweep carries on without a restart.
        if (i % 16 == 0) band.Tune(burst.fromHz * std::pow(burst.toHz / burst.fromHz, t / burst.length));
        double env = 0.0;
        if (t < attack) {
            // Raised cosine from 0 to 1. The fall below starts at 1 as well, so the two parts join
            // without a step.
            env = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        } else {
            // x runs from 0 to 1 over what remains of the burst. Halfway through, the gain is
            // 0.25.
            const double x = (t - attack) / std::max(burst.length - attack, 1e-6);
            env = (1.0 - x) * (1.0 - x);
        }
        const float s = band.Process(noise.Next()) * burst.level * static_cast<float>(env);
        out.Add(first + i, s * 0.7071f, s * 0.7071f);
    }
}

void AddGlitter(AudioBuffer& out, double start, double spread, int count, double lowHz, double highHz, float level,
                Random& rng) {
    for (int g = 0; g < count; ++g) {
        Tone grain;
        grain.start = start + rng.Range(0.0, spread);
        // Spreads the grains evenly by musical interval, not by hertz: between 2000 and 8000 Hz, a
        // draw of 0.5 gives 4000. The order of the draws from rng matters, since changing it
        // changes every later grain for the same seed.
        grain.fromHz = lowHz * std::pow(highHz / lowHz, rng.Unit());
        grain.toHz = grain.fromHz;
        grain.level = level * static_cast<float>(rng.Range(0.5, 1.0));
        grain.attack = 0.003;
        grain.tau = rng.Range(0.03, 0.09);
        grain.pan = static_cast<float>(rng.Range(-0.8, 0.8));
        AddTone(out, grain, rng);
    }
}

} // namespace soundgen
