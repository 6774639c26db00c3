// The cells over their puzzle: filling, note clearing around a placed digit, and laying tokens over cells.
#include "game/board/Grid.h"

namespace board {

Grid::Grid() {
    for (int i = 0; i < kCellCount; ++i)
        ingameCells[i].cellNum = i;
}

Grid::Grid(const Puzzle& puzzle) : puzzle(puzzle) {
    for (int i = 0; i < kCellCount; ++i) {
        Cell& cell = ingameCells[i];
        cell.cellNum = i;
        if (puzzle.IsGiven(i)) {
            cell.textValue = puzzle.boardValue[i];
            cell.isMapValue = true;
        }
    }
}

Values Grid::CurrentValues() const {
    Values values{};
    for (int i = 0; i < kCellCount; ++i)
        values[i] = ingameCells[i].textValue;
    return values;
}

bool Grid::IsHaveNoteValue() const {
    for (const Cell& cell : ingameCells)
        if (cell.IsHaveNoteValue()) return true;
    return false;
}

void Grid::DeleteNoteAround(int cellNum, int digit) {
    for (UnitKind kind : {UnitKind::Row, UnitKind::Column, UnitKind::Box})
        for (int other : UnitCells(UnitOf(kind, cellNum)))
            ingameCells[other].HideNote(digit);
}

void Grid::ApplyToken(int cellNum, const CellToken& token) {
    Cell& cell = CellAt(cellNum);
    cell.DeleteNotes();
    if (token.kind == TokenKind::Empty) {
        cell.textValue = 0;
        cell.isMapValue = false;
        return;
    }
    if (cell.isMapValue) return;
    switch (token.kind) {
    case TokenKind::Fixed: {
        const int solution = puzzle.SolutionOf(cellNum);
        cell.textValue = solution;
        // A cell whose solution is unknown would become fixed and empty for good; it stays empty and editable.
        cell.isMapValue = solution != 0;
        break;
    }
    case TokenKind::Placed:
        cell.textValue = token.digit;
        break;
    case TokenKind::Notes:
        cell.noteMask = token.noteMask;
        cell.textValue = 0;
        break;
    case TokenKind::Empty:
        break;
    }
}

} // namespace board
