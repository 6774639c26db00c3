// The SDL_mixer backend on SDL's dummy audio device: music streams wait for the first frame and replace each other.
#include "platform/SdlAudio.h"
#include "engine/core/Resources.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test gets a fresh SdlAudio on SDL's dummy driver, with the resource roots pointing at the
// generated assets. The tests load streams, start them with Play and keep the voice number it
// returns, then compare the backend's IsPlaying with SDL_mixer's own global music state.
// StartPlayback divides the life of the backend: a Play before it is only remembered, one after it
// reaches the mixer.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before SdlAudio is constructed, because SDL reads the variable when it opens audio;
        // the 1 overrides a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Resources::SetRoots({SUDOKU_GENERATED_ASSET_DIR});
        audio = std::make_unique<platform::SdlAudio>();
        ASSERT_TRUE(audio->IsOpen()) << "the dummy audio device did not open";
    }
    void TearDown() override {
        audio.reset();
        engine::Resources::SetRoots({});
    }
    std::unique_ptr<platform::SdlAudio> audio;
};

TEST_F(SdlAudioTest, MusicAskedForBeforeTheFirstFrameStartsWithPlayback) {
    auto music = audio->LoadStream("sound/Main");
    ASSERT_NE(music, nullptr);
    EXPECT_GT(music->Length(), 10.0);
    int voice = audio->Play(*music, true, 0.5f);
    EXPECT_TRUE(audio->IsPlaying(voice)); // asked for: it counts as playing
    EXPECT_FALSE(Mix_PlayingMusic());     // but nothing decodes before the first frame
    audio->StartPlayback();
    EXPECT_TRUE(Mix_PlayingMusic());
    // Passing -1 reads the volume without changing it: 0.5 of the maximum 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlAudioTest, ANewTrackReplacesThePlayingOneAndAnOldVoiceCannotStopIt) {
    audio->StartPlayback();
    auto main = audio->LoadStream("sound/Main");
    auto ingame = audio->LoadStream("sound/Ingame");
    ASSERT_TRUE(main && ingame);
    int first = audio->Play(*main, true, 1);
    int second = audio->Play(*ingame, true, 1);
    EXPECT_FALSE(audio->IsPlaying(first));
    // The first voice is stale here, so stopping it must not halt the music that now belongs to
    // the second.
    audio->Stop(first);
    EXPECT_TRUE(audio->IsPlaying(second));
    EXPECT_TRUE(Mix_PlayingMusic());
    audio->Stop(second);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioTest, ReleasingTheTrackWaitingForPlaybackLeavesNothingToStart) {
    auto music = audio->LoadStream("sound/Main");
    ASSERT_NE(music, nullptr);
    audio->Play(*music, true, 1);
    music.reset();
    audio->StartPlayback(); // must not touch the freed stream
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioTest, AMissingTrackOpensNothing) { EXPECT_EQ(audio->LoadStream("sound/NoSuchTrack"), nullptr); }

} // namespace
