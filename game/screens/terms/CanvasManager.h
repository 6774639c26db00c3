// Fits a panel into the screen's safe area and keeps its content between two height-to-width ratios.
#pragma once

#include "engine/ui/LayoutSwitch.h"

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Node.h"

namespace screens {

/// On the terms scene's canvas: anchors `safeArea` to the safe area, picks the canvas's width-or-height match
/// by the screen's shape and trims the panel so that its content keeps a ratio between 1.2 and 2.4.
class CanvasManager : public engine::Behaviour {
public:
    /// `canvasRoot` carries the canvas; `safeAreaPanel` is the panel fitted to the safe area.
    CanvasManager(engine::Node& canvasRoot, engine::Node& safeAreaPanel);

    int safeAreaAspectX = 42;
    int safeAreaAspectY = 73;
    float safeAreaMagMinY = 1.2f;
    float safeAreaMagMaxY = 2.4f;
    /// The canvas's scale factor (output pixels per canvas unit), recorded for other scripts.
    float scale = 1;
    /// Height of the safe area as a fraction of the screen's height.
    float anchorScaleY = 1;
    /// Width factor for wide screens, recorded for other scripts.
    float xScaleMul = 1;
    engine::Node* safeArea = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::LayoutSwitch* shapes = nullptr;
    engine::Vec2 safeAreaSize{};
    engine::Vec2 safeAreaMatchWidthSize{};
    engine::Vec2 safeAreaMatchHeightSize{};

    /// Finds the canvas of its own object.
    void Awake() override;
    /// Fits the panel to the platform's safe area, measures it and sets the resolution.
    void Start() override;
    /// Fits the safe area, the match and the panel's limits to the screen as it is now.
    void Fit();
    /// Anchors the panel on `safeAreaRect` (screen pixels: x, y from the top-left corner, width, height).
    void SetSafeArea(engine::Rect safeAreaRect);
    /// Chooses the match and trims the panel by its height-to-width ratio.
    void SetResolution();

private:
    /// The panel's size in canvas units when the canvas matches width (0) or height (1).
    engine::Vec2 PanelSizeUnder(float match) const;

    engine::Node& root;
    engine::Rect safeRect{};
};

} // namespace screens
