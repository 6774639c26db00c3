// Selection and the number pad: a tap on a cell, with or without a held number, and taps and holds on the pad.
#include "game/board/Board.h"

namespace board {

void Board::SelectCell(int cellNum, bool isDoubleCheck, MoveResult& result) {
    const Cell& cell = grid.CellAt(cellNum);
    if (pad.HoldNumber() == -1) {
        highlight.AllOff();
        highlight.SelectLines(cellNum);
        highlight.SetSelectedCell(cellNum);
        if (cell.HasDigit()) {
            const Values values = grid.CurrentValues();
            highlight.SearchTargetNumber(values, cell.textValue, false);
            highlight.DoubleCheckCell(values, cellNum);
        } else {
            highlight.SelectThisCell(cellNum);
        }
    } else if (!isDoubleCheck) {
        const int held = pad.HoldNumber() + 1;
        cursor = cellNum;
        if (!cell.isMapValue) {
            highlight.AllOff();
            highlight.SetSelectedCell(cellNum);
            highlight.SelectThisCell(cellNum);
            // The entry repaints from AllOff, so the row, column and box colouring does not survive it.
            if (pad.IsPlayMode())
                SetCellValue(cellNum, held, true, result);
            else
                SetNoteValue(cellNum, held, true, result);
            highlight.SearchTargetNumber(grid.CurrentValues(), held, false);
        }
        // The count of the last refresh says the number is on the board nine times: it is let go.
        if (pad.ButtonCheckList()[held] >= 9) pad.ReleaseHold();
    }
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
}

MoveResult Board::TapCell(int cellNum) {
    assert(IsCellIndex(cellNum));
    MoveResult result;
    if (!CanMove()) return result;
    result.acted = true;
    SelectCell(cellNum, false, result);
    return result;
}

MoveResult Board::TapNumber(int digit) {
    assert(IsDigit(digit));
    MoveResult result;
    if (!CanMove()) return result;
    lastDigit = digit;
    const std::optional<int> selected = highlight.SelectedCell();
    if (!selected || !grid.CellAt(*selected).isMapValue) pad.AllNumberBarOff(-1, SelectedCellPointer());
    if (!selected) return result;
    if (pad.IsPlayMode())
        SetCellValue(*selected, digit, false, result);
    else
        SetNoteValue(*selected, digit, false, result);
    return result;
}

MoveResult Board::HoldNumber(int digit) {
    assert(IsDigit(digit));
    MoveResult result;
    if (!CanMove()) return result;
    result.acted = true;
    lastDigit = digit;
    if (highlight.SelectedCell()) cursor = highlight.SelectedCell(); // the arrows go on from there
    pad.AllNumberBarOff(digit - 1, SelectedCellPointer());
    highlight.SearchTargetNumber(grid.CurrentValues(), digit, true);
    return result;
}

MoveResult Board::ToggleNote(int cellNum, int digit) {
    assert(IsCellIndex(cellNum) && IsDigit(digit));
    MoveResult result;
    if (!CanMove() || grid.CellAt(cellNum).isMapValue) return result;
    lastDigit = digit;
    // The selection follows the note, as a tap would move it; a held number keeps the board lit instead.
    if (pad.HoldNumber() == -1 && highlight.SelectedCell() != cellNum) SelectCell(cellNum, true, result);
    SetNoteValue(cellNum, digit, true, result);
    return result;
}

MoveResult Board::ReleaseNumber() {
    MoveResult result;
    if (pad.HoldNumber() == -1) return result;
    result.acted = true;
    pad.AllNumberBarOff(-1, SelectedCellPointer());
    highlight.AllOff();
    return result;
}

MoveResult Board::MoveCursor(int cellNum) {
    assert(IsCellIndex(cellNum));
    if (pad.HoldNumber() == -1) return TapCell(cellNum);
    MoveResult result;
    if (!CanMove()) return result;
    result.acted = true;
    const Cell& cell = grid.CellAt(cellNum);
    if (!cell.isMapValue && !cell.HasDigit()) {
        SelectCell(cellNum, false, result); // stamps the held number
        return result;
    }
    // Over a given or a filled cell the cursor only passes: shown selected, the held number's cells still lit.
    cursor = cellNum;
    highlight.SearchTargetNumber(grid.CurrentValues(), pad.HoldNumber() + 1, true);
    highlight.SetSelectedCell(cellNum);
    highlight.SelectThisCell(cellNum);
    return result;
}

void Board::ChangeMode() { pad.ChangeMode(SelectedCellPointer()); }

} // namespace board
