// The frame clock: time since start and the length of the current frame, in seconds.
#pragma once

namespace engine {

/// The frame clock, advanced once a frame by the frame loop.
class Time {
public:
    /// Seconds since the first frame, at the start of the current frame.
    static double Now() { return now; }
    /// Length of the current frame in seconds.
    static float DeltaTime() { return deltaTime; }
    /// Frames run so far.
    static long FrameCount() { return frameCount; }
    /// Advance the clock by one frame of `dt` seconds (the frame loop's job).
    static void Advance(float dt) {
        deltaTime = dt;
        now += dt;
        ++frameCount;
    }
    /// Back to zero (tests).
    static void Reset() {
        now = 0;
        deltaTime = 0;
        frameCount = 0;
    }

private:
    static inline double now = 0;
    static inline float deltaTime = 0;
    static inline long frameCount = 0;
};

} // namespace engine
