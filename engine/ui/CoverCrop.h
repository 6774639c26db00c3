// The part of a picture that covers a rectangle at the picture's own aspect, shared by drawing and prefetching.
#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// A cover picture rasterised at `width`×`height` pixels, of which `part` shows.
struct CoverCrop {
    int width = 0;
    int height = 0;
    Rect part;
};

/// The smallest rasterisation of a picture of `aspect` (width/height) that covers `dst` (pixels), and the part of
/// it that shows when it is cropped around `focus` (fractions of the picture).
CoverCrop CoverPart(float aspect, const Rect& dst, Vec2 focus);

/// The width of the small rasterisation (at its own aspect) that tells a cover picture's aspect.
constexpr int coverProbeWidth = 128;

} // namespace engine
