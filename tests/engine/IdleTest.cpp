// How long an application may sleep after an unchanged frame: tweens, timed sequences, hand-offs and asked wakes.
#include "EngineFixture.h"

#include "engine/core/MainThread.h"
#include "engine/ui/Node.h"

#include <cmath>

namespace {

// Checks FrameLoop::IdleSeconds after different kinds of work have been set up. The tests step
// fixed frames, then read the answer: infinity when nothing is due, zero when the next frame must
// run at once, and otherwise the seconds left until the nearest deadline.
class IdleTest : public EngineFixture {};

engine::Routine WaitThenLoop(double seconds) {
    for (;;)
        co_await engine::Wait(seconds);
}

TEST_F(IdleTest, NothingScheduledSleepsUntilInput) {
    Frames(1);
    EXPECT_TRUE(std::isinf(engine::FrameLoop::IdleSeconds()));
}

TEST_F(IdleTest, ARunningTweenNeedsEveryFrame) {
    engine::Node node("Node");
    engine::Tweens::Move(node, {10, 0}, 1);
    Frames(1);
    EXPECT_EQ(engine::FrameLoop::IdleSeconds(), 0);
}

TEST_F(IdleTest, ATimedSequenceWakesTheLoopWhenItIsDue) {
    int owner = 0;
    engine::Coroutines::Start(&owner, WaitThenLoop(2.0));
    Frames(30); // half a second
    // 30 frames use 0.5 s of the 2 s wait, which leaves 1.5 s; the tolerance is slightly more than
    // one frame (about 0.0167 s).
    EXPECT_NEAR(engine::FrameLoop::IdleSeconds(), 1.5, 0.02);
    engine::Coroutines::StopAll(&owner);
}

TEST_F(IdleTest, AnAskedWakeLastsForTheFrameThatAsks) {
    Frames(1);
    engine::FrameLoop::WakeIn(0.25);
    EXPECT_NEAR(engine::FrameLoop::IdleSeconds(), 0.25, 1e-6);
    Frames(1);
    EXPECT_TRUE(std::isinf(engine::FrameLoop::IdleSeconds()));
}

TEST_F(IdleTest, AHandOffFromAWorkerIsRunAtOnceAndWakesTheLoop) {
    int wakes = 0;
    engine::MainThread::SetWakeUp([&wakes] { ++wakes; });
    engine::MainThread::Post([] {});
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(engine::FrameLoop::IdleSeconds(), 0);
    // The callback holds a reference to the local wakes, so it is removed before the test returns.
    engine::MainThread::SetWakeUp(nullptr);
    Frames(1);
    EXPECT_TRUE(std::isinf(engine::FrameLoop::IdleSeconds()));
}

} // namespace
