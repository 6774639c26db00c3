// The start-up scene's entry: activates the games service and opens the terms or the title scene.
#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

/// Runs when the start-up scene starts: picks the first screen, lets its pictures be made ahead (for at most
/// `maxWaitSeconds`) and opens it.
class PreProcessManager : public engine::Behaviour {
public:
    void Start() override;
    /// Opens the first screen once its pictures are made (or the wait is over).
    void Update() override;
    static constexpr double maxWaitSeconds = 2.0;
    /// Activates the games service with its debug log (set when the service exists).
    static inline std::function<void()> activateGamesService;

private:
    std::string firstScene;
    double startedAt = 0;
    int frames = 0;   // updates so far
    int warmFrom = 0; // the update that starts making the first screen's pictures
    bool opened = false;
};

/// Registers the start-up scene "Boot" and the intermediate scene "Loading".
void RegisterBootScenes();
