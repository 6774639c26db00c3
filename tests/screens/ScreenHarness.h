// Runs the real screens in-process for a test: memory preferences, the game's text table, the boot managers,
// pointer and key input through the engine's frame loop, and the screens' seams recorded.
#pragma once

#include "engine/anim/Coroutine.h"
#include "engine/anim/Tweens.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/player/UserData.h"
#include "game/screens/Screens.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/PreProcessManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/text/TextDataResource.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace screens::test {

/// What the screens asked of the outside world.
struct Calls {
    std::vector<std::string> sounds; ///< "Button", "BGM:Main", "SFX:IllustUnlock"...
    std::vector<std::string> urls;
    int achievements = 0;
    int rewards = 0;
    int Count(const std::string& sound) const {
        int n = 0;
        for (auto& s : sounds)
            n += s == sound;
        return n;
    }
};

/// A test that owns the engine, the boot managers and the screens for its duration.
class ScreenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    /// Preferences to seed before the managers start (integers and texts).
    void Seed(const std::string& key, int value) { seededInts.emplace_back(key, value); }
    void Seed(const std::string& key, const std::string& value) { seededTexts.emplace_back(key, value); }

    void SetUp() override {
        engine::SceneManager::Shutdown();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        engine::Time::Reset();
        engine::EventSystem::Reset();
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Screen::safeArea = {0, 0, 1080, 1920};
        engine::Resources::SetRoots({SCREENS_ASSET_DIR});
        store = engine::MakeMemoryPrefStore();
        engine::PrefStore::SetInstance(store);
        game::TextDataResource::SetInstance(nullptr);
        game::TextDataResource::SetLanguageSource([] { return UserData::Instance ? UserData::Opiton().language : 10; });
        ScreenHooks::Reset();
        calls = Calls{};
        seededInts.clear();
        seededTexts.clear();
        auto& hooks = Hooks();
        hooks.playButtonSound = [this] { calls.sounds.emplace_back("Button"); };
        hooks.playBgm = [this](std::string_view name) { calls.sounds.emplace_back("BGM:" + std::string(name)); };
        hooks.playSfx = [this](std::string_view name) { calls.sounds.emplace_back("SFX:" + std::string(name)); };
        hooks.openUrl = [this](const std::string& url) { calls.urls.push_back(url); };
        hooks.showAchievements = [this] { ++calls.achievements; };
        hooks.loadReward = [this] { ++calls.rewards; };
    }

    /// Seeds the store, creates the boot managers and registers every scene.
    void Boot() {
        for (auto& [key, value] : seededInts)
            store->SetInt(key, value);
        for (auto& [key, value] : seededTexts)
            store->SetString(key, value);
        engine::SceneManager::AddPersistent<GameManager>();
        engine::SceneManager::AddPersistent<Marlowen::SceneLoadingManager>();
        engine::SceneManager::AddPersistent<UserData>();
        RegisterBootScenes();
        RegisterScreens();
        // The scenes the screens lead to that live in other libraries: empty ones, to be arrived at.
        for (const char* elsewhere : {"01.Title", "04.Ingame"})
            engine::SceneManager::Register(elsewhere, [](engine::Scene& scene) { scene.AddCanvas("Canvas"); });
    }

    void TearDown() override {
        engine::SceneManager::Shutdown();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        engine::EventSystem::Reset();
        ScreenHooks::Reset();
        developerMode = false;
        game::TextDataResource::SetLanguageSource({});
    }

    /// Boots (when not yet done) and opens `scene` at once, running a few frames past its start.
    void Open(const std::string& scene) {
        if (!GameManager::Instance) Boot();
        engine::SceneManager::LoadScene(scene);
        Run(0.1f);
    }
    /// Runs frames until `scene` is the present scene with no change under way (at most `seconds`).
    bool WaitFor(const std::string& scene, float seconds = 5) {
        for (float t = 0; t < seconds; t += kFrame) {
            auto* active = engine::SceneManager::ActiveScene();
            auto* loader = Marlowen::SceneLoadingManager::Instance;
            if (active && active->Name() == scene && !engine::SceneManager::LoadPending() &&
                !(loader && loader->isLoading))
                return true;
            Frame();
        }
        return false;
    }
    std::string SceneName() const {
        auto* active = engine::SceneManager::ActiveScene();
        return active ? active->Name() : "";
    }

    void Frame(std::vector<engine::InputEvent> events = {}) { engine::FrameLoop::Step(kFrame, events); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            Frame();
    }

    /// A node of the active scene, else of a persistent canvas (overlays such as the document reader).
    engine::Node* Find(const std::string& path) {
        auto* active = engine::SceneManager::ActiveScene();
        engine::Node* node = active ? active->Find(path) : nullptr;
        return node ? node : engine::SceneManager::FindPersistent(path);
    }
    engine::Node& Node(const std::string& path) {
        engine::Node* node = Find(path);
        if (!node) ADD_FAILURE() << "no node " << path;
        static engine::Node missing("missing");
        return node ? *node : missing;
    }
    engine::Vec2 Centre(const std::string& path) { return Node(path).WorldBounds().Center(); }
    static engine::InputEvent Pointer(engine::InputEvent::Type type, engine::Vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        return e;
    }
    /// A press and release over the node, in two frames.
    void Tap(const std::string& path) {
        auto at = Centre(path);
        Frame({Pointer(engine::InputEvent::Type::PointerDown, at)});
        Frame({Pointer(engine::InputEvent::Type::PointerUp, at)});
    }
    /// A drag from the node's centre by `dx` canvas units, over `frames` frames.
    void Drag(const std::string& path, float dx, int frames = 12) {
        auto from = Centre(path);
        Frame({Pointer(engine::InputEvent::Type::PointerDown, from)});
        for (int i = 1; i <= frames; ++i)
            Frame({Pointer(engine::InputEvent::Type::PointerMove, {from.x + dx * float(i) / float(frames), from.y})});
        Frame({Pointer(engine::InputEvent::Type::PointerUp, {from.x + dx, from.y})});
    }
    /// A press and release at a point in output pixels.
    void TapAt(engine::Vec2 at) {
        Frame({Pointer(engine::InputEvent::Type::PointerDown, at)});
        Frame({Pointer(engine::InputEvent::Type::PointerUp, at)});
    }
    void Key(engine::Key key) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = key;
        Frame({e});
    }
    std::string TextOf(const std::string& path) {
        auto* text = Node(path).Get<engine::Text>();
        return text ? text->text : "<no text>";
    }
    std::string SpriteOf(const std::string& path) {
        auto* image = Node(path).Get<engine::Image>();
        return image ? image->sprite : "<no image>";
    }
    bool ActiveAt(const std::string& path) { return Node(path).IsActiveInHierarchy(); }

    std::shared_ptr<engine::PrefStore> store;
    Calls calls;

private:
    std::vector<std::pair<std::string, int>> seededInts;
    std::vector<std::pair<std::string, std::string>> seededTexts;
};

} // namespace screens::test
