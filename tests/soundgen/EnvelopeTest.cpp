// Tests of the envelopes: the ADSR stages at chosen moments and the percussive strike.
#include "tools/soundgen/Envelope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// Evaluates envelopes as pure functions of time and compares the level with values worked out by
// hand. Rows of time, gate and expected level feed both the ADSR check and the strike check; the
// strike has no gate, so its rows hold 0.0 there. A separate sweep steps through whole envelopes
// sample by sample to catch jumps that chosen moments would miss.
struct LevelCase {
    double t;
    double gate;
    float expected;
    const char* what;
};

TEST(EnvelopeTest, AdsrStagesAtChosenMoments) {
    // Attack 0.1 s, decay 0.4 s, sustain level 0.5, release 0.2 s. With the gate at 1.0 the attack
    // tops out at 0.1, the decay ends at 0.5 and the release runs from 1.0 to 1.2. Half way
    // through the release a quarter of the level is left, so the fall is quadratic: 0.5 * 0.5 *
    // 0.5 = 0.125.
    const Adsr env{0.1, 0.4, 0.5f, 0.2};
    const LevelCase cases[] = {
        {-0.1, 1.0, 0.0f, "before the start"},
        {0.0, 1.0, 0.0f, "at the start"},
        {0.05, 1.0, 0.5f, "half way up the attack"},
        {0.1, 1.0, 1.0f, "top of the attack"},
        {0.5, 1.0, 0.5f + 0.5f * std::exp(-4.0f), "end of the decay"},
        {0.99, 1.0, 0.5f, "sustain"},
        {1.1, 1.0, 0.5f * 0.25f, "half way through the release"},
        {1.2, 1.0, 0.0f, "end of the release"},
        {5.0, 1.0, 0.0f, "long after"},
        {0.05 + 0.1, 0.05, 0.5f * 0.25f, "released during the attack, half way"},
    };
    for (const LevelCase& c : cases)
        EXPECT_NEAR(env.Level(c.t, c.gate), c.expected, 2e-3) << c.what;
    EXPECT_DOUBLE_EQ(env.Length(1.0), 1.2);
}

TEST(EnvelopeTest, AdsrNeverJumps) {
    const Adsr envelopes[] = {{0.01, 0.1, 0.7f, 0.2}, {1.2, 2.0, 0.75f, 2.2}, {0.035, 0.5, 0.7f, 0.35}};
    for (const Adsr& env : envelopes) {
        // A gate of 0.005 s is shorter than all three attacks, so the release has to start from a
        // level part way up.
        for (double gate : {0.005, 0.3, 2.0}) {
            float previous = 0.0f;
            const double step = 1.0 / 44100.0;
            for (double t = 0.0; t < env.Length(gate) + 0.01; t += step) {
                const float level = env.Level(t, gate);
                // The steepest attack, 0.01 s, lasts 441 samples and climbs about 0.0023 per
                // sample, well under the limit.
                ASSERT_LT(std::fabs(level - previous), 0.01f) << "t " << t << " gate " << gate;
                ASSERT_GE(level, 0.0f);
                ASSERT_LE(level, 1.0f);
                previous = level;
            }
            EXPECT_EQ(env.Level(env.Length(gate), gate), 0.0f);
        }
    }
}

TEST(EnvelopeTest, StrikeRisesThenDecaysExponentially) {
    const LevelCase cases[] = {
        {0.0, 0.0, 0.0f, "silent at the start"},
        {0.0005, 0.0, 0.5f * std::exp(-0.0005f / 0.2f), "half way up"},
        {0.2, 0.0, std::exp(-1.0f), "one time constant"},
        {0.6, 0.0, std::exp(-3.0f), "three time constants"},
    };
    // The decay is counted from time zero, not from the end of the 1 ms rise: at 0.2 s that gives
    // 0.3679 rather than 0.3697, a difference this tolerance can see.
    for (const LevelCase& c : cases)
        EXPECT_NEAR(Strike(c.t, 0.001, 0.2), c.expected, 1e-4) << c.what;
}

} // namespace
} // namespace soundgen
