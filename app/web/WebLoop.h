// The browser's side of the frame loop: frames on the page's animation frames, paused while the game is idle.
#pragma once

#include <functional>

/// Schedules frames with emscripten_set_main_loop (no ASYNCIFY: the page never blocks). After a frame that drew
/// nothing new it stops asking for animation frames and sets a timer for the next due time; input, a posted
/// result or a finished load resumes it at once (`Resume`, which the page calls on every input event).
class WebLoop {
public:
    /// `runFrame` runs one frame and says whether the game goes on; `idleSeconds` then says how long nothing
    /// needs a frame (0: the next frame is needed at once); `mayPause` is false while a test script runs.
    WebLoop(std::function<bool()> runFrame, std::function<double()> idleSeconds, std::function<bool()> mayPause);
    /// Called when frames resume after a pause (the game's clock catches up with the wait).
    std::function<void()> onResume;
    /// Starts the frames (returns at once; the browser calls back).
    void Start();
    /// Asks for frames again after a pause (any event, a timer, a finished load).
    static void Resume();
    /// Whether frames are paused now (for the page and the benchmarks).
    static bool Paused();

private:
    static void Frame();
    static void Pause(double seconds);

    std::function<bool()> runFrame;
    std::function<double()> idleSeconds;
    std::function<bool()> mayPause;
    static inline WebLoop* current = nullptr;
    static inline bool paused = false;
    static inline long timer = 0;
};
