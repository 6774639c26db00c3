// Frames allocate nothing with the sound and ads managers idle, nor while the rewarded video plays.
#include "AdsFixture.h"
#include "AllocationCounter.h"

#include "game/sound/SoundManager.h"

namespace {

class IdleFrameTest : public AdsFixture {};

TEST_F(IdleFrameTest, IdleFramesAllocateNothing) {
    SoundManager& sound = engine::SceneManager::AddPersistent<SoundManager>();
    AdmobManager& manager = StartAgreed();
    manager.LoadReward();
    Results results;
    Frames(2);
    ASSERT_TRUE(manager.ShowReward(results.Callback()));
    Seconds(1);
    Tap("AdOverlay/Panel/Close");
    sound.PlaySFX("ButtonClick");
    const long beforePress = testing_support::AllocationCount();
    sound.PlaySFX("CellClick"); // a press makes a player: the counter sees it
    EXPECT_GT(testing_support::AllocationCount() - beforePress, 0);
    Seconds(8); // the callback has run, the next video is loaded, the effect players are released
    ASSERT_EQ(results.heard.size(), 1u);
    ASSERT_EQ(sound.SfxPlayerCount(), 0u);
    const long before = testing_support::AllocationCount();
    Seconds(3);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
}

TEST_F(IdleFrameTest, FramesOfThePlayingVideoAllocateNothing) {
    AdmobManager& manager = StartAgreed();
    manager.LoadReward();
    Results results;
    Frames(2);
    ASSERT_TRUE(manager.ShowReward(results.Callback()));
    Seconds(3.1);
    const long before = testing_support::AllocationCount();
    Frames(60); // the moon and stars move, the countdown turns to the next second
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
    EXPECT_EQ(TextOf("AdOverlay/Panel/Countdown"), "11");
}

} // namespace
