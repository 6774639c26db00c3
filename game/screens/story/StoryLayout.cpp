// Nodes of the story viewer on the 1080x1920 reference canvas.
#include "game/screens/story/StoryLayout.h"

#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/story/StoryLandscape.h"

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;

// Builds the story viewer in its portrait arrangement: header, masked page scroll, dots and text
// card. Each page carries its picture and its lock on top of each other, and StoryManager later
// decides which of them shows. The returned StoryView points at the nodes the manager drives,
// while the landscape placement finds nodes by name, so the names used here must match those in
// PlaceStoryLandscape.
constexpr float pageWidth = 1080;
constexpr float pageHeight = 830;
constexpr Vec2 pictureSize{600, 800};

// Makes one picture of a page and pairs its node with its image, so that the picture and the lock
// can be handled alike.
Illust PagePicture(engine::Node& page, std::string name, std::string sprite) {
    auto& image = st::Picture(page, std::move(name), std::move(sprite), {0, 0}, pictureSize);
    image.preserveAspect = true;
    return {&image.GetNode(), &image};
}
} // namespace

StoryView BuildStoryLayout(engine::Scene& scene, int pageCount) {
    StoryView view;
    auto& canvas = scene.AddCanvas("Canvas", 0, 0);
    view.canvas = canvas.Get<engine::Canvas>();
    ui::Backdrop(canvas, "art/ui/bg-night");

    auto& header = st::Anchor(canvas.AddChild("Header"), {0.5f, 0}, {0, 110}, {1080, 180});
    view.backButton = &st::IconButton(header, "Back", "art/ui/icon-back", {-450, 0}, 104);
    st::Picture(header, "Icon", "art/ui/icon-story", {-150, 0}, {72, 72}, st::gold);
    view.heading = &st::Label(header, "Heading", "", {60, 0}, {380, 110}, st::headingSize, st::goldLight);
    view.heading->bold = true;

    // The pages, dots and texts sit around the middle, so that tall screens share out the extra height.
    auto& viewport = st::Anchor(canvas.AddChild("Pages"), {0.5f, 0.5f}, {0, -345}, {pageWidth, pageHeight});
    viewport.Add<engine::Image>("", engine::Color{1, 1, 1, 0});
    viewport.Add<engine::Mask>();
    auto& scroll = viewport.Add<engine::PageScroll>();
    scroll.pageCount = pageCount;
    auto& content = viewport.AddChild("Content");
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {0, 1};
    content.rect.pivot = {0, 0.5f};
    // The anchors stretch the content over the viewport's height, so 0 adds nothing to it. The
    // width holds all pages side by side: 12 pages need 12960.
    content.rect.size = {pageWidth * float(pageCount), 0};
    scroll.content = &content;
    view.scroll = &scroll;
    for (int i = 0; i < pageCount; ++i) {
        auto& page = st::Anchor(content.AddChild("Page" + std::to_string(i)), {0, 0.5f},
                                {pageWidth * (float(i) + 0.5f), 0}, {pictureSize.x + 20, pictureSize.y + 20});
        page.Add<engine::Image>("", st::night).raycastTarget = false;
        // Both lists grow together, so index i means page i in each; StoryManager::ShowIllust
        // depends on this.
        view.illustImages.push_back(PagePicture(page, "Illust", IllustSprite(i)));
        view.lockImages.push_back(PagePicture(page, "Lock", "art/illust/locked"));
    }
    // The arrows belong to the viewport and not to the content, so they stay in place while the
    // pages slide.
    view.prevPageButton = &st::IconButton(viewport, "Prev", "art/ui/icon-arrow-left", {-450, 0}, 96, st::arrowOn);
    view.nextPageButton = &st::IconButton(viewport, "Next", "art/ui/icon-arrow-right", {450, 0}, 96, st::arrowOn);
    view.prevButtonImage = view.prevPageButton->GetNode().Get<engine::Image>();
    view.nextButtonImage = view.nextPageButton->GetNode().Get<engine::Image>();

    auto& dots = st::Anchor(canvas.AddChild("Dots"), {0.5f, 0.5f}, {0, 115}, {600, 50});
    for (int i = 0; i < pageCount; ++i) {
        // Spreads the dots evenly around the middle: 12 dots run from -242 to 242, within the 600
        // wide row.
        float x = (float(i) - float(pageCount - 1) / 2) * 44;
        view.pageDotImages.push_back(
            &st::Picture(dots, "Dot" + std::to_string(i), "art/ui/page-dot-off", {x, 0}, {34, 34}));
    }

    auto& text = st::Anchor(canvas.AddChild("Text"), {0.5f, 0.5f}, {0, 150}, {1000, 780});
    // With the pivot on the top edge, the position sets where the card begins and its height only
    // moves the bottom: from 150 to 930.
    text.rect.pivot = {0.5f, 0};
    // A soft card keeps the sky's stars from showing through the letters.
    text.Add<engine::Image>("art/ui/panel-white", st::night.WithAlpha(0.72f)).raycastTarget = false;
    auto& title = st::Anchor(text.AddChild("Title"), {0.5f, 0}, {0, 60}, {960, 100});
    view.illustTitle = &title.Add<engine::Text>("", st::titleSize, st::goldLight);
    view.illustTitle->bold = true;
    view.illustTitle->minFontSize = st::minSize;
    auto& story = text.AddChild("Story");
    story.rect.anchorMin = {0, 0};
    story.rect.anchorMax = {1, 1};
    story.rect.pivot = {0.5f, 0};
    story.rect.position = {0, 120};
    // Negative sizes are insets from the card: 780 - 160 = 620 high, from 120 to 740, and 64
    // narrower. The story text therefore follows the card when the landscape layout resizes it.
    story.rect.size = {-64, -160};
    view.illustContent = &story.Add<engine::Text>("", st::bodySize, st::cream);
    view.illustContent->hAlign = engine::HAlign::Left;
    view.illustContent->vAlign = engine::VAlign::Top;
    view.illustContent->minFontSize = st::minSize;
    // Comes last because the placement looks up nodes that must already exist. The second callback
    // settles the scroll once the widths have changed.
    ui::TwoShapes(
        canvas, [&canvas](engine::LayoutSwitch& sw, engine::Vec2) { PlaceStoryLandscape(canvas, sw); },
        [&canvas] { SettleStoryPages(canvas); });
    return view;
}

} // namespace screens
