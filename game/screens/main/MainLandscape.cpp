// The main screen's landscape layout: the header across the top, the gallery card and the story button in the
// left half, the difficulty button, the stage grid and its page bar in the right half. No behaviour lives here.
#include "game/screens/main/MainLandscape.h"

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
    if (engine::Node* header = canvasRoot.Child("Header")) {
        auto& rect = sw.Edit(*header);
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};
        rect.size = {0, 180};
        At(sw, header->Child("Back"), {0, 0.5f}, {110, 0});
        At(sw, header->Child("Options"), {1, 0.5f}, {-110, 0});
        At(sw, header->Child("Stats"), {1, 0.5f}, {-230, 0});
        At(sw, header->Child("Level"), {0.75f, 0.5f}, {0, 0});
    }
    // The halves' middles. The gallery card, the grid, its page bar and the story button take their landscape
    // shapes at their own size (see ShapeGalleryCard and ShapeMainGrid), so that their texts are drawn sharp
    // rather than scaled up.
    At(sw, canvasRoot.Find("Gallery"), {0.25f, 0.5f}, {0, -100});
    At(sw, canvasRoot.Find("Story"), {0.25f, 0.5f}, {0, 670});
    At(sw, canvasRoot.Find("Grid"), {0.75f, 0.5f}, {0, -60});
    At(sw, canvasRoot.Find("PageBar"), {0.75f, 0.5f}, {0, 400});
    At(sw, canvasRoot.Find("Hand"), {0.75f, 0}, {70, 250});
    // The panels keep their portrait design, scaled up to most of the height.
    for (const char* panel : {"LevelBoard", "Option", "DevPanel"})
        if (engine::Node* node = canvasRoot.Child(panel)) sw.FitDesign(*node, canvasSize, panelDesign);
}

} // namespace screens
