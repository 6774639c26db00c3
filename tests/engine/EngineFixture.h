// A clean engine for each test: no scenes, tweens or sequences left over, the clock at zero.
#pragma once

#include "engine/anim/Coroutine.h"
#include "engine/anim/Tweens.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float frame = 1.f / 60.f;

    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    /// Runs `count` fixed frames with no input.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::FrameLoop::Step(frame, {});
    }
    void Frame(const std::vector<engine::InputEvent>& events) { engine::FrameLoop::Step(frame, events); }

private:
    static void Clean() {
        engine::SceneManager::Shutdown();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        engine::Time::Reset();
    }
};
