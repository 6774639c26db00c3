// Page dots and arrow colours.
#include "game/screens/main/BottomPageImage.h"

#include "game/screens/main/PageArrows.h"

namespace screens {

void BottomPageImage::UpdatePage(int currentPage) {
    int count = int(pageIcon.size());
    ArrowStates arrows = PageArrows(currentPage, count);
    ShowArrow(prevButtonImage, arrows.previous, buttonOnColor, buttonOffColor);
    ShowArrow(nextButtonImage, arrows.next, buttonOnColor, buttonOffColor);
    // All dots are reset first, so the previous page's dot needs no tracking.
    for (auto* icon : pageIcon)
        icon->sprite = pageOffSprite;
    // Without dots there is nothing to index, and `marked` keeps its last value; the arrows are
    // already set by then.
    if (count == 0) return;
    marked = ClampPage(currentPage, count);
    pageIcon[size_t(marked)]->sprite = pageOnSprite;
}

} // namespace screens
