// The overlay and the two-step change through "Loading".
#include "game/screens/boot/SceneLoadingManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWarmer.h"
#include "engine/ui/Text.h"

namespace Marlowen {

// Runs a scene change as a chain of callbacks: the overlay fades in while the intermediate scene
// loads, that scene's arrival starts the load of the target, and the target's arrival starts the
// fade out. The isLoading flag spans the whole chain and is cleared only when the last fade
// completes. Awake must have built the overlay before the first request.
SceneLoadingManager::SceneLoadingManager() { Instance = this; }

SceneLoadingManager::~SceneLoadingManager() {
    // A zero id means no subscription is held. The handlers capture this object, so a live one
    // must not outlast it.
    if (startSubscription) engine::SceneManager::UnsubscribeSceneLoaded(startSubscription);
    if (endSubscription) engine::SceneManager::UnsubscribeSceneLoaded(endSubscription);
    if (Instance == this) Instance = nullptr;
}

void SceneLoadingManager::Awake() {
    auto& root = engine::SceneManager::AddPersistentCanvas("LoadingOverlay", 1000);
    auto& fade = root.AddChild("Fade");
    fade.rect.Stretch();
    fade.Add<engine::Image>("", engine::Color::Hex(0x0f1633));
    FadeUI = &fade.Add<engine::CanvasGroup>();
    FadeUI->alpha = 0;
    FadeUI->blocksRaycasts = false;
    FadeUI->interactable = false;
    auto& moon = fade.AddChild("Moon");
    moon.rect.size = {160, 160};
    moon.rect.position = {0, -60};
    moon.Add<engine::Image>("art/ui/loading-moon").raycastTarget = false;
    auto& caption = fade.AddChild("Label");
    caption.rect.size = {600, 80};
    caption.rect.position = {0, 80};
    label = &caption.Add<engine::Text>("…", 48, engine::Color::Hex(0xf6efdc));
}

void SceneLoadingManager::LoadScene(const std::string& nextSceneName) {
    if (!Instance || Instance->isLoading) return; // a change is under way: requests are not queued
    Instance->LoadLoadingScene(nextSceneName);
    Instance->isLoading = true;
}

void SceneLoadingManager::LoadLoadingScene(const std::string& nextSceneName) {
    nextScene = nextSceneName;
    // The target's pictures are made on the picture thread while the overlay fades in, and taken in a frame at a
    // time, so that its first frame finds them.
    engine::PictureWarmer::Start(nextScene);
    if (loadingText) label->SetText(loadingText());
    startSubscription = engine::SceneManager::SubscribeSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { LoadSceneStart(scene, mode); });
    _asyncOperation = engine::SceneManager::LoadSceneAsync(_loadingSceneName);
    _asyncOperation->allowSceneActivation = false;
    FadeUI->blocksRaycasts = true;
    engine::Tweens::Kill(FadeUI);
    engine::Tweens::Fade(*FadeUI, 1, fadeInSeconds).OnComplete([this] {
        fadedInAt = engine::Time::Now();
        holding = true;
        Update();
    });
}

void SceneLoadingManager::Update() {
    if (!holding) return;
    // Covered: the change goes on once the target's pictures are made, or after a bounded wait.
    if (engine::PictureWarmer::Busy() && engine::Time::Now() - fadedInAt < maxHoldSeconds) return;
    holding = false;
    if (_asyncOperation) _asyncOperation->allowSceneActivation = true;
}

void SceneLoadingManager::LoadSceneStart(engine::Scene& scene, engine::LoadSceneMode) {
    // Other scenes' load events arrive here too; they leave the subscription in place.
    if (scene.Name() != _loadingSceneName) return;
    engine::SceneManager::UnsubscribeSceneLoaded(startSubscription);
    startSubscription = 0;
    NextLoadingScene();
}

void SceneLoadingManager::NextLoadingScene() {
    endSubscription = engine::SceneManager::SubscribeSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { LoadSceneEnd(scene, mode); });
    _asyncOperation = engine::SceneManager::LoadSceneAsync(nextScene);
    // The overlay is already opaque, so the target may appear as soon as it is ready.
    _asyncOperation->allowSceneActivation = true;
}

void SceneLoadingManager::LoadSceneEnd(engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.Name() != nextScene) return;
    engine::SceneManager::UnsubscribeSceneLoaded(endSubscription);
    endSubscription = 0;
    engine::Tweens::Kill(FadeUI);
    engine::Tweens::Fade(*FadeUI, 0, fadeOutSeconds).OnComplete([this] {
        FadeUI->blocksRaycasts = false;
        isLoading = false;
        engine::PictureWarmer::Release(); // drawn by now: the scene's nodes hold what they use
    });
}

} // namespace Marlowen
