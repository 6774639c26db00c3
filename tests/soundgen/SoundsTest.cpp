// Tests of every sound of the game as rendered: level limits, length, loop seams, spectrum and reproducibility.
#include "tests/soundgen/SoundParam.h"
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Catalog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

namespace soundgen {
namespace {

class SoundTest : public ::testing::TestWithParam<SoundInfo> {};

TEST_P(SoundTest, StaysWithinItsLimits) {
    const SoundInfo& sound = GetParam();
    const AudioBuffer buffer = sound.render(DefaultSeed);
    EXPECT_LE(ToDb(buffer.Peak()), PeakLimitDb) << "too loud";
    EXPECT_GT(ToDb(buffer.Rms()), -40.0f) << "nearly silent";
    EXPECT_GE(buffer.Seconds(), sound.minSeconds);
    EXPECT_LE(buffer.Seconds(), sound.maxSeconds);
    if (sound.kind == SoundKind::Effect) {
        EXPECT_LT(buffer.Seconds(), 7.0) << "the game cuts effects off after 7 s";
    }
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        ASSERT_TRUE(std::isfinite(buffer.left[i]) && std::isfinite(buffer.right[i])) << i;
    }
}

TEST_P(SoundTest, IsGentleOnTheEars) {
    const SoundInfo& sound = GetParam();
    const AudioBuffer buffer = sound.render(DefaultSeed);
    // A click is shorter than the usual analysis window: it is looked at in small windows.
    const std::vector<double> spectrum = PowerSpectrum(buffer, buffer.Frames() < 8192 ? 512 : 4096);
    // Little harsh treble and no rumble below the lowest note the game plays.
    EXPECT_LT(BandShare(spectrum, 6000.0, 1e9), 0.03) << "harsh";
    EXPECT_LT(BandShare(spectrum, 0.0, 35.0), 0.01) << "rumble";
    EXPECT_GT(Centroid(spectrum), 200.0);
    EXPECT_LT(Centroid(spectrum), 3000.0);
}

TEST_P(SoundTest, IsTheSameForTheSameSeedAndVariesWithIt) {
    const SoundInfo& sound = GetParam();
    const AudioBuffer first = sound.render(DefaultSeed);
    const AudioBuffer again = sound.render(DefaultSeed);
    EXPECT_EQ(first.left, again.left);
    EXPECT_EQ(first.right, again.right);
    const AudioBuffer other = sound.render(DefaultSeed + 1);
    EXPECT_EQ(other.Frames(), first.Frames());
    EXPECT_NE(other.left, first.left);
}

TEST_P(SoundTest, MusicLoopsSeamlesslyAndEffectsEndInSilence) {
    const SoundInfo& sound = GetParam();
    const AudioBuffer buffer = sound.render(DefaultSeed);
    if (sound.kind == SoundKind::Music) {
        // Across the wrap from the last sample to the first, the signal moves no more than it usually does.
        const std::vector<float> steps = StepSizes(buffer);
        EXPECT_LE(SeamStep(buffer), Quantile(steps, 0.9)) << "a jump at the loop point";
        // Nor is there a burst of treble at the seam, as a note cut off there or starting from nothing would make.
        EXPECT_LT(SeamClick(buffer), 0.5f) << "a click at the loop point";
        // And the loop does not fade in or out: the level either side of the seam is like the level within.
        const auto edge = static_cast<std::size_t>(0.25 * SampleRate);
        AudioBuffer head(edge, Edge::Clip);
        AudioBuffer tail(edge, Edge::Clip);
        for (std::size_t i = 0; i < edge; ++i) {
            head.left[i] = buffer.left[i];
            head.right[i] = buffer.right[i];
            tail.left[i] = buffer.left[buffer.Frames() - edge + i];
            tail.right[i] = buffer.right[buffer.Frames() - edge + i];
        }
        EXPECT_GT(ToDb(head.Rms()), ToDb(buffer.Rms()) - 12.0f);
        EXPECT_GT(ToDb(tail.Rms()), ToDb(buffer.Rms()) - 12.0f);
    } else {
        EXPECT_EQ(buffer.left.back(), 0.0f);
        EXPECT_EQ(buffer.right.back(), 0.0f);
        EXPECT_LT(std::fabs(buffer.left.front()), 0.01f) << "starts from silence";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalog, SoundTest, ::testing::ValuesIn(Catalog().begin(), Catalog().end()), SoundName);

TEST(CatalogTest, HoldsEachNameTheGamePlaysOnce) {
    // The clicks come in three pitch variants each ("CellClick2" a tone higher, "CellClick3" a tone lower).
    const std::set<std::string> expected = {"Main",         "Ingame",    "ButtonClick", "ButtonClick2",
                                            "ButtonClick3", "CellClick", "CellClick2",  "CellClick3",
                                            "HintClick",    "GameClear", "IllustUnlock"};
    std::set<std::string> names;
    for (const SoundInfo& sound : Catalog()) {
        EXPECT_TRUE(names.insert(std::string(sound.name)).second) << "twice: " << sound.name;
        const std::string file(sound.fileName);
        EXPECT_EQ(file.substr(0, file.find('.')), sound.name) << "the game finds a sound by its file's stem";
        EXPECT_EQ(file.substr(file.find('.')), sound.kind == SoundKind::Music ? ".ogg" : ".wav");
    }
    EXPECT_EQ(names, expected);
}

TEST(CatalogTest, TheEffectsSoundDifferentFromEachOther) {
    // Distinct sounds: no two effects share both length and brightness (the pitch variants of one click are
    // one effect: only its first is compared).
    std::vector<std::pair<double, double>> shapes;
    for (const SoundInfo& sound : Catalog()) {
        if (sound.kind != SoundKind::Effect || std::isdigit(static_cast<unsigned char>(sound.name.back()))) continue;
        const AudioBuffer buffer = sound.render(DefaultSeed);
        shapes.emplace_back(buffer.Seconds(), Centroid(PowerSpectrum(buffer, 512)));
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            const bool sameLength = std::fabs(shapes[i].first - shapes[j].first) < 0.02;
            const bool sameColour = std::fabs(shapes[i].second - shapes[j].second) < 100.0;
            EXPECT_FALSE(sameLength && sameColour) << i << " and " << j;
        }
    }
}

} // namespace
} // namespace soundgen
