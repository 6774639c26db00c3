// Small builders for the game's UI nodes: stretched panels, labels, picture buttons, in the game's style.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/LayoutSwitch.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>

namespace ui {

/// The game's palette: a night sky, moonlight and cream.
namespace palette {
inline constexpr engine::Color night = engine::Color::Hex(0x0f1633);
inline constexpr engine::Color dusk = engine::Color::Hex(0x243063);
inline constexpr engine::Color moon = engine::Color::Hex(0xf3d98b);
inline constexpr engine::Color cream = engine::Color::Hex(0xf6efdc);
inline constexpr engine::Color ink = engine::Color::Hex(0x1d2340);
} // namespace palette

/// Makes `node` fill its parent (anchors 0..1, no offset).
engine::Node& Stretch(engine::Node& node);
/// Places `node` by its centre at `position` from the parent's centre, with `size` (canvas units).
engine::Node& Place(engine::Node& node, engine::Vec2 position, engine::Vec2 size);
/// A full-screen picture behind everything: a child "Background" covering its parent, aspect kept and cropped
/// around `focus` (fractions of the picture).
engine::Image& Backdrop(engine::Node& parent, std::string sprite, engine::Vec2 focus = {0.5f, 0.5f});
/// The node at `path` (names joined by '/') under `parent`, for a layout to place. A missing one (a portrait node
/// renamed or removed) is logged as an error naming it ("layout: no node ..."), which the driver tests that show
/// every screen in both shapes look for; nullptr then, and the caller leaves it.
engine::Node* Part(engine::Node& parent, std::string_view path);
/// Places the nodes of one screen shape; `canvasSize` is the canvas in canvas units for the current screen.
using ShapeLayout = std::function<void(engine::LayoutSwitch&, engine::Vec2 canvasSize)>;
/// Gives a canvas built on the 1080x1920 portrait design its two shapes, switched live: the whole design fits
/// the screen (a screen squarer than 9:16 matches the height, a taller one the width); on a screen wider than
/// tall `landscape` then places what moves. `settle` runs after the first layout in a new shape.
engine::LayoutSwitch& TwoShapes(engine::Node& canvasRoot, ShapeLayout landscape = {},
                                std::function<void()> settle = {});
/// A child with a text.
engine::Text& Label(engine::Node& parent, std::string name, std::string text, engine::Vec2 position, engine::Vec2 size,
                    float fontSize, engine::Color color = palette::cream);
/// A child button: a rounded picture (or colour) with a centred label; `onClick` runs on release.
engine::Button& MakeButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 position,
                           engine::Vec2 size, std::function<void()> onClick);

} // namespace ui
