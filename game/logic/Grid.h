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

namespace detail {

/// Set bits of every 9-bit value: the portable popcount is a library call where the processor's is not assumed.
struct BitCounts {
    std::array<std::uint8_t, 512> counts{};
};
constexpr BitCounts MakeBitCounts() {
    BitCounts table;
    for (unsigned mask = 1; mask < 512; ++mask)
        table.counts[mask] = static_cast<std::uint8_t>(table.counts[mask >> 1] + (mask & 1U));
    return table;
}
inline constexpr BitCounts kBitCounts = MakeBitCounts();

/// The unit and peer tables, built at compile time.
struct Geometry {
    std::array<std::array<int, 9>, kUnitCount> units{};
    std::array<std::array<int, 20>, kCellCount> peers{};
};

constexpr Geometry MakeGeometry() {
    Geometry geometry;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            geometry.units[i][j] = CellAt(i, j);
            geometry.units[9 + i][j] = CellAt(j, i);
            geometry.units[18 + i][j] = CellAt((i / 3) * 3 + j / 3, (i % 3) * 3 + j % 3);
        }
    }
    for (int a = 0; a < kCellCount; ++a) {
        int count = 0;
        for (int b = 0; b < kCellCount; ++b) {
            if (a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b)))
                geometry.peers[a][count++] = b;
        }
    }
    return geometry;
}

inline constexpr Geometry kGeometry = MakeGeometry();

} // namespace detail

/// The number of set bits of a mask of nine bits (digits, lines or cells of a unit).
constexpr int CountBits9(unsigned mask) { return detail::kBitCounts.counts[mask & 0x1FFU]; }

/// The 27 units: rows 0-8, columns 9-17, boxes 18-26; each lists its nine cells.
constexpr const std::array<std::array<int, 9>, kUnitCount>& Units() { return detail::kGeometry.units; }
/// The 20 peers of each cell (cells sharing a row, column or box with it).
constexpr const std::array<std::array<int, 20>, kCellCount>& Peers() { return detail::kGeometry.peers; }
/// True when two different cells share a row, column or box.
constexpr bool SeesEachOther(int a, int b) {
    return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}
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
