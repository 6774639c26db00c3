// Canvas scaling (logarithmic blend of width and height fit), layout of the tree and the safe area.
#include "engine/ui/Canvas.h"

#include "engine/ui/LayoutSwitch.h"
#include "engine/ui/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::ScaleFactor() const {
    float logWidth = std::log2(float(Screen::width) / referenceResolution.x);
    float logHeight = std::log2(float(Screen::height) / referenceResolution.y);
    float scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    // A screen narrower than the reference fits its width: the design's width stays visible and the spare
    // height goes to the areas anchored above and below.
    if (float(Screen::width) * referenceResolution.y < float(Screen::height) * referenceResolution.x)
        scale = std::min(scale, float(Screen::width) / referenceResolution.x);
    return scale;
}

Vec2 Canvas::Size() const {
    float scale = ScaleFactor();
    return {float(Screen::width) / scale, float(Screen::height) / scale};
}

void Canvas::Layout() {
    auto* layoutSwitch = GetNode().Get<LayoutSwitch>();
    if (layoutSwitch && layoutSwitch->Update(*this)) {
        // A first pass in the new shape, so that what settles reads the new sizes.
        Vec2 size = Size();
        float scale = ScaleFactor();
        GetNode().Layout({0, 0, size.x, size.y}, Affine::Scale({scale, scale}));
        if (layoutSwitch->settle) layoutSwitch->settle();
    }
    Vec2 size = Size();
    float scale = ScaleFactor();
    // Canvas units to output pixels.
    GetNode().Layout({0, 0, size.x, size.y}, Affine::Scale({scale, scale}));
}

void SafeArea::Apply() {
    auto& rect = GetNode().rect;
    float w = float(Screen::width), h = float(Screen::height);
    if (w <= 0 || h <= 0) return;
    rect.anchorMin = {Screen::safeArea.x / w, Screen::safeArea.y / h};
    rect.anchorMax = {(Screen::safeArea.x + Screen::safeArea.w) / w, (Screen::safeArea.y + Screen::safeArea.h) / h};
    rect.size = {0, 0};
    rect.position = {0, 0};
}

} // namespace engine
