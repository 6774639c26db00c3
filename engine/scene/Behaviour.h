// A script object of a scene (or a persistent manager): creation, start, per-frame update and destruction steps.
#pragma once

#include "engine/anim/Coroutine.h"

namespace engine {

class Scene;

/// The base of every manager and script. The scene runs `Awake` on all its behaviours before any `Start`,
/// then `Update` once a frame; timed sequences started with `StartRoutine` stop when the behaviour goes.
class Behaviour {
public:
    virtual ~Behaviour() { Coroutines::StopAll(this); }
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    /// Called before the behaviour is destroyed with its scene.
    virtual void OnDestroy() {}
    /// Application lifecycle: pause (true) and resume (false); quit.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    /// Starts a timed sequence owned by this behaviour.
    int StartRoutine(Routine routine) { return Coroutines::Start(this, std::move(routine)); }
    void StopRoutines() { Coroutines::StopAll(this); }

    /// The scene the behaviour belongs to (nullptr for persistent managers).
    Scene* GetScene() const { return scene; }
    bool started = false;

private:
    friend class Scene;
    friend class SceneManager;
    Scene* scene = nullptr;
};

} // namespace engine
