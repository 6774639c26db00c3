// One frame of the game in the engine's fixed order, independent of any window or clock.
#pragma once

#include "engine/input/Input.h"
#include "engine/math/Geometry.h"

#include <vector>

namespace engine {

/// The frame order: main-thread hand-offs, input events, scene updates, timed sequences, tweens,
/// scene replacements, layout; then drawing.
class FrameLoop {
public:
    /// Runs one frame of `dt` seconds with the given input events.
    static void Step(float dt, const std::vector<InputEvent>& events);
    /// Draws every canvas over `background` (the renderer set in UiRuntime); false when the frame would look
    /// like the one before and was not drawn again.
    static bool Draw(Color background);
    /// Asks the application to end after this frame.
    static void RequestQuit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }

private:
    static inline bool quitRequested = false;
};

} // namespace engine
