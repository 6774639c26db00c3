// Which page arrows can move: shared by the stage grid's indicator, the gallery and the story viewer.
#pragma once

#include "engine/ui/Image.h"

namespace screens {

/// Whether the previous and the next arrow can turn a page.
struct ArrowStates {
    bool previous = false;
    bool next = false;
    friend bool operator==(const ArrowStates&, const ArrowStates&) = default;
};

/// The arrows on `page` of `pageCount` pages (a page outside the range counts as the nearest end).
ArrowStates PageArrows(int page, int pageCount);
/// `page` kept within 0..pageCount-1 (0 when there are no pages).
int ClampPage(int page, int pageCount);
/// Shows an arrow (its picture, with the button on the same node) as able to turn a page or not: its colour, and
/// an arrow at the end is passed by the keyboard's focus.
void ShowArrow(engine::Image* arrow, bool canTurn, engine::Color onColor, engine::Color offColor);

} // namespace screens
