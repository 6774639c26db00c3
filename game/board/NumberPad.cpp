// The number pad's look and counts.
#include "game/board/NumberPad.h"

namespace board {

// Keeps the dimming of the digits in step with the held number, the mode and the selected cell.
// ChangeMode goes through ButtonSelectUpdateEvent, which leaves the look alone while a number is
// held or no cell is selected; otherwise AllNumberBarOff rewrites it.
void NumberPad::AllNumberBarOff(int targetIndex, const Cell* selectedCell) {
    assert(targetIndex == -1 || (targetIndex >= 0 && targetIndex <= 8) || targetIndex == kFixedCellSelected);
    if (targetIndex == kFixedCellSelected) {
        digitDimmed.fill(true);
        return;
    }
    isHoldNumber = targetIndex;
    for (int k = 0; k < 9; ++k)
        digitDimmed[k] = targetIndex != -1 && k != targetIndex;
    // Replaces what the loop above set: a cell with notes 2 and 5 dims indexes 1 and 4.
    if (targetIndex == -1 && !isPlayMode && selectedCell != nullptr)
        for (int k = 0; k < 9; ++k)
            digitDimmed[k] = selectedCell->HasNote(k + 1);
}

void NumberPad::ButtonSelectUpdateEvent(const Cell* selectedCell) {
    if (selectedCell == nullptr || isHoldNumber != -1) return;
    AllNumberBarOff(selectedCell->isMapValue ? kFixedCellSelected : -1, selectedCell);
}

void NumberPad::ChangeMode(const Cell* selectedCell) {
    isPlayMode = !isPlayMode;
    ButtonSelectUpdateEvent(selectedCell);
}

void NumberPad::CheckNumberButtonEvent(const Values& values) {
    buttonCheckList.fill(0);
    // The value is the index, so it must lie in 0-9.
    for (int value : values)
        ++buttonCheckList[value];
}

} // namespace board
