// Tests of the reverb: a decaying stereo tail, and loops processed so their end flows into their start.
#include "tools/soundgen/Reverb.h"
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// Root mean square of both channels between two times.
float RmsBetween(const AudioBuffer& buffer, double from, double to) {
    double sum = 0.0;
    const auto a = static_cast<std::size_t>(from * SampleRate);
    const auto b = static_cast<std::size_t>(to * SampleRate);
    for (std::size_t i = a; i < b; ++i)
        sum += buffer.left[i] * buffer.left[i] + buffer.right[i] * buffer.right[i];
    return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(b - a))));
}

TEST(ReverbTest, AnImpulseLeavesADecayingStereoTail) {
    struct Case {
        float roomSize;
        float minDrop; // dB from the first half second to 2.5 .. 3 s
        float maxDrop;
    };
    const Case cases[] = {{0.7f, 100.0f, 400.0f}, {0.84f, 60.0f, 160.0f}};
    for (const Case& c : cases) {
        AudioBuffer impulse(4 * SampleRate, Edge::Clip);
        impulse.left[0] = impulse.right[0] = 1.0f;
        const AudioBuffer wet = ReverbOf(impulse, {c.roomSize, 0.4f, 1.0f});
        const float early = RmsBetween(wet, 0.0, 0.5);
        const float late = RmsBetween(wet, 2.5, 3.0);
        EXPECT_GT(early, 0.0f);
        const float drop = ToDb(early) - ToDb(late);
        EXPECT_GE(drop, c.minDrop) << c.roomSize;
        EXPECT_LE(drop, c.maxDrop) << c.roomSize;
        EXPECT_NE(wet.left, wet.right) << "the two sides differ";
        EXPECT_LT(wet.Peak(), 0.1f);
    }
}

TEST(ReverbTest, LargerRoomsRingLonger) {
    AudioBuffer impulse(3 * SampleRate, Edge::Clip);
    impulse.left[0] = 1.0f;
    const float small = RmsBetween(ReverbOf(impulse, {0.6f, 0.4f, 1.0f}), 1.5, 2.0);
    const float large = RmsBetween(ReverbOf(impulse, {0.88f, 0.4f, 1.0f}), 1.5, 2.0);
    EXPECT_GT(ToDb(large) - ToDb(small), 20.0f);
}

// A loop of 4 s with a loud tone burst in its last half second.
AudioBuffer LoopWithBurstAtTheEnd(Edge edge) {
    AudioBuffer loop(4 * SampleRate, edge);
    Oscillator tone(Waveform::Sine, 330.0);
    for (std::size_t i = loop.Frames() - SampleRate / 2; i < loop.Frames(); ++i) {
        loop.left[i] = loop.right[i] = 0.5f * tone.Next();
    }
    return loop;
}

TEST(ReverbTest, ALoopsTailWrapsIntoItsStart) {
    const AudioBuffer wrapped = ReverbOf(LoopWithBurstAtTheEnd(Edge::Wrap), {0.84f, 0.4f, 1.0f});
    const AudioBuffer straight = ReverbOf(LoopWithBurstAtTheEnd(Edge::Clip), {0.84f, 0.4f, 1.0f});
    // Played as a loop, the burst's reverb rings on at the start; a straight pass starts from silence.
    EXPECT_GT(RmsBetween(wrapped, 0.0, 0.2), 0.01f);
    EXPECT_LT(RmsBetween(straight, 0.0, 0.2), 1e-9f);
    // The wrapped loop's seam is no bigger than an ordinary step of the tail.
    const float typical = Quantile(StepSizes(wrapped), 0.99);
    EXPECT_LE(SeamStep(wrapped), typical);
    EXPECT_GT(SeamStep(straight), typical);
}

} // namespace
} // namespace soundgen
