// The stage grid's page indicator: one dot per page and the two arrows, lit or dim at the ends.
#pragma once

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace screens {

/// Marks the grid's current page.
class BottomPageImage {
public:
    std::vector<engine::Image*> pageIcon;
    std::string pageOnSprite = "art/ui/page-dot-on";
    std::string pageOffSprite = "art/ui/page-dot-off";
    engine::Image* prevButtonImage = nullptr;
    engine::Image* nextButtonImage = nullptr;
    engine::Color buttonOnColor;
    engine::Color buttonOffColor;

    /// Marks `currentPage` (a page past either end marks the nearest end) and colours the arrows.
    void UpdatePage(int currentPage);
    /// The page marked last.
    int MarkedPage() const { return marked; }

private:
    int marked = 0;
};

} // namespace screens
