// Scenes by name: factories, immediate and background loads with held activation, the scene-loaded
// notification, and the persistent managers and canvases that outlive every scene.
#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single };

/// A background scene load. The scene is built on a later frame once its load is done and
/// `allowSceneActivation` is true; `isDone` turns true when it has replaced the present scene.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    bool isDone = false;
    /// 0.9 while the load waits for activation, 1 when done.
    float progress = 0;
    std::string sceneName;
    int framesWaited = 0;
};

/// Builds the nodes and behaviours of a scene (its creation step).
using SceneFactory = std::function<void(Scene&)>;
using SceneLoadedHandler = std::function<void(Scene&, LoadSceneMode)>;

/// The scene registry and the present scene.
class SceneManager {
public:
    static void Register(std::string name, SceneFactory factory);
    static bool IsRegistered(std::string_view name);
    /// Replaces the present scene with `name` at the end of this frame.
    static void LoadScene(std::string_view name);
    /// Starts loading `name` in the background; it replaces the present scene once allowed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Subscribes to the notification sent after a scene's creation steps and before its start steps.
    static int SubscribeSceneLoaded(SceneLoadedHandler handler);
    static void UnsubscribeSceneLoaded(int id);

    static Scene* ActiveScene();
    /// Whether a load has been asked for and not yet replaced the scene.
    static bool LoadPending();

    /// Adds a manager that lives for the whole run; it is awoken and started at once.
    template <class T, class... Args> static T& AddPersistent(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        AdoptPersistent(std::move(behaviour));
        return ref;
    }
    /// Adds a canvas that lives for the whole run, drawn by sort order with the scene's canvases.
    static Node& AddPersistentCanvas(std::string rootName, int sortOrder);
    /// The persistent node at `path` (first part names the root), or nullptr.
    static Node* FindPersistent(std::string_view path);

    /// Updates persistent managers, then the present scene.
    static void Update();
    /// Performs due scene replacements (called once a frame after tweens).
    static void ProcessLoads();
    /// Every root node, in drawing order (lowest sort order first).
    static const std::vector<Node*>& DrawOrder();
    /// Sends pause/resume and quit to every behaviour.
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    /// Destroys the scene and the persistent managers (end of the run, and between tests).
    static void Shutdown();

private:
    static void AdoptPersistent(std::unique_ptr<Behaviour> behaviour);
};

} // namespace engine
