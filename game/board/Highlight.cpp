// The painting steps of selection and number search.
#include "game/board/Highlight.h"

namespace board {

// The selection goes along with the colours, so a caller that still needs it must read it
// beforehand or set it again afterwards.
void Highlight::AllOff() {
    backgrounds.fill(CellBackground::Neutral);
    selectedCell.reset();
}

void Highlight::SelectUnit(Unit unit) {
    for (int cell : UnitCells(unit))
        backgrounds[cell] = CellBackground::Group;
}

// The cell itself is painted as part of the group too, so its selection colour has to be applied
// after this.
void Highlight::SelectLines(int cellNum) {
    SelectUnit(UnitOf(UnitKind::Row, cellNum));
    SelectUnit(UnitOf(UnitKind::Column, cellNum));
    SelectUnit(UnitOf(UnitKind::Box, cellNum));
}

void Highlight::SelectThisCell(int cellNum) {
    assert(IsCellIndex(cellNum));
    backgrounds[cellNum] = CellBackground::Selected;
}

void Highlight::SearchTargetNumber(const Values& values, int searchNumber, bool isAlloff) {
    if (isAlloff) AllOff();
    for (int cell = 0; cell < kCellCount; ++cell)
        if (values[cell] != 0 && values[cell] == searchNumber) backgrounds[cell] = CellBackground::TargetNumber;
}

// Run this after SearchTargetNumber, whose target colour would otherwise cover the repeats.
void Highlight::DoubleCheckCell(const Values& values, int cellNum) {
    const int value = values[cellNum];
    if (value == 0) return;
    for (UnitKind kind : {UnitKind::Row, UnitKind::Column, UnitKind::Box})
        for (int cell : UnitCells(UnitOf(kind, cellNum)))
            if (values[cell] == value) backgrounds[cell] = CellBackground::RepeatedNumber;
    // The loop has marked the cell as its own repeat, so this comes last. It only paints and does
    // not change which cell is selected.
    SelectThisCell(cellNum);
}

} // namespace board
