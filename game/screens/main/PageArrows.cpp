// Arrow states at the ends of a list of pages.
#include "game/screens/main/PageArrows.h"

#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"

#include <algorithm>

namespace screens {

// Works out from a page and a page count which arrows can turn, and colours an arrow to match. The
// button's dimmed flag follows only if the image is attached and its node has a button.
void ShowArrow(engine::Image* arrow, bool canTurn, engine::Color onColor, engine::Color offColor) {
    if (!arrow) return;
    arrow->color = canTurn ? onColor : offColor;
    if (!arrow->Attached()) return;
    if (auto* button = arrow->GetNode().Get<engine::Button>()) button->dimmed = !canTurn;
}

// The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <= high.
int ClampPage(int page, int pageCount) { return std::clamp(page, 0, std::max(0, pageCount - 1)); }

ArrowStates PageArrows(int page, int pageCount) {
    if (pageCount <= 0) return {};
    // Page 7 of 3 becomes 2, giving previous true and next false.
    int p = ClampPage(page, pageCount);
    return {p > 0, p < pageCount - 1};
}

} // namespace screens
