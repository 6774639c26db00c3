// The hint refill: a watched video sets the stock to 3 and stores "User" at once; an early close changes nothing.
#include "AdsFixture.h"

#include "game/player/UserData.h"
#include "services/ads/HintRefill.h"

namespace {

// Follows the hint reward from a watched video to the stored "User" string. The fixture seeds the
// store and then adds UserData; the video tests hand UserData::RewardHints to
// ads::ShowRewardForHints together with a callback that notes the outcome. Both the count in
// memory and the stored text are checked, so a refill that is not written fails too.
class HintRefillTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        engine::PrefStore::Instance().SetString("User", "0_0_12");
        engine::PrefStore::Instance().SetString("Option", "1_1_10_0_0_0");
        engine::SceneManager::AddPersistent<UserData>();
    }
    std::string StoredUser() { return engine::PrefStore::Instance().GetString("User"); }
};

TEST_F(HintRefillTest, RewardHintsSetsThreeAndSavesAtOnce) {
    ASSERT_EQ(UserData::Data().hintCount, 0);
    UserData::RewardHints();
    EXPECT_EQ(UserData::Data().hintCount, 3);
    EXPECT_EQ(StoredUser(), "0_3_12");
    // Starting from 7, a refill that added would store "0_10_12"; setting gives 3 again.
    UserData::Data().hintCount = 7;
    UserData::RewardHints(); // set, not added
    EXPECT_EQ(StoredUser(), "0_3_12");
}

TEST_F(HintRefillTest, AWatchedVideoRefillsAndStoresTheStockBeforeTheGameHearsIt) {
    StartAgreed();
    AdmobManager::Instance->LoadReward();
    Frames(2);
    std::vector<std::string> storedWhenHeard;
    std::vector<bool> heard;
    ASSERT_TRUE(ads::ShowRewardForHints(UserData::RewardHints, [&](bool rewarded) {
        heard.push_back(rewarded);
        // Reads the store inside the callback: a refill stored only after the callback would be
        // noted here as "0_0_12".
        storedWhenHeard.push_back(StoredUser());
    }));
    Seconds(15.5);
    Tap("AdOverlay/Panel/Close");
    // The tap alone pays nothing; the reward and the callback come with the next frame.
    EXPECT_EQ(UserData::Data().hintCount, 0);
    Frames(1);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(storedWhenHeard, std::vector<std::string>{"0_3_12"});
    EXPECT_EQ(UserData::Data().hintCount, 3);
}

TEST_F(HintRefillTest, AVideoClosedEarlyLeavesTheStockEmpty) {
    StartAgreed();
    AdmobManager::Instance->LoadReward();
    Frames(2);
    std::vector<bool> heard;
    ASSERT_TRUE(ads::ShowRewardForHints(UserData::RewardHints, [&](bool rewarded) { heard.push_back(rewarded); }));
    // Half a second short of the 15 second countdown, where the test above waits half a second
    // past it.
    Seconds(14.5);
    Tap("AdOverlay/Panel/Close");
    Frames(2);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(UserData::Data().hintCount, 0);
    EXPECT_EQ(StoredUser(), "0_0_12");
}

TEST_F(HintRefillTest, WithoutTheManagerNothingIsShown) {
    std::vector<bool> heard;
    EXPECT_FALSE(ads::ShowRewardForHints(UserData::RewardHints, [&](bool rewarded) { heard.push_back(rewarded); }));
    Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(UserData::Data().hintCount, 0);
}

} // namespace
