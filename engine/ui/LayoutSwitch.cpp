// Switching a canvas between its portrait and landscape layouts, with the built placements kept for the way back.
#include "engine/ui/LayoutSwitch.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

// Gives one canvas two shapes by recording placements before they are edited and undoing them on a
// change. When the screen size differs, Update restores what was kept and then runs `apply`; edits
// made through Edit, EditWithScale or FitDesign are first recorded by Keep. The records hold plain
// node pointers, so a kept node must still exist at the next Restore.
bool ScreenIsLandscape() { return Screen::width > Screen::height; }

void FitReference(Canvas& canvas, Vec2 reference) {
    canvas.referenceResolution = reference;
    bool wider = float(Screen::width) * reference.y >= float(Screen::height) * reference.x;
    canvas.match = wider ? 1.f : 0.f;
}

LayoutSwitch::Kept& LayoutSwitch::Keep(Node& node) {
    for (auto& kept : saved)
        if (kept.node == &node) return kept;
    return saved.emplace_back(Kept{&node, node.rect, node.scale, node.layoutScale, false});
}

RectTransform& LayoutSwitch::Edit(Node& node) { return Keep(node).node->rect; }

RectTransform& LayoutSwitch::EditWithScale(Node& node) {
    Keep(node).withScale = true;
    node.layoutScale = true;
    return node.rect;
}

void LayoutSwitch::FitDesign(Node& node, Vec2 canvasSize, Vec2 design, float band) {
    float height = band > 0 && band < design.y ? band : design.y;
    float scale = std::min(canvasSize.x / design.x, canvasSize.y / height);
    if (scale <= 0) return;
    EditWithScale(node).Center({0, 0}, {canvasSize.x / scale, std::max(canvasSize.y / scale, design.y)});
    node.scale = {scale, scale};
}

void LayoutSwitch::Restore(Canvas& canvas) {
    for (auto& kept : saved) {
        kept.node->rect = kept.rect;
        if (kept.withScale) {
            kept.node->scale = kept.scale;
            kept.node->layoutScale = kept.layoutScale;
        }
    }
    if (canvasSaved) {
        canvas.referenceResolution = savedReference;
        canvas.match = savedMatch;
    }
}

bool LayoutSwitch::Update(Canvas& canvas) {
    if (Screen::width == width && Screen::height == height) return false;
    if (!canvasSaved) {
        savedReference = canvas.referenceResolution;
        savedMatch = canvas.match;
        canvasSaved = true;
    }
    width = Screen::width;
    height = Screen::height;
    // Restoring first makes `apply` start from the built placements, so edits never pile up.
    Restore(canvas);
    landscape = ScreenIsLandscape();
    if (apply) apply(landscape);
    return true;
}

} // namespace engine
