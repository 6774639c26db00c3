// The game state handed from scene to scene, the frame settings, and the record of a cleared stage.
#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>

/// Kept for the whole run. Its values start at zero and are never stored.
class GameManager : public engine::Behaviour {
public:
    GameManager();
    ~GameManager() override;

    static inline GameManager* Instance = nullptr;

    /// Zero-based index of the stage to play or being played.
    int currentStage = 0;
    /// The free-play band being played (0 Easy … 3 Expert, 4 the player's own puzzle), or -1 for a stage.
    int freePlayBand = -1;
    int ShowPage = 0;
    /// Index of the last unlocked illustration (the last readable story page).
    int openStory = 0;
    /// Set when the clear panel sends the player back to the main screen at a story milestone.
    bool isStoryEvent = false;

    static constexpr int targetFrameRate = 60;
    static constexpr int vSyncCount = 1;

    /// Records the clear of `currentStage`: advances the progress when it was the furthest open stage,
    /// saves locally and to the cloud, and re-checks the achievements.
    void ClearStage();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Start() override;

    /// Keeps the screen awake (true) or returns sleep to the system setting (false); set by the app.
    static inline std::function<void(bool)> keepScreenAwake;
    /// Re-checks the achievements (set when the achievements checker exists).
    static inline std::function<void()> reloadAchievements;
};
