// The board string (81 cell tokens joined by "_") and the preference keys of a board in progress and its time.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/board/Cell.h"
#include "game/board/CellToken.h"
#include "game/board/Outcome.h"

namespace board {

/// The 81 parsed tokens of a board string, in cell order.
using BoardTokens = std::array<CellToken, kCellCount>;

/// The board string of 81 cells: their tokens in cell order joined by single underscores.
std::string BuildBoardString(const std::array<Cell, kCellCount>& cells);

/// Splits and checks a board string as a whole: exactly 81 tokens, each one of the four forms
/// (see ParseToken). Any bad token rejects the whole string with a reason for the log.
Outcome<BoardTokens> ParseBoardString(std::string_view boardString);

/// The preference key of the board in progress: "N{stage}_{gamelevel}", stage zero-based.
std::string SaveKey(int stage, int gamelevel);

/// The preference key of the time spent on that board in progress: "Time{stage}_{gamelevel}" (milliseconds).
std::string TimeKey(int stage, int gamelevel);

/// The preference keys of a free-play board in progress of `band`: the board string, its puzzle (givens and
/// solution) and its time.
std::string FreeSaveKey(int band);
std::string FreePuzzleKey(int band);
std::string FreeTimeKey(int band);

} // namespace board
