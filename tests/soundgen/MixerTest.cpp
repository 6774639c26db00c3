// Tests of the mixdown: bus levels, bus filters, the reverb send, one-shot length and fade, normalisation.
#include "tools/soundgen/Mixer.h"
#include "tools/soundgen/Analysis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// One bell note and one bass note, as a two-second one-shot.
Arrangement TwoNotes() {
    Arrangement a;
    a.score.bpm = 120.0;
    a.score.bars = 1;
    a.score.Add(0, 0.0, 0.5, 84, 0.8f, Instrument::Bell);
    a.score.Add(0, 0.0, 0.5, 45, 0.8f, Instrument::Bass);
    a.buses = {{Instrument::Bell, 1.0f, 0.0, 0.0, 0.0f, {}}, {Instrument::Bass, 1.0f, 0.0, 0.0, 0.0f, {}}};
    a.edge = Edge::Clip;
    a.seconds = 2.0;
    a.peakDb = -6.0f;
    return a;
}

TEST(MixerTest, BusLevelsSetTheBalance) {
    struct Case {
        float bell;
        float bass;
        double lowShare; // expected share of power below 300 Hz
        double tolerance;
    };
    const Case cases[] = {{1.0f, 0.0f, 0.0, 0.01}, {0.0f, 1.0f, 1.0, 0.01}, {1.0f, 1.0f, 0.5, 0.45}};
    for (const Case& c : cases) {
        Arrangement a = TwoNotes();
        a.buses[0].gain = c.bell;
        a.buses[1].gain = c.bass;
        const AudioBuffer out = Mixdown(a, 1);
        EXPECT_NEAR(BandShare(PowerSpectrum(out), 0.0, 300.0), c.lowShare, c.tolerance) << c.bell << " " << c.bass;
    }
}

TEST(MixerTest, BusFiltersShapeOnlyTheirBus) {
    Arrangement open = TwoNotes();
    Arrangement dark = TwoNotes();
    dark.buses[0].lowPassHz = 1500.0; // the bell's upper partials go
    Arrangement thin = TwoNotes();
    thin.buses[1].highPassHz = 400.0; // the bass goes
    const double openTreble = BandShare(PowerSpectrum(Mixdown(open, 1)), 2500.0, 1e9);
    EXPECT_LT(BandShare(PowerSpectrum(Mixdown(dark, 1)), 2500.0, 1e9), openTreble / 4.0);
    EXPECT_LT(BandShare(PowerSpectrum(Mixdown(thin, 1)), 0.0, 300.0), 0.05);
}

TEST(MixerTest, TheReverbSendAddsATail) {
    Arrangement dry = TwoNotes();
    dry.score.notes.resize(1); // the bell only; it rings for 4 s, so cut the one-shot to see its tail
    dry.seconds = 6.0;
    Arrangement wet = dry;
    wet.buses[0].reverbSend = 1.0f;
    wet.reverb = {0.9f, 0.3f, 1.0f};
    wet.reverbReturn = 2.0f;
    const AudioBuffer a = Mixdown(dry, 1);
    const AudioBuffer b = Mixdown(wet, 1);
    // After the bell has stopped (4 s), only a reverb can still sound.
    const auto after = static_cast<std::size_t>(4.3 * SampleRate);
    float dryTail = 0.0f;
    float wetTail = 0.0f;
    for (std::size_t i = after; i < a.Frames(); ++i) {
        dryTail = std::max(dryTail, std::fabs(a.left[i]));
        wetTail = std::max(wetTail, std::fabs(b.left[i]));
    }
    EXPECT_LT(dryTail, 1e-6f);
    EXPECT_GT(wetTail, 1e-4f);
    EXPECT_NE(b.left, b.right) << "the reverb widens the mono bell";
}

TEST(MixerTest, OneShotsHaveTheirLengthFadeAndLevel) {
    for (double seconds : {0.5, 1.0, 2.5}) {
        Arrangement a = TwoNotes();
        a.seconds = seconds;
        a.fadeSeconds = 0.2;
        for (float peak : {-1.5f, -6.0f}) {
            a.peakDb = peak;
            const AudioBuffer out = Mixdown(a, 1);
            EXPECT_EQ(out.Frames(), static_cast<std::size_t>(std::llround(seconds * SampleRate)));
            EXPECT_NEAR(ToDb(out.Peak()), peak, 1e-3);
            EXPECT_EQ(out.left.back(), 0.0f);
        }
    }
}

TEST(MixerTest, LoopsAreExactlyTheScoresLength) {
    Arrangement a = TwoNotes();
    a.edge = Edge::Wrap;
    a.score.bpm = 60.0;
    a.score.bars = 2;
    const AudioBuffer out = Mixdown(a, 1);
    EXPECT_EQ(out.Frames(), 8u * SampleRate);
    EXPECT_EQ(out.EdgeMode(), Edge::Wrap);
}

} // namespace
} // namespace soundgen
