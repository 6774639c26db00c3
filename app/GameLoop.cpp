// One frame of the game over the host, and the idle wait that ends on input, a worker's result or a due sequence.
#include "app/GameLoop.h"

#include "engine/app/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiRuntime.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
const engine::Color background = engine::Color::Hex(0x0b1026);

double SecondsBetween(std::uint64_t from, std::uint64_t to) {
    return double(to - from) / double(SDL_GetPerformanceFrequency());
}
} // namespace

long MainThreadSwitches() {
    std::ifstream in("/proc/thread-self/status");
    std::string line;
    long total = 0;
    while (std::getline(in, line))
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
            total += std::atol(line.c_str() + line.find(':') + 1);
    return total;
}

GameLoop::GameLoop(platform::SdlHost& host, Stats& stats, Driver* driver, bool realtime)
    : host(host), stats(stats), driver(driver),
      realtime(realtime), windowKeys{[&host] { host.ToggleFullscreen(); }, [this] { quit = true; }},
      last(SDL_GetPerformanceCounter()) {}

bool GameLoop::MaySleep() const {
    if (driver) return driver->LetsLoopSleep();
    return !host.Headless();
}

bool GameLoop::RunFrame() {
    bool paused = false, resumed = false;
    events = host.PollEvents(quit, paused, resumed);
    if (quit) return false;
    if (paused) engine::SceneManager::NotifyPause(true);
    if (resumed) engine::SceneManager::NotifyPause(false);
    if (driver && !driver->BeforeFrame(events)) return false;
    windowKeys.Take(events);
    if (quit) return false; // Ctrl+Q: as closing the window

    frameStart = SDL_GetPerformanceCounter();
    float dt = fixedStep;
    if (!host.Headless() || slept || MaySleep()) {
        // After a sleep nothing was moving: the clock catches up at once, so what fell due meanwhile runs now.
        float elapsed = float(SecondsBetween(last, frameStart));
        dt = slept ? elapsed : std::min(0.1f, elapsed);
    }
    last = frameStart;
    // A sleep that ran to its longest while work was posted or the screen was about to change: a missed wake-up.
    bool workWaiting = engine::MainThread::HasPending();

    auto started = std::chrono::steady_clock::now();
    if (beforeStep) beforeStep();
    engine::FrameLoop::Step(dt, events);
    bool drawn = engine::FrameLoop::Draw(background);
    if (driver) driver->AfterDraw();
    // An unchanged frame is not shown again: the window keeps the last one.
    if (drawn) host.Present(engine::UiRuntime::ChangedParts()); // the first one also shows the window
    // The frame's time includes the present: the software renderer does its drawing there.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (drawn && driver) segment.AddFrame(ms, nullptr);
    stats.AddFrame(ms, [this] {
        auto* scene = engine::SceneManager::ActiveScene();
        std::string where = scene ? scene->Name() : std::string("(no scene)");
        return driver ? where + " | " + driver->Command() : where;
    });
    if (drawn) {
        stats.FirstFrameShown();
        // Music starts once the first frame is out, so its decoding never delays it.
        host.Audio().StartPlayback();
    }

    ++counts.frames;
    if (drawn) ++counts.drawn;
    if (sleptFully && (drawn || workWaiting)) ++counts.missedWakeups;
    slept = sleptFully = false;

    if (engine::FrameLoop::QuitRequested()) return false;
    if (host.Headless() && !driver) return false; // headless without a script: one frame
    idleSeconds = drawn || !events.empty() ? 0 : engine::FrameLoop::IdleSeconds();
    return true;
}

bool GameLoop::FrameDue() const {
    if (idleSeconds <= fixedStep || engine::MainThread::HasPending() || host.EventsWaiting()) return true;
    return SecondsBetween(last, SDL_GetPerformanceCounter()) >= idleSeconds;
}

void GameLoop::WaitForNextFrame() {
    if (MaySleep() && idleSeconds > 0.002) {
        // Nothing moves: sleep until input, a worker's result or the next timed sequence.
        double seconds = std::min(idleSeconds, longestSleep);
        if (driver) seconds = std::min(seconds, std::max(fixedStep * 1.0, driver->SleepLeft())); // its `idle` ends
        bool woken = host.WaitForEvent(seconds);
        slept = true;
        sleptFully = !woken && seconds >= longestSleep && idleSeconds > longestSleep;
        ++counts.sleeps;
        if (woken) ++counts.wokenEarly;
        return;
    }
    if (!host.Headless() || realtime || MaySleep()) {
        // Cap at 60 frames a second where the display does not wait for its refresh.
        double spent = SecondsBetween(frameStart, SDL_GetPerformanceCounter());
        if (spent < fixedStep) SDL_Delay(Uint32((fixedStep - spent) * 1000));
    }
}

void GameLoop::Run() {
    while (RunFrame())
        WaitForNextFrame();
}
