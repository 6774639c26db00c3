// The conflict test, unit completeness and the solved test.
#include "game/board/Conflicts.h"

namespace board {

// Judges the board by the digits present. CheckUnit stops at the second match, and CheckCell runs
// it over a cell's three units, where the cell counts itself once. DigitLookOf turns that answer
// into a look for cells that are not fixed.
bool CheckUnit(const Values& values, Unit unit, int targetValue) {
    int count = 0;
    for (int cell : UnitCells(unit))
        if (values[cell] == targetValue && ++count >= 2) return false;
    return true;
}

bool CheckCell(const Values& values, int cellNum) {
    // An empty cell would search for 0 and fail beside another empty cell, so DigitLookOf tests
    // HasDigit first.
    const int value = values[cellNum];
    return CheckUnit(values, UnitOf(UnitKind::Row, cellNum), value) &&
           CheckUnit(values, UnitOf(UnitKind::Column, cellNum), value) &&
           CheckUnit(values, UnitOf(UnitKind::Box, cellNum), value);
}

bool IsUnitComplete(const Values& values, Unit unit) {
    unsigned seen = 0;
    for (int cell : UnitCells(unit)) {
        const int value = values[cell];
        if (!IsDigit(value) || (seen & (1U << value))) return false;
        seen |= 1U << value;
    }
    return true;
}

bool IsSolved(const Values& values) { return logic::IsValidSolution(values); }

DigitLook DigitLookOf(const Values& values, const Cell& cell) {
    if (!cell.HasDigit()) return DigitLook::None;
    if (cell.isMapValue) return DigitLook::Given;
    return CheckCell(values, cell.cellNum) ? DigitLook::Correct : DigitLook::Wrong;
}

} // namespace board
