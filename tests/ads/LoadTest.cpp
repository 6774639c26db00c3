// Loading the rewarded video: one video held at a time, failures logged without retry, the readiness check.
#include "AdsFixture.h"

namespace {

// Drives AdmobManager's loading against the fixture's ad service and judges it by the service's
// request count, HasVideo and the log. A request from a started service is counted at once, but
// the video or the error comes some frames later, so the tests run frames between a load and its
// result. Settings that shape the service, such as consent or failing loads, are set before it
// starts.
class LoadTest : public AdsFixture {};

TEST_F(LoadTest, AHintPressWithNoVideoStartsALoadAndASecondPressAfterItShowsTheVideo) {
    AdmobManager& manager = StartAgreed();
    Results results;
    // With no video held, ShowReward returns false and issues the load itself, so the count
    // reaches 1 without a LoadReward call.
    EXPECT_FALSE(manager.ShowReward(results.Callback()));
    EXPECT_EQ(service->LoadRequestCount(), 1);
    EXPECT_FALSE(Shown("AdOverlay/Panel"));
    Frames(2);
    EXPECT_TRUE(results.heard.empty()); // this press is never answered
    ASSERT_TRUE(manager.HasVideo());
    EXPECT_TRUE(manager.ShowReward(results.Callback()));
    Frames(1);
    EXPECT_TRUE(Shown("AdOverlay/Panel/Countdown"));
    EXPECT_TRUE(Shown("AdOverlay/Panel/Close"));
    EXPECT_TRUE(results.heard.empty());
}

TEST_F(LoadTest, ALoadBeforeTheServiceHasStartedWaitsForIt) {
    settings.consent = ads::ConsentPreset::Agree;
    AdmobManager& manager = Start();
    manager.LoadReward();
    // Calls made before the service is ready merge: the count stays at 0, then becomes 1, not 2.
    manager.LoadReward();
    EXPECT_EQ(service->LoadRequestCount(), 0);
    Frames(4);
    EXPECT_EQ(manager.State(), ads::AdsState::Ready);
    EXPECT_EQ(service->LoadRequestCount(), 1);
    EXPECT_TRUE(manager.HasVideo());
}

TEST_F(LoadTest, LoadingTwiceInARowHoldsOneVideoAndItCanBeShown) {
    AdmobManager& manager = StartAgreed();
    manager.LoadReward(); // the main screen starts
    Frames(2);
    manager.LoadReward(); // and starts again
    manager.LoadReward();
    Frames(2);
    // Once the service runs, calls no longer merge: one load plus two more make 3 requests, still
    // leaving a video to show.
    EXPECT_EQ(service->LoadRequestCount(), 3);
    EXPECT_TRUE(manager.HasVideo());
    Results results;
    EXPECT_TRUE(manager.ShowReward(results.Callback()));
}

TEST_F(LoadTest, AFailedLoadIsLoggedAndNotRetried) {
    settings.failLoads = true;
    AdmobManager& manager = StartAgreed();
    manager.LoadReward();
    // A load needs only two frames here, so thirty leave room for a retry to show up as a second
    // request.
    Frames(30);
    EXPECT_EQ(service->LoadRequestCount(), 1);
    EXPECT_FALSE(manager.HasVideo());
    EXPECT_TRUE(Logged("[ERROR] Rewarded ad failed to load an ad with error : No fill"));
    Results results;
    EXPECT_FALSE(manager.ShowReward(results.Callback())); // tries again
    EXPECT_EQ(service->LoadRequestCount(), 2);
}

TEST_F(LoadTest, AnEmptyAdUnitIsLoggedAndTheLoadIsStillAttempted) {
    AdmobManager& manager = StartAgreed();
    manager.and_RewardvideoAdCode.clear();
    manager.LoadReward();
    EXPECT_EQ(service->LoadRequestCount(), 1);
    Frames(2);
    EXPECT_TRUE(Logged("[ERROR] admob code null Rewarded !!!!"));
    EXPECT_TRUE(Logged("Rewarded ad failed to load an ad with error : Invalid ad unit id"));
    EXPECT_FALSE(manager.HasVideo());
}

TEST_F(LoadTest, TheAdUnitDefaultsToTheServicesRewardedTestUnit) {
    AdmobManager& manager = StartAgreed();
    EXPECT_EQ(manager.and_RewardvideoAdCode, "ca-app-pub-3940256099942544/5224354917");
}

TEST_F(LoadTest, AReadinessCallbackIsKeptUntilAVideoIsReady) {
    AdmobManager& manager = StartAgreed();
    int ran = 0;
    EXPECT_FALSE(manager.IsRewardvideoAdReady([&ran] { ++ran; }));
    EXPECT_EQ(ran, 0);
    manager.LoadReward();
    Frames(2);
    // This call passes no callback, so the run counted below belongs to the one handed over while
    // no video was ready.
    EXPECT_TRUE(manager.IsRewardvideoAdReady());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(manager.IsRewardvideoAdReady());
    EXPECT_EQ(ran, 1); // run once, then cleared
}

} // namespace
