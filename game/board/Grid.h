// The 81 cells of a board over the puzzle they were filled from: givens, values, notes, and tokens laid over them.
#pragma once

#include <array>
#include <cassert>
#include <string>

#include "game/board/BoardString.h"
#include "game/board/Cell.h"
#include "game/board/Conflicts.h"
#include "game/board/Puzzle.h"

namespace board {

/// The cells and the puzzle's entries. Knows nothing of selection, history or the pad.
class Grid {
public:
    /// An unfilled grid: 81 empty editable cells over a puzzle of zeros.
    Grid();
    /// Fills the cells from a puzzle: givens fixed with their digit, every other cell empty and editable.
    explicit Grid(const Puzzle& puzzle);

    /// Cell `cellNum` (0-80).
    const Cell& CellAt(int cellNum) const {
        assert(IsCellIndex(cellNum));
        return ingameCells[cellNum];
    }
    /// Cell `cellNum` (0-80), to change it.
    Cell& CellAt(int cellNum) {
        assert(IsCellIndex(cellNum));
        return ingameCells[cellNum];
    }
    /// All 81 cells in cell order.
    const std::array<Cell, kCellCount>& Cells() const { return ingameCells; }
    /// The puzzle the grid was filled from.
    const Puzzle& PuzzleData() const { return puzzle; }
    /// The digits of all cells, 0 for empty.
    Values CurrentValues() const;

    /// True when any cell shows a note.
    bool IsHaveNoteValue() const;
    /// Hides the note for `digit` in every cell of the row, column and box of `cellNum`.
    void DeleteNoteAround(int cellNum, int digit);
    /// Lays one token over a cell as the board-string reader does: notes go; a fixed cell takes only "E"
    /// (it becomes empty and editable); an editable cell takes "M" (fixed, with the puzzle's solution digit, or
    /// empty when the puzzle knows none), "P" (the digit) and "N" (the notes).
    void ApplyToken(int cellNum, const CellToken& token);
    /// The board string of the cells.
    std::string BoardString() const { return BuildBoardString(ingameCells); }

private:
    std::array<Cell, kCellCount> ingameCells{};
    Puzzle puzzle;
};

} // namespace board
