// The SDL side of the application: a window (or an off-screen surface), its renderer, input and audio.
#pragma once

#include "engine/input/Input.h"
#include "engine/math/Geometry.h"
#include "platform/SdlAudio.h"
#include "platform/SdlRenderer.h"
#include "platform/WindowPlacement.h"

#include <SDL.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct HostOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    std::string title = "Sudoku";
    std::string iconAsset;
    /// The size was asked for (--size): the window opens at it (shrunk to fit the display) instead of the
    /// remembered or first size.
    bool sizeGiven = false;
    /// The window as it was left (read from the store before the host starts: the store is set up after it).
    std::optional<WindowState> kept;
};

/// Owns SDL: starts it, makes the window or surface, turns SDL events into engine events.
class SdlHost {
public:
    /// Starts SDL; false (logged) when no window or renderer can be made.
    bool Start(const HostOptions& options);
    ~SdlHost();

    SdlRenderer& Renderer() { return *renderer; }
    SdlAudio& Audio() { return *audio; }
    bool Headless() const { return headless; }
    /// Whether the window is drawn by SDL's software renderer (into its framebuffer); false off-screen.
    bool SoftwareWindow() const { return software; }
    /// Whether a mouse button or a finger is held down now (a hold turns into an action while nothing else moves).
    bool PointerHeld() const { return pointerDown; }

    /// Events since the last call; sets `quit` on a close request, `paused`/`resumed` on focus changes.
    std::vector<engine::InputEvent> PollEvents(bool& quit, bool& paused, bool& resumed);
    /// Resizes the window, or the off-screen output (made again at the new size); false when it cannot.
    bool Resize(int width, int height);
    /// Switches between a window and desktop fullscreen.
    void ToggleFullscreen();
    /// Keeps the window's size, place and fullscreen in the preference store (a no-op off-screen).
    void SaveWindowState();
    /// The game is ending (Ctrl+Q, the window closed): the window goes at once and the sound stops, while the
    /// last records are written and the threads end behind it.
    void HideForQuit();
    /// Shows the drawn frame (a no-op off-screen); the first one also shows the window, hidden until then.
    /// With `parts` (output pixels), only those changed: the software window presents just them.
    void Present(const std::vector<engine::Rect>& parts = {});
    /// Whether the player can see the frames: the window has been shown (always true off-screen).
    bool Shown() const;
    /// Sleeps until the next event (in a window) or `WakeUp`, or for `seconds`; true when woken before the time.
    bool WaitForEvent(double seconds);
    /// Ends a `WaitForEvent` early; any thread may call it.
    void WakeUp();
    /// Whether events wait to be polled (input, or a wake-up).
    bool EventsWaiting() const;
    /// Keeps the screen awake (true) or lets it sleep by the system setting (false).
    void KeepAwake(bool awake);

private:
    void FitLogicalSize(int windowWidth, int windowHeight);
    /// A mouse or touch position in window units, in output pixels.
    engine::Vec2 Output(int x, int y) const { return {float(x) * pointerScale.x, float(y) * pointerScale.y}; }
    /// Notes the frame and, when the window is neither fullscreen nor maximised, its windowed place and size.
    void NoteWindowedPlace();
    /// Moves and shrinks a shown window so that it and its frame lie whole on a display.
    void KeepOnScreen();

    static constexpr int minimumSide = 360; ///< the smallest window the screens are laid out for
    /// Off-screen: makes the drawing's target `width`×`height` (kept when it has that size already).
    bool MakeOutput(int width, int height);

    bool headless = false;
    bool software = false; // the window's renderer is SDL's software one
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlAudio> audio;
    bool pointerDown = false;
    engine::Vec2 pointerScale{1.f, 1.f}; // output pixels per window unit
    SDL_FingerID finger = 0;             // the finger that is the pointer while it is down
    bool fullscreen = false;
    int windowedX = 0, windowedY = 0, windowedW = 0, windowedH = 0; ///< the game's area when last windowed
    FrameMargins frame;
    bool shown = false;
    int placeChecks = 120; ///< polls left to wait for the frame's size before the place is checked
    Uint32 wakeEvent = 0;
    std::vector<SDL_Rect> presentRects; // kept: a present allocates nothing
    SDL_Texture* output = nullptr;      // off-screen: the drawing's target, of the output's own size
    // Off-screen wake-ups (no event queue to wait on).
    mutable std::mutex wakeMutex;
    std::condition_variable wakeChanged;
    bool wakePending = false;
};

} // namespace platform
