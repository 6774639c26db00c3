// The gallery's detail view on a screen wider than tall: the picture at full height beside its title and story.
#pragma once

#include "engine/ui/LayoutSwitch.h"

namespace screens {

/// Places `canvasRoot`'s "GalleryDetail" for a landscape canvas of `canvasSize` units.
void PlaceGalleryDetailLandscape(engine::Node& canvasRoot, engine::LayoutSwitch& layoutSwitch, engine::Vec2 canvasSize);

} // namespace screens
