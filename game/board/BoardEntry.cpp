// Cell entry: placing, replacing and removing a digit, toggling a note, and revealing a hint, step by step.
#include "game/board/Board.h"

namespace board {

void Board::SetCellValue(int cellNum, int inputValue, bool isUseDoubleCheck, MoveResult& result) {
    assert(inputValue >= 0 && inputValue <= 9);
    Cell& cell = grid.CellAt(cellNum);
    if (cell.isMapValue) return;
    result.acted = true;
    TakeSnapshot();
    cell.DeleteNotes();
    highlight.AllOff();
    // The digit the cell already holds (or 0 on an empty cell) takes the digit out; any other replaces it.
    cell.textValue = inputValue == cell.textValue ? 0 : inputValue;
    SelectCell(cellNum, isUseDoubleCheck, result);
    const Values values = grid.CurrentValues();
    highlight.SearchTargetNumber(values, cell.textValue, false);
    if (cell.HasDigit()) grid.DeleteNoteAround(cellNum, cell.textValue);
    highlight.DoubleCheckCell(values, cellNum);
    Clear(result);
    LineClearEffect(cellNum, result);
    highlight.SetSelectedCell(cellNum);
    SaveLocal(result);
}

void Board::SetNoteValue(int cellNum, int noteNum, bool isUseDoubleCheck, MoveResult& result) {
    assert(IsDigit(noteNum));
    Cell& cell = grid.CellAt(cellNum);
    if (cell.isMapValue) return;
    result.acted = true;
    TakeSnapshot();
    if (cell.HasDigit()) SetCellValue(cellNum, 0, isUseDoubleCheck, result);
    if (cell.HasNote(noteNum))
        cell.HideNote(noteNum);
    else
        cell.ShowNote(noteNum);
    SaveLocal(result);
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
}

void Board::SetHintValue(int cellNum, MoveResult& result) {
    Cell& cell = grid.CellAt(cellNum);
    const int solution = grid.PuzzleData().SolutionOf(cellNum);
    // Hint() lets only editable cells whose solution is known come here: revealing 0 would fix an empty cell.
    assert(!cell.isMapValue && solution != 0);
    result.acted = true;
    result.hintSpent = true;
    highlight.AllOff();
    TakeSnapshot();
    cell.DeleteNotes();
    cell.isMapValue = true;
    cell.textValue = solution;
    SelectCell(cellNum, true, result);
    const Values values = grid.CurrentValues();
    highlight.SearchTargetNumber(values, cell.textValue, false);
    highlight.DoubleCheckCell(values, cellNum);
    grid.DeleteNoteAround(cellNum, cell.textValue);
    LineClearEffect(cellNum, result);
    SaveLocal(result);
    Clear(result);
}

} // namespace board
