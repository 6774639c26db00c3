// The two clicks: a soft pop for buttons and a wooden tick for the board.
#include "tools/soundgen/Effects.h"

#include "tools/soundgen/Layers.h"
#include "tools/soundgen/Processor.h"
#include "tools/soundgen/Reverb.h"

namespace soundgen {

AudioBuffer ButtonClick(std::uint64_t seed) {
    Random rng(seed);
    AudioBuffer out(static_cast<std::size_t>(0.12 * SampleRate), Edge::Clip);
    // A round body that drops quickly in pitch, like a soft bubble.
    AddTone(out, {0.0, 1500.0, 820.0, 0.012, 1.0f, 0.0008, 0.016, 0.0f}, rng);
    AddTone(out, {0.0, 3000.0, 1640.0, 0.012, 0.18f, 0.0008, 0.008, 0.0f}, rng);
    // A breath of air at the very start for the contact.
    AddNoise(out, {0.0, 0.006, 4000.0, 3000.0, 1.2, 0.35f, 0.0004}, rng);
    StereoFilter soft(FilterType::LowPass, 6000.0);
    ProcessBuffer(soft, out);
    out.Mix(ReverbOf(out, {0.5f, 0.6f, 0.8f}), 0.25f);
    out.FadeOut(0.03);
    out.Normalise(-3.0f);
    return out;
}

AudioBuffer CellClick(std::uint64_t seed) {
    Random rng(seed);
    AudioBuffer out(static_cast<std::size_t>(0.15 * SampleRate), Edge::Clip);
    // A small wood block: a few short body modes, the lowest settling in pitch just after the hit.
    AddTone(out, {0.0, 700.0, 660.0, 0.006, 1.0f, 0.0006, 0.022, 0.0f}, rng);
    AddTone(out, {0.0, 1580.0, 1530.0, 0.004, 0.45f, 0.0006, 0.011, 0.0f}, rng);
    AddTone(out, {0.0, 2710.0, 2690.0, 0.004, 0.2f, 0.0005, 0.006, 0.0f}, rng);
    // The knock of the mallet.
    AddNoise(out, {0.0, 0.004, 2500.0, 2000.0, 1.5, 0.5f, 0.0003}, rng);
    StereoFilter soft(FilterType::LowPass, 7000.0);
    ProcessBuffer(soft, out);
    out.Mix(ReverbOf(out, {0.45f, 0.6f, 0.6f}), 0.12f);
    out.FadeOut(0.03);
    out.Normalise(-3.0f);
    return out;
}

} // namespace soundgen
