// Tests of the effect layers: glide tones, swept noise bursts and glitter.
#include "tools/soundgen/Layers.h"
#include "tools/soundgen/Analysis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// The strongest frequency between two times of a buffer.
double StrongestBetween(const AudioBuffer& buffer, double from, double to) {
    // Times are cut down to whole frames. The range must lie inside the buffer, since the copy
    // below indexes it without a check.
    const auto a = static_cast<std::size_t>(from * SampleRate);
    const auto b = static_cast<std::size_t>(to * SampleRate);
    AudioBuffer part(b - a, Edge::Clip);
    for (std::size_t i = 0; i < part.Frames(); ++i) {
        part.left[i] = buffer.left[a + i];
        part.right[i] = buffer.right[a + i];
    }
    return StrongestHz(PowerSpectrum(part, 4096));
}

TEST(LayersTest, ToneGlidesFromItsStartPitchToItsEndPitch) {
    struct Case {
        double from;
        double to;
    };
    const Case cases[] = {{1000.0, 1000.0}, {2000.0, 500.0}, {400.0, 1600.0}};
    for (const Case& c : cases) {
        AudioBuffer out(2 * SampleRate, Edge::Clip);
        Random rng(1);
        // The glide takes 0.6 s, so the spectrum from 0.7 to 1.6 s sees the end pitch only. The 5
        // s decay is slow enough for the peak to stay close to the nominal level.
        AddTone(out, {0.0, c.from, c.to, 0.6, 0.8f, 0.001, 5.0, 0.0f}, rng);
        // The fixed 11 Hz covers the spacing of a 4096-point spectrum, 44100 / 4096 or about 10.8
        // Hz; the 2 % scales with the pitch.
        EXPECT_NEAR(StrongestBetween(out, 0.7, 1.6), c.to, c.to * 0.02 + 11.0) << c.from << " to " << c.to;
        // Centred at constant power: each side carries the level times 1/sqrt(2).
        EXPECT_NEAR(out.Peak(), 0.8f * 0.7071f, 0.01f);
    }
}

TEST(LayersTest, ToneDecaysWithItsTimeConstant) {
    AudioBuffer out(SampleRate, Edge::Clip);
    Random rng(1);
    AddTone(out, {0.1, 441.0, 441.0, 0.0, 1.0f, 0.001, 0.1, 0.0f}, rng);
    // The 5 ms window holds a little over two periods of the 441 Hz tone, 100 samples each, so it
    // takes in a full crest wherever it begins.
    auto peakAround = [&](double t) {
        float peak = 0.0f;
        for (auto i = static_cast<std::size_t>(t * SampleRate); i < static_cast<std::size_t>((t + 0.005) * SampleRate);
             ++i) {
            peak = std::max(peak, std::fabs(out.left[i]));
        }
        return peak;
    };
    // The two moments are 0.2 s apart, two time constants of 0.1 s, so the level falls by a factor
    // of e squared, about 17.4 dB. Pan and level cancel out in the difference.
    EXPECT_NEAR(ToDb(peakAround(0.1 + 0.1)) - ToDb(peakAround(0.1 + 0.3)), 20.0f * std::log10(std::exp(2.0f)), 0.6f);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.1 * SampleRate); ++i)
        ASSERT_EQ(out.left[i], 0.0f);
}

TEST(LayersTest, NoiseBurstSitsInItsBandAndEndsOnTime) {
    struct Case {
        double hz;
        double low;
        double high;
    };
    const Case cases[] = {{800.0, 500.0, 1300.0}, {3000.0, 2000.0, 4500.0}, {8000.0, 5500.0, 11000.0}};
    for (const Case& c : cases) {
        AudioBuffer out(SampleRate, Edge::Clip);
        Random rng(4);
        // The burst starts at 0.1 s and lasts 0.5 s. Giving the same frequency twice keeps the
        // band still, so its power can be checked against fixed limits.
        AddNoise(out, {0.1, 0.5, c.hz, c.hz, 4.0, 0.5f, 0.01}, rng);
        EXPECT_GT(BandShare(PowerSpectrum(out), c.low, c.high), 0.6) << c.hz;
        // The end falls at 0.6 s; the extra frame leaves room for rounding of that time to a
        // sample.
        for (auto i = static_cast<std::size_t>(0.6 * SampleRate) + 1; i < out.Frames(); ++i) {
            ASSERT_EQ(out.left[i], 0.0f) << c.hz;
        }
        EXPECT_LT(std::fabs(out.left[static_cast<std::size_t>(0.1 * SampleRate)]), 0.01f) << "fades in";
    }
}

TEST(LayersTest, NoiseBurstSweepsUpward) {
    AudioBuffer out(2 * SampleRate, Edge::Clip);
    Random rng(4);
    AddNoise(out, {0.0, 2.0, 500.0, 8000.0, 4.0, 0.5f, 1.0}, rng);
    // Compares half-second excerpts from 0.25 s and from 1.25 s of the two-second sweep. Both lie
    // inside the burst, away from its fades at the very ends.
    const double early = Centroid(PowerSpectrum([&] {
        AudioBuffer part(SampleRate / 2, Edge::Clip);
        std::copy_n(out.left.begin() + SampleRate / 4, part.Frames(), part.left.begin());
        std::copy_n(out.right.begin() + SampleRate / 4, part.Frames(), part.right.begin());
        return part;
    }()));
    const double late = Centroid(PowerSpectrum([&] {
        AudioBuffer part(SampleRate / 2, Edge::Clip);
        std::copy_n(out.left.begin() + 5 * SampleRate / 4, part.Frames(), part.left.begin());
        std::copy_n(out.right.begin() + 5 * SampleRate / 4, part.Frames(), part.right.begin());
        return part;
    }()));
    EXPECT_GT(late, 2.5 * early);
}

TEST(LayersTest, GlitterStaysInItsWindowAndBandAndFollowsTheSeed) {
    // A new generator is made for every render, so the result depends on the seed alone. Sharing
    // one would carry its advanced state into the next render and break the equality below.
    auto render = [](std::uint64_t seed) {
        AudioBuffer out(2 * SampleRate, Edge::Clip);
        Random rng(seed);
        AddGlitter(out, 0.5, 0.5, 20, 5000.0, 9000.0, 0.2f, rng);
        return out;
    };
    const AudioBuffer a = render(1);
    EXPECT_EQ(a.left, render(1).left);
    EXPECT_NE(a.left, render(2).left);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.5 * SampleRate); ++i)
        ASSERT_EQ(a.left[i], 0.0f);
    // The limits are 500 Hz wider on each side than the requested band, because short grains
    // spread their power around their pitch.
    EXPECT_GT(BandShare(PowerSpectrum(a), 4500.0, 9500.0), 0.9);
    EXPECT_GT(a.Peak(), 0.05f);
}

} // namespace
} // namespace soundgen
