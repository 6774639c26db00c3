// The board as the explanation reads it: the digits shown, the player's notes and the known solution.
#pragma once

#include "game/board/Board.h"
#include "game/logic/Explanation.h"

namespace ingame::explain {

/// The player's board of `board`: every digit shown (givens, hints, entries), the notes shown, and the
/// puzzle's solution digits (0 where the puzzle does not know them).
logic::PlayerBoard PlayerBoardOf(const board::Board& board);

/// True when two boards show the same digits, notes and fixed cells (a move changes at least one of them).
bool SameCells(const board::Grid& a, const std::array<board::Cell, board::kCellCount>& b);

} // namespace ingame::explain
