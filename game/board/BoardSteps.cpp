// Carrying out an explained step on the board: a digit entered, a wrong digit taken out, or notes hidden.
#include "game/board/Board.h"

namespace board {

// Filled cells are turned away because SetCellValue toggles: entering a 5 over a 5 would take it
// out. Passing true matters while the pad holds a number, since SelectCell would otherwise enter
// that held number in the cell as well.
MoveResult Board::EnterDigit(int cellNum, int digit) {
    assert(IsCellIndex(cellNum) && IsDigit(digit));
    MoveResult result;
    const Cell& cell = grid.CellAt(cellNum);
    if (!CanMove() || cell.isMapValue || cell.HasDigit()) return result;
    SetCellValue(cellNum, digit, true, result);
    return result;
}

MoveResult Board::TakeOutDigit(int cellNum) {
    assert(IsCellIndex(cellNum));
    MoveResult result;
    const Cell& cell = grid.CellAt(cellNum);
    if (!CanMove() || cell.isMapValue || !cell.HasDigit()) return result;
    SetCellValue(cellNum, 0, true, result);
    return result;
}

MoveResult Board::HideNotes(const std::vector<std::pair<int, int>>& notes) {
    MoveResult result;
    if (!CanMove()) return result;
    bool shown = false;
    for (const auto& [cellNum, digit] : notes) {
        assert(IsCellIndex(cellNum) && IsDigit(digit));
        shown = shown || grid.CellAt(cellNum).HasNote(digit);
    }
    // Notes that are all hidden already end here, before a snapshot or save is made for a move
    // that changes nothing.
    if (!shown) return result;
    result.acted = true;
    // One snapshot ahead of the loop covers the whole list as a single move.
    TakeSnapshot();
    for (const auto& [cellNum, digit] : notes)
        grid.CellAt(cellNum).HideNote(digit);
    SaveLocal(result);
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    return result;
}

} // namespace board
