// Colour contrast as the accessibility guidelines define it: relative luminance and the ratio of two colours,
// also as seen with the two common red-green colour vision deficiencies.
#pragma once

#include "engine/math/Geometry.h"

namespace ingame {

/// The relative luminance of an opaque colour (sRGB channels linearised, weighted 0.2126, 0.7152, 0.0722).
float RelativeLuminance(engine::Color color);
/// The contrast ratio (1 to 21) of two opaque colours: (lighter + 0.05) / (darker + 0.05).
float ContrastRatio(engine::Color a, engine::Color b);
/// The kinds of colour vision the themes are checked under.
enum class Vision { Normal, Protanopia, Deuteranopia };
/// `color` as seen with `vision` (full dichromacy, simulated on linear sRGB with the matrices of Machado,
/// Oliveira and Fernandes 2009).
engine::Color Simulate(engine::Color color, Vision vision);
/// The contrast ratio of two opaque colours as seen with `vision`.
float ContrastRatio(engine::Color a, engine::Color b, Vision vision);
/// The CIE 1976 colour difference (ΔE*ab) of two opaque colours: the distance of their CIELAB values (D65).
float DeltaE76(engine::Color a, engine::Color b);
/// `top` drawn with its alpha over the opaque `bottom`.
engine::Color Over(engine::Color top, engine::Color bottom);

} // namespace ingame
