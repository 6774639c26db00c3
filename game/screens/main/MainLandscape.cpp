// The main screen's landscape layout: the header across the top, the gallery card and the story button in the
// left half, the difficulty button, the stage grid and its page bar in the right half. No behaviour lives here.
#include "game/screens/main/MainLandscape.h"
#include "game/screens/boot/UiBuild.h"

#include "engine/ui/Canvas.h"

namespace screens {

namespace {
// The part of the portrait design that the panels use, shown at the canvas's height.
constexpr engine::Vec2 panelDesign{1080, 1400};
// Anchors the node at the fraction `anchor` of its parent with its centre `offset` away.
void At(engine::LayoutSwitch& sw, engine::Node* node, engine::Vec2 anchor, engine::Vec2 offset) {
    if (!node) return;
    auto& rect = sw.Edit(*node);
    rect.anchorMin = rect.anchorMax = anchor;
    rect.position = offset;
}
} // namespace

void PlaceMainLandscape(engine::Node& canvasRoot, engine::LayoutSwitch& sw, engine::Vec2 canvasSize) {
    engine::FitReference(*canvasRoot.Get<engine::Canvas>(), mainLandscapeReference);
    if (engine::Node* header = ui::Part(canvasRoot, "Header")) {
        auto& rect = sw.Edit(*header);
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};
        rect.size = {0, 180};
        At(sw, ui::Part(*header, "Back"), {0, 0.5f}, {110, 0});
        At(sw, ui::Part(*header, "FreePlay"), {0, 0.5f}, {350, 0});
        At(sw, ui::Part(*header, "Options"), {1, 0.5f}, {-110, 0});
        At(sw, ui::Part(*header, "Stats"), {1, 0.5f}, {-230, 0});
        At(sw, ui::Part(*header, "Learn"), {0, 0.5f}, {230, 0});
        At(sw, ui::Part(*header, "Level"), {0.75f, 0.5f}, {0, 0});
    }
    // The halves' middles. The gallery card, the grid, its page bar and the story button take their landscape
    // shapes at their own size (see ShapeGalleryCard and ShapeMainGrid), so that their texts are drawn sharp
    // rather than scaled up.
    At(sw, ui::Part(canvasRoot, "Gallery"), {0.25f, 0.5f}, {0, -100});
    At(sw, ui::Part(canvasRoot, "Story"), {0.25f, 0.5f}, {0, 670});
    At(sw, ui::Part(canvasRoot, "Grid"), {0.75f, 0.5f}, {0, -60});
    At(sw, ui::Part(canvasRoot, "PageBar"), {0.75f, 0.5f}, {0, 400});
    At(sw, ui::Part(canvasRoot, "Hand"), {0.75f, 0}, {70, 250});
    // The panels keep their portrait design, scaled up to most of the height.
    for (const char* panel : {"LevelBoard", "FreePlay", "Option"})
        if (engine::Node* node = ui::Part(canvasRoot, panel)) sw.FitDesign(*node, canvasSize, panelDesign);
    // The developer panel is built in developer mode only.
    if (engine::Node* node = canvasRoot.Child("DevPanel")) sw.FitDesign(*node, canvasSize, panelDesign);
}

} // namespace screens
