// The musical effects: the hint sparkle, the stage-clear fanfare and the illustration-unlock shimmer.
#include "tools/soundgen/Effects.h"

#include "tools/soundgen/Layers.h"
#include "tools/soundgen/Mixer.h"
#include "tools/soundgen/Notation.h"
#include "tools/soundgen/Pitch.h"

#include <array>
#include <cmath>

namespace soundgen {

namespace {
// A one-shot arrangement at 120 beats a minute (half a second a beat), so beats read as half seconds.
Arrangement OneShot(double seconds, float peakDb) {
    Arrangement a;
    a.score.bpm = 120.0;
    a.score.beatsPerBar = 4;
    a.score.bars = 1;
    a.edge = Edge::Clip;
    a.seconds = seconds;
    a.fadeSeconds = 0.4;
    a.peakDb = peakDb;
    return a;
}
} // namespace

AudioBuffer HintClick(std::uint64_t seed) {
    Arrangement a = OneShot(1.4, -1.5f);
    // Four bell notes rising through C major in quick succession, each a little softer.
    constexpr std::array<int, 4> Notes = {84, 88, 91, 96};
    for (std::size_t i = 0; i < Notes.size(); ++i) {
        a.score.Add(0, 0.09 * static_cast<double>(i), 0.5, Notes[i], 0.8f - 0.08f * static_cast<float>(i),
                    Instrument::Bell, -0.3f + 0.2f * static_cast<float>(i));
    }
    a.score.Add(0, 0.0, 0.5, 72, 0.5f, Instrument::Celesta);
    a.buses = {{Instrument::Bell, 0.8f, 9000.0, 300.0, 0.5f, {}}, {Instrument::Celesta, 0.5f, 5000.0, 0.0, 0.4f, {}}};
    a.reverb = {0.8f, 0.35f, 1.0f};
    a.reverbReturn = 0.9f;
    AudioBuffer out = Mixdown(a, seed);
    // Glitter over the rise, mixed after the mixdown and the level set again.
    Random rng(seed ^ 0x5A5Au);
    AudioBuffer glitter(out.Frames(), Edge::Clip);
    AddGlitter(glitter, 0.05, 0.45, 14, 4500.0, 9000.0, 0.12f, rng);
    out.Mix(glitter, FromDb(-3.0f));
    out.FadeOut(0.4);
    out.Normalise(a.peakDb);
    return out;
}

AudioBuffer GameClear(std::uint64_t seed) {
    Arrangement a = OneShot(3.2, -1.5f);
    Score& s = a.score;
    // "Ta-da": G4 C5 E5 G5 in quick steps, then a bright C major chord with a bell arpeggio above it.
    constexpr std::array<int, 4> Rise = {67, 72, 76, 79};
    for (std::size_t i = 0; i < Rise.size(); ++i) {
        const double beat = 0.24 * static_cast<double>(i);
        s.Add(0, beat, 0.2, Rise[i], 0.85f, Instrument::SoftBrass, -0.2f + 0.13f * static_cast<float>(i));
        s.Add(0, beat, 0.2, Rise[i] + 12, 0.55f, Instrument::Celesta, 0.2f);
    }
    for (int n : {60, 64, 67, 72, 76})
        s.Add(0, 1.05, 2.2, n, 0.6f, Instrument::SoftBrass, (n % 7 - 3) * 0.15f);
    s.Add(0, 1.05, 2.2, 48, 0.8f, Instrument::Bass);
    constexpr std::array<int, 5> Sparkle = {84, 88, 91, 96, 91};
    for (std::size_t i = 0; i < Sparkle.size(); ++i) {
        s.Add(0, 1.05 + 0.16 * static_cast<double>(i), 0.5, Sparkle[i], 0.5f - 0.05f * static_cast<float>(i),
              Instrument::Bell, i % 2 == 0 ? -0.4f : 0.4f);
    }
    a.buses = {
        {Instrument::SoftBrass, 0.9f, 5000.0, 90.0, 0.3f, {}},
        {Instrument::Celesta, 0.5f, 6000.0, 0.0, 0.4f, {}},
        {Instrument::Bell, 0.45f, 9000.0, 300.0, 0.5f, {}},
        {Instrument::Bass, 0.6f, 800.0, 35.0, 0.1f, {}},
    };
    a.reverb = {0.8f, 0.4f, 1.0f};
    a.reverbReturn = 0.8f;
    a.fadeSeconds = 0.6;
    return Mixdown(a, seed);
}

AudioBuffer IllustUnlock(std::uint64_t seed) {
    Arrangement a = OneShot(3.4, -1.5f);
    Score& s = a.score;
    // A pentatonic glissando from C5 up to D7, a note every 45 ms, panned from left to right.
    constexpr std::array<int, 5> Pentatonic = {0, 2, 4, 7, 9};
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
        const int n = note::C5 + 12 * (i / 5) + Pentatonic[static_cast<std::size_t>(i % 5)];
        s.Add(0, 0.09 * i, 0.5, n, 0.45f + 0.02f * static_cast<float>(i), Instrument::Celesta,
              -0.7f + 1.4f * static_cast<float>(i) / steps);
    }
    // A glowing chord that blooms under it: music box and bell on C major with an added ninth.
    for (int n : {72, 76, 79, 86})
        s.Add(0, 1.1, 1.0, n, 0.5f, Instrument::MusicBox, (n % 5 - 2) * 0.2f);
    for (int n : {96, 100})
        s.Add(0, 1.15, 1.0, n, 0.35f, Instrument::Bell, n == 96 ? -0.5f : 0.5f);
    a.buses = {
        {Instrument::Celesta, 0.75f, 8000.0, 0.0, 0.55f, {}},
        {Instrument::MusicBox, 0.6f, 6000.0, 0.0, 0.6f, {}},
        {Instrument::Bell, 0.4f, 9000.0, 300.0, 0.7f, {}},
    };
    a.reverb = {0.88f, 0.3f, 1.0f};
    a.reverbReturn = 1.1f;
    a.fadeSeconds = 0.8;
    AudioBuffer out = Mixdown(a, seed);
    // A rising breath of filtered noise and a cloud of glitter around the chord.
    Random rng(seed ^ 0xA5A5u);
    AudioBuffer air(out.Frames(), Edge::Clip);
    AddNoise(air, {0.0, 1.6, 900.0, 7000.0, 2.5, 0.5f, 1.0}, rng);
    AddGlitter(air, 0.6, 1.6, 28, 5000.0, 11000.0, 0.1f, rng);
    out.Mix(air, FromDb(-4.0f));
    out.FadeOut(0.8);
    out.Normalise(a.peakDb);
    return out;
}

} // namespace soundgen
