// The rewarded "video": countdown, close early → false, watch to the end → true, each on the frame after the
// close, a new load at the close, and the overlay covering the scene.
#include "AdsFixture.h"

#include <ostream>

namespace {

// Plays the 15-second rewarded video on the overlay and follows its result back to the game.
// ShowVideo brings a test to a video on screen; the test then advances time, taps Close and runs a
// frame. The reward is earned by time alone, but the callback waits for the close and then for one
// more frame. Results collects the answers in order, so a test can see a missing, early or
// repeated one.
class RewardOverlayTest : public AdsFixture {
protected:
    /// A started service with one video shown.
    AdmobManager& ShowVideo(Results& results) {
        AdmobManager& manager = StartAgreed();
        manager.LoadReward();
        // The load needs these frames; without a video ShowReward would return false and only
        // start another load.
        Frames(2);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which this function's
        // return type does not allow.
        EXPECT_TRUE(manager.ShowReward(results.Callback()));
        return manager;
    }
};

TEST_F(RewardOverlayTest, ClosingBeforeTheEndGivesFalseOnTheNextFrameAndStartsTheNextLoad) {
    Results results;
    AdmobManager& manager = ShowVideo(results);
    Seconds(5);
    // Read while the video plays, so the later difference of 1 counts only the load started by the
    // close.
    const int loadsBefore = service->LoadRequestCount();
    Tap("AdOverlay/Panel/Close");
    EXPECT_FALSE(Shown("AdOverlay/Panel"));
    EXPECT_TRUE(results.heard.empty()); // not inside the close itself
    EXPECT_EQ(service->LoadRequestCount(), loadsBefore + 1);
    Frames(1);
    EXPECT_EQ(results.heard, std::vector<bool>{false});
    // More frames show that the callback is not delivered a second time.
    Frames(30);
    EXPECT_EQ(results.heard, std::vector<bool>{false});
    EXPECT_TRUE(manager.HasVideo()); // the next video is loaded
    EXPECT_FALSE(Logged("Rewarded ad granted a reward"));
}

TEST_F(RewardOverlayTest, WatchingToTheEndGivesTrueOnceOnTheFrameAfterTheClose) {
    Results results;
    AdmobManager& manager = ShowVideo(results);
    // Half a second is left, which the countdown rounds up to "1"; the reward is not earned until
    // the full 15 seconds have passed.
    Seconds(14.5);
    EXPECT_EQ(TextOf("AdOverlay/Panel/Countdown"), "1");
    EXPECT_FALSE(service->Overlay().IsEarned());
    Seconds(1);
    EXPECT_EQ(TextOf("AdOverlay/Panel/Countdown"), "0");
    EXPECT_TRUE(service->Overlay().IsEarned());
    EXPECT_TRUE(Logged("##### Rewarded ad granted a reward: 1 Reward"));
    EXPECT_TRUE(Shown("AdOverlay/Panel")); // the player closes it
    EXPECT_TRUE(results.heard.empty());
    Tap("AdOverlay/Panel/Close");
    EXPECT_TRUE(results.heard.empty());
    Frames(1);
    EXPECT_EQ(results.heard, std::vector<bool>{true});
    Frames(60);
    EXPECT_EQ(results.heard, std::vector<bool>{true});
    EXPECT_TRUE(manager.HasVideo());
}

TEST_F(RewardOverlayTest, ASecondVideoStartsItsRewardAfresh) {
    Results results;
    AdmobManager& manager = ShowVideo(results);
    Seconds(15.5);
    Tap("AdOverlay/Panel/Close");
    Frames(2);
    ASSERT_TRUE(manager.ShowReward(results.Callback()));
    Frames(1);
    EXPECT_EQ(TextOf("AdOverlay/Panel/Countdown"), "15");
    Seconds(2);
    Tap("AdOverlay/Panel/Close");
    Frames(1);
    // The first video was earned and the second closed after 2 seconds, so a leftover earned state
    // would give true twice. The extra parentheses keep the comma in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(results.heard, (std::vector<bool>{true, false}));
}

struct CountdownCase {
    double seconds;
    const char* shown;
};

// GoogleTest finds this overload by argument type and uses it to name a failing case by its time.
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class Countdown : public RewardOverlayTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, ShowsTheWholeSecondsLeft) {
    Results results;
    ShowVideo(results);
    Seconds(GetParam().seconds);
    // The text is 15 minus the elapsed time, rounded up and held at 0: after 7.5 seconds 7.5
    // remain, giving "8"; after 1.1 seconds 13.9 remain, giving "14"; after 40 it is still "0".
    EXPECT_EQ(TextOf("AdOverlay/Panel/Countdown"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Times, Countdown,
                         ::testing::Values(CountdownCase{0.1, "15"}, CountdownCase{0.9, "15"}, CountdownCase{1.1, "14"},
                                           CountdownCase{7.5, "8"}, CountdownCase{13.9, "2"}, CountdownCase{14.1, "1"},
                                           CountdownCase{15.1, "0"}, CountdownCase{40, "0"}));

TEST_F(RewardOverlayTest, TheMoonAndStarsMoveWhileTheVideoPlays) {
    Results results;
    ShowVideo(results);
    Frames(1);
    const engine::Vec2 moonAt = Find("AdOverlay/Panel/Sky/Moon")->rect.position;
    const engine::Vec2 starAt = Find("AdOverlay/Panel/Sky/Star0")->rect.position;
    Seconds(2);
    EXPECT_NE(Find("AdOverlay/Panel/Sky/Moon")->rect.position.x, moonAt.x);
    EXPECT_NE(Find("AdOverlay/Panel/Sky/Star0")->rect.position.x, starAt.x);
}

TEST_F(RewardOverlayTest, TheOverlayCoversTheSceneSoNothingBelowIsPressed) {
    auto& below = engine::SceneManager::AddPersistentCanvas("Below", 0);
    auto& button = below.AddChild("Button");
    // Anchors at opposite corners with no extra size stretch the button over its whole canvas, so
    // the overlay lies over the spot that is tapped.
    button.rect.anchorMin = {0, 0};
    button.rect.anchorMax = {1, 1};
    button.rect.size = {0, 0};
    button.Add<engine::Image>();
    int presses = 0;
    button.Add<engine::Button>().onClick = [&presses] { ++presses; };
    Results results;
    ShowVideo(results);
    Frames(1);
    Tap("Below/Button");
    EXPECT_EQ(presses, 0);
    Tap("AdOverlay/Panel/Close");
    // The same tap now counts, which shows that the earlier 0 came from the overlay and not from a
    // button that cannot be pressed.
    Tap("Below/Button");
    EXPECT_EQ(presses, 1);
}

TEST_F(RewardOverlayTest, AShowWhileAVideoIsOnScreenIsRefused) {
    Results results;
    AdmobManager& manager = ShowVideo(results);
    const int loads = service->LoadRequestCount();
    EXPECT_FALSE(manager.ShowReward(results.Callback()));
    EXPECT_EQ(service->LoadRequestCount(), loads); // the video on screen is not dropped for a new load
    EXPECT_TRUE(Shown("AdOverlay/Panel"));
}

TEST_F(RewardOverlayTest, AManagerGoneBeforeTheNextFrameCallsNothing) {
    Results results;
    ShowVideo(results);
    Tap("AdOverlay/Panel/Close");
    // The shutdown falls between the close and the frame that would deliver the result; running
    // the pending work by hand must then not reach the callback.
    engine::SceneManager::Shutdown();
    engine::MainThread::RunPending();
    EXPECT_TRUE(results.heard.empty());
}

} // namespace
