// The present scene, the load queue and the persistent objects.
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>

namespace engine {

namespace {
// Keeps the one active scene, the queue of scenes to load and the objects that outlive scenes.
// Load requests only join the queue; ProcessLoads later takes the front one and swaps the scene
// through Replace, so code running in a scene does not destroy it by asking for another.
// Persistent behaviours and canvases stay through each swap until Shutdown. The draw order merges
// both sets of canvases and is rebuilt when its dirty flag is set.
std::map<std::string, SceneFactory, std::less<>> factories;
std::unique_ptr<Scene> active;
std::deque<std::shared_ptr<AsyncOperation>> loads;
std::vector<std::pair<int, SceneLoadedHandler>> loadedHandlers;
int nextHandlerId = 1;
std::vector<std::unique_ptr<Behaviour>> persistent;
std::vector<std::unique_ptr<Node>> persistentRoots;
std::vector<Node*> drawOrder;
bool drawOrderDirty = true;

void Replace(const std::string& name) {
    auto factory = factories.find(name);
    // Tested before anything is torn down, so an unknown name leaves the present scene running.
    if (factory == factories.end()) {
        Log::Error("no scene named " + name);
        return;
    }
    EventSystem::Reset(); // a press on the old scene must not reach into the new one
    if (active) {
        active->Destroy();
        active.reset();
    }
    // The cached order still holds pointers to the destroyed scene's nodes, so it must be rebuilt
    // before its next use.
    drawOrderDirty = true;
    active = std::make_unique<Scene>(name);
    factory->second(*active);
    // The subscribers run between Awake and Start: they find every behaviour awoken, and can set
    // things up before the first Start.
    active->AwakeAll();
    // Handlers may unsubscribe themselves or subscribe others: call a copy.
    auto handlers = loadedHandlers;
    for (auto& [id, handler] : handlers) {
        // Checked against the live list: a handler removed by an earlier one in this round is
        // skipped, while one added in this round waits for the next scene.
        bool stillSubscribed = std::any_of(loadedHandlers.begin(), loadedHandlers.end(),
                                           [id = id](auto& entry) { return entry.first == id; });
        if (stillSubscribed) handler(*active, LoadSceneMode::Single);
    }
    active->StartAll();
    // Marked again because a DrawOrder call during building would have cached the list before
    // later canvases were added.
    drawOrderDirty = true;
}
} // namespace

void SceneManager::Register(std::string name, SceneFactory factory) { factories[std::move(name)] = std::move(factory); }

bool SceneManager::IsRegistered(std::string_view name) { return factories.find(name) != factories.end(); }

void SceneManager::LoadScene(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->framesWaited = 1; // an immediate load needs no background frame
    loads.push_back(op);
}

// Returns the shared operation so the caller can watch progress or hold back the switch with
// allowSceneActivation while the queue keeps its own reference.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    loads.push_back(op);
    return op;
}

int SceneManager::SubscribeSceneLoaded(SceneLoadedHandler handler) {
    int id = nextHandlerId++;
    loadedHandlers.emplace_back(id, std::move(handler));
    return id;
}

void SceneManager::UnsubscribeSceneLoaded(int id) {
    std::erase_if(loadedHandlers, [id](auto& entry) { return entry.first == id; });
}

Scene* SceneManager::ActiveScene() { return active.get(); }

bool SceneManager::LoadPending() { return !loads.empty(); }

void SceneManager::AdoptPersistent(std::unique_ptr<Behaviour> behaviour) {
    // Taken before the move empties the pointer; it stays valid even if Awake adopts more
    // behaviours, since only the pointers move when the vector grows.
    Behaviour& ref = *behaviour;
    persistent.push_back(std::move(behaviour));
    ref.Awake();
    ref.started = true;
    ref.Start();
}

Node& SceneManager::AddPersistentCanvas(std::string rootName, int sortOrder) {
    auto root = std::make_unique<Node>(std::move(rootName));
    root->rect.Stretch();
    root->Add<Canvas>().sortOrder = sortOrder;
    persistentRoots.push_back(std::move(root));
    drawOrderDirty = true;
    return *persistentRoots.back();
}

Node* SceneManager::FindPersistent(std::string_view path) {
    auto slash = path.find('/');
    auto rootName = path.substr(0, slash);
    for (auto& root : persistentRoots) {
        if (root->name != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneManager::Update() {
    // Persistent behaviours update before the scene's. Going by index allows an Update to adopt
    // another behaviour, which then gets its first Update in the same frame.
    for (size_t i = 0; i < persistent.size(); ++i)
        persistent[i]->Update();
    if (active) active->Update();
}

void SceneManager::ProcessLoads() {
    // One replacement a frame at most: the notification of one scene runs before the next load.
    if (loads.empty()) return;
    auto op = loads.front();
    // An async load thus takes two calls: the first raises framesWaited from 0 to 1 and returns,
    // the second may switch. LoadScene starts at 1 and can switch on the first.
    if (op->framesWaited < 1) {
        ++op->framesWaited; // the background load takes a frame
        op->progress = 0.9f;
        return;
    }
    op->progress = 0.9f;
    // A held operation stays at the front at 0.9, and everything queued behind it waits too.
    if (!op->allowSceneActivation) return;
    // Removed before the switch, so that LoadPending and any load requested while the new scene
    // starts see a queue without this one.
    loads.pop_front();
    Replace(op->sceneName);
    op->progress = 1;
    op->isDone = true;
}

const std::vector<Node*>& SceneManager::DrawOrder() {
    if (drawOrderDirty) {
        drawOrder.clear();
        if (active)
            for (auto& root : active->Roots())
                drawOrder.push_back(root.get());
        for (auto& root : persistentRoots)
            drawOrder.push_back(root.get());
        // Canvases with equal sortOrder keep their insertion order. With a scene canvas and a
        // persistent one both at 0, the persistent one comes later, so it is drawn on top and hit
        // first.
        std::stable_sort(drawOrder.begin(), drawOrder.end(), [](Node* a, Node* b) {
            auto* ca = a->Get<Canvas>();
            auto* cb = b->Get<Canvas>();
            return (ca ? ca->sortOrder : 0) < (cb ? cb->sortOrder : 0);
        });
        drawOrderDirty = false;
    }
    return drawOrder;
}

void SceneManager::NotifyPause(bool paused) {
    for (auto& behaviour : persistent)
        behaviour->OnApplicationPause(paused);
    if (active) active->ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void SceneManager::NotifyQuit() {
    for (auto& behaviour : persistent)
        behaviour->OnApplicationQuit();
    if (active) active->ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

void SceneManager::Shutdown() {
    EventSystem::Reset();
    if (active) {
        active->Destroy();
        active.reset();
    }
    loads.clear();
    // Every OnDestroy runs before any persistent behaviour is freed, so they can still reach each
    // other here.
    for (auto it = persistent.rbegin(); it != persistent.rend(); ++it)
        (*it)->OnDestroy();
    while (!persistent.empty())
        persistent.pop_back(); // newest first
    // Nodes go after the behaviours, which may still refer to them while being destroyed.
    persistentRoots.clear();
    loadedHandlers.clear();
    drawOrder.clear();
    drawOrderDirty = true;
}

} // namespace engine
