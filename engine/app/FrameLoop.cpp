// The fixed order of one frame.
#include "engine/app/FrameLoop.h"

#include "engine/anim/Coroutine.h"
#include "engine/anim/Tweens.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Focus.h"
#include "engine/ui/PictureWarmer.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>

namespace engine {

void FrameLoop::Step(float dt, const std::vector<InputEvent>& events) {
    Time::Advance(dt);
    wakeAt = std::numeric_limits<double>::infinity();
    MainThread::RunPending();
    UiRuntime::LayoutAll(); // hit tests see where things are drawn
    Input::BeginFrame(events);
    Focus::Update(); // before the scenes: keys it uses are theirs no more
    warmerBusyInUpdates = PictureWarmer::Busy();
    SceneManager::Update();
    Coroutines::Update();
    Tweens::Update(dt);
    SceneManager::ProcessLoads();
    PictureWarmer::Step();
    UiRuntime::LayoutAll();
}

bool FrameLoop::Draw(Color background) { return UiRuntime::DrawAll(background); }

double FrameLoop::IdleSeconds() {
    if (Tweens::ActiveCount() > 0 || MainThread::HasPending() || SceneManager::LoadPending() || PictureWarmer::Busy())
        return 0;
    // The prefetch ended after this frame's updates: those that wait for it (the start, the loading overlay) see
    // it done only in the next frame.
    if (warmerBusyInUpdates) return 0;
    // A picture made in the background waits to be taken in.
    if (Renderer* renderer = UiRuntime::GetRenderer(); renderer && renderer->HasPrefetchedReady()) return 0;
    double wait = std::min(Coroutines::NextWakeTime(), wakeAt) - Time::Now();
    wait = std::min(wait, UiRuntime::ResizeWorkSeconds()); // new rasters to swap in, texts to lay out again
    return wait > 0 ? wait : 0;
}

void FrameLoop::WakeIn(double seconds) { wakeAt = std::min(wakeAt, Time::Now() + seconds); }

} // namespace engine
