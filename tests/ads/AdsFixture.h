// A clean engine, a temporary consent file, a log file to read back, and the ads manager over the desktop
// ads service, driven on the fixed frame clock with pointer presses through the event system.
#pragma once

#include "engine/anim/Coroutine.h"
#include "engine/anim/Tweens.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/DesktopAdsService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

class AdsFixture : public ::testing::Test {
protected:
    static constexpr float frame = 1.f / 60.f;

    void SetUp() override {
        Clean();
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Screen::safeArea = {0, 0, 1080, 1920};
        // A parameterised test's name holds a '/': one folder level, so that TearDown removes all of it.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() / ("ads-test-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Log::SetFile(folder / "log.txt");
        engine::PrefStore::SetInstance(engine::MakeMemoryPrefStore());
        settings = ads::AdsSettings::FromEnvironment(folder);
        settings.consent = ads::ConsentPreset::Ask;
        settings.rewardedUnitId = std::string(ads::testRewardedUnitId);
        settings.failLoads = false;
    }
    void TearDown() override {
        Clean();
        service.reset();
        engine::Log::CloseFile();
        engine::PrefStore::SetInstance(nullptr);
        std::filesystem::remove_all(folder);
    }

    /// Makes the service with `settings` and the manager over it (awoken and started at once, as at boot).
    AdmobManager& Start() {
        service = std::make_unique<ads::DesktopAdsService>(settings);
        return engine::SceneManager::AddPersistent<AdmobManager>(*service);
    }
    /// Starts with consent given for this run and lets the service come up.
    AdmobManager& StartAgreed() {
        settings.consent = ads::ConsentPreset::Agree;
        AdmobManager& manager = Start();
        Frames(3);
        return manager;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::FrameLoop::Step(frame, {});
    }
    void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }

    engine::Node* Find(const std::string& path) { return engine::SceneManager::FindPersistent(path); }
    bool Shown(const std::string& path) {
        engine::Node* node = Find(path);
        return node && node->IsActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        engine::Node* node = Find(path);
        auto* text = node ? node->Get<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    /// A press and release over the node's centre, one frame each, through the event system.
    void Tap(const std::string& path) {
        engine::Node* node = Find(path);
        ASSERT_NE(node, nullptr) << path;
        engine::InputEvent down;
        down.type = engine::InputEvent::Type::PointerDown;
        down.position = node->WorldBounds().Center();
        engine::FrameLoop::Step(frame, {down});
        engine::InputEvent up = down;
        up.type = engine::InputEvent::Type::PointerUp;
        engine::FrameLoop::Step(frame, {up});
    }
    /// The whole log written during this test.
    std::string LogText() {
        std::ifstream in(folder / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Logged(const std::string& line) { return LogText().find(line) != std::string::npos; }

    /// Records the results the game's reward callback hears.
    struct Results {
        std::vector<bool> heard;
        std::function<void(bool)> Callback() {
            return [this](bool rewarded) { heard.push_back(rewarded); };
        }
    };

    std::filesystem::path folder;
    ads::AdsSettings settings;
    std::unique_ptr<ads::DesktopAdsService> service;

private:
    static void Clean() {
        engine::SceneManager::Shutdown();
        engine::MainThread::RunPending();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        engine::Time::Reset();
    }
};
