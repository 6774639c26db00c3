// The terms scene's landscape shape: the logo smaller at the top, the popup larger below it.
#pragma once

#include "engine/ui/LayoutSwitch.h"

#include "engine/ui/Node.h"

namespace screens {

/// Gives the logo and the popup under `safeArea` their landscape places: the popup, built for a portrait window,
/// is scaled up to most of the height (drawn at its final pixel size) so that its texts stay readable.
/// Through `sw`, so that a turn back to portrait puts them back.
void PlaceTermsLandscape(engine::LayoutSwitch& sw, engine::Node& safeArea);

} // namespace screens
