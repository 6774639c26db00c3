// A part of an SVG picture as an SVG of its own, by rewriting the root element's view box.
#pragma once

#include "engine/math/Geometry.h"

#include <string>
#include <string_view>

namespace platform {

/// The SVG `svg` showing only `part` (pixels) of the picture drawn at `fullWidth`×`fullHeight`, at `part`'s size
/// and aspect; empty when the root element or its size cannot be read.
std::string CropSvg(std::string_view svg, double fullWidth, double fullHeight, const engine::Rect& part);

} // namespace platform
