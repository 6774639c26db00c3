// The techniques book's landscape layout: the board on the left of a wide card, the words, pad and buttons on
// the right.
#pragma once

#include "engine/ui/LayoutSwitch.h"
#include "engine/ui/Node.h"

namespace screens {

/// Lays the book's card out for a wide window of `canvasSize`.
void PlaceLearnLandscape(engine::LayoutSwitch& sw, engine::Vec2 canvasSize, engine::Node& card);

} // namespace screens
