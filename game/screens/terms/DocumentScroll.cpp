// Scrolling a long content node inside its viewport.
#include "game/screens/terms/DocumentScroll.h"

#include "engine/ui/Node.h"

#include <algorithm>

namespace screens {

// Every movement, whether by drag, wheel or key, ends in ScrollTo, which clamps the offset to the
// content's overflow and moves the content up by it.
float DocumentScroll::MaxOffset() const {
    if (!content) return 0;
    return std::max(0.f, content->rect.size.y - GetNode().LocalRect().h);
}

void DocumentScroll::ScrollTo(float units) {
    offset = std::clamp(units, 0.f, MaxOffset());
    if (content) content->rect.position.y = -offset;
}

void DocumentScroll::ScrollBy(float units) { ScrollTo(offset + units); }

float DocumentScroll::PageStep() const { return std::max(lineStep, GetNode().LocalRect().h - lineStep); }

float DocumentScroll::PixelsPerUnit() const {
    float factor = GetNode().WorldTransform().ScaleFactors().y;
    return factor > 0 ? factor : 1;
}

void DocumentScroll::OnDragBy(engine::Vec2 pixels) { ScrollBy(-pixels.y / PixelsPerUnit()); }

bool DocumentScroll::OnWheel(float notches) {
    ScrollBy(-notches * lineStep);
    return true;
}

} // namespace screens
