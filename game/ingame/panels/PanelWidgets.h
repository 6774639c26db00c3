// Small node builders shared by the in-game panels: boxes placed from a top-left corner, labels, pictures.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <string>

namespace ingame::panels {

/// Colours of the panels, shared with the in-game screen's light cards.
namespace look {
/// Titles and texts on the white cards.
inline constexpr engine::Color ink = engine::Color::Hex(0x1C2B5E);
/// Secondary texts on the white cards.
inline constexpr engine::Color softInk = engine::Color::Hex(0x1C2B5E, 0.7f);
/// The dimmed screen behind an open panel.
inline constexpr engine::Color backdrop = engine::Color::Hex(0x000000, 0.55f);
/// Texts on the blue buttons.
inline constexpr engine::Color buttonText = engine::Color::Hex(0xFFFFFF);
/// Good news on a white card (a new best time).
inline constexpr engine::Color gold = engine::Color::Hex(0x8A5A00);
/// The light rows and badges inside a card.
inline constexpr engine::Color row = engine::Color::Hex(0xEEF2FA);
} // namespace look

/// A child placed by its top-left corner (x, y) and size inside a parent measured from its top-left corner.
engine::Node& Box(engine::Node& parent, std::string name, float x, float y, float w, float h);
/// A child of the 1080-wide canvas placed by its top-left corner on the reference canvas, centred horizontally.
engine::Node& Top(engine::Node& canvas, std::string name, float x, float y, float w, float h);
/// A child stretched over its whole parent.
engine::Node& Fill(engine::Node& parent, std::string name);
/// A one-line (or wrapped, `wrap`) label that shrinks to its box.
engine::Text& Label(engine::Node& node, std::string text, float size, engine::Color color, bool bold = false,
                    bool wrap = false);
/// A picture that keeps its aspect ratio and lets the pointer through.
engine::Image& Picture(engine::Node& node, std::string sprite, engine::Color color = {});
/// A white card of `w` x `h` with round corners that stay round at any height: two 2:1 rounded caps and a
/// plain band between their corners, all taking the pointer (so presses on the card go nowhere). For cards
/// at least half as tall as wide.
void RoundedCard(engine::Node& card, float w, float h, engine::Color color = {});
/// A button with a stretched picture as its face and a centred bold label; the label node is "Text".
engine::Button& TextButton(engine::Node& node, std::string sprite, std::string text, engine::Color textColor);
/// The small blue button that opens the "Keys" page (200 x 90 canvas units): its one-word label keeps clear of
/// the pill's round ends.
engine::Button& KeysButton(engine::Node& node, std::string text);

} // namespace ingame::panels
