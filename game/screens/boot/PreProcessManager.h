// The start-up scene's entry: activates the games service and opens the terms or the title scene.
#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>

/// Runs when the start-up scene starts.
class PreProcessManager : public engine::Behaviour {
public:
    void Start() override;
    /// Activates the games service with its debug log (set when the service exists).
    static inline std::function<void()> activateGamesService;
};

/// Registers the start-up scene "Boot" and the intermediate scene "Loading".
void RegisterBootScenes();
