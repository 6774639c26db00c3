// A vertical scroll view over one long content node: dragging, the wheel and the keys move it, within its ends.
#pragma once

#include "engine/ui/Pointer.h"

namespace screens {

/// Sits on the viewport node (with a Mask and a picture that takes the pointer); `content` is a child anchored
/// at the viewport's top whose height may exceed the viewport's. `offset` is how far the content is scrolled up,
/// in canvas units, between 0 and MaxOffset().
class DocumentScroll : public engine::PointerTarget {
public:
    engine::Node* content = nullptr;
    /// Canvas units one notch of the wheel or one arrow key moves.
    float lineStep = 120;

    /// How far the content is scrolled (canvas units from its top).
    float Offset() const { return offset; }
    /// The largest offset: the content's height beyond the viewport's (0 when it fits).
    float MaxOffset() const;
    /// Scrolls by `units` (positive shows what lies further down), within the ends.
    void ScrollBy(float units);
    /// Scrolls to `units` from the top, within the ends.
    void ScrollTo(float units);
    /// One viewport height less a line: what Page Up and Page Down move.
    float PageStep() const;

    bool DragsVertically() const override { return true; }
    void OnDragBy(engine::Vec2 pixels) override;
    bool OnWheel(float notches) override;

private:
    float PixelsPerUnit() const;
    float offset = 0;
};

} // namespace screens
