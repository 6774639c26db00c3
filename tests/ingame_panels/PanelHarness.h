// Runs the in-game scene with its panels headless in the test process: memory preferences, the game's real
// records and game state, the shipped puzzles and texts, pointer and key input, a record of sounds and scenes.
#pragma once

#include "engine/anim/Coroutine.h"
#include "engine/anim/Tweens.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRuntime.h"
#include "game/board/PuzzleBook.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameWiring.h"
#include "game/ingame/panels/IngamePanels.h"
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"

#include <gtest/gtest.h>

#if defined(PANELS_TEST_HAS_TEXT)
#include "game/text/TextDataResource.h"
#endif

#include <string>
#include <vector>

namespace ingame::panels::test {

/// A test that owns the engine, the records and the game state for its duration.
class PanelSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    // Engine state is static and outlives a fixture, and looped tests call this again on the same
    // object, so everything is reset here, the two recording lists included. The old scene goes
    // first, then the tweens and coroutines it may have left.
    void SetUp() override {
        engine::SceneManager::Shutdown();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        engine::Time::Reset();
        sounds.clear();
        scenes.clear();
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::Screen::safeArea = {0, 0, 1080, 1920};
        engine::Resources::SetRoots({PANELS_ASSET_DIR});
        // The game and the tests share this one store, so a test can seed keys and read back what
        // the game wrote.
        store = engine::MakeMemoryPrefStore();
        engine::PrefStore::SetInstance(store);
#if defined(PANELS_TEST_HAS_TEXT)
        game::TextDataResource::SetInstance(nullptr);
        game::TextDataResource::SetLanguageSource({});
#endif
        // Holds just a canvas, enough for the change to succeed and for the name of the active
        // scene to be read.
        engine::SceneManager::Register("02.Main", [](engine::Scene& scene) { scene.AddCanvas("Canvas"); });
        // The game's own wiring runs first so that the assignments after it replace the sound and
        // scene hooks. The lambdas hold a pointer to this fixture, so the wiring must not outlive
        // it.
        IngameHooks::SetWiring([this](IngameHooks& hooks) {
            WireGameManagers(hooks);
            WirePanelHooks(hooks);
            hooks.playSfx = [this](std::string_view name) { sounds.emplace_back(name); };
            hooks.playButtonSound = [this] { sounds.emplace_back("Button"); };
            hooks.loadScene = [this](std::string_view name) {
                scenes.emplace_back(name);
                engine::SceneManager::LoadScene(name);
            };
        });
        RegisterIngameSceneWithPanels();
    }

    // The scene shuts down while its hooks are still wired; the wiring is cleared last.
    void TearDown() override {
        engine::SceneManager::Shutdown();
        engine::Tweens::KillAll();
        engine::Coroutines::Clear();
        IngameHooks::SetWiring({});
    }

    /// Seeds the records, starts the game state and the records, and opens stage index `stage` of `level`.
    void Start(int stage, int level, const std::string& user = "0_5_0", bool seenTutorial = true) {
        // The records have to be in the store before UserData is added, because they are read as
        // it starts.
        store->SetString("User", user);
        if (seenTutorial) store->SetInt("Tuto", 0);
        engine::SceneManager::AddPersistent<GameManager>();
        engine::SceneManager::AddPersistent<UserData>();
        // Stage and level are set before the load, so the scene finds them when it opens.
        GameManager::Instance->currentStage = stage;
        UserData::Opiton().gamelevel = level;
        // This load bypasses the loadScene hook, so the list of scenes holds only what the game
        // itself asks for.
        engine::SceneManager::LoadScene("04.Ingame");
        Frame();
        Frame();
    }

    void Frame(std::vector<engine::InputEvent> events = {}) { engine::FrameLoop::Step(kFrame, events); }
    void Run(float seconds) {
        // Rounds up to whole frames: 0.025 s runs two, at t = 0 and t = 0.0167. Summing floats can
        // add one more, so checks on timing need a margin.
        for (float t = 0; t < seconds; t += kFrame)
            Frame();
    }
    std::string SceneName() {
        auto* scene = engine::SceneManager::ActiveScene();
        return scene ? scene->Name() : "<none>";
    }

    // Needs an active scene. A wrong path is recorded as a failure but still yields a shared
    // placeholder node, so the test goes on instead of dereferencing null.
    engine::Node& Node(const std::string& path) {
        engine::Node* node = engine::SceneManager::ActiveScene()->Find(path);
        if (!node) ADD_FAILURE() << "no node " << path;
        static engine::Node missing("missing");
        return node ? *node : missing;
    }
    bool Active(const std::string& path) { return Node(path).IsActiveInHierarchy(); }
    float Alpha(const std::string& path) { return engine::UiRuntime::EffectiveAlpha(Node(path)); }
    engine::CanvasGroup& Group(const std::string& path) {
        static engine::CanvasGroup none;
        auto* group = Node(path).Get<engine::CanvasGroup>();
        if (!group) ADD_FAILURE() << "no group on " << path;
        return group ? *group : none;
    }
    // A node without text is no failure by itself; the marker differs from an empty string, so an
    // empty cell and a wrong path stay distinguishable.
    std::string TextOf(const std::string& path) {
        auto* text = Node(path).Get<engine::Text>();
        return text ? text->text : "<no text>";
    }

    // The node is looked up anew for each event, so within a tap the release follows a node that
    // moved after the press.
    void Press(const std::string& path, engine::InputEvent::Type type) {
        PressAt(Node(path).WorldBounds().Center(), type);
    }
    // Each event takes a whole frame, so a tap moves the clock on by two.
    void PressAt(engine::Vec2 point, engine::InputEvent::Type type) {
        engine::InputEvent e;
        e.type = type;
        e.position = point;
        Frame({e});
    }
    /// A press and release at a point of the screen.
    void TapAt(engine::Vec2 point) {
        PressAt(point, engine::InputEvent::Type::PointerDown);
        PressAt(point, engine::InputEvent::Type::PointerUp);
    }
    /// A press and release at the centre of the node (whatever lies on top there receives it).
    void Tap(const std::string& path) {
        Press(path, engine::InputEvent::Type::PointerDown);
        Press(path, engine::InputEvent::Type::PointerUp);
    }
    void Back() {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = engine::Key::Escape;
        Frame({e});
    }
    int Count(const std::string& sound) const {
        int n = 0;
        for (auto& s : sounds)
            n += s == sound;
        return n;
    }

    static std::string CellPath(int cellNum) { return "Canvas/Board/Cell" + std::to_string(cellNum); }
    static std::string PadPath(int digit) { return "Canvas/NumberPad/Number" + std::to_string(digit); }

    /// The shipped puzzle of a stage.
    static board::Puzzle Puzzle(int level, int stage) {
        auto book = board::PuzzleBook::FromFile(std::string(PANELS_ASSET_DIR) + "/sudoku.xml");
        EXPECT_TRUE(book.Ok());
        auto puzzle = book.Value().Stage(level, stage);
        EXPECT_TRUE(puzzle.Ok());
        return puzzle.Value();
    }
    /// Enters the solution of every open cell by taps, all but the last `leaveOpen` cells.
    void Solve(int level, int stage, int leaveOpen = 0) {
        const board::Puzzle puzzle = Puzzle(level, stage);
        std::vector<int> open;
        for (int i = 0; i < 81; ++i)
            if (!puzzle.IsGiven(i)) open.push_back(i);
        // With 50 open cells and 10 to leave, k runs from 0 to 39. Adding on the left matters: if
        // fewer cells are open than should be left, the loop enters nothing, where a subtraction
        // in size_t would wrap around to a huge count.
        for (size_t k = 0; k + size_t(leaveOpen) < open.size(); ++k) {
            Tap(CellPath(open[k]));
            Tap(PadPath(puzzle.SolutionOf(open[k])));
        }
    }

    std::string Pref(const std::string& key) {
        if (!store->HasKey(key)) return "<none>";
        // The integer reading serves as the fallback, so a number such as the 0 under "Tuto" can
        // be compared as text too.
        return store->GetString(key, std::to_string(store->GetInt(key, 0)));
    }

    std::shared_ptr<engine::PrefStore> store;
    std::vector<std::string> sounds;
    std::vector<std::string> scenes;
};

} // namespace ingame::panels::test
