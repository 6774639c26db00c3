// Effect players: the table look-up, one player per press, release 7 s after each press, pause.
#include "SoundFixture.h"

#include <set>
#include <string>

#include <ostream>

namespace {

// Checks how the sound manager plays short effects, using a backend that records voices instead of
// sounding them. Each test makes the manager first, which starts the music as the first voice,
// then plays effects by name and looks at the voices that follow. Time moves only when Frames
// steps the engine by sixtieths of a second, so the seven-second release is counted in frames: 7 *
// 60 + 2 is just past it.
class EffectsTest : public SoundFixture {};

struct EffectCase {
    const char* name;
    const char* searchID;
    const char* clip;
    // The effect's own volume, before the mixer's gain is applied.
    float volume;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of EffectCase; a
// failure then shows the row's name instead of raw bytes.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

// The clip without its variant number: "sound/CellClick2" is a variant of "sound/CellClick".
std::string BaseClip(std::string clip) {
    // Only 2 to 9 are stripped, since the first variant carries no number. The empty check comes
    // first because back() needs at least one character.
    while (!clip.empty() && clip.back() >= '2' && clip.back() <= '9')
        clip.pop_back();
    return clip;
}

// SoundFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EffectLookUp : public SoundFixture, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectLookUp, PlaysTheNamedEffectOrTheTablesFirst) {
    SoundManager& sound = MakeManager();
    sound.PlaySFX(GetParam().searchID);
    ASSERT_EQ(backend.starts.size(), 2u); // the music, then the effect
    const soundtest::Voice& voice = backend.voices.at(backend.starts.back());
    EXPECT_EQ(BaseClip(voice.clip), GetParam().clip);
    EXPECT_FALSE(voice.loop);
    EXPECT_FLOAT_EQ(voice.volume, GetParam().volume * engine::AudioMixer::Gain("SFX"));
}

// The last four rows match no effect and expect the first entry, ButtonClick. They show that the
// look-up is case-sensitive and that the music's name is not an effect.
INSTANTIATE_TEST_SUITE_P(Names, EffectLookUp,
                         ::testing::Values(EffectCase{"ButtonClick", "ButtonClick", "sound/ButtonClick", 1.0f},
                                           EffectCase{"CellClick", "CellClick", "sound/CellClick", 1.0f},
                                           EffectCase{"HintClick", "HintClick", "sound/HintClick", 0.8f},
                                           EffectCase{"GameClear", "GameClear", "sound/GameClear", 1.0f},
                                           EffectCase{"IllustUnlock", "IllustUnlock", "sound/IllustUnlock", 1.0f},
                                           EffectCase{"Unknown", "Fanfare", "sound/ButtonClick", 1.0f},
                                           EffectCase{"Empty", "", "sound/ButtonClick", 1.0f},
                                           EffectCase{"WrongCase", "hintclick", "sound/ButtonClick", 1.0f},
                                           EffectCase{"Music", "Main", "sound/ButtonClick", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, TheTwoButtonSoundsAreTheClicks) {
    MakeManager();
    SoundManager::PlayButtonSound();
    SoundManager::PlayIngameButtonSound();
    auto clips = backend.StartedClips();
    // Index 0 is the music, so the two presses are at 1 and 2.
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(BaseClip(clips[1]), "sound/ButtonClick");
    EXPECT_EQ(BaseClip(clips[2]), "sound/CellClick");
}

TEST_F(EffectsTest, ClicksPlayTheirPitchVariantsInARepeatableOrder) {
    SoundManager& sound = MakeManager();
    // Returns only the clips started by this run: whatever was started earlier, music included, is
    // skipped by count.
    auto play = [&](unsigned seed) {
        sound.SeedVariantPicks(seed);
        const size_t before = backend.StartedClips().size();
        for (int i = 0; i < 12; ++i)
            sound.PlaySFX("CellClick");
        auto clips = backend.StartedClips();
        return std::vector<std::string>(clips.begin() + long(before), clips.end());
    };
    const auto first = play(1);
    const std::set<std::string> heard(first.begin(), first.end());
    // Twelve plays must bring up all three variants and nothing else. This and the comparison with
    // seed 7 depend on the fixed seeds, so a change in how picks are drawn can upset them.
    EXPECT_EQ(heard, (std::set<std::string>{"sound/CellClick", "sound/CellClick2", "sound/CellClick3"}));
    EXPECT_EQ(play(1), first); // the same seed (a scripted run) hears the same clicks
    EXPECT_NE(play(7), first);
    // An effect without variants always plays its one clip.
    sound.PlaySFX("HintClick");
    EXPECT_EQ(backend.StartedClips().back(), "sound/HintClick");
}

TEST_F(EffectsTest, AnUnknownNameInAChangedTablePlaysThatTablesFirstEntry) {
    SoundManager& sound = MakeManager();
    // The new table has no ButtonClick, so the fallback must be its first entry, Pop, and not a
    // fixed name.
    sound.sfxList = {{"Pop", "sound/CellClick", 0.25f}, {"Chime", "sound/HintClick", 1}};
    sound.PlaySFX("ButtonClick");
    EXPECT_EQ(backend.StartedClips().back(), "sound/CellClick");
}

TEST_F(EffectsTest, ThreePressesWithinASecondAreReleasedEachSevenSecondsAfterItsOwnPress) {
    SoundManager& sound = MakeManager();
    // Presses at 0 s, 0.5 s and 1 s on the frame clock.
    sound.PlaySFX("CellClick");
    Frames(30);
    sound.PlaySFX("CellClick");
    Frames(30);
    sound.PlaySFX("CellClick");
    EXPECT_EQ(sound.SfxPlayerCount(), 3u);
    // Frame 60 + 358 = 418, two short of the first release at 420. The checks stay two frames
    // either side of each release, which leaves room for rounding in the summed frame times.
    Frames(6 * 60 - 2); // 6.97 s after the first press
    EXPECT_EQ(sound.SfxPlayerCount(), 3u);
    Frames(4); // 7.03 s
    EXPECT_EQ(sound.SfxPlayerCount(), 2u);
    // Frame 422 + 26 = 448; the second press was at frame 30 and is due at 450.
    Frames(26); // 6.97 s after the second
    EXPECT_EQ(sound.SfxPlayerCount(), 2u);
    Frames(4);
    EXPECT_EQ(sound.SfxPlayerCount(), 1u);
    // Frame 452 + 26 = 478; the third press was at frame 60 and is due at 480.
    Frames(26);
    EXPECT_EQ(sound.SfxPlayerCount(), 1u);
    Frames(4);
    EXPECT_EQ(sound.SfxPlayerCount(), 0u);
    EXPECT_TRUE(sound.bgmAudioSource.IsPlaying());
}

TEST_F(EffectsTest, AReleasedPlayerStopsItsVoiceEvenWhenTheClipIsStillSounding) {
    SoundManager& sound = MakeManager();
    sound.PlaySFX("GameClear");
    const int voice = backend.starts.back();
    Frames(7 * 60 + 2);
    EXPECT_EQ(sound.SfxPlayerCount(), 0u);
    // The recording backend never ends a voice by itself, so this holds only if the release called
    // Stop.
    EXPECT_FALSE(backend.voices.at(voice).playing);
}

TEST_F(EffectsTest, EffectsPlayWhileSwitchedOffButTheMixerKeepsThemSilent) {
    SoundManager& sound = MakeManager();
    sound.SetSFXValue(false);
    sound.PlaySFX("HintClick");
    // Switching effects off does not skip the player; the silence comes from the volume alone.
    EXPECT_EQ(sound.SfxPlayerCount(), 1u);
    EXPECT_FLOAT_EQ(backend.voices.at(backend.starts.back()).volume, 0.f);
}

TEST_F(EffectsTest, GoingToTheBackgroundStopsTheEffectsButNotTheMusic) {
    SoundManager& sound = MakeManager();
    sound.PlaySFX("GameClear");
    sound.PlaySFX("IllustUnlock");
    // The music and two effects.
    EXPECT_EQ(backend.PlayingCount(), 3);
    engine::SceneManager::NotifyPause(true);
    EXPECT_EQ(backend.PlayingCount(), 1);
    EXPECT_TRUE(sound.bgmAudioSource.IsPlaying());
    EXPECT_EQ(sound.SfxPlayerCount(), 2u); // still released by their own timers
    engine::SceneManager::NotifyPause(false);
    // Coming back does not restart the stopped effects; only the music plays.
    EXPECT_EQ(backend.PlayingCount(), 1);
    Frames(7 * 60 + 2);
    EXPECT_EQ(sound.SfxPlayerCount(), 0u);
}

} // namespace
