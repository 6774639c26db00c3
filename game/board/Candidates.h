// The candidates of a cell: the digits that no peer shows, from the digits on the board alone.
#pragma once

#include <cstdint>

#include "game/board/Conflicts.h"

namespace board {

/// The digits no peer of `cellNum` shows, as a note mask (bit `d - 1` for digit `d`); the cell's own digit
/// plays no part.
std::uint16_t CandidateMask(const Values& values, int cellNum);

} // namespace board
