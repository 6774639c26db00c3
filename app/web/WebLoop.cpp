// Animation frames while something moves; none, and one timer, while the game waits.
#include "app/web/WebLoop.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

namespace {
// Shorter waits than a frame are not worth stopping for.
constexpr double shortestPause = 1.0 / 60.0;

void TimerFired(void*) { WebLoop::Resume(); }
} // namespace

extern "C" {
/// Called by the page on input, a resize or a finished download.
EMSCRIPTEN_KEEPALIVE void WebResume() { WebLoop::Resume(); }
/// Whether the frames are paused (the page's idle check and the benchmarks read it).
EMSCRIPTEN_KEEPALIVE int WebPaused() { return WebLoop::Paused() ? 1 : 0; }
}

WebLoop::WebLoop(std::function<bool()> runFrame, std::function<double()> idleSeconds, std::function<bool()> mayPause)
    : runFrame(std::move(runFrame)), idleSeconds(std::move(idleSeconds)), mayPause(std::move(mayPause)) {}

void WebLoop::Start() {
    current = this;
    // 0 frames a second: the browser's animation frames; false: main() returns instead of unwinding.
    emscripten_set_main_loop(Frame, 0, false);
}

void WebLoop::Frame() {
    if (!current) return;
    if (!current->runFrame()) {
        emscripten_cancel_main_loop();
        current = nullptr;
        return;
    }
    const double idle = current->idleSeconds();
    if (idle > shortestPause && current->mayPause()) Pause(idle);
}

void WebLoop::Pause(double seconds) {
    paused = true;
    emscripten_pause_main_loop();
    if (timer) emscripten_clear_timeout(timer);
    timer = 0;
    // Nothing scheduled at all (infinite): only input or a posted result can change the screen, so no timer.
    if (seconds < 1e9) timer = emscripten_set_timeout(TimerFired, seconds * 1000.0, nullptr);
    EM_ASM({
        if (Module.framesPaused) Module.framesPaused();
    });
}

void WebLoop::Resume() {
    if (!paused) return;
    paused = false;
    if (timer) emscripten_clear_timeout(timer);
    timer = 0;
    if (current && current->onResume) current->onResume();
    emscripten_resume_main_loop();
}

bool WebLoop::Paused() { return paused; }
