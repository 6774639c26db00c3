// Tests of cell indexing: rows, columns, boxes, unit order and peers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/board/CellIndex.h"

namespace board {

TEST(BoardCellIndex, RowColumnAndBoxOfCells) {
    struct Case {
        int cell, row, column, box;
    };
    const Case cases[] = {{0, 0, 0, 0},  {8, 0, 8, 2},  {30, 3, 3, 4}, {80, 8, 8, 8},
                          {26, 2, 8, 2}, {27, 3, 0, 3}, {60, 6, 6, 8}, {44, 4, 8, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(RowOf(c.cell), c.row);
        EXPECT_EQ(ColumnOf(c.cell), c.column);
        EXPECT_EQ(BoxOf(c.cell), c.box);
    }
}

TEST(BoardCellIndex, UnitCellsInUnitOrder) {
    struct Case {
        Unit unit;
        std::array<int, 9> cells;
    };
    const Case cases[] = {
        {{UnitKind::Row, 2}, {18, 19, 20, 21, 22, 23, 24, 25, 26}},
        {{UnitKind::Column, 4}, {4, 13, 22, 31, 40, 49, 58, 67, 76}},
        {{UnitKind::Box, 0}, {0, 1, 2, 9, 10, 11, 18, 19, 20}},
        {{UnitKind::Box, 5}, {33, 34, 35, 42, 43, 44, 51, 52, 53}},
        {{UnitKind::Box, 8}, {60, 61, 62, 69, 70, 71, 78, 79, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.index);
        EXPECT_EQ(UnitCells(c.unit), c.cells);
    }
}

TEST(BoardCellIndex, EveryCellIsInExactlyOneUnitOfEachKindAndItsUnitsMatchItsIndices) {
    for (UnitKind kind : {UnitKind::Row, UnitKind::Column, UnitKind::Box}) {
        std::multiset<int> seen;
        for (int index = 0; index < 9; ++index)
            for (int cell : UnitCells({kind, index})) {
                seen.insert(cell);
                EXPECT_EQ(UnitOf(kind, cell).index, index);
            }
        for (int cell = 0; cell < kCellCount; ++cell)
            EXPECT_EQ(seen.count(cell), 1u);
    }
}

TEST(BoardCellIndex, PeersShareAUnitAndExcludeTheCell) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto& peers = Peers(cell);
        EXPECT_TRUE(std::is_sorted(peers.begin(), peers.end()));
        EXPECT_EQ(std::set<int>(peers.begin(), peers.end()).size(), 20u);
        for (int other = 0; other < kCellCount; ++other) {
            const bool shares = other != cell && (RowOf(other) == RowOf(cell) || ColumnOf(other) == ColumnOf(cell) ||
                                                  BoxOf(other) == BoxOf(cell));
            EXPECT_EQ(std::binary_search(peers.begin(), peers.end(), other), shares) << cell << " " << other;
        }
    }
}

} // namespace board
