// Small builders for the ads service's own screens, on the engine's UI tree only.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace ads::ui {

/// Colours of the ads screens, from the game's night palette.
namespace colours {
inline constexpr engine::Color night = engine::Color::Hex(0x0f1a3c);
inline constexpr engine::Color moon = engine::Color::Hex(0xf4c95d);
inline constexpr engine::Color cream = engine::Color::Hex(0xfff4dc);
inline constexpr engine::Color ink = engine::Color::Hex(0x1d2340);
inline constexpr engine::Color grey = engine::Color::Hex(0xc4cad8);
inline constexpr engine::Color white = engine::Color::Hex(0xffffff);
} // namespace colours

/// Makes `node` fill its parent.
engine::Node& Fill(engine::Node& node);
/// Places `node` by its centre at `position` from the parent's centre, `size` in canvas units.
engine::Node& Place(engine::Node& node, engine::Vec2 position, engine::Vec2 size);
/// A picture child that the pointer passes through.
engine::Image& Picture(engine::Node& parent, std::string name, std::string sprite, engine::Vec2 position,
                       engine::Vec2 size, engine::Color colour);
/// A text child.
engine::Text& Label(engine::Node& parent, std::string name, std::string text, engine::Vec2 position, engine::Vec2 size,
                    float fontSize, engine::Color colour = colours::cream);
/// A rounded button (picture `sprite` tinted `face`) with a centred label.
engine::Button& TextButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 position,
                           engine::Vec2 size, std::string sprite, engine::Color face, std::function<void()> onClick);

} // namespace ads::ui
