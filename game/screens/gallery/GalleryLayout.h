// The look of the gallery on the main screen: the card, the full-screen detail view and the unlock flash.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/screens/gallery/Illust.h"

#include <vector>

namespace screens {

/// The parts of the gallery that `IllustManager` drives.
struct GalleryView {
    std::vector<Illust> illustImages;
    Illust lockImage;
    engine::Text* heading = nullptr;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Image* prevButtonImage = nullptr;
    engine::Image* nextButtonImage = nullptr;
    engine::Text* counter = nullptr;
    engine::Node* detailIconObject = nullptr;
    engine::Button* detailButton = nullptr;
    engine::Text* illustTitleText = nullptr;
    engine::Text* illustContextText = nullptr;
    engine::Node* textICon = nullptr;
    // The detail view.
    engine::CanvasGroup* detailBlack = nullptr;
    engine::Button* detailBackdrop = nullptr;
    engine::Button* detailClose = nullptr;
    engine::Image* detailPicture = nullptr;
    engine::Text* detailTitle = nullptr;
    engine::Text* detailText = nullptr;
    // The flash over the whole screen.
    engine::Image* flashImage = nullptr;
};

/// Rest position of the badge (`textICon`) from the title's top-right corner; it bounces between this and the
/// raised position.
inline constexpr engine::Vec2 badgeRest{30, -5};
inline constexpr engine::Vec2 badgeRaised{30, 35};

/// The gallery card's proportions: the picture with its arrows in a left column, the title and the story in the
/// right one (canvas units).
struct GalleryCardShape {
    engine::Vec2 size;
    engine::Vec2 margin; ///< from the card's edges to its content
    float pictureWidth;  ///< the left column (the illustrations are 3:4)
    float gap;           ///< between the columns, and between the picture and its arrows
    float titleHeight;   ///< two lines of the title
    float titleFont;
    float storyFont;
    float smallFont; ///< the heading and the page counter
};
/// The card on a portrait screen, between the header and the stage grid.
inline constexpr GalleryCardShape portraitCard{{1060, 910}, {80, 55}, 250, 30, 120, 42, 32, 32};
/// The card in the left half of a landscape screen, with room for larger type.
inline constexpr GalleryCardShape landscapeCard{{1400, 1330}, {100, 80}, 420, 40, 140, 50, 38, 38};

/// The portrait card on a canvas `canvasHeight` units high: a screen taller than 9:16 gives part of its spare
/// height to the card and its picture, rather than leaving bands around it.
GalleryCardShape PortraitCard(float canvasHeight);

/// Sizes the gallery card `card` (built by `BuildGalleryCard`) and places its children in `shape`.
void ShapeGalleryCard(engine::Node& card, const GalleryCardShape& shape);

/// Builds the gallery card "Gallery" under `canvas` (top of the main screen) with `count` illustrations.
void BuildGalleryCard(engine::Node& canvas, int count, GalleryView& view);
/// Builds the full-screen detail view "GalleryDetail" under `canvas` (closed: clear, no input).
void BuildGalleryDetail(engine::Node& canvas, GalleryView& view);
/// Sets the detail view's type sizes for the layout in use (larger beside the picture in landscape).
void SizeGalleryDetailType(engine::Node& canvasRoot, bool landscape);
/// Builds the unlock flash "Flash" under `canvas` (clear, never takes presses).
void BuildGalleryFlash(engine::Node& canvas, GalleryView& view);

} // namespace screens
