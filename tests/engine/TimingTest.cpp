// Tweens and timed sequences on the fixed 1/60 s frame clock.
#include "EngineFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"

#include <cmath>

namespace {
using TimingTest = EngineFixture;

// One fade from 0 to 1 with its expected milestones; the frame counts are the duration times 60,
// so 0.3 s takes 18 frames. At half progress OutQuad gives 1 - 0.5² = 0.75, while OutBack
// overshoots: 1 - 2.70158 · 0.125 + 1.70158 · 0.25 = 1.0876975.
struct FadeCase {
    float duration;
    engine::Ease ease;
    int framesToHalf;  // frames after which progress is one half
    float alphaAtHalf; // the eased value there (fading 0 → 1)
    int framesToComplete;
};

TEST_F(TimingTest, FadeFollowsItsEasingAndCompletesOnItsLastFrame) {
    const FadeCase cases[] = {
        {0.5f, engine::Ease::Linear, 15, 0.5f, 30},
        {0.5f, engine::Ease::OutQuad, 15, 0.75f, 30},
        {0.3f, engine::Ease::OutQuad, 9, 0.75f, 18},
        {0.6f, engine::Ease::OutBack, 18, 1.0876975f, 36},
    };
    for (const auto& c : cases) {
        engine::Tweens::KillAll();
        engine::Node node("Node");
        auto& image = node.Add<engine::Image>();
        image.color.a = 0;
        int completedAt = -1;
        // The callback reads this by reference, so completedAt receives the number of the frame
        // being stepped. It hides the fixture's frame length of the same name inside this loop.
        int frame = 0;
        engine::Tweens::Fade(image, 1, c.duration).SetEase(c.ease).OnComplete([&] { completedAt = frame; });
        // Two frames more than needed, so a late completion, or a second one, would show up as a
        // wrong completedAt.
        for (frame = 1; frame <= c.framesToComplete + 2; ++frame) {
            Frames(1);
            if (frame == c.framesToHalf) {
                EXPECT_NEAR(image.color.a, c.alphaAtHalf, 1e-3) << c.duration;
            }
        }
        EXPECT_EQ(completedAt, c.framesToComplete) << c.duration;
        EXPECT_FLOAT_EQ(image.color.a, 1);
    }
}

TEST_F(TimingTest, DelayPostponesTheStartAndStartValueIsTakenThen) {
    engine::Node node("Node");
    engine::Tweens::Scale(node, 2.f, 0.5f).SetDelay(0.5f).SetEase(engine::Ease::Linear);
    Frames(15);
    node.scale = {0.5f, 0.5f}; // changed before the tween starts: the tween starts from here
    Frames(15);
    // The delay ends around this frame. The tolerance allows for one step of the tween, (2 - 0.5)
    // / 30 = 0.05.
    EXPECT_NEAR(node.scale.x, 0.5f, 0.06f);
    Frames(15);
    // Half of the 0.5 s has passed: 0.5 + 1.5 · 0.5 = 1.25. Had the start value been taken at
    // creation, this would be 1.5.
    EXPECT_NEAR(node.scale.x, 1.25f, 1e-3);
    Frames(15);
    EXPECT_FLOAT_EQ(node.scale.x, 2);
}

TEST_F(TimingTest, KillByTargetStopsOnlyThatTargetsTweens) {
    engine::Node a("A"), b("B");
    auto& group = a.Add<engine::CanvasGroup>();
    bool completed = false;
    engine::Tweens::Fade(group, 0, 1).OnComplete([&] { completed = true; });
    engine::Tweens::Move(a, {100, 0}, 1);
    engine::Tweens::Move(b, {100, 0}, 1);
    Frames(30);
    // The fade's target is the group component and the move's target is the node, so this ends one
    // tween although both concern the same node.
    EXPECT_EQ(engine::Tweens::Kill(&group), 1);
    Frames(60);
    EXPECT_FALSE(completed);
    // The alpha stays where the fade was stopped, short of its end value 0.
    EXPECT_GT(group.alpha, 0.1f);
    EXPECT_FLOAT_EQ(a.rect.position.x, 100);
    EXPECT_FLOAT_EQ(b.rect.position.x, 100);
}

TEST_F(TimingTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    engine::Node node("Node");
    bool completed = false;
    engine::Tweens::Move(node, {40, 20}, 2).OnComplete([&] { completed = true; });
    Frames(3);
    engine::Tweens::Kill(&node, true);
    // Checked without another frame: the end value and the callback must both come within the Kill
    // call.
    EXPECT_TRUE(completed);
    EXPECT_EQ(node.rect.position, (engine::Vec2{40, 20}));
}

TEST_F(TimingTest, PunchScaleReturnsToItsStart) {
    engine::Node node("Node");
    engine::Tweens::PunchScale(node, {0.3f, 0.3f}, 0.5f);
    float largest = 1;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // The punch is back at its start by the end, so its peak has to be caught frame by frame.
        largest = std::max(largest, node.scale.x);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_FLOAT_EQ(node.scale.x, 1);
}

TEST_F(TimingTest, DestroyedNodeTakesItsTweensWithIt) {
    // Declared outside the block, so the callback would still have a valid target if it ran after
    // the node was destroyed.
    bool completed = false;
    {
        engine::Node node("Node");
        engine::Tweens::Move(node, {10, 0}, 1).OnComplete([&] { completed = true; });
        Frames(2);
    }
    Frames(90); // would touch freed memory under the sanitizer if the tween survived
    EXPECT_FALSE(completed);
}

TEST_F(TimingTest, WaitResumesAfterItsSecondsOnTheFrameClock) {
    std::vector<long> resumedAt;
    // The captures live in this closure object and not in the coroutine's own state, so the
    // closure must stay alive for as long as the sequence runs.
    auto routine = [&]() -> engine::Routine {
        resumedAt.push_back(engine::Time::FrameCount());
        co_await engine::Wait(0.5);
        resumedAt.push_back(engine::Time::FrameCount());
        co_await engine::Wait(1.0);
        resumedAt.push_back(engine::Time::FrameCount());
    };
    // Only the address matters; it identifies whose sequences these are.
    int owner = 0;
    engine::Coroutines::Start(&owner, routine());
    Frames(120);
    // The first part runs before any frame is counted; 0.5 s then adds 30 frames and 1.0 s adds
    // 60.
    EXPECT_EQ(resumedAt, (std::vector<long>{0, 30, 90}));
    EXPECT_EQ(engine::Coroutines::RunningCount(), 0);
}

TEST_F(TimingTest, EndlessLoopRestartsUntilItsOwnerStopsIt) {
    int passes = 0;
    auto loop = [&]() -> engine::Routine {
        while (true) {
            ++passes;
            co_await engine::Wait(0.25);
        }
    };
    int owner = 0;
    engine::Coroutines::Start(&owner, loop());
    Frames(60);
    EXPECT_EQ(passes, 5); // at 0, 0.25, 0.5, 0.75 and 1.0 s
    engine::Coroutines::StopAll(&owner);
    Frames(60);
    // Another second would have added four passes if the loop were still running.
    EXPECT_EQ(passes, 5);
}

TEST_F(TimingTest, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    bool done = false;
    auto routine = [&]() -> engine::Routine {
        co_await engine::WaitUntil([&] { return flag; });
        done = true;
    };
    int owner = 0;
    engine::Coroutines::Start(&owner, routine());
    Frames(5);
    EXPECT_FALSE(done);
    flag = true;
    // A single frame is enough, since the condition is tested again in each one.
    Frames(1);
    EXPECT_TRUE(done);
}
} // namespace
