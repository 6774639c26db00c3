// The root of a UI tree: scales a reference resolution to the screen and orders canvases for drawing and input.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Component.h"

namespace engine {

/// Screen facts the canvases read: output size in pixels and the safe area (pixels).
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline Rect safeArea{0, 0, 540, 960};
};

/// A canvas on a root node. Canvas units are the reference resolution scaled so that the width
/// (`match` 0), the height (`match` 1) or a blend between them fits the screen. On a screen narrower than the
/// reference the width always fits, so the design is never cropped sideways.
class Canvas final : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float match = 0.5f;
    /// Higher orders are drawn later and hit first.
    int sortOrder = 0;

    /// Output pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    /// The canvas's size in canvas units for the current screen.
    Vec2 Size() const;
    /// Lays out the whole tree under this canvas's node.
    void Layout();
};

/// Keeps its node's anchors on the screen's safe area (whole screen on a desktop).
class SafeArea final : public Component {
public:
    /// Sets the anchors from the current safe area.
    void Apply();
};

} // namespace engine
