// Every scene change after the first: a full-screen overlay fades in while the target's pictures are made ahead, the
// "Loading" scene passes, the target scene loads in the background, and the overlay fades out. Requests during a
// change are dropped.
#pragma once

#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <functional>

#include <memory>
#include <string>

namespace Marlowen {

/// Kept for the whole run; owns the overlay canvas "LoadingOverlay".
class SceneLoadingManager : public engine::Behaviour {
public:
    SceneLoadingManager();
    ~SceneLoadingManager() override;

    static inline SceneLoadingManager* Instance = nullptr;

    /// Requests a change to `nextSceneName`; ignored while a change is under way.
    static void LoadScene(const std::string& nextSceneName);

    void Awake() override;
    /// Lets the covered change go on once the target's pictures are made (at most `maxHoldSeconds` after the fade).
    void Update() override;
    void LoadLoadingScene(const std::string& nextSceneName);
    void LoadSceneStart(engine::Scene& scene, engine::LoadSceneMode mode);
    void NextLoadingScene();
    void LoadSceneEnd(engine::Scene& scene, engine::LoadSceneMode mode);

    static constexpr float fadeInSeconds = 0.5f;
    static constexpr float fadeOutSeconds = 0.3f;
    static constexpr double maxHoldSeconds = 1.0;

    /// The overlay's caption in the player's language (set by the app; "…" without it).
    static inline std::function<std::string()> loadingText;

    engine::CanvasGroup* FadeUI = nullptr;
    std::string _loadingSceneName = "Loading";
    std::string nextScene;
    bool isLoading = false;
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;

private:
    engine::Text* label = nullptr;
    int startSubscription = 0;
    int endSubscription = 0;
    bool holding = false; // faded in, waiting for the target's pictures
    double fadedInAt = 0;
};

} // namespace Marlowen
