// Tests of the oscillators: pitch, range and shape of each waveform, and the seeded noise.
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Analysis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// Renders one second of an oscillator into both channels and measures the result, so that counts
// per second read directly as hertz. Pitch is checked twice, by zero crossings and by the
// strongest spectral line, and level by peak and RMS. Further tests compare brightness, follow a
// frequency change sample by sample, check the noise statistically, and hold the sine function
// against the standard library. The oscillator is taken by value, so rendering does not advance
// the caller's copy.
AudioBuffer OneSecondOf(Oscillator osc) {
    AudioBuffer out(SampleRate, Edge::Clip);
    for (std::size_t i = 0; i < out.Frames(); ++i)
        out.left[i] = out.right[i] = osc.Next();
    return out;
}

int RisingZeroCrossings(const AudioBuffer& buffer) {
    int count = 0;
    // Counts a step from below zero to zero or above, so a sample of exactly zero is not counted
    // twice. The comparison adds 0 or 1.
    for (std::size_t i = 1; i < buffer.Frames(); ++i)
        count += buffer.left[i - 1] < 0.0f && buffer.left[i] >= 0.0f;
    return count;
}

// The level column follows from the shape alone: 1 / sqrt(2) for a sine and 1 / sqrt(3) for a
// triangle, at any pitch.
struct ShapeCase {
    Waveform shape;
    double hz;
    float rms; // of a full-scale wave of this shape
};

TEST(OscillatorTest, EachShapeHasItsPitchRangeAndLevel) {
    const ShapeCase cases[] = {
        {Waveform::Sine, 220.0, 0.7071f},     {Waveform::Sine, 1000.0, 0.7071f},
        {Waveform::Triangle, 110.0, 0.5774f}, {Waveform::Triangle, 440.0, 0.5774f},
        {Waveform::SoftSquare, 220.0, 0.86f}, {Waveform::SoftSquare, 880.0, 0.86f},
    };
    for (const ShapeCase& c : cases) {
        const AudioBuffer wave = OneSecondOf(Oscillator(c.shape, c.hz, 0.1));
        EXPECT_NEAR(RisingZeroCrossings(wave), c.hz, 1.0) << static_cast<int>(c.shape) << " at " << c.hz;
        EXPECT_LE(wave.Peak(), 1.0f + 1e-6f);
        EXPECT_GE(wave.Peak(), 0.99f);
        EXPECT_NEAR(wave.Rms(), c.rms, 0.02f) << static_cast<int>(c.shape);
        EXPECT_NEAR(StrongestHz(PowerSpectrum(wave, 8192)), c.hz, 6.0) << static_cast<int>(c.shape);
    }
}

TEST(OscillatorTest, SoftSquareIsBrighterThanTriangleWhichIsBrighterThanSine) {
    const double hz = 220.0;
    // The 400 Hz limit lies between the 220 Hz fundamental and its overtones, so the share
    // measures overtones only. A triangle's third harmonic has 1/9 of the amplitude, about 1.2 %
    // of the power, which clears the 0.005 below.
    const double sine = BandShare(PowerSpectrum(OneSecondOf(Oscillator(Waveform::Sine, hz))), 400.0, 1e9);
    const double triangle = BandShare(PowerSpectrum(OneSecondOf(Oscillator(Waveform::Triangle, hz))), 400.0, 1e9);
    const double square = BandShare(PowerSpectrum(OneSecondOf(Oscillator(Waveform::SoftSquare, hz))), 400.0, 1e9);
    EXPECT_LT(sine, 0.001);
    EXPECT_GT(triangle, 0.005);
    EXPECT_GT(square, triangle);
}

TEST(OscillatorTest, FrequencyChangesKeepThePhaseContinuous) {
    Oscillator osc(Waveform::Sine, 200.0);
    float previous = osc.Next();
    for (int i = 1; i < SampleRate / 2; ++i) {
        // The change comes mid-run, so the step across it is held to the same limit as all the
        // others.
        if (i == SampleRate / 4) osc.SetFrequency(400.0);
        const float s = osc.Next();
        // A 400 Hz full-scale sine never moves more than 2π·400/44100 ≈ 0.057 between samples.
        ASSERT_LT(std::fabs(s - previous), 0.06f) << i;
        previous = s;
    }
}

TEST(OscillatorTest, NoiseIsWideBandCentredAndSeeded) {
    const AudioBuffer a = OneSecondOf(Oscillator(Waveform::Noise, 0.0, 0.0, 7));
    const AudioBuffer b = OneSecondOf(Oscillator(Waveform::Noise, 0.0, 0.0, 7));
    const AudioBuffer c = OneSecondOf(Oscillator(Waveform::Noise, 0.0, 0.0, 8));
    EXPECT_EQ(a.left, b.left);
    EXPECT_NE(a.left, c.left);
    double mean = 0.0;
    for (float s : a.left)
        mean += s;
    EXPECT_NEAR(mean / static_cast<double>(a.Frames()), 0.0, 0.01);
    EXPECT_NEAR(a.Rms(), 1.0f / std::sqrt(3.0f), 0.01f) << "uniform in [-1, 1]";
    const std::vector<double> spectrum = PowerSpectrum(a);
    // The spectrum ends at 22050 Hz, half the sample rate, so 11025 Hz splits it into equal
    // halves.
    EXPECT_NEAR(BandShare(spectrum, 11025.0, 1e9), 0.5, 0.05) << "white: the upper half holds half the power";
}

TEST(OscillatorTest, TableSineMatchesTheLibrarySine) {
    // Whole turns, negative values and a very large count test the reduction to a single cycle. At
    // a million cycles the shortened pi shifts the reference angle by less than 1e-8, far below
    // the tolerance.
    for (double cycles : {0.0, 0.125, 0.25, 0.3, 0.5, 0.77, 1.0, 2.6, -0.25, -3.1, 1e6 + 0.25}) {
        EXPECT_NEAR(SineOfCycles(cycles), std::sin(2.0 * 3.14159265358979 * cycles), 2e-6) << cycles;
    }
}

} // namespace
} // namespace soundgen
