// Nodes of the gallery on the 1080x1920 reference canvas.
#include "game/screens/gallery/GalleryLayout.h"

#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;

// Builds the gallery's card, its full-screen detail view and a transparent burst of light, and
// stores pointers to their parts in one shared view. Texts start empty, and the detail view and
// the burst start invisible. Positions are offsets from the parent's centre or from an anchor,
// with y growing downwards. The landscape layout finds "GalleryDetail" and its "Picture", "Title"
// and "Story" by name, so those names must stay in step with it.
constexpr Vec2 cardSize{1000, 820};
constexpr Vec2 thumbSize{360, 480};
// The thumbnail spans x -430 to -70 and y -260 to 220 within the card. The texts, whose left edge
// is at 205 - 235 = -30, clear it by 40 units.
constexpr Vec2 thumbPos{-250, -20};

// The sprite keeps its proportions inside the given size, so one of another shape does not fill
// it. The node and image are returned together so that a caller can toggle or restyle the picture.
Illust MakePicture(engine::Node& parent, std::string name, std::string sprite, Vec2 position, Vec2 size) {
    auto& image = st::Picture(parent, std::move(name), std::move(sprite), position, size);
    image.preserveAspect = true;
    return {&image.GetNode(), &image};
}
} // namespace

void BuildGalleryCard(engine::Node& canvas, int count, GalleryView& view) {
    // Centred between the header and the grid on every screen height.
    auto& card = st::Anchor(canvas.AddChild("Gallery"), {0.5f, 0.5f}, {0, -340}, cardSize);
    card.Add<engine::Image>("art/ui/panel").raycastTarget = false;
    st::Picture(card, "Icon", "art/ui/icon-gallery", {-420, -340}, {60, 60}, st::gold);
    view.heading = &st::Label(card, "Heading", "", {-200, -340}, {360, 70}, st::smallSize, st::gold);
    view.heading->hAlign = engine::HAlign::Left;
    view.heading->bold = true;

    // The extra 16 units leave a border of 8 on each side of the thumbnail.
    auto& frame = ui::Place(card.AddChild("Frame"), thumbPos, {thumbSize.x + 16, thumbSize.y + 16});
    frame.Add<engine::Image>("", st::night).raycastTarget = false;
    auto& pictures = ui::Place(card.AddChild("Pictures"), thumbPos, thumbSize);
    // The pictures lie on top of each other, all inactive, and each one's place in the list is its
    // illustration index. The list is appended to, so it must be empty on entry for the indices to
    // match.
    for (int i = 0; i < count; ++i) {
        auto illust = MakePicture(pictures, "Illust" + std::to_string(i), IllustSprite(i), {0, 0}, thumbSize);
        illust.SetActive(false);
        view.illustImages.push_back(illust);
    }
    view.lockImage = MakePicture(pictures, "Lock", "art/illust/locked", {0, 0}, thumbSize);
    view.lockImage.SetActive(false);

    auto& detail =
        st::IconButton(card, "Detail", "art/ui/icon-expand", {thumbPos.x + 130, thumbPos.y + 190}, 84, st::cream);
    view.detailButton = &detail;
    view.detailIconObject = &detail.GetNode();

    // The arrows stand 140 units to either side of the thumbnail's centre at x -250, with the
    // counter between them.
    view.prevButton = &st::IconButton(card, "Prev", "art/ui/icon-arrow-left", {-390, 330}, 84, st::arrowOn);
    view.nextButton = &st::IconButton(card, "Next", "art/ui/icon-arrow-right", {-110, 330}, 84, st::arrowOn);
    view.prevButtonImage = view.prevButton->GetNode().Get<engine::Image>();
    view.nextButtonImage = view.nextButton->GetNode().Get<engine::Image>();
    view.counter = &st::Label(card, "Counter", "", {-250, 330}, {180, 70}, st::smallSize, st::cream);

    view.illustTitleText = &st::Label(card, "Title", "", {205, -250}, {470, 120}, st::titleSize - 8, st::goldLight);
    view.illustTitleText->bold = true;
    view.illustTitleText->hAlign = engine::HAlign::Left;
    // A child of the title, so its resting position is relative to the title and it moves along
    // with it.
    auto& badge = ui::Place(view.illustTitleText->GetNode().AddChild("Badge"), badgeRest, {72, 72});
    badge.Add<engine::Image>("art/ui/badge-new").raycastTarget = false;
    view.textICon = &badge;

    view.illustContextText = &st::Label(card, "Story", "", {205, 90}, {470, 480}, st::smallSize, st::cream);
    view.illustContextText->hAlign = engine::HAlign::Left;
    view.illustContextText->vAlign = engine::VAlign::Top;
}

void BuildGalleryDetail(engine::Node& canvas, GalleryView& view) {
    auto& root = ui::Stretch(canvas.AddChild("GalleryDetail"));
    view.detailBlack = &root.Add<engine::CanvasGroup>();
    // The view is hidden through its group while its nodes stay active, so showing it means
    // raising the alpha and turning both input flags back on.
    view.detailBlack->alpha = 0;
    view.detailBlack->interactable = false;
    view.detailBlack->blocksRaycasts = false;
    view.detailBackdrop = &st::Dim(root, "Backdrop", 0.97f);
    // 1000x1333 keeps the 3:4 shape. The picture hangs from the top edge while the title and story
    // stand on the bottom one; at a height of 1920 the picture ends near 1367 and the title begins
    // at 1405, and a taller canvas widens that gap.
    auto& picture = st::Anchor(root.AddChild("Picture"), {0.5f, 0}, {0, 700}, {1000, 1333});
    view.detailPicture = &picture.Add<engine::Image>("art/illust/illust00");
    view.detailPicture->preserveAspect = true;
    view.detailPicture->raycastTarget = false;
    auto& title = st::Anchor(root.AddChild("Title"), {0.5f, 1}, {0, -470}, {960, 90});
    view.detailTitle = &title.Add<engine::Text>("", st::titleSize, st::goldLight);
    view.detailTitle->bold = true;
    view.detailTitle->minFontSize = st::minSize;
    auto& text = st::Anchor(root.AddChild("Story"), {0.5f, 1}, {0, -230}, {960, 380});
    view.detailText = &text.Add<engine::Text>("", st::bodySize - 4, st::cream);
    view.detailText->vAlign = engine::VAlign::Top;
    view.detailText->hAlign = engine::HAlign::Left;
    view.detailText->minFontSize = st::minSize;
    auto& close = st::IconButton(root, "Close", "art/ui/icon-close", {0, 0}, 96, st::cream);
    // Replaces the centred placement made above: the button's centre lies 80 units in from the top
    // right corner, which leaves a margin of 32.
    st::Anchor(close.GetNode(), {1, 0}, {-80, 80}, {96, 96});
    view.detailClose = &close;
}

void BuildGalleryFlash(engine::Node& canvas, GalleryView& view) {
    auto& flash = ui::Stretch(canvas.AddChild("Flash"));
    // The designed burst of light, kept round (centred, as large as the screen's shorter side).
    view.flashImage = &flash.Add<engine::Image>("art/ui/fx-flash", engine::Color{1, 1, 1, 0});
    view.flashImage->preserveAspect = true;
    // The image fills the screen even while transparent, so as a raycast target it would take
    // presses meant for what lies below.
    view.flashImage->raycastTarget = false;
}

} // namespace screens
