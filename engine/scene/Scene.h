// A scene: named UI roots (canvases) and the behaviours that run them; only one scene is present at a time.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One scene: built by its factory, then awoken and started as a whole.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }

    /// Adds a root node with a canvas stretched over the screen.
    Node& AddCanvas(std::string rootName, int sortOrder = 0, float match = 0.5f);
    /// Creates a behaviour owned by the scene; it is awoken and started with the scene.
    template <class T, class... Args> T& AddBehaviour(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        static_cast<Behaviour&>(ref).scene = this;
        behaviours.push_back(std::move(behaviour));
        if (awake) Activate(ref);
        return ref;
    }
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }
    /// The node at `path`, whose first part names a root ("Canvas/Board/Cell40"), or nullptr.
    Node* Find(std::string_view path) const;

    /// Runs `Awake` on every behaviour created so far.
    void AwakeAll();
    /// Runs `Start` on every behaviour awoken by `AwakeAll` (all creation steps come first).
    void StartAll();
    void Update();
    /// Runs `OnDestroy` on every behaviour, newest first.
    void Destroy();
    void ForEachBehaviour(const std::function<void(Behaviour&)>& action);

private:
    void Activate(Behaviour& behaviour);

    std::string name;
    std::vector<std::unique_ptr<Node>> roots;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    bool awake = false;
    size_t awokenCount = 0;
    bool destroyed = false;
};

} // namespace engine
