// Window placement rules: first size, fitting, and the remembered state checked against the displays.
#include "platform/WindowPlacement.h"

#include "engine/core/PrefStore.h"

#include <algorithm>

namespace platform {

namespace {
// The part of the usable width and height that a window sized here may fill: a 1920×1040 area
// allows 1728×936.
constexpr float kShare = 0.9f;

WindowRect CentredIn(int w, int h, const WindowRect& usable) {
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

// The shared area in square pixels, 0 when the two are apart or only touch. Both sides are tested
// because two negative ones would multiply to a positive area.
int Overlap(const WindowRect& a, const WindowRect& b) {
    int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}
} // namespace

// One factor scales both sides, so the aspect stays, and its cap of 1 means a window is never
// enlarged. 1600×1200 in a 1000×1000 area scales by 0.5625 to 900×675, placed at 50,162.
WindowRect FittedWindow(int width, int height, const WindowRect& usable) {
    float maxW = float(usable.w) * kShare, maxH = float(usable.h) * kShare;
    float scale = std::min({1.f, maxW / float(std::max(1, width)), maxH / float(std::max(1, height))});
    int w = std::max(1, int(float(width) * scale)), h = std::max(1, int(float(height) * scale));
    return CentredIn(w, h, usable);
}

WindowRect FirstWindow(const WindowRect& usable) {
    bool landscape = usable.w >= usable.h;
    // 16:10 on a landscape display, 9:16 on a portrait one, as large as the shares allow.
    float aspect = landscape ? 16.f / 10.f : 9.f / 16.f;
    float maxW = float(usable.w) * kShare, maxH = float(usable.h) * kShare;
    // The tighter side decides: in 1920×1040 the width would allow a height of 1080 but the share
    // only 936, which gives 1497×936.
    float h = std::min(maxH, maxW / aspect);
    return FittedWindow(int(h * aspect), int(h), usable);
}

// `rect` holds the outer corner but the inner size, so the frame is added to the size and the
// position stays.
WindowRect OuterRect(const WindowState& state) {
    const FrameMargins& f = state.frame;
    return {state.rect.x, state.rect.y, state.rect.w + f.left + f.right, state.rect.h + f.top + f.bottom};
}

WindowState Checked(WindowState stored, const std::vector<WindowRect>& usableAreas) {
    if (usableAreas.empty()) return stored;
    // Settled first, since the overlap and the size limits below count the frame; one bad side
    // resets all four.
    FrameMargins& f = stored.frame;
    // A frame larger than any real one is a damaged record: it is not trusted.
    for (int* side : {&f.left, &f.top, &f.right, &f.bottom})
        if (*side < 0 || *side > 200) f = {};
    const WindowRect* home = &usableAreas.front();
    if (stored.hasPosition) {
        // The display the window mostly lies on; none at all: the place is dropped.
        int best = 0;
        // The comparison is strict, so on a tie the earlier area wins.
        for (const auto& area : usableAreas)
            if (int overlap = Overlap(OuterRect(stored), area); overlap > best) {
                best = overlap;
                home = &area;
            }
        if (best == 0) stored.hasPosition = false;
    }
    WindowRect& r = stored.rect;
    // The size is limited before the place, which depends on it. With 8-pixel sides, a 1920-wide
    // area allows 1904. The inner `max` keeps the upper bound from falling below 1, as `clamp`
    // requires.
    r.w = std::clamp(r.w, 1, std::max(1, home->w - f.left - f.right));
    r.h = std::clamp(r.h, 1, std::max(1, home->h - f.top - f.bottom));
    WindowRect outer = OuterRect(stored);
    if (!stored.hasPosition) {
        WindowRect centred = CentredIn(outer.w, outer.h, *home);
        r.x = centred.x;
        r.y = centred.y;
        stored.hasPosition = true;
    }
    // An 816-wide outer window in a 1920-wide area starting at 0 may begin at 0 to 1104. One
    // larger than the area is held at its left and top edges.
    r.x = std::clamp(r.x, home->x, std::max(home->x, home->x + home->w - outer.w));
    r.y = std::clamp(r.y, home->y, std::max(home->y, home->y + home->h - outer.h));
    return stored;
}

// Turns the inner corner into the outer one that `OuterRect` expects: 108,131 with margins of 8
// and 31 gives 100,100. `maximized` keeps its default.
WindowState Observed(int clientX, int clientY, int width, int height, const FrameMargins& frame, bool fullscreen) {
    WindowState state;
    state.rect = {clientX - frame.left, clientY - frame.top, width, height};
    state.hasPosition = true;
    state.fullscreen = fullscreen;
    state.frame = frame;
    return state;
}

std::optional<WindowState> LoadWindowState(const engine::PrefStore& store) {
    if (!store.HasKey("WindowW") || !store.HasKey("WindowH")) return std::nullopt;
    WindowState state;
    state.rect = {store.GetInt("WindowX"), store.GetInt("WindowY"), store.GetInt("WindowW"), store.GetInt("WindowH")};
    if (state.rect.w < 1 || state.rect.h < 1) return std::nullopt;
    // Half a position counts as none, so `Checked` centres the window.
    state.hasPosition = store.HasKey("WindowX") && store.HasKey("WindowY");
    state.fullscreen = store.GetInt("WindowFull") != 0;
    state.maximized = store.GetInt("WindowMax") != 0;
    state.frame = {store.GetInt("WindowFrameLeft"), store.GetInt("WindowFrameTop"), store.GetInt("WindowFrameRight"),
                   store.GetInt("WindowFrameBottom")};
    return state;
}

// `hasPosition` has no key of its own: both coordinates are written regardless, so a state loaded
// afterwards has a position.
void SaveWindowState(engine::PrefStore& store, const WindowState& state) {
    store.SetInt("WindowX", state.rect.x);
    store.SetInt("WindowY", state.rect.y);
    store.SetInt("WindowW", state.rect.w);
    store.SetInt("WindowH", state.rect.h);
    store.SetInt("WindowFull", state.fullscreen ? 1 : 0);
    store.SetInt("WindowMax", state.maximized ? 1 : 0);
    store.SetInt("WindowFrameLeft", state.frame.left);
    store.SetInt("WindowFrameTop", state.frame.top);
    store.SetInt("WindowFrameRight", state.frame.right);
    store.SetInt("WindowFrameBottom", state.frame.bottom);
}

} // namespace platform
