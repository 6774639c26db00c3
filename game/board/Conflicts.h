// The Sudoku rule on the digits present: conflicts, complete units, a solved board, and how each digit is drawn.
#pragma once

#include <array>

#include "game/board/Cell.h"
#include "game/board/CellIndex.h"
#include "game/logic/Grid.h"

namespace board {

/// The digits of the 81 cells (0 for an empty cell), in cell order: the logic library's digits.
using Values = logic::Values;

/// How a cell's digit is drawn.
enum class DigitLook {
    None,    ///< no digit
    Given,   ///< a given of the puzzle: `firstNumColor`, whatever its conflicts
    Hinted,  ///< a cell fixed by a hint: `hintNumColor`, whatever its conflicts
    Correct, ///< the player's digit with no repeat among its peers: `correctNumColor`
    Wrong,   ///< the player's digit repeated in its row, column or box (or, with mistakes shown, not the
             ///< solution): `wrongNumColor` and the wrong mark
};

/// True when `targetValue` occurs at most once among the unit's cells.
bool CheckUnit(const Values& values, Unit unit, int targetValue);
/// True when the cell's digit occurs at most once in its row, its column and its box.
bool CheckCell(const Values& values, int cellNum);
/// True when the unit holds nine different digits (no empty cell, no repeat).
bool IsUnitComplete(const Values& values, Unit unit);
/// True when all 81 cells hold a digit and no digit repeats in any unit. The stored solution plays no part.
bool IsSolved(const Values& values);
/// How the digit of `cell` is drawn, judged by conflicts alone (a fixed cell is `Given`).
DigitLook DigitLookOf(const Values& values, const Cell& cell);

} // namespace board
