// The story viewer's landscape layout: wider pages with pictures at nearly the full height beside the text card.
#include "game/screens/story/StoryLandscape.h"
#include "game/screens/boot/UiBuild.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PageScroll.h"

#include <string>

namespace screens {

namespace {
// Rearranges the nodes that BuildStoryLayout made for portrait into two blocks side by side, pages
// left and text right, on a wider reference canvas. PlaceStoryLandscape finds the parts by name,
// skips those it does not find and moves them through the LayoutSwitch. SettleStoryPages then
// realigns the scroll, because the page width differs between the shapes.
constexpr engine::Vec2 reference{2240, 1920};
constexpr engine::Vec2 picture{1140, 1520}; // the illustrations are 3:4
constexpr float pageWidth = picture.x + 80;
constexpr float gap = 40;
constexpr float textWidth = 960;
constexpr float textHeight = 1200;
} // namespace

void PlaceStoryLandscape(engine::Node& canvasRoot, engine::LayoutSwitch& sw) {
    engine::FitReference(*canvasRoot.Get<engine::Canvas>(), reference);
    // The two blocks and the gap take 1220 + 40 + 960 = 2220 units, so the left edge is at -1110,
    // which leaves 10 units free on each side of the reference width.
    float left = -(pageWidth + gap + textWidth) / 2;
    if (engine::Node* header = ui::Part(canvasRoot, "Header")) {
        auto& rect = sw.Edit(*header);
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};
        rect.size = {0, 180};
        if (auto* back = ui::Part(*header, "Back")) {
            auto& r = sw.Edit(*back);
            r.anchorMin = r.anchorMax = {0, 0.5f};
            r.position = {110, 0};
        }
    }
    if (engine::Node* viewport = ui::Part(canvasRoot, "Pages")) {
        sw.Edit(*viewport).Center({left + pageWidth / 2, 40}, {pageWidth, picture.y + 40});
        if (auto* content = ui::Part(*viewport, "Content")) {
            int count = int(content->Children().size());
            // The width must be a whole number of `pageWidth` steps, matching the page centres
            // below: 610 for page 0, 1830 for page 1. The height of 0 adds nothing to the
            // stretched anchors.
            sw.Edit(*content).size = {pageWidth * float(count), 0};
            for (int i = 0; i < count; ++i) {
                engine::Node* page = ui::Part(*content, "Page" + std::to_string(i));
                if (!page) continue;
                auto& r = sw.Edit(*page);
                r.position = {pageWidth * (float(i) + 0.5f), 0};
                r.size = {picture.x + 20, picture.y + 20};
                // Illustration and lock picture get the same size, so either one fills the page
                // alike.
                for (auto& part : page->Children())
                    sw.Edit(*part).size = picture;
            }
        }
        // The arrows are children of the masked viewport, so they sit 70 units inside its edges.
        if (auto* prev = ui::Part(*viewport, "Prev")) sw.Edit(*prev).position = {-pageWidth / 2 + 70, 0};
        if (auto* next = ui::Part(*viewport, "Next")) sw.Edit(*next).position = {pageWidth / 2 - 70, 0};
    }
    if (engine::Node* dots = ui::Part(canvasRoot, "Dots")) sw.Edit(*dots).position = {left + pageWidth / 2, 880};
    if (engine::Node* text = ui::Part(canvasRoot, "Text")) {
        auto& r = sw.Edit(*text);
        // The card's pivot is its top edge, so y = 40 - 600 = -560 centres it on 40, level with
        // the pages.
        r.position = {left + pageWidth + gap + textWidth / 2, 40 - textHeight / 2};
        r.size = {textWidth, textHeight};
        // Beside the picture the card stands alone: no fade, the title inside it and the story below.
        if (auto* fade = text->Child("Fade")) sw.Edit(*fade).size = {0, 0};
        // Measured from the card's top edge; portrait has -50 here, which lifts the title over the
        // picture.
        if (auto* title = text->Child("Title")) sw.Edit(*title).position = {0, 60};
        if (auto* story = text->Child("Story")) {
            auto& s = sw.Edit(*story);
            s.position = {0, 120};
            // Relative to the card: 1200 - 160 = 1040 high from 120 down, which clears the title
            // and leaves 40 at the bottom.
            s.size = {-64, -160};
        }
    }
}

void SettleStoryPages(engine::Node& canvasRoot) {
    // An offset made for one width falls between pages at another: page 2 is centred at 2700 in
    // portrait but at 3050 here. Going to the current page again corrects it.
    if (engine::Node* viewport = ui::Part(canvasRoot, "Pages"))
        if (auto* scroll = viewport->Get<engine::PageScroll>()) scroll->GoToPage(scroll->CurrentPage(), false);
}

} // namespace screens
