// The tints of Explain's marks over the board (also the techniques book's), chosen so that the pattern and the
// removal differ by a CIE76 colour difference of 30 or more over the cells of every theme (see the tests).
#pragma once

#include "engine/math/Geometry.h"

namespace ingame::explain {

/// The units to look at.
inline constexpr engine::Color kLookTint = engine::Color::Hex(0xF4C95D, 0.38f);
/// The cells of the pattern (blue), and its second group (fins, the other colour) in a lighter blue.
inline constexpr engine::Color kPatternTint = engine::Color::Hex(0x3E8EDE, 0.55f);
inline constexpr engine::Color kOtherPatternTint = engine::Color::Hex(0x8F6BD9, 0.5f);
/// A digit to place or notes to add.
inline constexpr engine::Color kPlaceTint = engine::Color::Hex(0x4CAF7A, 0.55f);
/// Notes to remove, and a wrong digit.
inline constexpr engine::Color kRemoveTint = engine::Color::Hex(0xD94B5A, 0.55f);

} // namespace ingame::explain
