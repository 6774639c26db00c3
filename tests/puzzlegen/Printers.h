// Readable test names for parameters of the puzzle library's own types.
#pragma once

#include "game/logic/Bands.h"

#include <ostream>

namespace logic {

/// Prints a difficulty by its name (found by argument lookup, so it lives beside the enum).
inline void PrintTo(Difficulty difficulty, std::ostream* out) { *out << DifficultyName(difficulty); }

} // namespace logic
