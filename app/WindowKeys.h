// The window's own keys, taken from the frame's events before the game sees them: F11 and Alt+Return toggle
// fullscreen, Ctrl+Q quits as closing the window does.
#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <vector>

/// What the window keys do.
struct WindowKeys {
    std::function<void()> toggleFullscreen;
    std::function<void()> quit;

    /// Runs and removes the window keys among `events`.
    void Take(std::vector<engine::InputEvent>& events) const;
};
