// The game's frame loop over the SDL host: one frame as a step of its own, and the wait between frames.
#pragma once

#include "app/Driver.h"
#include "app/Stats.h"
#include "app/WindowKeys.h"
#include "engine/input/Input.h"
#include "engine/math/Geometry.h"
#include "platform/SdlHost.h"

#include <cstdint>
#include <functional>
#include <vector>

/// What the loop counted while it was allowed to sleep (for the driver's `idle` and the benchmarks).
struct IdleCounts {
    int frames = 0;        // frames run
    int drawn = 0;         // frames that drew something new
    int sleeps = 0;        // waits for input, a worker or a timed sequence
    int wokenEarly = 0;    // waits ended by an event (input or a worker's result) before their time
    int missedWakeups = 0; // waits that ran to their longest while something was due, found by the next frame
};

/// The calling thread's context switches so far (each a sleep and a wake-up, or a preemption); 0 where unknown.
long MainThreadSwitches();

/// Runs the game a frame at a time. A native build calls `Run`; a host with a loop of its own (a browser's
/// animation frames) calls `RunFrame` whenever `FrameDue` says so.
class GameLoop {
public:
    GameLoop(platform::SdlHost& host, Stats& stats, Driver* driver, bool realtime);

    /// Called at the start of each frame, before the updates (the app follows the language here).
    std::function<void()> beforeStep;

    /// One frame: events, the driver's step, updates, drawing and the present. False once the game should end.
    bool RunFrame();
    /// After `RunFrame`: seconds until the next frame is needed (0: at once; the longest sleep: nothing is
    /// scheduled and only input or a worker's result can change the screen).
    double IdleSeconds() const { return idleSeconds; }
    /// Whether a frame should run now: something moves, input came, a worker posted or the idle time is over.
    bool FrameDue() const;
    /// Sleeps until the next frame is due (input and workers end it early), or paces to 60 frames a second.
    void WaitForNextFrame();
    /// Runs frames until the game ends.
    void Run();
    /// A host with a loop of its own says that it waited without frames: the clock catches up at once.
    void NoteSlept() { slept = true; }

    /// Whether the loop may sleep between frames: a window without a script, or a script's `idle`.
    bool MaySleep() const;
    /// The figures of the drawn frames since the last `RestartSegment` (for the driver's `stats`).
    const Stats& Segment() const { return segment; }
    void RestartSegment() { segment = Stats(); }
    /// The counts since `ResetCounts`.
    const IdleCounts& Counts() const { return counts; }
    void ResetCounts() { counts = {}; }

    /// The longest single sleep: a wake-up that nothing asked for costs one unchanged frame.
    static constexpr double longestSleep = 1.0;
    static constexpr float fixedStep = 1.f / 60.f;

private:
    platform::SdlHost& host;
    Stats& stats;
    Driver* driver;
    bool realtime;
    bool quit = false;
    WindowKeys windowKeys;
    std::vector<engine::InputEvent> events;
    std::uint64_t last = 0;       // performance counter at the last frame's start
    std::uint64_t frameStart = 0; // the same for this frame
    bool slept = false;           // the last wait was a sleep: the clock catches up at once
    bool sleptFully = false;      // it ran to the longest sleep without an event
    double idleSeconds = 0;
    IdleCounts counts;
    Stats segment; // drawn frames only
};
