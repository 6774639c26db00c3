// Where the window opens: a first size fitted to the display, and the remembered size, place and fullscreen
// checked against the displays there are now.
#pragma once

#include <optional>
#include <vector>

namespace engine {
class PrefStore;
}

namespace platform {

/// A rectangle in desktop pixels.
struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// The window's size, place and fullscreen flag.
struct WindowState {
    WindowRect rect;
    bool hasPosition = false; ///< false: centred on the first display
    bool fullscreen = false;
};

/// The first window on a display whose usable area is `usable`: 16:10 on a landscape display (9:16 on a portrait
/// one), at most 90% of the usable height and width, centred in the usable area.
WindowRect FirstWindow(const WindowRect& usable);
/// A window of `width` x `height` (the size asked on the command line) shrunk at its aspect to fit the usable
/// area and centred in it.
WindowRect FittedWindow(int width, int height, const WindowRect& usable);
/// The remembered state made safe for the displays' usable areas (the first is the primary display): a place off
/// every display is dropped (the window is centred on the first), and the window is kept whole on its display.
WindowState Checked(WindowState stored, const std::vector<WindowRect>& usableAreas);

/// The state kept in the preference store, or nothing when none was kept.
std::optional<WindowState> LoadWindowState(const engine::PrefStore& store);
/// Keeps the state in the preference store.
void SaveWindowState(engine::PrefStore& store, const WindowState& state);

} // namespace platform
