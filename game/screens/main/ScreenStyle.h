// The look shared by the night screens (terms, main, options, story, gallery): palette, type scale, builders.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screens::style {

/// The night-sky palette of the art.
inline constexpr engine::Color night = engine::Color::Hex(0x0f1a3c);
inline constexpr engine::Color deep = engine::Color::Hex(0x1c2b5e);
inline constexpr engine::Color blue = engine::Color::Hex(0x2e4486);
inline constexpr engine::Color sky = engine::Color::Hex(0x4a64b0);
inline constexpr engine::Color gold = engine::Color::Hex(0xf4c95d);
inline constexpr engine::Color goldLight = engine::Color::Hex(0xffe69a);
inline constexpr engine::Color goldDark = engine::Color::Hex(0xc98f2a);
inline constexpr engine::Color cream = engine::Color::Hex(0xfff4dc);
inline constexpr engine::Color grey = engine::Color::Hex(0x8f98ad);
inline constexpr engine::Color ink = engine::Color::Hex(0x1d2340);
/// Arrow colours: one that can move, one at the end of its list.
inline constexpr engine::Color arrowOn = gold;
inline constexpr engine::Color arrowOff = engine::Color::Hex(0x5d6782, 0.6f);

/// Type scale in canvas units.
inline constexpr float headingSize = 60;
inline constexpr float titleSize = 50;
inline constexpr float bodySize = 38;
inline constexpr float labelSize = 40;
inline constexpr float smallSize = 32;
/// The smallest size a shrinking text may take.
inline constexpr float minSize = 22;

/// Places `node` by its centre at `position` from the anchor point `anchor` (fractions of the parent), sized `size`.
engine::Node& Anchor(engine::Node& node, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
/// A child picture centred at `position` from the parent's centre.
engine::Image& Picture(engine::Node& parent, std::string name, std::string sprite, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color = {});
/// A child text centred at `position`, wrapping and shrinking to fit its box.
engine::Text& Label(engine::Node& parent, std::string name, std::string text, engine::Vec2 position, engine::Vec2 size,
                    float fontSize, engine::Color color = cream);
/// A child button showing a tinted icon.
engine::Button& IconButton(engine::Node& parent, std::string name, std::string sprite, engine::Vec2 position,
                           float size, engine::Color color = cream);
/// A child pill button (gold by default) with a centred label child "Label".
engine::Button& PillButton(engine::Node& parent, std::string name, std::string text, engine::Vec2 position,
                           engine::Vec2 size, std::string sprite = "art/ui/button", engine::Color textColor = ink);
/// A full-screen dim layer that takes presses (closes a pop-up when tapped).
engine::Button& Dim(engine::Node& parent, std::string name, float alpha = 0.6f);

/// A closed overlay panel "Panel" stretched over `canvas`: hidden, its group at alpha 0 taking no input, and a
/// dim layer that stops presses missing the card once it is open. Returns the panel; `group` gets its group.
engine::Node& OverlayPanel(engine::Node& canvas, engine::CanvasGroup*& group, float dim = 0.75f);

/// The text of `id` in the player's language, or an empty text when the table or row is missing.
std::string Localized(std::string_view id);

/// Centres the child `name` of `parent` at `centre`, sized `size` (nothing when there is no such child).
void PlaceChild(engine::Node& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size);
/// Sets the type size of the text on the child `name` of `parent` (nothing when there is none).
void SetChildFont(engine::Node& parent, const std::string& name, float size);

} // namespace screens::style

namespace screens {

/// Texts of a screen tied to their text identifiers, fetched again together (after a language change).
class LabelSet {
public:
    /// Remembers `text` as showing `id` and fetches it now.
    engine::Text& Add(engine::Text& text, std::string id);
    /// Fetches every text again in the current language.
    void Refresh() const;

private:
    std::vector<std::pair<engine::Text*, std::string>> items;
};

} // namespace screens
