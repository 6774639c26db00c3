// The stored form of a free-play puzzle: its givens and its solution as two strings of 81 digits.
#pragma once

#include "game/board/Outcome.h"
#include "game/board/Puzzle.h"
#include "game/logic/Grid.h"

#include <string>
#include <string_view>

namespace freeplay {

/// "{givens}:{solution}": 81 characters each, `0` for a blank among the givens, 1-9 everywhere in the solution.
std::string StoredPuzzleText(const logic::Values& givens, const logic::Values& solution);
/// Reads the stored form back as a board puzzle (givens positive, blanks as minus their solution). Refused unless
/// both parts are exactly 81 digits, the solution is a complete grid without repeats and agrees with every given.
board::Outcome<board::Puzzle> ParseStoredPuzzle(std::string_view text);
/// The givens of a board puzzle as a grid (blanks 0).
logic::Values GivensOf(const board::Puzzle& puzzle);

} // namespace freeplay
