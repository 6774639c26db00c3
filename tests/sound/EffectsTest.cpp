// Effect players: the table look-up, one player per press, release 7 s after each press, pause.
#include "SoundFixture.h"

#include <string>

#include <ostream>

namespace {

// Plays effects through the sound manager against a recording backend, then checks which clip
// started, how loud it is and how long its player lives. MakeManager already starts the music, so
// the effects come after that first entry in the list of starts. Tests move the clock with Frames,
// 60 to the second, and a player is released 7 s after its own press. Going to the background
// silences the effect voices but leaves their players to those timers.
class EffectsTest : public SoundFixture {};

// `searchID` is the input, `clip` and `volume` are the expected outcome, and `name` labels the
// case.
struct EffectCase {
    const char* name;
    const char* searchID;
    const char* clip;
    float volume;
};

// The test framework finds this by argument-dependent lookup and prints the label instead of the
// raw bytes of the struct.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class EffectLookUp : public SoundFixture, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectLookUp, PlaysTheNamedEffectOrTheTablesFirst) {
    SoundManager& sound = MakeManager();
    sound.PlaySFX(GetParam().searchID);
    ASSERT_EQ(backend.starts.size(), 2u); // the music, then the effect
    const soundtest::Voice& voice = backend.voices.at(backend.starts.back());
    EXPECT_EQ(voice.clip, GetParam().clip);
    EXPECT_FALSE(voice.loop);
    // The table's volume is scaled by the mixer group's gain, so the expectation reads the current
    // gain instead of assuming 1.
    EXPECT_FLOAT_EQ(voice.volume, GetParam().volume * engine::AudioMixer::Gain("SFX"));
}

// The last four cases fall back to the first table entry: the match is case-sensitive, and a music
// name is not found among the effects. The labels become parts of test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Names, EffectLookUp,
                         ::testing::Values(EffectCase{"ButtonClick", "ButtonClick", "sound/ButtonClick", 0.6f},
                                           EffectCase{"CellClick", "CellClick", "sound/CellClick", 0.5f},
                                           EffectCase{"HintClick", "HintClick", "sound/HintClick", 0.8f},
                                           EffectCase{"GameClear", "GameClear", "sound/GameClear", 1.0f},
                                           EffectCase{"IllustUnlock", "IllustUnlock", "sound/IllustUnlock", 1.0f},
                                           EffectCase{"Unknown", "Fanfare", "sound/ButtonClick", 0.6f},
                                           EffectCase{"Empty", "", "sound/ButtonClick", 0.6f},
                                           EffectCase{"WrongCase", "hintclick", "sound/ButtonClick", 0.6f},
                                           EffectCase{"Music", "Main", "sound/ButtonClick", 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, TheTwoButtonSoundsAreTheClicks) {
    MakeManager();
    SoundManager::PlayButtonSound();
    SoundManager::PlayIngameButtonSound();
    auto clips = backend.StartedClips();
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[1], "sound/ButtonClick");
    EXPECT_EQ(clips[2], "sound/CellClick");
}

TEST_F(EffectsTest, AnUnknownNameInAChangedTablePlaysThatTablesFirstEntry) {
    SoundManager& sound = MakeManager();
    // The requested name is missing from this table, so the fallback must come from the list as it
    // is now and not from a fixed clip.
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
    Frames(6 * 60 - 2); // 6.97 s after the first press
    EXPECT_EQ(sound.SfxPlayerCount(), 3u);
    Frames(4); // 7.03 s
    EXPECT_EQ(sound.SfxPlayerCount(), 2u);
    // 448 frames in all, 418 of them since the second press at frame 30.
    Frames(26); // 6.97 s after the second
    EXPECT_EQ(sound.SfxPlayerCount(), 2u);
    Frames(4);
    EXPECT_EQ(sound.SfxPlayerCount(), 1u);
    // 478 frames in all, 418 of them since the third press at frame 60.
    Frames(26);
    EXPECT_EQ(sound.SfxPlayerCount(), 1u);
    Frames(4);
    EXPECT_EQ(sound.SfxPlayerCount(), 0u);
    EXPECT_TRUE(sound.bgmAudioSource.IsPlaying());
}

TEST_F(EffectsTest, AReleasedPlayerStopsItsVoiceEvenWhenTheClipIsStillSounding) {
    SoundManager& sound = MakeManager();
    sound.PlaySFX("GameClear");
    // Keeps the voice's number now, because the player will be gone when the voice is checked.
    const int voice = backend.starts.back();
    // Two frames past the 420 that make 7 s, which leaves room for rounding in the summed frame
    // times.
    Frames(7 * 60 + 2);
    EXPECT_EQ(sound.SfxPlayerCount(), 0u);
    EXPECT_FALSE(backend.voices.at(voice).playing);
}

TEST_F(EffectsTest, EffectsPlayWhileSwitchedOffButTheMixerKeepsThemSilent) {
    SoundManager& sound = MakeManager();
    sound.SetSFXValue(false);
    sound.PlaySFX("HintClick");
    EXPECT_EQ(sound.SfxPlayerCount(), 1u);
    EXPECT_FLOAT_EQ(backend.voices.at(backend.starts.back()).volume, 0.f);
}

TEST_F(EffectsTest, GoingToTheBackgroundStopsTheEffectsButNotTheMusic) {
    SoundManager& sound = MakeManager();
    sound.PlaySFX("GameClear");
    sound.PlaySFX("IllustUnlock");
    // The music and the two effects.
    EXPECT_EQ(backend.PlayingCount(), 3);
    engine::SceneManager::NotifyPause(true);
    EXPECT_EQ(backend.PlayingCount(), 1);
    EXPECT_TRUE(sound.bgmAudioSource.IsPlaying());
    EXPECT_EQ(sound.SfxPlayerCount(), 2u); // still released by their own timers
    engine::SceneManager::NotifyPause(false);
    // Coming back does not restart the effects that were stopped; the music alone is playing.
    EXPECT_EQ(backend.PlayingCount(), 1);
    Frames(7 * 60 + 2);
    EXPECT_EQ(sound.SfxPlayerCount(), 0u);
}

} // namespace
