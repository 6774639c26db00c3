// A horizontal scroll view that snaps to whole pages, following drags, page buttons and the arrow keys.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Pointer.h"

#include <functional>

namespace engine {

class Node;

/// Sits on the viewport node (which should also carry a Mask); `content` is a child whose pages of
/// the viewport's width lie side by side from x = 0. Dragging moves the content; on release it settles
/// on the nearest page, or the next one in the direction of a quick flick.
class PageScroll final : public PointerTarget {
public:
    Node* content = nullptr;
    int pageCount = 1;
    /// Seconds the content takes to settle on a page.
    float snapDuration = 0.25f;
    /// Called with the new page whenever the current page changes.
    std::function<void(int)> onPageChanged;

    int CurrentPage() const { return currentPage; }
    /// Shows `page` (clamped to the pages there are), sliding when `animate`.
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(currentPage + 1); }
    void PreviousPage() { GoToPage(currentPage - 1); }

    // Drag handling, called by the event system.
    void BeginDrag(Vec2 pixel);
    void Drag(Vec2 pixel);
    void EndDrag(Vec2 pixel);
    bool IsDragging() const { return dragging; }
    /// The wheel turns a page a notch: away from the player the previous page, towards the next.
    bool OnWheel(float notches) override;

private:
    float PageWidth() const;
    float PixelsPerUnit() const;
    void SetContentX(float x);

    int currentPage = 0;
    bool dragging = false;
    float dragStartPixel = 0;
    float dragStartContentX = 0;
    double dragStartTime = 0;
    float wheelNotches = 0; // fractions of a notch from smooth wheels, until they make one
};

/// Sizes its node to what it holds: the preferred size of its Text, or the extent of its active children.
class ContentSizeFitter final : public Component {
public:
    enum class Fit { None, PreferredText, Children };
    Fit horizontal = Fit::None;
    Fit vertical = Fit::None;
    /// Space added around the content, in canvas units.
    Vec2 padding{};

    /// Updates the node's size; called by the layout pass before the node is placed.
    void Apply();
};

/// Lends the drags and wheel turns over its node to a page scroll elsewhere: a card of text under a strip of
/// pictures turns the pictures' pages as a drag over them would.
class PageScrollArea final : public PointerTarget {
public:
    PageScroll* scroll = nullptr;
    bool OnWheel(float notches) override { return scroll && scroll->IsInteractable() && scroll->OnWheel(notches); }
};

} // namespace engine
