// Tests of the biquad filters: measured gains of steady sines below, at and above the corner.
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Gain in dB of a steady sine at `hz` through `filter`, measured after it has settled.
float GainDb(Biquad filter, double hz) {
    // The filter arrives by value, so a measurement leaves the caller's filter and its state
    // unchanged and the same one can be measured again.
    Oscillator sine(Waveform::Sine, hz);
    float peak = 0.0f;
    for (int i = 0; i < SampleRate / 2; ++i) {
        const float y = filter.Process(sine.Next());
        // The first quarter second is discarded because the filter's start-up transient could
        // exceed the steady peak. The sine has amplitude 1, so the remaining peak is itself the
        // gain; 0.7071 gives -3 dB.
        if (i > SampleRate / 4) peak = std::max(peak, std::fabs(y));
    }
    return 20.0f * std::log10(peak);
}

struct GainCase {
    FilterType type;
    double corner;
    double probe;
    float lowDb;
    float highDb;
};

TEST(FilterTest, GainsAroundTheCorner) {
    // Corners of low and high passes are expected near -3 dB, and two octaves beyond them near -24
    // dB, which is 12 dB per octave. The 20000 Hz row lies close to half the sample rate, so its
    // range allows a much deeper drop.
    const GainCase cases[] = {
        {FilterType::LowPass, 1000.0, 100.0, -0.2f, 0.1f},     {FilterType::LowPass, 1000.0, 1000.0, -3.3f, -2.7f},
        {FilterType::LowPass, 1000.0, 4000.0, -25.0f, -22.0f}, {FilterType::LowPass, 5000.0, 20000.0, -60.0f, -22.0f},
        {FilterType::HighPass, 200.0, 2000.0, -0.2f, 0.1f},    {FilterType::HighPass, 200.0, 200.0, -3.3f, -2.7f},
        {FilterType::HighPass, 200.0, 50.0, -25.0f, -22.0f},   {FilterType::BandPass, 2000.0, 2000.0, -0.3f, 0.1f},
        {FilterType::BandPass, 2000.0, 200.0, -25.0f, -10.0f}, {FilterType::BandPass, 2000.0, 15000.0, -40.0f, -10.0f},
    };
    for (const GainCase& c : cases) {
        const float gain = GainDb(Biquad(c.type, c.corner), c.probe);
        EXPECT_GE(gain, c.lowDb) << static_cast<int>(c.type) << " corner " << c.corner << " probe " << c.probe;
        EXPECT_LE(gain, c.highDb) << static_cast<int>(c.type) << " corner " << c.corner << " probe " << c.probe;
    }
}

TEST(FilterTest, TuneMovesTheCorner) {
    Biquad filter(FilterType::LowPass, 500.0);
    // With the corner at 4000 Hz the 2000 Hz probe is an octave inside the pass band. Had the
    // corner stayed at 500 Hz, the probe would be two octaves above it and fall by about 24 dB.
    filter.Tune(4000.0);
    EXPECT_GT(GainDb(filter, 2000.0), -1.0f);
    filter.Tune(500.0);
    EXPECT_LT(GainDb(filter, 2000.0), -20.0f);
}

TEST(FilterTest, StereoFilterTreatsBothChannelsAlike) {
    AudioBuffer buffer(SampleRate / 10, Edge::Clip);
    Oscillator sine(Waveform::Sine, 3000.0);
    for (std::size_t i = 0; i < buffer.Frames(); ++i)
        buffer.left[i] = buffer.right[i] = sine.Next();
    StereoFilter filter(FilterType::LowPass, 300.0);
    ProcessBuffer(filter, buffer);
    EXPECT_EQ(buffer.left, buffer.right);
    // The tone is 0.707 RMS before filtering. At ten times the corner a 12 dB per octave slope
    // takes off about 40 dB, leaving near 0.007 plus a short transient.
    EXPECT_LT(buffer.Rms(), 0.02f);
}

} // namespace
} // namespace soundgen
