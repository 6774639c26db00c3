// The 9x9 grid: cell geometry (rows, columns, boxes, peers) shared by the solver, the grader and the generator.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace logic {

/// 81 cells in row-major order; 0 is an empty cell, 1-9 a digit.
using Values = std::array<int, 81>;

/// A set of digits: bit d-1 stands for digit d.
using DigitMask = std::uint16_t;

inline constexpr int kCellCount = 81;
inline constexpr int kUnitCount = 27;
inline constexpr DigitMask kAllDigits = 0x1FF;

/// Row of a cell (0-8).
constexpr int RowOf(int cell) { return cell / 9; }
/// Column of a cell (0-8).
constexpr int ColumnOf(int cell) { return cell % 9; }
/// Box of a cell (0-8, reading order).
constexpr int BoxOf(int cell) { return (cell / 27) * 3 + (cell % 9) / 3; }
/// Cell index of a row and column.
constexpr int CellAt(int row, int column) { return row * 9 + column; }
/// The cell that 180-degree rotation maps a cell onto.
constexpr int MirrorOf(int cell) { return 80 - cell; }
/// The mask holding only one digit.
constexpr DigitMask MaskOf(int digit) { return static_cast<DigitMask>(1U << (digit - 1)); }

/// The 27 units: rows 0-8, columns 9-17, boxes 18-26; each lists its nine cells.
const std::array<std::array<int, 9>, kUnitCount>& Units();
/// The 20 peers of each cell (cells sharing a row, column or box with it).
const std::array<std::array<int, 20>, kCellCount>& Peers();
/// True when two different cells share a row, column or box.
bool SeesEachOther(int a, int b);
/// The unit two cells that see each other share: their row, else their column, else their box.
int SharedUnit(int a, int b);
/// The row unit (0-8), column unit (9-17) and box unit (18-26) of a cell.
constexpr int RowUnitOf(int cell) { return RowOf(cell); }
constexpr int ColumnUnitOf(int cell) { return 9 + ColumnOf(cell); }
constexpr int BoxUnitOf(int cell) { return 18 + BoxOf(cell); }

/// The digits no peer of `cell` holds (the cell's own digit plays no part): its candidates from the digits alone.
DigitMask FreeDigits(const Values& values, int cell);
/// True when no digit repeats in any unit (empty cells allowed).
bool HasNoRepeat(const Values& values);

/// Number of non-empty cells.
int CountGivens(const Values& grid);
/// True when the filled cells are 180-degree symmetric (a cell is filled exactly when its mirror is).
bool IsSymmetric(const Values& grid);
/// True when every box holds at least one filled cell.
bool HasNoEmptyBox(const Values& grid);
/// True when the grid is complete and every unit holds nine different digits.
bool IsValidSolution(const Values& grid);
/// 81 characters, '.' for an empty cell.
std::string ToLine(const Values& grid);
/// Parses 81 characters of digits, '.' or '0' (empty); other characters are skipped.
Values FromLine(const std::string& line);

} // namespace logic
