// Start-up: terms first on a first run or when they changed, the title otherwise; loaded at once, without the overlay.
#include "game/screens/boot/PreProcessManager.h"

#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWarmer.h"
#include "engine/ui/UiRuntime.h"
#include "game/DebugX.h"
#include "game/screens/boot/TermsVersion.h"

void PreProcessManager::Start() {
    if (activateGamesService)
        activateGamesService();
    else
        DebugX::Log("no games service to activate");
    // A first run, or terms newer than those the player accepted: the terms come first.
    bool ask = boot::TermsNeedAccepting(engine::PrefStore::Instance(), boot::ShippedTermsVersion());
    firstScene = ask ? "+GDPR" : "01.Title";
    // With something to draw on, this plain screen is shown first, and the first screen's pictures are made while it
    // shows (from the next frame: the first one is out sooner), so that the first screen's first frame is not long.
    warmFrom = engine::UiRuntime::GetRenderer() ? 1 : 0;
    Update();
}

void PreProcessManager::Update() {
    if (opened || firstScene.empty()) return;
    if (frames++ == warmFrom) {
        engine::PictureWarmer::Start(firstScene);
        startedAt = engine::Time::Now();
    }
    if (frames <= warmFrom) return;
    if (engine::PictureWarmer::Busy() && engine::Time::Now() - startedAt < maxWaitSeconds) return;
    opened = true;
    engine::SceneManager::LoadScene(firstScene);
}

void RegisterBootScenes() {
    engine::SceneManager::Register("Boot", [](engine::Scene& scene) {
        auto& canvas = scene.AddCanvas("Canvas");
        canvas.AddChild("Background").Add<engine::Image>("", engine::Color::Hex(0x0f1633));
        auto& bg = *canvas.Child("Background");
        bg.rect.Stretch();
        scene.AddBehaviour<PreProcessManager>();
    });
    engine::SceneManager::Register("Loading", [](engine::Scene& scene) {
        auto& canvas = scene.AddCanvas("Canvas");
        auto& bg = canvas.AddChild("Background");
        bg.rect.Stretch();
        // The same colour as the loading overlay, so passing through this scene shows no change of
        // colour.
        bg.Add<engine::Image>("", engine::Color::Hex(0x0f1633));
    });
}
