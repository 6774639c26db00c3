// The music player: first start, the same track not restarted, track changes, the "Stop" dip, unknown names.
#include "SoundFixture.h"

#include <string>
#include <vector>

#include <ostream>

namespace {

// Drives a real SoundManager against a recording backend and a memory store, and checks which
// voices, streams, levels and stored values result. The fixture installs the store and the backend
// first; MakeManager then starts the manager and with it the main track, so the expected lists of
// started clips begin with sound/Main. A value that the start should find must be stored before
// that call.
class MusicTest : public SoundFixture {};

TEST_F(MusicTest, AFirstStartStoresBothSwitchesOnAndPlaysTheMainTrackLooping) {
    // Shows that the store begins empty, so the ones read below were written by the manager's own
    // start.
    ASSERT_FALSE(store->HasKey("BGM"));
    SoundManager& sound = MakeManager();
    EXPECT_EQ(store->GetInt("BGM", -1), 1);
    EXPECT_EQ(store->GetInt("SFX", -1), 1);
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume);
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("SFX"), sound.sfxVolume);
    ASSERT_EQ(backend.StartedClips(), std::vector<std::string>{"sound/Main"});
    ASSERT_NE(MusicVoice(), nullptr);
    EXPECT_TRUE(MusicVoice()->loop);
    EXPECT_TRUE(sound.bgmAudioSource.IsPlaying());
}

TEST_F(MusicTest, StoredSwitchesSetTheLevelsAtStart) {
    // Stored before the manager exists, because the levels are set from the switches during its
    // start.
    store->SetInt("BGM", 0);
    store->SetInt("SFX", 1);
    SoundManager& sound = MakeManager();
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume - 80);
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("SFX"), sound.sfxVolume);
    EXPECT_EQ(store->GetInt("BGM", -1), 0);        // an existing switch is kept
    EXPECT_TRUE(sound.bgmAudioSource.IsPlaying()); // muted by the mixer, not stopped
}

struct TrackCase {
    const char* name;
    std::vector<const char*> calls;
    std::vector<std::string> started; ///< voices started, in order, after the start's "Main"
};

void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one SoundFixture already has.
class TrackSequence : public SoundFixture, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackSequence, StartsOnlyWhenTheTrackChanges) {
    SoundManager& sound = MakeManager();
    for (const char* call : GetParam().calls)
        sound.PlayBGM(call);
    // The start's own track goes in front, so a row lists just what its calls add: Ingame then
    // Lullaby gives Main, Ingame, Main.
    std::vector<std::string> expected{"sound/Main"};
    expected.insert(expected.end(), GetParam().started.begin(), GetParam().started.end());
    EXPECT_EQ(backend.StartedClips(), expected);
    EXPECT_EQ(backend.PlayingCount(), 1); // one track at a time
}

// The rows for unknown and wrongly cased names go to Ingame first. From Main, falling back to the
// first track would start nothing and could not be told from a call that was ignored.
INSTANTIATE_TEST_SUITE_P(
    Calls, TrackSequence,
    ::testing::Values(TrackCase{"MainAgain", {"Main"}, {}}, TrackCase{"MainThreeTimes", {"Main", "Main", "Main"}, {}},
                      TrackCase{"ToIngame", {"Ingame"}, {"sound/Ingame"}},
                      TrackCase{"IngameTwice", {"Ingame", "Ingame"}, {"sound/Ingame"}},
                      TrackCase{"IngameAndBack", {"Ingame", "Main"}, {"sound/Ingame", "sound/Main"}},
                      TrackCase{"UnknownPlaysTheFirstTrack", {"Ingame", "Lullaby"}, {"sound/Ingame", "sound/Main"}},
                      TrackCase{"CaseMatters", {"Ingame", "ingame"}, {"sound/Ingame", "sound/Main"}},
                      TrackCase{"StopIsNotATrack", {"Stop", "Stop"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicTest, MusicIsStreamedAndOnlyThePlayingTrackIsHeld) {
    SoundManager& sound = MakeManager();
    sound.PlayBGM("Ingame");
    sound.PlayBGM("Main");
    sound.PlaySFX("GameClear");
    ASSERT_EQ(backend.streams.size(), 3u); // Main, Ingame, Main again: each change opens the track's stream
    // The backend keeps weak pointers to its streams, so the two earlier ones count as released
    // only once their last owner has let go of them.
    EXPECT_EQ(backend.StreamsHeld(), 1);
    EXPECT_EQ(backend.loads, std::vector<std::string>{"sound/GameClear"}); // effects are loaded whole
}

TEST_F(MusicTest, StopLowersTheMusicEightDecibelsAndTheNextTrackCallRestoresIt) {
    SoundManager& sound = MakeManager();
    sound.PlayBGM("Stop");
    // The dip is 8 dB, not the 80 dB of a switched-off group, and the track goes on playing
    // underneath.
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume - 8);
    EXPECT_TRUE(sound.bgmAudioSource.IsPlaying());
    sound.PlayBGM("Main");
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume);
    // Main was still the current track, so asking for it again only puts the level back. The
    // single start is the one from MakeManager.
    EXPECT_EQ(backend.StartedClips().size(), 1u); // not restarted
}

TEST_F(MusicTest, TheMusicVoiceFollowsTheMixerLevel) {
    SoundManager& sound = MakeManager();
    const float onVolume = MusicVoice()->volume;
    EXPECT_GT(onVolume, 0.f);
    sound.SetBGMValue(false);
    // By plain conversion, 80 dB down would still leave a ten-thousandth of the earlier volume.
    // This comparison rejects that, so the voice has to be given zero.
    EXPECT_FLOAT_EQ(MusicVoice()->volume, 0.f);
    EXPECT_TRUE(MusicVoice()->playing);
    sound.SetBGMValue(true);
    EXPECT_FLOAT_EQ(MusicVoice()->volume, onVolume);
}

TEST_F(MusicTest, ASecondManagerStepsAsideForTheFirst) {
    SoundManager& first = MakeManager();
    SoundManager& second = MakeManager();
    EXPECT_EQ(SoundManager::Instance, &first);
    EXPECT_TRUE(second.IsDuplicate());
    EXPECT_FALSE(first.IsDuplicate());
    EXPECT_EQ(backend.StartedClips().size(), 1u); // the copy played nothing
    // The call is static and names no manager, so the counts below show that it reaches the first
    // one and leaves the duplicate without a player.
    SoundManager::PlayButtonSound();
    EXPECT_EQ(first.SfxPlayerCount(), 1u);
    EXPECT_EQ(second.SfxPlayerCount(), 0u);
}

TEST_F(MusicTest, WithoutASoundBackendEverythingRunsSilently) {
    // Takes away the fixture's backend before the manager is made, so that the start runs without
    // one too.
    engine::AudioMixer::SetBackend(nullptr);
    SoundManager& sound = MakeManager();
    sound.PlayBGM("Ingame");
    sound.PlayBGM("Ingame");
    sound.PlaySFX("GameClear");
    SoundManager::PlayButtonSound();
    sound.SetBGMValue(false);
    sound.StopAllSFX();
    EXPECT_FALSE(sound.bgmAudioSource.IsPlaying());
    EXPECT_EQ(sound.SfxPlayerCount(), 2u);
    // 425 frames at 60 a second are just over seven seconds. By then both effect players must be
    // gone, although there was no backend to report that a voice had ended.
    Frames(7 * 60 + 5);
    EXPECT_EQ(sound.SfxPlayerCount(), 0u);
    EXPECT_TRUE(backend.starts.empty());
}

} // namespace
