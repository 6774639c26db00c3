// Scene building blocks: canvases, behaviours, their lifecycle order.
#include "engine/scene/Scene.h"

namespace engine {

// Owns a scene's canvases and behaviours and runs their lifecycle: AwakeAll, then StartAll, then
// Update each frame, then Destroy. Behaviours added after AwakeAll has begun are activated on the
// spot. The destructor calls Destroy only if nobody has yet, so OnDestroy is not repeated.
Scene::~Scene() {
    if (!destroyed) Destroy();
    behaviours.clear(); // behaviours first: they may refer to nodes
    roots.clear();
}

Node& Scene::AddCanvas(std::string rootName, int sortOrder, float match) {
    auto root = std::make_unique<Node>(std::move(rootName));
    root->rect.Stretch();
    auto& canvas = root->Add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.match = match;
    roots.push_back(std::move(root));
    return *roots.back();
}

Node* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    auto rootName = path.substr(0, slash);
    for (auto& root : roots) {
        if (root->name != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a failed search goes on to the next one.
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Activate(Behaviour& behaviour) {
    behaviour.Awake();
    behaviour.started = true;
    behaviour.Start();
}

void Scene::AwakeAll() {
    awake = true;
    // Behaviours added during Awake are activated by AddBehaviour itself.
    awokenCount = behaviours.size();
    // An index is used because Awake may add behaviours and reallocate the vector.
    for (size_t i = 0; i < awokenCount; ++i)
        behaviours[i]->Awake();
}

void Scene::StartAll() {
    // Stops at the awoken count: later additions were already started by Activate.
    for (size_t i = 0; i < awokenCount && i < behaviours.size(); ++i) {
        if (behaviours[i]->started) continue;
        behaviours[i]->started = true;
        behaviours[i]->Start();
    }
}

void Scene::Update() {
    for (size_t i = 0; i < behaviours.size(); ++i)
        if (behaviours[i]->started) behaviours[i]->Update();
}

void Scene::Destroy() {
    destroyed = true;
    // Newest first, so a behaviour can still use those created before it.
    for (auto it = behaviours.rbegin(); it != behaviours.rend(); ++it)
        (*it)->OnDestroy();
}

void Scene::ForEachBehaviour(const std::function<void(Behaviour&)>& action) {
    for (auto& behaviour : behaviours)
        action(*behaviour);
}

} // namespace engine
