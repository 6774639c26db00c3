// One frame of the game in the engine's fixed order, independent of any window or clock.
#pragma once

#include "engine/input/Input.h"
#include "engine/math/Geometry.h"

#include <limits>
#include <vector>

namespace engine {

/// The frame order: main-thread hand-offs, input events, scene updates, timed sequences, tweens,
/// scene replacements, a step of the picture prefetch, layout; then drawing.
class FrameLoop {
public:
    /// Runs one frame of `dt` seconds with the given input events.
    static void Step(float dt, const std::vector<InputEvent>& events);
    /// Draws every canvas over `background` (the renderer set in UiRuntime); false when the frame would look
    /// like the one before and was not drawn again.
    static bool Draw(Color background);
    /// After a frame that drew nothing new: how many seconds the application may sleep before the next frame is
    /// needed (0 while a tween runs, a hand-off, a scene load or a prefetch waits, or a timed sequence is due; infinity
    /// when nothing is scheduled at all). Input ends a sleep early.
    static double IdleSeconds();
    /// Asks for a frame within `seconds` even when nothing else moves (a clock on screen asks for its next tick);
    /// a request lasts for the frame that makes it, so an update that wants more asks again each frame.
    static void WakeIn(double seconds);
    /// Asks the application to end after this frame.
    static void RequestQuit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }

private:
    static inline bool quitRequested = false;
    static inline double wakeAt = std::numeric_limits<double>::infinity(); // asked for by `WakeIn` this frame
    static inline bool warmerBusyInUpdates = false; // the picture prefetch was under way when the scenes updated
};

} // namespace engine
