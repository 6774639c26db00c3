// Cell indexing: the board's names for the logic library's geometry (one table of units and peers for the game).
#include "game/board/CellIndex.h"

#include "game/logic/Grid.h"

#include <cassert>

namespace board {

// Answers the board's geometry questions from the logic library after asserting the index; the
// cell counts must agree because cell numbers are passed on unchanged.
static_assert(kCellCount == logic::kCellCount);

int RowOf(int cellNum) {
    assert(IsCellIndex(cellNum));
    return logic::RowOf(cellNum);
}

int ColumnOf(int cellNum) {
    assert(IsCellIndex(cellNum));
    return logic::ColumnOf(cellNum);
}

int BoxOf(int cellNum) {
    assert(IsCellIndex(cellNum));
    return logic::BoxOf(cellNum);
}

Unit UnitOf(UnitKind kind, int cellNum) {
    switch (kind) {
    case UnitKind::Row:
        return {kind, RowOf(cellNum)};
    case UnitKind::Column:
        return {kind, ColumnOf(cellNum)};
    case UnitKind::Box:
        return {kind, BoxOf(cellNum)};
    }
    return {};
}

// Relies on the enumerator order Row, Column, Box: box 4 gives 2 * 9 + 4 = 22. Reordering UnitKind
// would make UnitCells return the wrong cells.
int UnitNumber(Unit unit) { return static_cast<int>(unit.kind) * kUnitSize + unit.index; }

const std::array<int, kUnitSize>& UnitCells(Unit unit) {
    assert(unit.index >= 0 && unit.index < kUnitSize);
    return logic::Units()[UnitNumber(unit)];
}

const std::array<int, 20>& Peers(int cellNum) {
    assert(IsCellIndex(cellNum));
    return logic::Peers()[cellNum];
}

} // namespace board
