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

/// Rest position of the badge (`textICon`) beside the title; it bounces between this and the raised position.
inline constexpr engine::Vec2 badgeRest{230, -125};
inline constexpr engine::Vec2 badgeRaised{230, -85};

/// Builds the gallery card "Gallery" under `canvas` (top of the main screen) with `count` illustrations.
void BuildGalleryCard(engine::Node& canvas, int count, GalleryView& view);
/// Builds the full-screen detail view "GalleryDetail" under `canvas` (closed: clear, no input).
void BuildGalleryDetail(engine::Node& canvas, GalleryView& view);
/// Builds the unlock flash "Flash" under `canvas` (clear, never takes presses).
void BuildGalleryFlash(engine::Node& canvas, GalleryView& view);

} // namespace screens
