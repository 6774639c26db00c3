// SDL start-up, the window or the off-screen surface, and event translation.
#include "platform/SdlHost.h"

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRuntime.h"
#include "platform/RendererChoice.h"
#include "platform/WindowPlacement.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
// Where the pointer was last seen (render coordinates): the wheel turns at that place.
engine::Vec2 pointerAt{};

bool TranslateKey(SDL_Keycode code, engine::Key& key) {
    using engine::Key;
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        key = Key::Escape;
        return true;
    case SDLK_LEFT:
        key = Key::Left;
        return true;
    case SDLK_RIGHT:
        key = Key::Right;
        return true;
    case SDLK_UP:
        key = Key::Up;
        return true;
    case SDLK_DOWN:
        key = Key::Down;
        return true;
    case SDLK_BACKSPACE:
        key = Key::Backspace;
        return true;
    case SDLK_DELETE:
        key = Key::Delete;
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        key = Key::Return;
        return true;
    case SDLK_n:
        key = Key::N;
        return true;
    case SDLK_z:
        key = Key::Z;
        return true;
    case SDLK_h:
        key = Key::H;
        return true;
    case SDLK_y:
        key = Key::Y;
        return true;
    case SDLK_f:
        key = Key::F;
        return true;
    case SDLK_s:
        key = Key::S;
        return true;
    case SDLK_PAGEUP:
        key = Key::PageUp;
        return true;
    case SDLK_PAGEDOWN:
        key = Key::PageDown;
        return true;
    case SDLK_HOME:
        key = Key::Home;
        return true;
    case SDLK_END:
        key = Key::End;
        return true;
    case SDLK_e:
        key = Key::E;
        return true;
    case SDLK_q:
        key = Key::Q;
        return true;
    case SDLK_TAB:
        key = Key::Tab;
        return true;
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_F11:
        key = Key::F11;
        return true;
    case SDLK_F1:
        key = Key::F1;
        return true;
    case SDLK_p:
        key = Key::P;
        return true;
    case SDLK_c:
        key = Key::C;
        return true;
    case SDLK_v:
        key = Key::V;
        return true;
    case SDLK_r:
        key = Key::R;
        return true;
    case SDLK_0:
    case SDLK_KP_0:
        key = Key::Digit0;
        return true;
    default:
        break;
    }
    if (code >= SDLK_1 && code <= SDLK_9) {
        key = Key(int(Key::Digit1) + int(code - SDLK_1));
        return true;
    }
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        key = Key(int(Key::Digit1) + int(code - SDLK_KP_1));
        return true;
    }
    return false;
}
} // namespace

namespace {
// A desktop session to show a window in, or a video driver asked for by name.
bool HasDisplay() {
    // A variable that is set but empty counts as absent. This tells only that a display is named;
    // whether it opens is found out by SDL_Init.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// The usable areas of the displays, the primary first.
std::vector<WindowRect> UsableAreas() {
    std::vector<WindowRect> areas;
    // SDL returns a negative count on failure; the loop then does not run and the fallback below
    // applies.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    // The list is never returned empty, so Placement can take front() without a test.
    if (areas.empty()) areas.push_back({0, 0, 1280, 800});
    return areas;
}

// The GL_RENDERER string of the current GL context (empty without one).
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The first window's place: the asked size, else the remembered state, else the first size for the display.
WindowState Placement(const HostOptions& options) {
    auto areas = UsableAreas();
    if (options.sizeGiven) return {FittedWindow(options.width, options.height, areas.front()), true, false, {}};
    if (options.kept) return Checked(*options.kept, areas);
    if (engine::PrefStore::HasInstance())
        if (auto kept = LoadWindowState(engine::PrefStore::Instance())) return Checked(*kept, areas);
    return {FirstWindow(areas.front()), true, false, {}};
}
} // namespace

bool SdlHost::Start(const HostOptions& options) {
    headless = options.headless;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (!headless && !HasDisplay()) {
        std::fprintf(stderr, "sudoku-story: no display (no X11 or Wayland session); run it with --headless to play "
                             "without a window\n");
        return false;
    }
    // Touch comes as touch (SDL_FINGER*), not also as a mouse made up from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Desktop games let the screen saver run.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("SDL cannot start: ") + SDL_GetError());
        return false;
    }
    if (TTF_Init() != 0) {
        engine::Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    int width = options.width, height = options.height;
    if (headless) {
        // The software renderer draws into a target of the output's own shape, made again on a resize; the
        // surface it was made for only anchors it.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        sdlRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (sdlRenderer && !MakeOutput(width, height)) {
            engine::Log::Error(std::string("cannot make the off-screen output: ") + SDL_GetError());
            return false;
        }
    } else {
        WindowState place = Placement(options);
        fullscreen = place.fullscreen;
        frame = place.frame;
        windowedX = place.rect.x + frame.left; // the game's area, as the system will report it
        windowedY = place.rect.y + frame.top;
        windowedW = place.rect.w;
        windowedH = place.rect.h;
        // The renderer decides the window's flags: made with them at once, the window is never re-created.
        // OpenGL draws the window only on a hardware GL driver; otherwise (no GPU, or Mesa's llvmpipe, softpipe or
        // swrast) the software renderer does, which redraws and presents only what changed. Without a DRI render
        // node there is no GPU to ask and no GL driver is loaded. SDL_RENDER_DRIVER picks a renderer by name.
        // The software renderer draws into the window's own framebuffer (shared memory under X), not into a GL
        // texture that SDL would otherwise put behind it.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        const char* wantedHint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        std::string wanted = wantedHint ? wantedHint : "";
        bool probeGl = wanted.empty() && MayHaveGpu();
        std::string driver = !wanted.empty() ? wanted : probeGl ? "opengl" : "software";    // GL only to be probed
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN; // shown once drawn
        if (driver.rfind("opengl", 0) == 0) flags |= SDL_WINDOW_OPENGL;
        // The window manager puts the frame's corner at the asked place.
        window = SDL_CreateWindow(options.title.c_str(), place.rect.x, place.rect.y, place.rect.w, place.rect.h, flags);
        if (!window) {
            engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        // Made windowed first: SDL passes the minimum size on only to a window that is not fullscreen, so a
        // window made fullscreen at once could later shrink to nothing.
        SDL_SetWindowMinimumSize(window, minimumSide, minimumSide);
        if (fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        // Left maximised: opened so again, over its windowed place and size, which it keeps for later.
        if (place.maximized && !fullscreen) SDL_MaximizeWindow(window);
        if (!options.iconAsset.empty())
            if (auto file = engine::Resources::Find(options.iconAsset)) {
                SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rbe");
                if (SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 128, 128) : nullptr) {
                    SDL_SetWindowIcon(window, icon);
                    SDL_FreeSurface(icon);
                }
                if (rw) SDL_RWclose(rw);
            }
        if (driver != "software")
            sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (sdlRenderer && probeGl) {
            // Asked for by no one: kept only when the GL driver is hardware.
            std::string name = GlRendererName();
            engine::Log::Info("GL renderer: " + (name.empty() ? std::string("(none)") : name));
            if (ChooseRenderDriver("", name) == "software") {
                SDL_DestroyRenderer(sdlRenderer);
                sdlRenderer = nullptr;
            }
        }
        if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = IsSoftware(sdlRenderer);
    }
    if (!sdlRenderer) {
        engine::Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
    renderer = std::make_unique<SdlRenderer>(sdlRenderer);
    renderer->SetOutputTarget(output);
    renderer->SetPictureWakeUp([this] { WakeUp(); }); // a picture made in the background ends an idle sleep
    engine::UiRuntime::KeepRastersWhileResizing(window != nullptr); // a window resizes without stalling
    if (window) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
        FitLogicalSize(w, h);
    } else {
        FitLogicalSize(width, height);
    }
    audio = std::make_unique<SdlAudio>();
    wakeEvent = SDL_RegisterEvents(1);
    return true;
}

SdlHost::~SdlHost() {
    audio.reset();
    renderer.reset();
    if (output) SDL_DestroyTexture(output);
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

void SdlHost::FitLogicalSize(int windowWidth, int windowHeight) {
    // The whole window is the game's: each screen lays itself out for the window's shape.
    renderer->SetOutputSize(windowWidth, windowHeight);
    // Mouse and touch come in window units; a high-density output (a 3x phone's canvas) has more pixels.
    int unitsW = 0, unitsH = 0;
    if (window) SDL_GetWindowSize(window, &unitsW, &unitsH);
    pointerScale = {unitsW > 0 ? float(windowWidth) / float(unitsW) : 1.f,
                    unitsH > 0 ? float(windowHeight) / float(unitsH) : 1.f};
    engine::Screen::width = windowWidth;
    engine::Screen::height = windowHeight;
    engine::Screen::safeArea = {0, 0, float(windowWidth), float(windowHeight)};
}

bool SdlHost::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (window) {
        SDL_SetWindowFullscreen(window, 0);
        fullscreen = false;
        SDL_SetWindowSize(window, width, height);
        return true; // the size event lays the screens out
    }
    if (!MakeOutput(width, height)) return false;
    renderer->SetOutputTarget(output);
    FitLogicalSize(width, height);
    engine::UiRuntime::RequestRedraw();
    return true;
}

std::vector<engine::InputEvent> SdlHost::PollEvents(bool& quit, bool& paused, bool& resumed) {
    std::vector<engine::InputEvent> events;
    if (window && shown && placeChecks > 0) {
        // The window manager tells the frame's size a little after the window shows: once it is known (or after
        // two seconds without a frame), a window that the frame pushes off its display comes back whole.
        int top = 0, left = 0, bottom = 0, right = 0;
        bool known = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + left + bottom + right;
        if (known || --placeChecks == 0) {
            placeChecks = 0;
            KeepOnScreen();
        }
    }
    if (headless) {
        // As a window's queue is drained here, wake-ups posted before this frame are used up by it.
        std::lock_guard lock(wakeMutex);
        wakePending = false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                engine::UiRuntime::RequestRedraw();
            } else if (event.window.event == SDL_WINDOWEVENT_MOVED) {
                NoteWindowedPlace();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                NoteWindowedPlace();
                int w = 0, h = 0;
                SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
                FitLogicalSize(w, h);
                engine::UiRuntime::NoteResize();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                       event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                paused = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                resumed = true;
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE && !pointerDown) {
                // The mouse left the window: no button stays lit as if it were still under it.
                events.push_back({engine::InputEvent::Type::Hover, {-1, -1}});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointerDown = true;
                events.push_back({engine::InputEvent::Type::PointerDown, Output(event.button.x, event.button.y)});
            } else if (event.button.button == SDL_BUTTON_RIGHT && !pointerDown) {
                events.push_back({engine::InputEvent::Type::SecondaryClick, Output(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            pointerAt = Output(event.motion.x, event.motion.y);
            // Without a press the mouse only hovers: the button under it shows it.
            events.push_back(
                {pointerDown ? engine::InputEvent::Type::PointerMove : engine::InputEvent::Type::Hover, pointerAt});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && pointerDown) {
                pointerDown = false;
                events.push_back({engine::InputEvent::Type::PointerUp, Output(event.button.x, event.button.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch: the first finger down is the pointer until it lifts (a second finger does nothing).
            const engine::Vec2 at{event.tfinger.x * float(engine::Screen::width),
                                  event.tfinger.y * float(engine::Screen::height)};
            if (event.type == SDL_FINGERDOWN && !pointerDown) {
                pointerDown = true;
                finger = event.tfinger.fingerId;
                pointerAt = at;
                events.push_back({engine::InputEvent::Type::PointerDown, at});
            } else if (pointerDown && event.tfinger.fingerId == finger) {
                pointerAt = at;
                const bool up = event.type == SDL_FINGERUP;
                if (up) pointerDown = false;
                events.push_back(
                    {up ? engine::InputEvent::Type::PointerUp : engine::InputEvent::Type::PointerMove, at});
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            engine::InputEvent e{engine::InputEvent::Type::Wheel, pointerAt};
            e.wheel = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
            events.push_back(e);
            break;
        }
        case SDL_KEYDOWN: {
            engine::Key key{};
            if (!event.key.repeat || event.key.keysym.sym != SDLK_ESCAPE)
                if (TranslateKey(event.key.keysym.sym, key)) {
                    engine::InputEvent e{engine::InputEvent::Type::KeyDown, {}, key};
                    e.ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
                    e.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
                    e.alt = (event.key.keysym.mod & KMOD_ALT) != 0;
                    events.push_back(e);
                }
            break;
        }
        default:
            break;
        }
    }
    return events;
}

void SdlHost::ToggleFullscreen() {
    if (!window) return;
    // Changed before the SDL call, so that the size and move events it causes are judged by the
    // new mode and a fullscreen size is not taken for the windowed one.
    fullscreen = !fullscreen;
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlHost::NoteWindowedPlace() {
    if (!window || !shown) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0)
        frame = {left, top, right, bottom};
    // Fullscreen and maximised are states of their own: the window comes back to its windowed place and size.
    if (fullscreen || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) return;
    SDL_GetWindowPosition(window, &windowedX, &windowedY);
    SDL_GetWindowSize(window, &windowedW, &windowedH);
}

void SdlHost::KeepOnScreen() {
    NoteWindowedPlace();
    if (fullscreen || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) return;
    WindowState now = Observed(windowedX, windowedY, windowedW, windowedH, frame, false);
    WindowState checked = Checked(now, UsableAreas());
    if (checked.rect.w != now.rect.w || checked.rect.h != now.rect.h)
        SDL_SetWindowSize(window, checked.rect.w, checked.rect.h);
    // SDL places the game's area; the frame then lands on the checked corner.
    if (checked.rect.x != now.rect.x || checked.rect.y != now.rect.y)
        SDL_SetWindowPosition(window, checked.rect.x + frame.left, checked.rect.y + frame.top);
    NoteWindowedPlace();
}

void SdlHost::SaveWindowState() {
    if (!window || !engine::PrefStore::HasInstance()) return;
    NoteWindowedPlace();
    WindowState state = Observed(windowedX, windowedY, windowedW, windowedH, frame, fullscreen);
    state.maximized = (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
    platform::SaveWindowState(engine::PrefStore::Instance(), state);
}

void SdlHost::HideForQuit() {
    if (audio && audio->IsOpen()) SDL_PauseAudio(1);
    if (!window) return;
    SDL_HideWindow(window);
    SDL_PumpEvents(); // the unmapping reaches the display server now, not at the end of the shutdown
}

void SdlHost::Present(const std::vector<engine::Rect>& parts) {
    if (!sdlRenderer) return;
    if (window && shown && software && !parts.empty()) {
        // The software renderer's drawing is in the window's framebuffer: only the changed parts go to the screen.
        SDL_RenderFlush(sdlRenderer);
        presentRects.clear();
        for (const auto& part : parts)
            presentRects.push_back({int(part.x), int(part.y), int(part.w), int(part.h)});
        SDL_UpdateWindowSurfaceRects(window, presentRects.data(), int(presentRects.size()));
        return;
    }
    SDL_RenderPresent(sdlRenderer);
    if (window && !shown) {
        // The first drawn frame: the window appears with it (SDL waits for the map), shown once more so the
        // mapped window holds it rather than the blank the map exposes.
        SDL_ShowWindow(window);
        shown = true;
        SDL_RenderPresent(sdlRenderer);
    }
}

// Headless counts as shown from the start, since no window will ever appear.
bool SdlHost::Shown() const { return headless || shown; }

bool SdlHost::WaitForEvent(double seconds) {
    if (seconds <= 0) return false;
    if (headless) {
        std::unique_lock lock(wakeMutex);
        bool woken = wakeChanged.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return wakePending; });
        wakePending = false;
        return woken;
    }
    // Rounded up: a sleep that ended a little early would cost a frame that finds nothing due yet.
    int timeout = int(std::ceil(seconds * 1000.0));
    return timeout > 0 && SDL_WaitEventTimeout(nullptr, timeout) == 1;
}

void SdlHost::WakeUp() {
    if (headless) {
        {
            std::lock_guard lock(wakeMutex);
            wakePending = true;
        }
        wakeChanged.notify_all();
        return;
    }
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
}

bool SdlHost::EventsWaiting() const {
    if (headless) {
        std::lock_guard lock(wakeMutex);
        return wakePending;
    }
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

bool SdlHost::MakeOutput(int width, int height) {
    if (output) {
        int w = 0, h = 0;
        SDL_QueryTexture(output, nullptr, nullptr, &w, &h);
        if (w == width && h == height) return true;
    }
    SDL_Texture* made =
        SDL_CreateTexture(sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made) return false;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    if (SDL_SetRenderTarget(sdlRenderer, made) != 0) {
        SDL_DestroyTexture(made);
        return false;
    }
    if (output) SDL_DestroyTexture(output);
    output = made;
    return true;
}

void SdlHost::KeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace platform
