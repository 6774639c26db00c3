// Where the window opens: a first size fitted to the display, and the remembered size, place and fullscreen
// checked against the displays there are now, with the window manager's frame counted in.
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

/// The window manager's frame around the game's area (title bar on top), in desktop pixels.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The window's size, place and fullscreen flag. `rect.x`/`rect.y` is the frame's top-left corner (where a window
/// is asked to open: the window manager puts its frame there), `rect.w`/`rect.h` the game's area inside the frame.
struct WindowState {
    WindowRect rect;
    bool hasPosition = false; ///< false: centred on the first display
    bool fullscreen = false;
    FrameMargins frame; ///< as last seen; zero before the window was ever shown
    /// Maximised by the player: `rect` stays the windowed place and size it comes back to.
    bool maximized = false;
};

/// The first window on a display whose usable area is `usable`: 16:10 on a landscape display (9:16 on a portrait
/// one), at most 90% of the usable height and width, centred in the usable area.
WindowRect FirstWindow(const WindowRect& usable);
/// A window of `width` x `height` (the size asked on the command line) shrunk at its aspect to fit the usable
/// area and centred in it.
WindowRect FittedWindow(int width, int height, const WindowRect& usable);
/// The window and its frame: what has to fit on the display.
WindowRect OuterRect(const WindowState& state);
/// The remembered state made safe for the displays' usable areas (the first is the primary display): a place off
/// every display is dropped (the window is centred on the first), and the window with its frame is kept whole on
/// the display it mostly lies on, shrunk when it is larger than that display.
WindowState Checked(WindowState stored, const std::vector<WindowRect>& usableAreas);
/// The state to keep for a window whose game area is at `clientX`, `clientY` (as the system reports it) with the
/// frame `frame` around it: the place becomes the frame's corner, so the next start opens it where it is now.
WindowState Observed(int clientX, int clientY, int width, int height, const FrameMargins& frame, bool fullscreen);

/// The state kept in the preference store, or nothing when none was kept.
std::optional<WindowState> LoadWindowState(const engine::PrefStore& store);
/// Keeps the state in the preference store.
void SaveWindowState(engine::PrefStore& store, const WindowState& state);

} // namespace platform
