// Tests of the stereo buffer: wrapped and clipped writes, mixing, levels, normalisation and fades.
#include "tools/soundgen/AudioBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace soundgen {
namespace {

// Pins down the stereo buffer's arithmetic on small signals whose results can be worked out by
// hand. The edge mode given at construction decides what becomes of a frame outside the buffer,
// for single writes and for mixing alike: Wrap folds it back in, Clip drops it. The other tests
// build a known signal and check its peak, RMS level, normalising and fade, along with the decibel
// conversions.
struct AddCase {
    Edge edge;
    long long frame;
    std::optional<std::size_t> lands; // where the sample ends up in a buffer of 10 frames, if anywhere
};

TEST(AudioBufferTest, WritesWrapOrClipAtTheEdges) {
    // Negative frames must fold upwards, which the % operator alone does not do: -21 % 10 is -1 in
    // C++, while the expected index is -21 + 30 = 9.
    const AddCase cases[] = {
        {Edge::Clip, 0, 0},
        {Edge::Clip, 9, 9},
        {Edge::Clip, 10, std::nullopt},
        {Edge::Clip, -1, std::nullopt},
        {Edge::Wrap, 3, 3},
        {Edge::Wrap, 10, 0},
        {Edge::Wrap, 13, 3},
        {Edge::Wrap, -1, 9},
        {Edge::Wrap, -10, 0},
        {Edge::Wrap, -21, 9},
        {Edge::Wrap, 35, 5},
    };
    for (const AddCase& c : cases) {
        AudioBuffer buffer(10, c.edge);
        buffer.Add(c.frame, 0.5f, -0.25f);
        for (std::size_t i = 0; i < 10; ++i) {
            // All ten indexes are compared, not just the target, so a stray second write fails
            // too. Without a landing place the whole buffer must stay zero.
            const bool here = c.lands && *c.lands == i;
            EXPECT_EQ(buffer.left[i], here ? 0.5f : 0.0f) << "frame " << c.frame << " index " << i;
            EXPECT_EQ(buffer.right[i], here ? -0.25f : 0.0f) << "frame " << c.frame << " index " << i;
        }
    }
}

TEST(AudioBufferTest, MixAddsScaledAtAnOffsetAndWrapsALoop) {
    AudioBuffer part(4, Edge::Clip);
    for (std::size_t i = 0; i < 4; ++i)
        part.left[i] = part.right[i] = static_cast<float>(i + 1);
    AudioBuffer loop(6, Edge::Wrap);
    loop.Mix(part, 0.5f, 4); // frames 4, 5, then 0, 1
    // The part holds 1, 2, 3, 4. Halved and placed at frame 4, its first two values fill frames 4
    // and 5, and 1.5 and 2 wrap to frames 0 and 1.
    const float expected[] = {1.5f, 2.0f, 0.0f, 0.0f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(loop.left[i], expected[i]) << i;
    AudioBuffer shot(6, Edge::Clip);
    shot.Mix(part, 0.5f, 4);
    // The same mix without wrapping: frames 6 and 7 lie outside, so 1.5 and 2 are dropped.
    const float clipped[] = {0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 1.0f};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(shot.right[i], clipped[i]) << i;
}

TEST(AudioBufferTest, NormaliseSetsThePeakAndKeepsSilenceSilent) {
    for (float target : {-1.0f, -3.0f, -6.0f, -20.0f}) {
        AudioBuffer buffer(100, Edge::Clip);
        buffer.left[10] = 0.2f;
        buffer.right[50] = -0.4f;
        // The louder side sets one gain for both channels. For -6 dB the peak goes from 0.4 to
        // about 0.501, a gain of 1.253, and the left sample becomes about 0.251.
        buffer.Normalise(target);
        EXPECT_NEAR(ToDb(buffer.Peak()), target, 1e-4) << target;
        EXPECT_NEAR(buffer.left[10] / buffer.right[50], -0.5f, 1e-6) << "shape kept";
    }
    AudioBuffer silent(100, Edge::Clip);
    // With a peak of 0, dividing the target by the peak would give an infinite gain and turn the
    // zeros into NaN.
    silent.Normalise(-1.0f);
    EXPECT_EQ(silent.Peak(), 0.0f);
}

TEST(AudioBufferTest, LevelsOfKnownSignals) {
    AudioBuffer square(1000, Edge::Clip);
    for (std::size_t i = 0; i < 1000; ++i)
        square.left[i] = square.right[i] = i % 2 == 0 ? 0.5f : -0.5f;
    EXPECT_FLOAT_EQ(square.Peak(), 0.5f);
    EXPECT_NEAR(square.Rms(), 0.5f, 1e-6);
    AudioBuffer oneSide(1000, Edge::Clip);
    for (std::size_t i = 0; i < 1000; ++i)
        oneSide.left[i] = 1.0f;
    // The mean runs over both channels: 1000 ones and 1000 zeros average 0.5, and its root is
    // about 0.707.
    EXPECT_NEAR(oneSide.Rms(), std::sqrt(0.5f), 1e-6);
}

TEST(AudioBufferTest, FadeOutEndsAtZeroAndLeavesTheRestAlone) {
    AudioBuffer buffer(SampleRate, Edge::Clip);
    for (std::size_t i = 0; i < buffer.Frames(); ++i)
        buffer.left[i] = buffer.right[i] = 1.0f;
    buffer.FadeOut(0.1);
    const std::size_t fadeStart = buffer.Frames() - SampleRate / 10;
    EXPECT_EQ(buffer.left[fadeStart - 1], 1.0f);
    EXPECT_NEAR(buffer.left[fadeStart + SampleRate / 20], 0.5f, 0.01f) << "half way down at the middle";
    EXPECT_NEAR(buffer.left.back(), 0.0f, 1e-6);
    // Stopping one short of the end keeps i + 1 inside the buffer. Equal neighbours pass; only a
    // rise fails.
    for (std::size_t i = fadeStart; i + 1 < buffer.Frames(); ++i)
        ASSERT_GE(buffer.left[i], buffer.left[i + 1]) << i;
}

TEST(AudioBufferTest, DecibelConversions) {
    const std::pair<float, float> cases[] = {{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.891251f, -1.0f}};
    for (const auto& [amplitude, db] : cases) {
        EXPECT_NEAR(ToDb(amplitude), db, 1e-3) << amplitude;
        EXPECT_NEAR(FromDb(db), amplitude, 1e-5) << db;
    }
    // Silence has no finite level in decibels, so the result is infinite and not some lowest
    // value.
    EXPECT_TRUE(std::isinf(ToDb(0.0f)));
}

} // namespace
} // namespace soundgen
