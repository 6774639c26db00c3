// Cell geometry tables and small whole-grid predicates.
#include "game/logic/Grid.h"

namespace logic {

// Works out facts about cells and whole grids from the unit and peer tables, without changing its
// inputs. The predicates stop at the first unit, box or cell that breaks their rule. SharedUnit
// tests the row first, so cells 0 and 1, which share row 0 and box 18, give 0; the box is returned
// untested.
int SharedUnit(int a, int b) {
    if (RowOf(a) == RowOf(b)) return RowUnitOf(a);
    if (ColumnOf(a) == ColumnOf(b)) return ColumnUnitOf(a);
    return BoxUnitOf(a);
}

DigitMask FreeDigits(const Values& values, int cell) {
    unsigned seen = 0;
    for (int peer : Peers()[cell]) {
        // The range test also guards MaskOf, whose shift by digit - 1 would be negative for an
        // empty cell.
        if (values[peer] >= 1 && values[peer] <= 9) seen |= MaskOf(values[peer]);
    }
    // Peers holding 1, 2 and 9 make seen 0x103, which leaves 0x0FC, the digits 3 to 8.
    return static_cast<DigitMask>(~seen & kAllDigits);
}

bool HasNoRepeat(const Values& values) {
    for (const auto& unit : Units()) {
        DigitMask seen = 0;
        for (int cell : unit) {
            if (values[cell] < 1 || values[cell] > 9) continue;
            if (seen & MaskOf(values[cell])) return false;
            seen |= MaskOf(values[cell]);
        }
    }
    return true;
}

int CountGivens(const Values& grid) {
    int count = 0;
    for (int value : grid)
        count += value != 0 ? 1 : 0;
    return count;
}

bool IsSymmetric(const Values& grid) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if ((grid[cell] != 0) != (grid[MirrorOf(cell)] != 0)) return false;
    }
    return true;
}

bool HasNoEmptyBox(const Values& grid) {
    for (int box = 0; box < 9; ++box) {
        bool filled = false;
        for (int cell : Units()[18 + box])
            filled = filled || grid[cell] != 0;
        if (!filled) return false;
    }
    return true;
}

bool IsValidSolution(const Values& grid) {
    for (const auto& unit : Units()) {
        DigitMask seen = 0;
        for (int cell : unit) {
            if (grid[cell] < 1 || grid[cell] > 9) return false;
            seen |= MaskOf(grid[cell]);
        }
        // Nine values can set all nine bits only if they all differ, so a repeat shows up as a
        // missing bit.
        if (seen != kAllDigits) return false;
    }
    return true;
}

std::string ToLine(const Values& grid) {
    std::string line;
    for (int value : grid)
        line += value == 0 ? '.' : static_cast<char>('0' + value);
    return line;
}

Values FromLine(const std::string& line) {
    Values grid{};
    int cell = 0;
    for (char c : line) {
        // Text after the 81st cell is ignored; a shorter line leaves the remaining cells at 0.
        if (cell == kCellCount) break;
        if (c >= '1' && c <= '9') {
            grid[cell++] = c - '0';
        } else if (c == '.' || c == '0') {
            grid[cell++] = 0;
        }
    }
    return grid;
}

} // namespace logic
