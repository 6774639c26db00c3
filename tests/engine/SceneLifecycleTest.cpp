// The order of a scene's steps: all creation steps, the loaded notification, all start steps; destruction.
#include "EngineFixture.h"

#include <string>
#include <vector>

namespace {
// Records lifecycle events as strings in one shared list, so that a whole order of calls can be
// compared at once. Recorder behaviours write their name and step, and a scene-loaded subscriber
// writes the scene's name between the awake and start steps. SetUp registers scenes A and B, each
// with two recorders; the tests load them, step frames and compare or search the list. Tests that
// care only about a scene change clear the list just before it.
std::vector<std::string> journal;

class Recorder : public engine::Behaviour {
public:
    // The parameter has the same name as the field and has been moved from by now, so the body
    // must read this->name.
    explicit Recorder(std::string name) : name(std::move(name)) { journal.push_back(this->name + ".create"); }
    void Awake() override { journal.push_back(name + ".awake"); }
    void Start() override { journal.push_back(name + ".start"); }
    void Update() override {
        // Only the first update is recorded, so the expected lists do not depend on how many more
        // frames run.
        if (!updated) journal.push_back(name + ".update");
        updated = true;
    }
    void OnDestroy() override { journal.push_back(name + ".destroy"); }

private:
    std::string name;
    bool updated = false;
};

class SceneLifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared after the base SetUp, whose clean-up may destroy recorders that would still
        // write to the list.
        journal.clear();
        for (std::string scene : {"A", "B"})
            engine::SceneManager::Register(scene, [scene](engine::Scene& s) {
                s.AddCanvas("Canvas");
                s.AddBehaviour<Recorder>(scene + "1");
                s.AddBehaviour<Recorder>(scene + "2");
            });
        // The expected lists hold one "loaded" entry per load, so just one such subscriber may be
        // active at a time.
        engine::SceneManager::SubscribeSceneLoaded(
            [](engine::Scene& s, engine::LoadSceneMode) { journal.push_back("loaded " + s.Name()); });
    }
};

TEST_F(SceneLifecycleTest, AllCreationStepsComeBeforeAnyStartStep) {
    engine::SceneManager::LoadScene("A");
    Frames(2);
    std::vector<std::string> expected{"A1.create", "A2.create", "A1.awake",  "A2.awake", "loaded A",
                                      "A1.start",  "A2.start",  "A1.update", "A2.update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneLifecycleTest, ReplacingASceneDestroysTheOldOneFirstNewestFirst) {
    engine::SceneManager::LoadScene("A");
    // Two frames, because the first update comes in the frame after the start steps. The single
    // frame after loading B below therefore ends at B2.start.
    Frames(2);
    journal.clear();
    engine::SceneManager::LoadScene("B");
    Frames(1);
    std::vector<std::string> expected{"A2.destroy", "A1.destroy", "B1.create", "B2.create", "B1.awake",
                                      "B2.awake",   "loaded B",   "B1.start",  "B2.start"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneLifecycleTest, BackgroundLoadWaitsForActivation) {
    engine::SceneManager::LoadScene("A");
    Frames(1);
    auto op = engine::SceneManager::LoadSceneAsync("B");
    // Set before any frame runs, so the load has no chance to activate early.
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "A");
    EXPECT_FALSE(op->isDone);
    // A load that is held back stays at 0.9; the rest is left for activation.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "B");
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneLifecycleTest, LoadingTheSameSceneGivesAFreshCopy) {
    engine::SceneManager::LoadScene("A");
    Frames(1);
    engine::Scene* first = engine::SceneManager::ActiveScene();
    engine::Node* firstCanvas = first->Find("Canvas");
    journal.clear();
    engine::SceneManager::LoadScene("A");
    Frames(1);
    auto destroyed = std::find(journal.begin(), journal.end(), "A1.destroy");
    auto created = std::find(journal.begin(), journal.end(), "A1.create");
    ASSERT_NE(destroyed, journal.end());
    ASSERT_NE(created, journal.end());
    // Both iterators point into the same vector, so the smaller one is the earlier event: the old
    // copy is destroyed before the new one is built.
    EXPECT_LT(destroyed, created);
    EXPECT_NE(engine::SceneManager::ActiveScene()->Find("Canvas"), nullptr);
    (void)firstCanvas; // the old canvas is gone; only its replacement can be found
}

TEST_F(SceneLifecycleTest, PersistentManagersOutliveSceneChanges) {
    // The constructor writes to the list at once, before any scene is loaded, which is why its
    // entry is expected at index 0.
    auto& keeper = engine::SceneManager::AddPersistent<Recorder>("Keeper");
    engine::SceneManager::AddPersistentCanvas("Overlay", 100);
    engine::SceneManager::LoadScene("A");
    Frames(1);
    engine::SceneManager::LoadScene("B");
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Keeper.destroy"), 0);
    EXPECT_NE(engine::SceneManager::FindPersistent("Overlay"), nullptr);
    EXPECT_EQ(journal[0], "Keeper.create");
    (void)keeper;
    // Drawn after the scene's canvas: the overlay has the higher sort order.
    EXPECT_EQ(engine::SceneManager::DrawOrder().back()->name, "Overlay");
}

TEST_F(SceneLifecycleTest, SequencesAndTweensStopWithTheirScene) {
    // Static because member functions of a local class cannot use the enclosing function's
    // ordinary locals. It keeps its value if the test is repeated, hence the reset.
    static int ticks = 0;
    ticks = 0;
    struct Ticker : engine::Behaviour {
        engine::Routine Loop() {
            while (true) {
                ++ticks;
                co_await engine::Wait(0.1);
            }
        }
        // Started through the behaviour, so the sequence belongs to it and has to end when the
        // scene destroys it.
        void Start() override { StartRoutine(Loop()); }
    };
    engine::SceneManager::Register("T", [](engine::Scene& s) {
        auto& canvas = s.AddCanvas("Canvas");
        // Lasts 10 s, far longer than the test, so only the scene change can end it.
        engine::Tweens::Move(canvas.AddChild("Mover"), {500, 0}, 10);
        s.AddBehaviour<Ticker>();
    });
    engine::SceneManager::LoadScene("T");
    // About 0.22 s: passes are due at 0, 0.1 and 0.2 s, and the check asks for at least two.
    Frames(13);
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    engine::SceneManager::LoadScene("A");
    Frames(1);
    // Read after the frame that swaps the scenes. The 30 frames that follow would bring about five
    // more passes if the loop were still alive.
    int stopped = ticks;
    Frames(30);
    EXPECT_EQ(ticks, stopped);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}
} // namespace
