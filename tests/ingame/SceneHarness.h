// Runs the in-game scene headless for a test: memory preferences, the fixture puzzles, pointer and key input.
#pragma once

#include "engine/anim/Coroutine.h"
#include "engine/anim/Tweens.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRuntime.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameScene.h"

#include <gtest/gtest.h>

#if __has_include("game/text/TextDataResource.h")
#include "game/text/TextDataResource.h"
// Defined only when the text header is found, so the fixture also builds without TextDataResource.
#define INGAME_TEST_HAS_TEXT 1
#endif

#include <string>
#include <vector>

namespace ingame::test {

/// What the scene asked of the outside world.
struct Calls {
    std::vector<std::string> sounds; ///< every sound, effects by name, "Button" and "IngameButton"
    std::vector<std::string> scenes;
    int clearStage = 0;
    int clearPanel = 0;
    int rewards = 0;
    int saves = 0;
    std::function<void(bool)> lastReward;
    int hints = 3;
    int stage = 0;
    int level = 0;
    // Counts exact name matches since the test began. Neither Open nor Reopen clears the list, so
    // tests that care compare with an earlier count.
    int Count(const std::string& sound) const {
        int n = 0;
        for (auto& s : sounds)
            n += s == sound;
        return n;
    }
};

/// A test that owns the engine for its duration.
class SceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        // Scene, tweens, coroutines and time are process-wide, so leftovers of an earlier test go
        // before anything is configured.
        engine::SceneManager::Shutdown();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        engine::Time::Reset();
        // A test that needs another screen size changes it after this and before it loads the
        // scene.
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Screen::safeArea = {0, 0, 1080, 1920};
        engine::Resources::SetRoots({INGAME_FIXTURE_DIR});
        // A new store for each test, shared with the engine: the test can seed keys before Open
        // and read back what the scene wrote.
        store = engine::MakeMemoryPrefStore();
        engine::PrefStore::SetInstance(store);
#if defined(INGAME_TEST_HAS_TEXT)
        // An empty text table: the scene falls back to its English labels without looking for a file.
        game::TextDataResource::SetInstance(std::make_shared<game::TextDataResource>());
#endif
        RegisterIngameScene();
        // The hooks capture this fixture, so they must be in place before a scene loads and must
        // not outlive the test.
        auto& hooks = Hooks();
        hooks.currentStage = [this] { return calls.stage; };
        hooks.setCurrentStage = [this](int s) { calls.stage = s; };
        hooks.gameLevel = [this] { return calls.level; };
        hooks.hintCount = [this] { return calls.hints; };
        hooks.setHintCount = [this](int h) { calls.hints = h; };
        hooks.saveRecords = [this](bool) { ++calls.saves; };
        hooks.clearStage = [this] { ++calls.clearStage; };
        // The request is only recorded and loads nothing; the name is copied because the view may
        // not last.
        hooks.loadScene = [this](std::string_view name) { calls.scenes.emplace_back(name); };
        hooks.playSfx = [this](std::string_view name) { calls.sounds.emplace_back(name); };
        hooks.playButtonSound = [this] { calls.sounds.emplace_back("Button"); };
        hooks.playIngameButtonSound = [this] { calls.sounds.emplace_back("IngameButton"); };
        // The callback is kept, not called: the reward stays undecided until a test calls
        // lastReward with true or false.
        hooks.showReward = [this](std::function<void(bool)> callback) {
            ++calls.rewards;
            calls.lastReward = std::move(callback);
        };
        hooks.showClearPanel = [this] { ++calls.clearPanel; };
    }

    void TearDown() override {
        engine::SceneManager::Shutdown();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        // Reset last, once the scene that could call the hooks has been shut down.
        IngameHooks::Reset();
    }

    /// Loads the scene for `stage` and `level` and runs one frame past its start.
    void Open(int stage = 0, int level = 0) {
        // Set before loading because the scene reads both through the hooks. The stage counts from
        // zero, so 2 is shown as "3".
        calls.stage = stage;
        calls.level = level;
        engine::SceneManager::LoadScene("04.Ingame");
        Frame();
        Frame();
    }
    /// Leaves the scene and opens it again: a fresh scene over the same preferences.
    void Reopen() {
        // Stage, level, store and recorded calls stay as they are; only what the scene itself held
        // in memory is lost.
        engine::SceneManager::LoadScene("04.Ingame");
        Frame();
        Frame();
    }

    void Frame(std::vector<engine::InputEvent> events = {}) { engine::FrameLoop::Step(kFrame, events); }
    // Steps whole frames until the summed time reaches `seconds`, so it rounds up: 0.02 s takes
    // two frames (0, then 0.0167, then 0.0333 stops). Zero runs none.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            Frame();
    }

    // A wrong path fails the test without stopping it; the returned placeholder is one static node
    // shared by later misses. A scene must already be active.
    engine::Node& Node(const std::string& path) {
        engine::Node* node = engine::SceneManager::ActiveScene()->Find(path);
        if (!node) ADD_FAILURE() << "no node " << path;
        static engine::Node missing("missing");
        return node ? *node : missing;
    }
    engine::Vec2 Centre(const std::string& path) { return Node(path).WorldBounds().Center(); }

    void Down(const std::string& path) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::PointerDown;
        e.position = Centre(path);
        Frame({e});
    }
    // The position is worked out again here, so the release follows a node that moved or scaled
    // since the press.
    void Up(const std::string& path) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::PointerUp;
        e.position = Centre(path);
        Frame({e});
    }
    /// A short press and release over the node.
    void Tap(const std::string& path) {
        // Press and release fall in consecutive frames, far shorter than the 0.35 s that Hold uses
        // to make a pad number stick.
        Down(path);
        Up(path);
    }
    /// A press held for `seconds` before release.
    void Hold(const std::string& path, float seconds = 0.35f) {
        Down(path);
        Run(seconds);
        Up(path);
    }
    // Sends the key press alone; no release event follows.
    void Key(engine::Key key, bool ctrl = false) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = key;
        e.ctrl = ctrl;
        Frame({e});
    }
    // Cells run from 0 to 80 along the rows: cell 30 is row 3, column 3 (30 / 9 and 30 % 9).
    static std::string CellPath(int cellNum) { return "Canvas/Board/Cell" + std::to_string(cellNum); }
    // Takes the digit itself, 1 to 9, while isHoldNumber() reports it less one.
    static std::string PadPath(int digit) { return "Canvas/NumberPad/Number" + std::to_string(digit); }

    Ingame& Board() { return *Ingame::Instance; }
    std::string Digit(int cellNum) { return Node(CellPath(cellNum) + "/Digit").Get<engine::Text>()->text; }
    bool NoteShown(int cellNum, int digit) {
        return Node(CellPath(cellNum) + "/Note" + std::to_string(digit)).IsActiveSelf();
    }
    float Alpha(const std::string& path) { return engine::UiRuntime::EffectiveAlpha(Node(path)); }
    // The marker tells a key that was never written from one holding an empty string.
    std::string Pref(const std::string& key) { return store->GetString(key, "<none>"); }

    std::shared_ptr<engine::PrefStore> store;
    Calls calls;
};

} // namespace ingame::test
