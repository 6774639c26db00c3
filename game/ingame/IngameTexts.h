// The localised texts of the in-game scene, with English stand-ins when the text table has no row.
#pragma once

#include <string>
#include <string_view>

namespace ingame {

/// The text of `id` in the player's language, or `fallback` when the table or the row is missing or empty.
std::string LocalText(std::string_view id, std::string_view fallback);

/// The name of difficulty `gamelevel` (0 Easy, 1 Normal, 2 and above Hard) in the player's language.
std::string LevelText(int gamelevel);
/// The name of a free-play band: the difficulty's, "Expert", or "Your own" for the player's own puzzle.
std::string BandText(int band);

} // namespace ingame
