// Readable test names for parameters of the puzzle library's own types.
#pragma once

#include "tools/puzzlegen/Bands.h"

#include <ostream>

namespace puzzlegen {

/// Prints a difficulty by its name (found by argument lookup, so it lives beside the enum).
inline void PrintTo(Difficulty difficulty, std::ostream* out) { *out << DifficultyName(difficulty); }

} // namespace puzzlegen
