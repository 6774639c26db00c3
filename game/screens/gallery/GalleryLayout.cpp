// Nodes of the gallery on the 1080x1920 reference canvas.
#include "game/screens/gallery/GalleryLayout.h"
#include "engine/ui/Focus.h"

#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"

#include <algorithm>

namespace screens {

namespace {
namespace st = style;
using engine::Vec2;

constexpr float headingHeight = 70;
constexpr float navHeight = 84;
constexpr float titleGap = 10;  // between the title and the story
constexpr float badgeRoom = 40; // the title stops short of the badge in the card's corner
constexpr float counterWidth = 150;
constexpr float detailTitleSize = st::titleSize;
constexpr float detailStorySize = st::bodySize - 4;

Illust MakePicture(engine::Node& parent, std::string name, std::string sprite) {
    auto& image = ui::Stretch(parent.AddChild(std::move(name))).Add<engine::Image>(std::move(sprite));
    image.preserveAspect = true;
    return {&image.GetNode(), &image};
}

} // namespace

GalleryCardShape PortraitCard(float canvasHeight) {
    GalleryCardShape shape = portraitCard;
    float grow = std::clamp(canvasHeight - 1920.f, 0.f, 800.f) * 0.6f;
    shape.size.y += grow;
    shape.pictureWidth += grow * 0.45f;
    return shape;
}

void ShapeGalleryCard(engine::Node& card, const GalleryCardShape& shape) {
    card.rect.size = shape.size;
    float left = -shape.size.x / 2 + shape.margin.x, right = shape.size.x / 2 - shape.margin.x;
    float top = -shape.size.y / 2 + shape.margin.y, bottom = shape.size.y / 2 - shape.margin.y;
    // The left column: the heading, then the picture and its arrows centred in the room under it.
    float columnX = left + shape.pictureWidth / 2;
    Vec2 picture{shape.pictureWidth, shape.pictureWidth * 4 / 3};
    float block = picture.y + shape.gap + navHeight;
    float pictureY = top + headingHeight + (bottom - top - headingHeight - block) / 2 + picture.y / 2;
    float navY = pictureY + picture.y / 2 + shape.gap + navHeight / 2;
    st::PlaceChild(card, "Icon", {left + 30, top + headingHeight / 2}, {60, 60});
    float headingWidth = shape.pictureWidth + shape.gap - 70; // from the icon to the title
    st::PlaceChild(card, "Heading", {left + 70 + headingWidth / 2, top + headingHeight / 2},
                   {headingWidth, headingHeight});
    st::PlaceChild(card, "Frame", {columnX, pictureY}, {picture.x + 16, picture.y + 16});
    st::PlaceChild(card, "Pictures", {columnX, pictureY}, picture);
    st::PlaceChild(card, "Detail", {columnX + picture.x / 2 - 50, pictureY + picture.y / 2 - 50}, {84, 84});
    // The arrows keep the counter ("12 / 12") room at the small type even beside a narrow picture.
    float arrowX = std::max(picture.x / 2 - navHeight / 2, counterWidth / 2 + navHeight / 2);
    st::PlaceChild(card, "Prev", {columnX - arrowX, navY}, {navHeight, navHeight});
    st::PlaceChild(card, "Next", {columnX + arrowX, navY}, {navHeight, navHeight});
    st::PlaceChild(card, "Counter", {columnX, navY}, {counterWidth, 70});
    // The right column: the title at the top, the story filling the rest.
    float textLeft = left + shape.pictureWidth + shape.gap;
    float titleRight = right - badgeRoom;
    st::PlaceChild(card, "Title", {(textLeft + titleRight) / 2, top + shape.titleHeight / 2},
                   {titleRight - textLeft, shape.titleHeight});
    // The story stops a column's gap short of the margin: lines that fill the width (Japanese, Korean) would
    // otherwise run up to the rim.
    float storyTop = top + shape.titleHeight + titleGap, storyRight = right - shape.gap;
    st::PlaceChild(card, "Story", {(textLeft + storyRight) / 2, (storyTop + bottom) / 2},
                   {storyRight - textLeft, bottom - storyTop});
    st::SetChildFont(card, "Title", shape.titleFont);
    st::SetChildFont(card, "Story", shape.storyFont);
    st::SetChildFont(card, "Heading", shape.smallFont);
    st::SetChildFont(card, "Counter", shape.smallFont);
}

void BuildGalleryCard(engine::Node& canvas, int count, GalleryView& view) {
    // Between the header and the grid on every screen height.
    auto& card = st::Anchor(canvas.AddChild("Gallery"), {0.5f, 0.5f}, {0, -322}, portraitCard.size);
    card.Add<engine::Image>("art/ui/panel").raycastTarget = false;
    st::Picture(card, "Icon", "art/ui/icon-gallery", {}, {60, 60}, st::gold);
    view.heading = &st::Label(card, "Heading", "", {}, {360, 70}, st::smallSize, st::gold);
    view.heading->hAlign = engine::HAlign::Left;
    view.heading->bold = true;

    card.AddChild("Frame").Add<engine::Image>("", st::night).raycastTarget = false;
    auto& pictures = card.AddChild("Pictures");
    for (int i = 0; i < count; ++i) {
        auto illust = MakePicture(pictures, "Illust" + std::to_string(i), IllustSprite(i));
        illust.SetActive(false);
        view.illustImages.push_back(illust);
    }
    view.lockImage = MakePicture(pictures, "Lock", "art/illust/locked");
    view.lockImage.SetActive(false);

    auto& detail = st::IconButton(card, "Detail", "art/ui/icon-expand", {}, 84, st::cream);
    view.detailButton = &detail;
    view.detailIconObject = &detail.GetNode();

    view.prevButton = &st::IconButton(card, "Prev", "art/ui/icon-arrow-left", {}, 84, st::arrowOn);
    view.nextButton = &st::IconButton(card, "Next", "art/ui/icon-arrow-right", {}, 84, st::arrowOn);
    view.prevButtonImage = view.prevButton->GetNode().Get<engine::Image>();
    view.nextButtonImage = view.nextButton->GetNode().Get<engine::Image>();
    view.counter = &st::Label(card, "Counter", "", {}, {180, 70}, st::smallSize, st::cream);

    view.illustTitleText = &st::Label(card, "Title", "", {}, {470, 120}, portraitCard.titleFont, st::goldLight);
    view.illustTitleText->bold = true;
    view.illustTitleText->hAlign = engine::HAlign::Left;
    // The badge hangs from the title's top-right corner, in the card's corner.
    auto& badge = view.illustTitleText->GetNode().AddChild("Badge");
    badge.rect.anchorMin = badge.rect.anchorMax = {1, 0};
    badge.rect.position = badgeRest;
    badge.rect.size = {72, 72};
    badge.Add<engine::Image>("art/ui/badge-new").raycastTarget = false;
    view.textICon = &badge;

    // Long pages wrap over the whole right column before the type shrinks.
    view.illustContextText = &st::Label(card, "Story", "", {}, {470, 480}, portraitCard.storyFont, st::cream);
    view.illustContextText->hAlign = engine::HAlign::Left;
    view.illustContextText->vAlign = engine::VAlign::Top;
    ShapeGalleryCard(card, portraitCard);
}

void BuildGalleryDetail(engine::Node& canvas, GalleryView& view) {
    auto& root = ui::Stretch(canvas.AddChild("GalleryDetail"));
    view.detailBlack = &root.Add<engine::CanvasGroup>();
    view.detailBlack->alpha = 0;
    view.detailBlack->interactable = false;
    view.detailBlack->blocksRaycasts = false;
    root.Add<engine::FocusPanel>();
    view.detailBackdrop = &st::Dim(root, "Backdrop", 0.97f);
    // The picture, its title and its story as one block in the middle: a taller screen adds equal room above
    // and below rather than a band between the picture and its text.
    // The story's box holds every language's longest page at 14 px on a 540x960 window.
    auto& picture = st::Anchor(root.AddChild("Picture"), {0.5f, 0.5f}, {0, -300}, {940, 1253});
    view.detailPicture = &picture.Add<engine::Image>("art/illust/illust00");
    view.detailPicture->preserveAspect = true;
    view.detailPicture->raycastTarget = false;
    auto& title = st::Anchor(root.AddChild("Title"), {0.5f, 0.5f}, {0, 400}, {960, 90});
    view.detailTitle = &title.Add<engine::Text>("", detailTitleSize, st::goldLight);
    view.detailTitle->bold = true;
    view.detailTitle->minFontSize = st::minSize;
    auto& text = st::Anchor(root.AddChild("Story"), {0.5f, 0.5f}, {0, 695}, {960, 490});
    view.detailText = &text.Add<engine::Text>("", detailStorySize, st::cream);
    view.detailText->vAlign = engine::VAlign::Top;
    view.detailText->hAlign = engine::HAlign::Left;
    view.detailText->minFontSize = st::minSize;
    auto& close = st::IconButton(root, "Close", "art/ui/icon-close", {0, 0}, 96, st::cream);
    st::Anchor(close.GetNode(), {1, 0}, {-80, 80}, {96, 96});
    view.detailClose = &close;
}

void SizeGalleryDetailType(engine::Node& canvasRoot, bool landscape) {
    engine::Node* detail = canvasRoot.Child("GalleryDetail");
    if (!detail) return;
    // Beside the picture the story has the full height: its type grows to use it.
    st::SetChildFont(*detail, "Title", landscape ? detailTitleSize + 10 : detailTitleSize);
    st::SetChildFont(*detail, "Story", landscape ? detailStorySize + 10 : detailStorySize);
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
