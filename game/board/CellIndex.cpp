// Cell indexing: tables of unit cells and peers, built once at compile time.
#include "game/board/CellIndex.h"

#include <cassert>

namespace board {

namespace {

using UnitTable = std::array<std::array<int, kUnitSize>, kUnitSize>;

constexpr UnitTable BuildRows() {
    UnitTable table{};
    for (int r = 0; r < kUnitSize; ++r)
        for (int k = 0; k < kUnitSize; ++k)
            table[r][k] = r * 9 + k;
    return table;
}

constexpr UnitTable BuildColumns() {
    UnitTable table{};
    for (int c = 0; c < kUnitSize; ++c)
        for (int k = 0; k < kUnitSize; ++k)
            table[c][k] = k * 9 + c;
    return table;
}

constexpr UnitTable BuildBoxes() {
    UnitTable table{};
    for (int b = 0; b < kUnitSize; ++b)
        for (int k = 0; k < kUnitSize; ++k)
            table[b][k] = ((b / 3) * 3 + k / 3) * 9 + (b % 3) * 3 + k % 3;
    return table;
}

constexpr UnitTable kRows = BuildRows();
constexpr UnitTable kColumns = BuildColumns();
constexpr UnitTable kBoxes = BuildBoxes();

// Repeats the arithmetic of RowOf, ColumnOf and BoxOf because those are not constexpr and the peer
// table is built at compile time. It is also true for a cell and itself, so BuildPeers has to
// leave that pair out.
constexpr bool SharesUnit(int a, int b) {
    return a / 9 == b / 9 || a % 9 == b % 9 || ((a / 27) * 3 + (a % 9) / 3) == ((b / 27) * 3 + (b % 9) / 3);
}

// Each row fills exactly: 8 others in the row, 8 in the column, and the 4 box cells that lie in
// neither make 20. Scanning the cells upwards gives the increasing order.
constexpr std::array<std::array<int, 20>, kCellCount> BuildPeers() {
    std::array<std::array<int, 20>, kCellCount> table{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        int count = 0;
        for (int other = 0; other < kCellCount; ++other)
            if (other != cell && SharesUnit(cell, other)) table[cell][count++] = other;
    }
    return table;
}

constexpr std::array<std::array<int, 20>, kCellCount> kPeers = BuildPeers();

} // namespace

int RowOf(int cellNum) {
    assert(IsCellIndex(cellNum));
    return cellNum / 9;
}

int ColumnOf(int cellNum) {
    assert(IsCellIndex(cellNum));
    return cellNum % 9;
}

int BoxOf(int cellNum) {
    assert(IsCellIndex(cellNum));
    // Dividing by 27 gives the band of three rows. Cell 50 has column 5, so 5 / 3 = 1, and 50 / 27
    // = 1 adds 3: box 4.
    return (cellNum % 9) / 3 + (cellNum / 27) * 3;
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

// The reference points into a table that lasts as long as the program, so callers may keep it.
const std::array<int, kUnitSize>& UnitCells(Unit unit) {
    assert(unit.index >= 0 && unit.index < kUnitSize);
    switch (unit.kind) {
    case UnitKind::Row:
        return kRows[unit.index];
    case UnitKind::Column:
        return kColumns[unit.index];
    case UnitKind::Box:
        return kBoxes[unit.index];
    }
    return kRows[0];
}

const std::array<int, 20>& Peers(int cellNum) {
    assert(IsCellIndex(cellNum));
    return kPeers[cellNum];
}

} // namespace board
