// The gallery detail's landscape layout: picture on the left at nearly the full height, the texts on the right.
#include "game/screens/gallery/GalleryLandscape.h"
#include "game/screens/boot/UiBuild.h"

namespace screens {

namespace {
constexpr float pictureHeight = 1560;
constexpr float pictureWidth = pictureHeight * 0.75f; // the illustrations are 3:4
constexpr float gap = 100;
constexpr float textWidth = 960;
} // namespace

void PlaceGalleryDetailLandscape(engine::Node& canvasRoot, engine::LayoutSwitch& sw, engine::Vec2) {
    engine::Node* detail = ui::Part(canvasRoot, "GalleryDetail");
    if (!detail) return;
    float left = -(pictureWidth + gap + textWidth) / 2;
    float textX = left + pictureWidth + gap + textWidth / 2;
    if (auto* picture = ui::Part(*detail, "Picture"))
        sw.Edit(*picture).Center({left + pictureWidth / 2, 0}, {pictureWidth, pictureHeight});
    if (auto* title = ui::Part(*detail, "Title"))
        sw.Edit(*title).Center({textX, -pictureHeight / 2 + 60}, {textWidth, 120});
    if (auto* story = ui::Part(*detail, "Story")) sw.Edit(*story).Center({textX, 80}, {textWidth, pictureHeight - 160});
}

} // namespace screens
