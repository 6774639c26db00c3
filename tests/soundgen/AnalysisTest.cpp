// Tests of the measurements the other tests rely on: quantiles, seams, clicks and spectra.
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// A loop of `frames` holding a sine of `hz` at `level`, the level changed to `jumpLevel` from `jumpFrame` on.
AudioBuffer SineLoop(double hz, std::size_t frames, float level, std::size_t jumpFrame = 0, float jumpLevel = 0.0f) {
    AudioBuffer loop(frames, Edge::Wrap);
    Oscillator sine(Waveform::Sine, hz);
    for (std::size_t i = 0; i < loop.Frames(); ++i) {
        const bool jumped = jumpFrame > 0 && i >= jumpFrame;
        loop.left[i] = loop.right[i] = sine.Next() * (jumped ? jumpLevel : level);
    }
    return loop;
}

TEST(AnalysisTest, SeamClickTellsAWholeLoopFromACutOne) {
    struct Case {
        const char* what;
        AudioBuffer loop;
        float low;
        float high;
    };
    const Case cases[] = {
        // A steady tone has the same faint treble everywhere: about one.
        {"whole cycles", SineLoop(441.0, 44100, 0.5f), 0.0f, 1.05f},
        {"whole cycles, low", SineLoop(100.0, 88200, 0.5f), 0.0f, 1.05f},
        // Cut a quarter cycle short, the loop jumps from the trough back to zero.
        {"cut mid-cycle", SineLoop(441.0, 44100 - 25, 0.5f), 2.0f, 1e9f},
        {"cut, quiet", SineLoop(441.0, 44100 - 25, 0.05f), 2.0f, 1e9f},
        // A jump inside the loop is a click elsewhere, which makes the seam look clean beside it.
        {"jump inside", SineLoop(441.0, 44100, 0.5f, 22075, 0.1f), 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        const float click = SeamClick(c.loop);
        EXPECT_GE(click, c.low) << c.what;
        EXPECT_LE(click, c.high) << c.what;
    }
}

TEST(AnalysisTest, SeamStepAndStepSizes) {
    AudioBuffer ramp(5, Edge::Wrap);
    ramp.left = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    ramp.right = {0.0f, 0.0f, 0.0f, 0.0f, -0.1f};
    EXPECT_FLOAT_EQ(SeamStep(ramp), 0.4f);
    const std::vector<float> steps = StepSizes(ramp);
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_NEAR(Quantile(steps, 1.0), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(Quantile(steps, 0.0), 0.0f);
}

TEST(AnalysisTest, Quantiles) {
    const std::vector<float> values = {5.0f, 1.0f, 4.0f, 2.0f, 3.0f};
    const std::pair<double, float> cases[] = {{0.0, 1.0f}, {0.25, 2.0f}, {0.5, 3.0f}, {1.0, 5.0f}, {2.0, 5.0f}};
    for (const auto& [share, expected] : cases)
        EXPECT_FLOAT_EQ(Quantile(values, share), expected) << share;
    EXPECT_FLOAT_EQ(Quantile({}, 0.5), 0.0f);
}

TEST(AnalysisTest, SpectrumFindsTonesAndBands) {
    const std::pair<double, double> cases[] = {{220.0, 220.0}, {1000.0, 1000.0}, {5000.0, 5000.0}};
    for (const auto& [hz, expected] : cases) {
        const std::vector<double> spectrum = PowerSpectrum(SineLoop(hz, SampleRate, 0.5f), 8192);
        EXPECT_NEAR(StrongestHz(spectrum), expected, 6.0) << hz;
        EXPECT_NEAR(Centroid(spectrum), expected, expected * 0.02) << hz;
        EXPECT_GT(BandShare(spectrum, hz * 0.9, hz * 1.1), 0.99) << hz;
        EXPECT_LT(BandShare(spectrum, hz * 1.5, 1e9), 0.001) << hz;
    }
}

} // namespace
} // namespace soundgen
