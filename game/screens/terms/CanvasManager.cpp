// Safe-area fitting and the ratio limits of the terms scene's panel.
#include "game/screens/terms/CanvasManager.h"

#include "game/screens/terms/TermsLandscape.h"

#include <algorithm>

namespace screens {

// Fits a panel to the safe area and trims it when its shape is extreme. Each fit runs in a fixed
// order: the old trim is cleared, the anchors are set from the safe rectangle, the panel is
// measured under both canvas matches, and then one match is chosen and the trim is computed from
// its measurement. The stored rectangle and sizes carry results between these steps, so the
// resolution step relies on the ones before it.
CanvasManager::CanvasManager(engine::Node& canvasRoot, engine::Node& safeAreaPanel)
    : safeArea(&safeAreaPanel), root(canvasRoot) {}

void CanvasManager::Awake() {
    canvas = root.Get<engine::Canvas>();
    // Fitted again whenever the window changes shape, so a live turn keeps the whole popup on screen.
    shapes = &root.Add<engine::LayoutSwitch>();
    shapes->apply = [this](bool) { Fit(); };
}

void CanvasManager::Start() { Fit(); }

void CanvasManager::Fit() {
    xScaleMul = 1;
    // The resolution step writes a trim only beyond the ratio limits, so an earlier one must be
    // cleared here.
    if (safeArea) safeArea->rect.size = {0, 0};
    SetSafeArea(engine::Screen::safeArea);
    // The panel's size under either match: the match chosen below decides which one the limits work on.
    safeAreaMatchWidthSize = PanelSizeUnder(0);
    safeAreaMatchHeightSize = PanelSizeUnder(1);
    safeAreaSize = safeAreaMatchWidthSize;
    SetResolution();
}

// Measures on a temporary canvas, so the real canvas keeps its match until the ratio has been
// compared.
engine::Vec2 CanvasManager::PanelSizeUnder(float match) const {
    if (!canvas) return {safeRect.w, safeRect.h};
    engine::Canvas probe;
    probe.referenceResolution = canvas->referenceResolution;
    probe.match = match;
    float factor = probe.ScaleFactor();
    if (factor <= 0) return {};
    return {safeRect.w / factor, safeRect.h / factor};
}

void CanvasManager::SetSafeArea(engine::Rect safeAreaRect) {
    safeRect = safeAreaRect;
    float w = float(engine::Screen::width), h = float(engine::Screen::height);
    if (!safeArea || w <= 0 || h <= 0) return;
    auto& rect = safeArea->rect;
    // Pixels become screen fractions: y 120 and height 2160 on a 2400-pixel screen give 0.05 to
    // 0.95.
    rect.anchorMin = {safeAreaRect.x / w, safeAreaRect.y / h};
    rect.anchorMax = {(safeAreaRect.x + safeAreaRect.w) / w, (safeAreaRect.y + safeAreaRect.h) / h};
    anchorScaleY = rect.anchorMax.y - rect.anchorMin.y;
}

void CanvasManager::SetResolution() {
    if (!safeArea || safeRect.w <= 0 || safeRect.h <= 0) return;
    float r = safeRect.h / safeRect.w;
    float target = float(safeAreaAspectY) / float(safeAreaAspectX);
    if (canvas) {
        if (r > target) {
            canvas->match = 0;
            safeAreaSize = safeAreaMatchWidthSize;
        } else if (r < target) {
            canvas->match = 1;
            safeAreaSize = safeAreaMatchHeightSize;
        }
        scale = canvas->ScaleFactor();
    }
    if (engine::Screen::width > engine::Screen::height && shapes) PlaceTermsLandscape(*shapes, *safeArea);
    auto& size = safeArea->rect.size;
    // At ratio 2.5 a 1080 by 2700 panel gets 2.4 * 1080 - 2700 = -108 units of height. At ratio
    // 0.6 a 3200 by 1920 panel loses 1600 units of width, and xScaleMul becomes 2.
    if (r > safeAreaMagMaxY) {
        size = {0, std::min(0.f, safeAreaMagMaxY * safeAreaSize.x - safeAreaSize.y)};
    } else if (r < safeAreaMagMinY) {
        xScaleMul = safeAreaMagMinY / r;
        size = {std::min(0.f, safeAreaSize.y / safeAreaMagMinY - safeAreaSize.x), 0};
    }
}

} // namespace screens
