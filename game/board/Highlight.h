// The selection and the cell backgrounds it paints: selected cell, its row/column/box, same-number cells, repeats.
#pragma once

#include <array>
#include <cassert>
#include <optional>

#include "game/board/Conflicts.h"

namespace board {

/// What a cell's background shows, one `ColorSet` colour each.
enum class CellBackground {
    Neutral,        ///< `cellBgColor`
    Group,          ///< in the selected cell's row, column or box: `selectGroupColor`
    TargetNumber,   ///< shows the searched number: `selectCorrectNumColor`
    RepeatedNumber, ///< repeats the selected digit in its row, column or box: `selectWrongNumColor`
    Selected,       ///< the selected cell: `selectCellColor`
};

/// The picture the last painting left. Highlighting is not derived: every operation paints over what is there,
/// and the operations that change the picture start from AllOff.
class Highlight {
public:
    /// The background of cell `cellNum`.
    CellBackground Background(int cellNum) const {
        assert(IsCellIndex(cellNum));
        return backgrounds[cellNum];
    }
    /// The selected cell, if any.
    std::optional<int> SelectedCell() const { return selectedCell; }
    /// Makes `cellNum` the selected cell without painting.
    void SetSelectedCell(int cellNum) {
        assert(IsCellIndex(cellNum));
        selectedCell = cellNum;
    }

    /// Every background neutral, no cell selected.
    void AllOff();
    /// Paints the 9 cells of a unit in the group colour.
    void SelectUnit(Unit unit);
    /// Paints the row, the column and the box of `cellNum` in the group colour, in this order.
    void SelectLines(int cellNum);
    /// Paints one cell in the selection colour.
    void SelectThisCell(int cellNum);
    /// Optionally AllOff, then paints every cell showing `searchNumber` in the target colour (0 paints none).
    void SearchTargetNumber(const Values& values, int searchNumber, bool isAlloff);
    /// Marks the cells of the row, column and box of `cellNum` that show its digit (itself included) as repeats,
    /// then paints the cell itself as selected. Does nothing on an empty cell.
    void DoubleCheckCell(const Values& values, int cellNum);

private:
    std::array<CellBackground, kCellCount> backgrounds{};
    std::optional<int> selectedCell;
};

} // namespace board
