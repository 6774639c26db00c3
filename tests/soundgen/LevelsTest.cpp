// The mix as the game plays it: effects as loud as the in-game music, short clicks, a long bright in-game piece.
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Catalog.h"
#include "tools/soundgen/Loudness.h"
#include "tools/soundgen/Music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace soundgen {
namespace {

const std::filesystem::path Folder = SOUNDGEN_OUTPUT_DIR;

AudioBuffer Written(const SoundInfo& sound) {
    const auto file = Folder / sound.fileName;
    auto buffer = sound.kind == SoundKind::Music ? ReadOgg(file) : ReadWav(file);
    EXPECT_TRUE(buffer.has_value()) << file;
    return buffer ? *buffer : AudioBuffer(1, Edge::Clip);
}

const SoundInfo& Named(std::string_view name) {
    for (const SoundInfo& sound : Catalog())
        if (sound.name == name) return sound;
    ADD_FAILURE() << "no sound " << name;
    return Catalog().front();
}

TEST(Loudness, MeterReadsAFullScaleSineAsBroadcastMetersDo) {
    // BS.1770: a full-scale 997 Hz sine reads -3.01 LUFS in one channel, so in both channels 0.0 LUFS; 20 dB
    // lower it reads 20 LU lower; silence is gated out.
    AudioBuffer sine(SampleRate * 2, Edge::Clip);
    for (std::size_t i = 0; i < sine.Frames(); ++i)
        sine.left[i] = sine.right[i] =
            static_cast<float>(std::sin(2.0 * 3.14159265358979 * 997.0 * double(i) / SampleRate));
    EXPECT_NEAR(IntegratedLufs(sine), 0.0, 0.1);
    EXPECT_NEAR(MomentaryMaxLufs(sine, 0.1) - MomentaryMaxLufs(sine), -20.0, 0.05);
    AudioBuffer quiet(SampleRate, Edge::Clip);
    EXPECT_LE(IntegratedLufs(quiet), -70.0);
}

TEST(Loudness, EveryEffectAsPlayedSitsNearTheInGameMusic) {
    const SoundInfo& ingame = Named("Ingame");
    const double music = IntegratedLufs(Written(ingame), PlayedGainOf(ingame.name));
    for (const SoundInfo& sound : Catalog()) {
        if (sound.kind != SoundKind::Effect) continue;
        const double loudest = MomentaryMaxLufs(Written(sound), PlayedGainOf(sound.name));
        EXPECT_NEAR(loudest, music, 4.0) << sound.name << " against the in-game music at " << music << " LUFS";
    }
}

TEST(Clicks, RingForAtMostAboutTwentyMilliseconds) {
    for (std::string_view name :
         {"ButtonClick", "ButtonClick2", "ButtonClick3", "CellClick", "CellClick2", "CellClick3"}) {
        const AudioBuffer click = Written(Named(name));
        const float floor = click.Peak() * 0.01f; // 40 dB under the peak
        std::size_t last = 0;
        for (std::size_t i = 0; i < click.Frames(); ++i)
            if (std::fabs(click.left[i]) > floor || std::fabs(click.right[i]) > floor) last = i;
        const double ms = 1000.0 * double(last) / SampleRate;
        EXPECT_GE(ms, 6.0) << name;
        EXPECT_LE(ms, 22.0) << name;
    }
}

TEST(Clicks, VariantsDifferInPitch) {
    auto centroid = [](std::string_view name) { return Centroid(PowerSpectrum(Written(Named(name)), 512)); };
    for (std::string_view base : {"ButtonClick", "CellClick"}) {
        const std::string b(base);
        EXPECT_GT(centroid(b + "2"), centroid(b) * 1.04) << base;
        EXPECT_LT(centroid(b + "3"), centroid(b) * 0.96) << base;
    }
}

TEST(IngameMusic, PlaysOverSixMinutesBeforeItRepeats) {
    const Arrangement a = IngameTheme();
    EXPECT_GE(double(a.score.Frames()) / SampleRate, 360.0);
    // No stretch of sixteen bars of the tune comes back note for note within the piece.
    const int beatsPerBar = a.score.beatsPerBar;
    std::map<int, std::vector<std::pair<double, int>>> tuneByBlock;
    for (const ScoreNote& n : a.score.notes) {
        if (n.instrument != Instrument::Celesta) continue;
        const int block = int(n.beat) / (16 * beatsPerBar);
        tuneByBlock[block].emplace_back(std::fmod(n.beat, 16.0 * beatsPerBar), n.midi);
    }
    ASSERT_GE(tuneByBlock.size(), 6u);
    for (auto i = tuneByBlock.begin(); i != tuneByBlock.end(); ++i)
        for (auto j = std::next(i); j != tuneByBlock.end(); ++j)
            EXPECT_NE(i->second, j->second) << "blocks " << i->first << " and " << j->first;
}

TEST(IngameMusic, IsBrightUpToTenKilohertzButNeverHarsh) {
    const std::vector<double> spectrum = PowerSpectrum(Written(Named("Ingame")));
    // About -37 dB of the power lies between 5 and 10.5 kHz (a dark pad-only mix had -54 dB there).
    EXPECT_GT(BandShare(spectrum, 5000.0, 10500.0), 1e-4) << "muffled: nothing between 5 and 10 kHz";
    EXPECT_LT(BandShare(spectrum, 6000.0, 1e9), 0.03) << "harsh";
    EXPECT_LT(BandShare(spectrum, 12000.0, 1e9), 0.002) << "hiss above 12 kHz";
}

} // namespace
} // namespace soundgen
