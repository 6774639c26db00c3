// The two clicks, each in three pitch variants: a soft pop for buttons and a wooden tick for the board.
#include "tools/soundgen/Effects.h"

#include "tools/soundgen/Layers.h"
#include "tools/soundgen/Processor.h"

namespace soundgen {

namespace {
// The variants sit a whole tone apart: the middle one, one a tone above, one a tone below.
constexpr double Pitches[3] = {1.0, 1.1225, 0.8909};

AudioBuffer Pop(std::uint64_t seed, double pitch) {
    Random rng(seed);
    AudioBuffer out(static_cast<std::size_t>(0.024 * SampleRate), Edge::Clip);
    // A round body that drops quickly in pitch, like a soft bubble; gone within about 20 ms.
    AddTone(out, {0.0, 1500.0 * pitch, 820.0 * pitch, 0.010, 1.0f, 0.0006, 0.0045, 0.0f}, rng);
    AddTone(out, {0.0, 3000.0 * pitch, 1640.0 * pitch, 0.008, 0.22f, 0.0006, 0.0025, 0.0f}, rng);
    // A breath of air at the very start for the contact.
    AddNoise(out, {0.0, 0.004, 4500.0, 3000.0, 1.2, 0.3f, 0.0003}, rng);
    StereoFilter soft(FilterType::LowPass, 9000.0);
    ProcessBuffer(soft, out);
    out.FadeOut(0.006);
    out.Normalise(-3.0f);
    return out;
}

AudioBuffer Tick(std::uint64_t seed, double pitch) {
    Random rng(seed);
    AudioBuffer out(static_cast<std::size_t>(0.022 * SampleRate), Edge::Clip);
    // A small wood block: a few short body modes, the lowest settling in pitch just after the hit.
    AddTone(out, {0.0, 700.0 * pitch, 660.0 * pitch, 0.006, 1.0f, 0.0005, 0.0045, 0.0f}, rng);
    AddTone(out, {0.0, 1580.0 * pitch, 1530.0 * pitch, 0.004, 0.5f, 0.0005, 0.003, 0.0f}, rng);
    AddTone(out, {0.0, 2710.0 * pitch, 2690.0 * pitch, 0.004, 0.25f, 0.0004, 0.002, 0.0f}, rng);
    // The knock of the mallet.
    AddNoise(out, {0.0, 0.003, 3000.0, 2000.0, 1.5, 0.5f, 0.0003}, rng);
    StereoFilter soft(FilterType::LowPass, 9000.0);
    ProcessBuffer(soft, out);
    out.FadeOut(0.006);
    out.Normalise(-3.0f);
    return out;
}
} // namespace

AudioBuffer ButtonClick(std::uint64_t seed) { return Pop(seed, Pitches[0]); }
AudioBuffer ButtonClick2(std::uint64_t seed) { return Pop(seed, Pitches[1]); }
AudioBuffer ButtonClick3(std::uint64_t seed) { return Pop(seed, Pitches[2]); }
AudioBuffer CellClick(std::uint64_t seed) { return Tick(seed, Pitches[0]); }
AudioBuffer CellClick2(std::uint64_t seed) { return Tick(seed, Pitches[1]); }
AudioBuffer CellClick3(std::uint64_t seed) { return Tick(seed, Pitches[2]); }

} // namespace soundgen
