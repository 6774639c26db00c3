// The look of the story viewer: the page pictures on a page-snapping scroll, dots, arrows and the page's texts.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PageScroll.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/screens/gallery/Illust.h"

#include <vector>

namespace screens {

/// The parts of the story viewer that `StoryManager` drives.
struct StoryView {
    engine::Canvas* canvas = nullptr;
    engine::Button* backButton = nullptr;
    engine::Text* heading = nullptr;
    engine::PageScroll* scroll = nullptr;
    /// Per page: its picture and its lock picture.
    std::vector<Illust> illustImages;
    std::vector<Illust> lockImages;
    engine::Button* nextPageButton = nullptr;
    engine::Button* prevPageButton = nullptr;
    engine::Image* prevButtonImage = nullptr;
    engine::Image* nextButtonImage = nullptr;
    std::vector<engine::Image*> pageDotImages;
    engine::Text* illustTitle = nullptr;
    engine::Text* illustContent = nullptr;
};

/// Builds the root canvas "Canvas" of the story scene with `pageCount` pages ("Canvas/Pages/Content/Page{i}").
StoryView BuildStoryLayout(engine::Scene& scene, int pageCount);

} // namespace screens
