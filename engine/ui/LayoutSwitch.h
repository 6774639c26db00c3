// Two layouts for one canvas: the portrait one as built and a landscape one, switched live when the screen changes.
#pragma once

#include "engine/ui/Component.h"
#include "engine/ui/Node.h"

#include <functional>
#include <vector>

namespace engine {

class Canvas;

/// Whether the screen is wider than tall (the landscape layouts are used then).
bool ScreenIsLandscape();
/// Scales `canvas` so that a rectangle of `reference` canvas units just fits the screen (the canvas is at
/// least that big both ways; the spare room goes to the longer side).
void FitReference(Canvas& canvas, Vec2 reference);

/// Sits on a canvas's root node. Whenever the screen's size changes, it puts back every node the landscape
/// layout moved (and the canvas's scaling), then calls `apply` with the new shape; after the next layout pass
/// it calls `settle` (page scrolls snap to their page at the new width).
class LayoutSwitch : public Component {
public:
    /// Places the nodes for the shape: `landscape` true for a screen wider than tall.
    std::function<void(bool landscape)> apply;
    /// Runs once the tree has been laid out in the new shape.
    std::function<void()> settle;

    /// The node's placement for the layout to change; the first call remembers it as built.
    RectTransform& Edit(Node& node);
    /// Like `Edit`, and its scale is put back too (only for nodes whose scale nothing animates); the scale set
    /// for the layout is drawn at its final pixel size (see `Node::layoutScale`).
    RectTransform& EditWithScale(Node& node);
    /// Shows `node`, laid out for a portrait design of `design` canvas units, at the largest scale that fits
    /// the canvas of `canvasSize`, centred, its rectangle covering the whole canvas (a card sized to the height).
    /// With `band` (0 < band < design.y) only the design's middle `band` units of height have to fit: a card
    /// smaller than the design is shown larger, and the rectangle runs past the canvas's top and bottom.
    void FitDesign(Node& node, Vec2 canvasSize, Vec2 design = {1080, 1920}, float band = 0);
    /// Whether the layout in use is the landscape one.
    bool Landscape() const { return landscape; }
    /// Called by the canvas before each layout pass: switches when the screen's size changed since the
    /// last call; returns whether it did.
    bool Update(Canvas& canvas);
    /// Forces the next `Update` to apply again (after nodes were rebuilt).
    void Invalidate() { width = -1; }

private:
    void Restore(Canvas& canvas);

    struct Kept {
        Node* node;
        RectTransform rect;
        Vec2 scale;
        bool layoutScale;
        bool withScale;
    };
    Kept& Keep(Node& node);

    std::vector<Kept> saved;
    bool canvasSaved = false;
    Vec2 savedReference{};
    float savedMatch = 0;
    int width = -1;
    int height = -1;
    bool landscape = false;
};

} // namespace engine
