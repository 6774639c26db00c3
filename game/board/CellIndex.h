// Cell indexing: the row, column and box of a cell, the 27 units in their cell order, and a cell's peers.
#pragma once

#include <array>

namespace board {

/// Number of cells on the board.
inline constexpr int kCellCount = 81;
/// Number of cells in a row, a column or a box.
inline constexpr int kUnitSize = 9;

/// The three kinds of unit: a row, a column or a 3x3 box.
enum class UnitKind { Row, Column, Box };

/// One of the 27 units: a kind and an index 0-8 (rows from the top, columns from the left, boxes in reading order).
struct Unit {
    UnitKind kind = UnitKind::Row;
    int index = 0;

    /// Units are equal when kind and index are.
    friend bool operator==(const Unit&, const Unit&) = default;
};

/// True when `cellNum` names a cell (0-80).
constexpr bool IsCellIndex(int cellNum) { return cellNum >= 0 && cellNum < kCellCount; }
/// True when `digit` is a Sudoku digit (1-9).
constexpr bool IsDigit(int digit) { return digit >= 1 && digit <= 9; }

/// The row of a cell: index / 9.
int RowOf(int cellNum);
/// The column of a cell: index % 9.
int ColumnOf(int cellNum);
/// The box of a cell: (row / 3) * 3 + column / 3, boxes numbered in reading order.
int BoxOf(int cellNum);

/// The cell's unit of the given kind.
Unit UnitOf(UnitKind kind, int cellNum);

/// The unit's number in the logic library: rows 0-8, columns 9-17, boxes 18-26.
int UnitNumber(Unit unit);

/// The 9 cells of a unit in unit order: rows left to right, columns top to bottom, boxes in reading order.
const std::array<int, kUnitSize>& UnitCells(Unit unit);

/// The 20 other cells that share a row, column or box with `cellNum`, in increasing order.
const std::array<int, 20>& Peers(int cellNum);

} // namespace board
