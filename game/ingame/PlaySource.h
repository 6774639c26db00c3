// Where the board on screen comes from, a stage of the story or a free-play band, and the keys its records use.
#pragma once

#include <string>

namespace ingame {

/// The free-play band being played, or -1 for a stage (`IngameHooks::freePlayBand`).
int FreePlayBand();
/// True while a free-play board is on screen.
inline bool IsFreePlay() { return FreePlayBand() >= 0; }
/// True when the board on screen is the player's own puzzle still being typed (none stored for the band yet).
bool IsOwnEntry();
/// The preference key of the board in progress: "N{stage}_{level}", or "FreeBoard{band}".
std::string BoardKey();
/// The preference key of its time: "Time{stage}_{level}", or "FreeTime{band}".
std::string BoardTimeKey();
/// The preference key of the statistics the board counts in: "Stats{level}", or "FreeStats{band}".
std::string BoardStatsKey();
/// The text of the board played last, for the title's Continue.
std::string LastBoardText();

} // namespace ingame
