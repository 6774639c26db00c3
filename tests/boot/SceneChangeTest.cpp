// Scene changes through the loading overlay: start-up, dropped requests, fresh copies, blocked input.
#include "../engine/EngineFixture.h"

#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/PreProcessManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/boot/TermsVersion.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using Marlowen::SceneLoadingManager;

namespace {
// These counters live outside the fixture because the scene builders and click handlers capture
// nothing. SetUp resets them, so counts do not leak from one test to the next.
int builds = 0;
int clicks = 0;

// Runs the real start-up and loading code over stub scenes that each hold one large button. Tests
// move time on by frames and then look at the active scene, the overlay and the two counters.
class SceneChangeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        builds = 0;
        clicks = 0;
        // A store in memory starts each test without any accepted terms; the tests write the keys
        // they need.
        store = engine::MakeMemoryPrefStore();
        engine::PrefStore::SetInstance(store);
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine::SceneManager::AddPersistent<GameManager>();
        engine::SceneManager::AddPersistent<SceneLoadingManager>();
        engine::SceneManager::AddPersistent<UserData>();
        RegisterBootScenes();
        for (std::string name : {"+GDPR", "01.Title", "02.Main", "04.Ingame"})
            engine::SceneManager::Register(name, [](engine::Scene& s) {
                // Only the four stub scenes count as builds; passing through "Loading" adds
                // nothing.
                ++builds;
                auto& canvas = s.AddCanvas("Canvas");
                auto& button = canvas.AddChild("Button");
                button.rect.size = {400, 400};
                button.Add<engine::Image>();
                button.Add<engine::Button>().onClick = [] { ++clicks; };
            });
    }
    void TearDown() override {
        // The base teardown runs while the store is still installed; only then is the shared
        // instance cleared for the next test.
        EngineFixture::TearDown();
        engine::PrefStore::SetInstance(nullptr);
    }
    std::string SceneName() { return engine::SceneManager::ActiveScene()->Name(); }
    // Takes two frames, one for the press and one for the release, so a running scene change moves
    // on during a tap. The point is the middle of the 540 by 960 screen set in SetUp.
    void Tap() {
        engine::Vec2 centre{270, 480};
        Frame({{engine::InputEvent::Type::PointerDown, centre}});
        Frame({{engine::InputEvent::Type::PointerUp, centre}});
    }
    float OverlayAlpha() { return SceneLoadingManager::Instance->FadeUI->alpha; }
    std::shared_ptr<engine::PrefStore> store;
};

// The store is empty, so no acceptance is on record. The first frame brings up the start-up scene
// and the second the scene it asks for, without a fade.
TEST_F(SceneChangeTest, FirstRunOpensTheTermsAtOnceWithoutTheOverlay) {
    engine::SceneManager::LoadScene("Boot");
    Frames(1); // the start-up scene
    Frames(1); // its immediate load
    EXPECT_EQ(SceneName(), "+GDPR");
    EXPECT_FALSE(SceneLoadingManager::Instance->isLoading);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
}

TEST_F(SceneChangeTest, ALaterRunGoesStraightToTheTitle) {
    store->SetInt("TermsOfService", 1);
    engine::SceneManager::LoadScene("Boot");
    Frames(2);
    EXPECT_EQ(SceneName(), "01.Title");
}

TEST_F(SceneChangeTest, TheTermsComeBackWhenTheShippedVersionIsNewerThanTheAcceptedOne) {
    // A shipped version beside a fixture's terms texts, with the records of players who accepted earlier ones.
    auto assets = std::filesystem::temp_directory_path() / ("terms-version-" + std::to_string(getpid()));
    std::filesystem::create_directories(assets / "text" / "legal");
    engine::Resources::SetRoots({assets});
    struct Case {
        const char* what;
        const char* shipped; // the file's text; nullptr: no file
        int acceptedKey;     // -1: no "TermsOfService"
        int version;         // -1: no "TermsVersion"
        const char* firstScene;
    };
    // The terms open when "TermsOfService" is absent or the accepted version is below the shipped
    // one. The value 0 still counts as accepted, since the presence of the key decides. An
    // acceptance without "TermsVersion" counts as version 1, so it passes when 1 ships and fails
    // when 2 does.
    const Case cases[] = {
        {"never accepted", "2\n", -1, -1, "+GDPR"},
        {"accepted before versions were kept, version 2 ships", "2\n", 0, -1, "+GDPR"},
        {"accepted before versions were kept, version 1 ships", "1\n", 0, -1, "01.Title"},
        {"accepted version 1, version 2 ships", "2\n", 0, 1, "+GDPR"},
        {"accepted the shipped version", "2\n", 0, 2, "01.Title"},
        {"accepted a newer version (the game went back)", "2\n", 0, 3, "01.Title"},
        {"no shipped version: taken as 1", nullptr, 0, -1, "01.Title"},
        {"a damaged shipped version: taken as 1", "two\n", 0, 1, "01.Title"},
    };
    for (const auto& c : cases) {
        // Each case clears the file and the store first, so nothing carries over from the case
        // before. The temporary stream closes at the end of its statement, so the text is on disk
        // before the scene loads.
        std::filesystem::remove(assets / "text" / "legal" / "terms-version.txt");
        if (c.shipped) std::ofstream(assets / "text" / "legal" / "terms-version.txt") << c.shipped;
        store->DeleteAll();
        if (c.acceptedKey >= 0) store->SetInt("TermsOfService", c.acceptedKey);
        if (c.version >= 0) store->SetInt("TermsVersion", c.version);
        engine::SceneManager::LoadScene("Boot");
        Frames(2);
        EXPECT_EQ(SceneName(), c.firstScene) << c.what;
    }
    // Accepting records the shipped version, and the next start goes to the title.
    std::ofstream(assets / "text" / "legal" / "terms-version.txt") << "3\n";
    // This player has accepted without a version, which counts as 1 against the shipped 3.
    // Recording must write 3 and leave the old key's 0 alone; the default of -1 would reveal a
    // missing key.
    store->DeleteAll();
    store->SetInt("TermsOfService", 0);
    boot::RecordTermsAccepted(*store, boot::ShippedTermsVersion());
    EXPECT_EQ(store->GetInt("TermsVersion", -1), 3);
    EXPECT_EQ(store->GetInt("TermsOfService", -1), 0);
    EXPECT_FALSE(boot::TermsNeedAccepting(*store, boot::ShippedTermsVersion()));
    // Drop the roots before the folder goes, so that later tests do not look for resources there.
    engine::Resources::SetRoots({});
    std::filesystem::remove_all(assets);
}

TEST_F(SceneChangeTest, AChangePassesThroughLoadingAndFadesOut) {
    engine::SceneManager::LoadScene("02.Main");
    Frames(1);
    SceneLoadingManager::LoadScene("04.Ingame");
    // The flag is set within the request itself, before any frame has run.
    EXPECT_TRUE(SceneLoadingManager::Instance->isLoading);
    bool sawLoading = false;
    int frames = 0;
    // The cap of 300 frames makes a change that never ends fail the checks below instead of
    // hanging the test.
    while (SceneLoadingManager::Instance->isLoading && frames < 300) {
        Frames(1);
        ++frames;
        // "Loading" is active only in passing, so it has to be looked for after every frame.
        if (SceneName() == "Loading") sawLoading = true;
    }
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(SceneName(), "04.Ingame");
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
    // 0.5 s in, a frame for each load, 0.3 s out.
    EXPECT_GE(frames, 48);
    // At 60 frames a second the fades take 30 + 18 = 48 frames, which leaves up to four for the
    // loads.
    EXPECT_LE(frames, 52);
}

TEST_F(SceneChangeTest, ARequestDuringAChangeIsDropped) {
    engine::SceneManager::LoadScene("02.Main");
    Frames(1);
    SceneLoadingManager::LoadScene("04.Ingame");
    // Five frames in, the first change is still fading in. The 120 frames that follow would be
    // enough for a queued second change to show as well.
    Frames(5);
    SceneLoadingManager::LoadScene("01.Title");
    Frames(120);
    EXPECT_EQ(SceneName(), "04.Ingame");
    EXPECT_EQ(builds, 2); // "02.Main" and one "04.Ingame"
}

TEST_F(SceneChangeTest, ChangingToThePresentSceneBuildsAFreshOne) {
    engine::SceneManager::LoadScene("04.Ingame");
    Frames(1);
    engine::Node* before = engine::SceneManager::ActiveScene()->Find("Canvas/Button");
    // The old node is marked by name because its pointer must not be used once the scene is
    // replaced, and a new node could even get the same address.
    before->name = "Marked";
    SceneLoadingManager::LoadScene("04.Ingame");
    Frames(120);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(engine::SceneManager::ActiveScene()->Find("Canvas/Button"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Find("Canvas/Marked"), nullptr);
}

TEST_F(SceneChangeTest, InputIsBlockedFromTheRequestUntilTheFadeOutEnds) {
    engine::SceneManager::LoadScene("02.Main");
    Frames(1);
    SceneLoadingManager::LoadScene("04.Ingame");
    // Both stub scenes have a button under this point, so a tap that got through to either would
    // raise the count.
    Tap(); // at once: the overlay already blocks, though still clear
    EXPECT_EQ(clicks, 0);
    while (SceneName() != "04.Ingame")
        Frames(1);
    Tap(); // the new scene is there, but the overlay is still fading out
    EXPECT_EQ(clicks, 0);
    while (SceneLoadingManager::Instance->isLoading)
        Frames(1);
    // This last tap shows that the button does answer, so the zeros above come from the overlay
    // and not from a missed target.
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneChangeTest, GameStateSurvivesSceneChanges) {
    engine::SceneManager::LoadScene("02.Main");
    Frames(1);
    // The manager was added as persistent, so its fields must outlast the scene that was active
    // when they were set.
    GameManager::Instance->currentStage = 41;
    SceneLoadingManager::LoadScene("04.Ingame");
    Frames(120);
    EXPECT_EQ(GameManager::Instance->currentStage, 41);
}
} // namespace
