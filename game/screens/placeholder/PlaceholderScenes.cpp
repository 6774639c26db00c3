// Stand-in screens: the scene's name and buttons to the next scenes.
#include "game/screens/placeholder/PlaceholderScenes.h"

#include "engine/core/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/boot/UiBuild.h"

#include <string>
#include <utility>
#include <vector>

namespace {
using Marlowen::SceneLoadingManager;

// Builds simple screens from one recipe: a title, a column of buttons and a back-key listener.
// RegisterPlaceholderScenes hands the scene manager one builder per scene name, and each builder
// passes its Exit entries to Build, which turns them into buttons. Button presses go through Go
// and the back key through BackKey, but both end in SceneLoadingManager, so the two ways out load
// scenes alike.
struct Exit {
    std::string button;
    std::string label;
    std::function<void()> action;
};

// Leaves the scene by the back key, as the real screens do.
class BackKey : public engine::Behaviour {
public:
    explicit BackKey(std::string target) : target(std::move(target)) {}
    void Update() override {
        // An empty target switches the back key off, which lets a screen without a way back still
        // go through Build.
        if (!target.empty() && engine::Input::GetButtonDown("Cancel")) SceneLoadingManager::LoadScene(target);
    }

private:
    std::string target;
};

void Build(engine::Scene& scene, const std::string& title, std::vector<Exit> exits, std::string backTarget) {
    auto& canvas = scene.AddCanvas("Canvas");
    ui::Stretch(canvas.AddChild("Background")).Add<engine::Image>("", ui::palette::night);
    ui::Label(canvas, "Title", title, {0, -500}, {900, 160}, 96, ui::palette::moon).bold = true;
    // Buttons run down the screen in steps of 200, so three exits land at -100, 100 and 300. At a
    // height of 150 that leaves 50 units between neighbours.
    float y = -100;
    for (auto& exit : exits) {
        ui::MakeButton(canvas, exit.button, exit.label, {0, y}, {640, 150}, exit.action);
        y += 200;
    }
    scene.AddBehaviour<BackKey>(std::move(backTarget));
}

void Go(const std::string& scene) { SceneLoadingManager::LoadScene(scene); }
} // namespace

void RegisterPlaceholderScenes() {
    engine::SceneManager::Register("+GDPR", [](engine::Scene& scene) {
        Build(scene, "+GDPR",
              {{"Accept", "Accept",
                [] {
                    // Stored before the title is requested, so the next scene already finds the
                    // setting.
                    engine::PrefStore::Instance().SetInt("TermsOfService", 1);
                    Go("01.Title");
                }}},
              "");
    });
    engine::SceneManager::Register("01.Title", [](engine::Scene& scene) {
        Build(scene, "01.Title", {{"Start", "Start", [] { Go("02.Main"); }}}, "");
    });
    engine::SceneManager::Register("02.Main", [](engine::Scene& scene) {
        Build(scene, "02.Main",
              {{"Stage1", "Stage 1",
                [] {
                    // Stages count from zero, so the button for stage 1 selects 0. GameManager
                    // must exist when the button is pressed.
                    GameManager::Instance->currentStage = 0;
                    Go("04.Ingame");
                }},
               {"Story", "Story", [] { Go("03.Story"); }},
               {"Back", "Back", [] { Go("01.Title"); }}},
              "01.Title");
    });
    engine::SceneManager::Register("03.Story", [](engine::Scene& scene) {
        Build(scene, "03.Story", {{"Back", "Back", [] { Go("02.Main"); }}}, "02.Main");
    });
    engine::SceneManager::Register("04.Ingame", [](engine::Scene& scene) {
        Build(scene, "04.Ingame", {{"Back", "Back", [] { Go("02.Main"); }}}, "02.Main");
    });
}
