// The player's own puzzle: read from pasted text (never trusted) or from typed givens, checked and graded.
#pragma once

#include "game/logic/Difficulty.h"
#include "game/logic/Grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace freeplay {

/// Why a text or a set of givens is not a puzzle to play; each has its own message in the text table.
enum class OwnProblem {
    None,
    NotAPuzzle,   ///< not 81 cells of digits with `.` or `0` for blanks ("PasteNotAPuzzle")
    Conflict,     ///< a digit twice in a row, column or box ("OwnConflict")
    NoSolution,   ///< no grid completes it ("OwnNoSolution")
    ManySolutions ///< more than one grid completes it ("OwnManySolutions")
};

/// The text id of a problem's message.
std::string_view OwnProblemTextId(OwnProblem problem);

/// Reads pasted text as 81 cells: digits 1-9, and `.` or `0` for a blank; spaces, tabs and line breaks are
/// ignored. Anything else (another character, a byte of any other encoding, too few or too many cells, more than
/// 4096 bytes) is none.
std::optional<logic::Values> ParsePastedPuzzle(std::string_view text);

/// A checked puzzle: its givens, its one solution and its grade.
struct OwnPuzzle {
    logic::Values givens{};
    logic::Values solution{};
    /// The band its hardest technique falls in; none when the game's techniques cannot solve it (a guess or a
    /// technique the game does not teach is needed).
    std::optional<logic::Difficulty> band;
};

/// Checks givens: no conflict, a solution, and only one. On success `puzzle` holds the puzzle.
OwnProblem CheckOwnPuzzle(const logic::Values& givens, OwnPuzzle& puzzle);

/// The puzzle as 81 characters, a digit for each given and `.` for each blank (what Ctrl+C copies).
std::string PuzzleLine(const logic::Values& givens);

} // namespace freeplay
