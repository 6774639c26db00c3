// Frames allocate nothing with the achievements screen closed, nor while it stands open.
#include "../engine/EngineFixture.h"
#include "AllocationCounter.h"

#include "engine/ui/Canvas.h"
#include "game/screens/achievements/AchievementsScreen.h"

namespace {

class AchievementsIdleFrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }
};

TEST_F(AchievementsIdleFrameTest, FramesAllocateNothingClosedOrOpen) {
    auto& screen = engine::SceneManager::AddPersistent<screens::AchievementsScreen>([] {
        return std::vector<social::UnlockedAchievement>{{"g1", "achievement_towards_the_moon", 1703289600000}};
    });
    Frames(2);
    long before = testing_support::AllocationCount();
    Frames(60);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0) << "closed";

    before = testing_support::AllocationCount();
    screen.Open(); // filling the rows makes texts: the counter sees it
    EXPECT_GT(testing_support::AllocationCount() - before, 0);
    Frames(30); // the fade and the scale have ended
    before = testing_support::AllocationCount();
    Frames(60);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0) << "open";

    screen.Close();
    Frames(30);
    before = testing_support::AllocationCount();
    Frames(60);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0) << "closed again";
}

} // namespace
