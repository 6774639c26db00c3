// A clean engine with a memory preference store and a recording sound backend for each sound test.
#pragma once

#include "RecordingAudioBackend.h"
#include "engine/anim/Coroutine.h"
#include "engine/anim/Tweens.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/player/UserData.h"
#include "game/sound/SoundManager.h"

#include <gtest/gtest.h>

class SoundFixture : public ::testing::Test {
protected:
    static constexpr float frame = 1.f / 60.f;

    void SetUp() override {
        Clean();
        store = engine::MakeMemoryPrefStore();
        engine::PrefStore::SetInstance(store);
        engine::AudioMixer::SetBackend(&backend);
    }
    void TearDown() override {
        Clean();
        engine::AudioMixer::SetBackend(nullptr);
        engine::PrefStore::SetInstance(nullptr);
        OptionDataSet::onBGMChanged = nullptr;
        OptionDataSet::onSFXChanged = nullptr;
    }

    /// The sound manager, made as the game makes it (awoken and started at once).
    SoundManager& MakeManager() { return engine::SceneManager::AddPersistent<SoundManager>(); }

    /// Runs `count` fixed frames of the engine.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::FrameLoop::Step(frame, {});
    }

    /// The voice of the music player, as the backend sees it.
    const soundtest::Voice* MusicVoice() const {
        for (auto it = backend.voices.rbegin(); it != backend.voices.rend(); ++it)
            if (it->second.loop) return &it->second;
        return nullptr;
    }

    std::shared_ptr<engine::PrefStore> store;
    soundtest::RecordingAudioBackend backend;

private:
    static void Clean() {
        engine::SceneManager::Shutdown();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        engine::Time::Reset();
    }
};
