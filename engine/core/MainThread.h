// Hand-off of work from worker threads to the main thread, run at the start of the next frame.
#pragma once

#include <functional>

namespace engine {

/// A queue of actions for the main thread. `Post` may be called from any thread; the frame loop
/// calls `RunPending` once a frame, before input and updates.
class MainThread {
public:
    static void Post(std::function<void()> action);
    /// What `Post` calls after queueing, from the posting thread (the application wakes a sleeping loop).
    static void SetWakeUp(std::function<void()> wakeUp);
    /// Runs every action posted before this call; returns how many ran.
    static int RunPending();
    /// Whether actions are waiting (for the driver, which runs frames while work is outstanding).
    static bool HasPending();
};

} // namespace engine
