// Reading the board model into the explanation's terms, and telling whether a move changed it.
#include "game/ingame/explain/BoardReading.h"

namespace ingame::explain {

logic::PlayerBoard PlayerBoardOf(const board::Board& board) {
    logic::PlayerBoard player;
    const board::Puzzle& puzzle = board.Cells().PuzzleData();
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        const board::Cell& shown = board.CellAt(cell);
        player.digits[cell] = shown.textValue;
        // A cell that shows a digit reports no notes even if its mask still has bits set, so the
        // explanation never sees candidates in a filled cell.
        player.notes[cell] = shown.HasDigit() ? 0 : shown.noteMask;
        player.solution[cell] = puzzle.SolutionOf(cell);
    }
    return player;
}

// Stops at the first differing cell. Only the digit, the notes and the fixed flag count; a change
// confined to other cell data still compares as equal.
bool SameCells(const board::Grid& a, const std::array<board::Cell, board::kCellCount>& b) {
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        const board::Cell& x = a.CellAt(cell);
        const board::Cell& y = b[cell];
        if (x.textValue != y.textValue || x.noteMask != y.noteMask || x.isMapValue != y.isMapValue) return false;
    }
    return true;
}

} // namespace ingame::explain
