// The free-play bands: the four difficulties of the generator and the player's own puzzle.
#pragma once

#include "game/logic/Difficulty.h"

#include <optional>

namespace freeplay {

/// Number of free-play bands: Easy, Normal, Hard, Expert (the difficulties' numbers) and Own.
inline constexpr int kBandCount = 5;
/// The band of the player's own puzzle.
inline constexpr int kOwnBand = 4;

/// The difficulty a generated band makes, or none for the own-puzzle band and numbers out of range.
std::optional<logic::Difficulty> DifficultyOfBand(int band);
/// Whether the band is offered: the generator's bands once the grader knows techniques of that band, and Own.
bool IsBandOffered(int band);

} // namespace freeplay
