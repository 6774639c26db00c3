// Nodes of the story viewer on the 1080x1920 reference canvas.
#include "game/screens/story/StoryLayout.h"

#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/story/StoryLandscape.h"

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;

// In portrait the picture takes 90% of the width (3:4) under a slim header; the text card below it lies over the
// picture's lowest band on a fade, its title there, so the story keeps a readable size on a 9:16 window.
constexpr float pageWidth = 1080;
constexpr Vec2 pictureSize{972, 1296};
constexpr float pageHeight = pictureSize.y + 20;
constexpr float headerHeight = 120;
constexpr float pagesTop = headerHeight;
constexpr float textTop = pagesTop + pageHeight;
constexpr float fadeHeight = 170;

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
    ui::Backdrop(canvas, "art/ui/bg-story");

    auto& header = st::Anchor(canvas.AddChild("Header"), {0.5f, 0}, {0, headerHeight / 2}, {1080, headerHeight});
    view.backButton = &st::IconButton(header, "Back", "art/ui/icon-back", {-450, 0}, 100);
    st::Picture(header, "Icon", "art/ui/icon-story", {-150, 0}, {72, 72}, st::gold);
    view.heading = &st::Label(header, "Heading", "", {60, 0}, {380, 100}, st::headingSize, st::goldLight);
    view.heading->bold = true;

    // The pages, dots and texts sit around the middle, so that tall screens share out the extra height.
    auto& viewport = st::Anchor(canvas.AddChild("Pages"), {0.5f, 0.5f}, {0, pagesTop + pageHeight / 2 - 960},
                                {pageWidth, pageHeight});
    viewport.Add<engine::Image>("", engine::Color{1, 1, 1, 0});
    viewport.Add<engine::Mask>();
    auto& scroll = viewport.Add<engine::PageScroll>();
    scroll.pageCount = pageCount;
    auto& content = viewport.AddChild("Content");
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {0, 1};
    content.rect.pivot = {0, 0.5f};
    content.rect.size = {pageWidth * float(pageCount), 0};
    scroll.content = &content;
    view.scroll = &scroll;
    for (int i = 0; i < pageCount; ++i) {
        auto& page = st::Anchor(content.AddChild("Page" + std::to_string(i)), {0, 0.5f},
                                {pageWidth * (float(i) + 0.5f), 0}, {pictureSize.x + 20, pictureSize.y + 20});
        page.Add<engine::Image>("", st::night).raycastTarget = false;
        view.illustImages.push_back(PagePicture(page, "Illust", IllustSprite(i)));
        view.lockImages.push_back(PagePicture(page, "Lock", "art/illust/locked"));
    }
    view.prevPageButton = &st::IconButton(viewport, "Prev", "art/ui/icon-arrow-left", {-460, 0}, 96, st::arrowOn);
    view.nextPageButton = &st::IconButton(viewport, "Next", "art/ui/icon-arrow-right", {460, 0}, 96, st::arrowOn);
    view.prevButtonImage = view.prevPageButton->GetNode().Get<engine::Image>();
    view.nextButtonImage = view.nextPageButton->GetNode().Get<engine::Image>();

    auto& text = st::Anchor(canvas.AddChild("Text"), {0.5f, 0.5f}, {0, textTop - 960}, {1080, 1920 - textTop});
    text.rect.pivot = {0.5f, 0};
    // An opaque card: no star or peak of the sky shows through the letters. Its fade over the picture's lowest band
    // carries the page's title.
    // The card takes the pointer for the pages above it: a drag or the wheel over the text turns them too.
    text.Add<engine::Image>("art/ui/panel-white", st::night);
    text.Add<engine::PageScrollArea>().scroll = view.scroll;
    auto& fade = text.AddChild("Fade");
    fade.rect.anchorMin = {0, 0};
    fade.rect.anchorMax = {1, 0};
    fade.rect.pivot = {0.5f, 1};
    fade.rect.position = {0, 24};
    fade.rect.size = {0, fadeHeight + 24};
    fade.Add<engine::Image>("art/ui/fade-up", st::night).raycastTarget = false;

    auto& dots = st::Anchor(canvas.AddChild("Dots"), {0.5f, 0.5f}, {0, textTop - fadeHeight + 20 - 960}, {600, 40});
    for (int i = 0; i < pageCount; ++i) {
        float x = (float(i) - float(pageCount - 1) / 2) * 44;
        view.pageDotImages.push_back(
            &st::Picture(dots, "Dot" + std::to_string(i), "art/ui/page-dot-off", {x, 0}, {30, 30}));
    }

    auto& title = st::Anchor(text.AddChild("Title"), {0.5f, 0}, {0, -50}, {960, 90});
    view.illustTitle = &title.Add<engine::Text>("", st::titleSize, st::goldLight);
    view.illustTitle->bold = true;
    view.illustTitle->minFontSize = st::minSize;
    auto& story = text.AddChild("Story");
    story.rect.anchorMin = {0, 0};
    story.rect.anchorMax = {1, 1};
    story.rect.pivot = {0.5f, 0};
    story.rect.position = {0, 12};
    story.rect.size = {-56, -24};
    view.illustContent = &story.Add<engine::Text>("", st::bodySize, st::cream);
    view.illustContent->hAlign = engine::HAlign::Left;
    view.illustContent->vAlign = engine::VAlign::Top;
    view.illustContent->minFontSize = st::minSize;
    ui::TwoShapes(
        canvas, [&canvas](engine::LayoutSwitch& sw, engine::Vec2) { PlaceStoryLandscape(canvas, sw); },
        [&canvas] { SettleStoryPages(canvas); });
    return view;
}

} // namespace screens
