// The recorded and declared pictures of each scene and the step-by-step prefetch through the renderer.
#include "engine/ui/PictureWarmer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CoverCrop.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

namespace {
/// A backdrop declared for a scene.
struct Backdrop {
    std::string sprite;
    Vec2 focus;
};
/// A scene at an output size.
using SceneKey = std::tuple<std::string, int, int>;

std::map<std::string, std::vector<Backdrop>, std::less<>> declared;
std::map<SceneKey, std::vector<PictureRequest>> recorded;
constexpr size_t recordedLimit = 256; // per scene and size: a scene that asks for more keeps its first ones

std::vector<PictureRequest> requested;      // every picture of this start
std::vector<PictureRequest> pending;        // asked of the renderer, not made yet
std::vector<Backdrop> waitingForSize;       // backdrops whose aspect the probe is being made for
std::vector<std::shared_ptr<Texture>> held; // made ahead: kept until the scene draws them
bool busy = false;
// How long a step may wait for the picture thread: part of a frame, so that a frame that has nothing else to do
// takes a picture in rather than ending at once (a headless run's frames would otherwise outrun the thread).
constexpr double stepWaitSeconds = 0.008;

Rect WholeScreen() { return {0, 0, float(Screen::width), float(Screen::height)}; }

PictureRequest Probe(const std::string& sprite) { return {sprite, coverProbeWidth, 0, false, {}}; }

// Keeps a made picture alive, so that the cache cannot drop it before the scene draws it.
void Hold(Renderer& renderer, const PictureRequest& request) {
    auto made = request.part ? renderer.LoadImagePart(request.sprite, request.width, request.height, request.area)
                             : renderer.LoadImage(request.sprite, request.width, request.height);
    if (made) held.push_back(std::move(made));
}

void Ask(Renderer& renderer, const PictureRequest& request) {
    if (std::find(requested.begin(), requested.end(), request) != requested.end()) return;
    requested.push_back(request);
    if (renderer.IsReady(request)) {
        Hold(renderer, request);
        return;
    }
    renderer.Prefetch(request);
    pending.push_back(request);
}
} // namespace

void PictureWarmer::DeclareBackdrop(std::string scene, std::string sprite, Vec2 focus) {
    auto& list = declared[std::move(scene)];
    for (auto& backdrop : list)
        if (backdrop.sprite == sprite) return;
    list.push_back({std::move(sprite), focus});
}

void PictureWarmer::Record(const PictureRequest& request) {
    Scene* scene = SceneManager::ActiveScene();
    if (!scene) return;
    auto& list = recorded[{scene->Name(), Screen::width, Screen::height}];
    if (list.size() >= recordedLimit || std::find(list.begin(), list.end(), request) != list.end()) return;
    list.push_back(request);
}

void PictureWarmer::Start(std::string_view scene) {
    requested.clear();
    pending.clear();
    waitingForSize.clear();
    held.clear();
    busy = false;
    Renderer* renderer = UiRuntime::GetRenderer();
    if (!renderer) return;
    if (auto it = declared.find(scene); it != declared.end())
        for (auto& backdrop : it->second) {
            Ask(*renderer, Probe(backdrop.sprite));
            waitingForSize.push_back(backdrop);
        }
    if (auto it = recorded.find({std::string(scene), Screen::width, Screen::height}); it != recorded.end())
        for (auto& request : it->second)
            Ask(*renderer, request);
    busy = !pending.empty() || !waitingForSize.empty();
}

void PictureWarmer::Step() {
    Renderer* renderer = UiRuntime::GetRenderer();
    if (!busy) {
        // Pictures asked for ahead by the drawing code go into the renderer's cache, a frame at a time.
        if (renderer) renderer->TakePrefetched(0);
        return;
    }
    if (!renderer) {
        busy = false;
        return;
    }
    int waiting = renderer->TakePrefetched(stepWaitSeconds);
    for (auto it = pending.begin(); it != pending.end();) {
        if (renderer->IsReady(*it)) {
            Hold(*renderer, *it);
            it = pending.erase(it);
        } else if (waiting == 0) {
            it = pending.erase(it); // everything asked for is in, and not this: it cannot be made
        } else {
            ++it;
        }
    }
    // A backdrop's part can be asked for once its probe tells the picture's aspect.
    for (auto it = waitingForSize.begin(); it != waitingForSize.end();) {
        PictureRequest probe = Probe(it->sprite);
        bool ready = renderer->IsReady(probe);
        if (!ready && waiting > 0) {
            ++it;
            continue;
        }
        auto made = ready ? renderer->LoadImage(probe.sprite, probe.width, probe.height) : nullptr;
        if (made && made->Width() > 0 && made->Height() > 0) {
            CoverCrop crop = CoverPart(float(made->Width()) / float(made->Height()), WholeScreen(), it->focus);
            Ask(*renderer, {it->sprite, crop.width, crop.height, true, crop.part});
        }
        it = waitingForSize.erase(it);
    }
    busy = !pending.empty() || !waitingForSize.empty();
}

bool PictureWarmer::Busy() { return busy; }

void PictureWarmer::Release() { held.clear(); }

void PictureWarmer::Reset() {
    declared.clear();
    recorded.clear();
    requested.clear();
    pending.clear();
    waitingForSize.clear();
    held.clear();
    busy = false;
}

} // namespace engine
