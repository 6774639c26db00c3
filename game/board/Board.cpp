// The board's lifecycle: the fresh puzzle, the restore of a stored board, the frame clock and the completion test.
#include "game/board/Board.h"

#include "game/board/BoardString.h"

namespace board {

// Builds the board from a puzzle or a stored string, runs its clock and judges how digits are
// drawn. The grid holds the cells, and the pad, highlight and history are brought up to date from
// it. The private helpers at the end serve the moves: TakeSnapshot has to run before the grid
// changes, SaveLocal and Clear after. Once Clear sets isClear, CanMove refuses further moves.
Board::Board(const Puzzle& puzzle) : grid(puzzle), loaded(true) { RefreshCounts(); }

RestoreResult Board::Restore(std::string_view boardString) {
    RestoreResult result;
    if (!CanMove()) {
        result.reason = loaded ? "the board is already solved" : "no puzzle is loaded";
        return result;
    }
    const Outcome<BoardTokens> tokens = ParseBoardString(boardString);
    if (!tokens.Ok()) {
        result.reason = tokens.Reason();
        return result;
    }
    // The whole string has been parsed by now, so a rejected one returns before any cell is
    // touched.
    for (int i = 0; i < kCellCount; ++i)
        grid.ApplyToken(i, tokens.Value()[i]);
    result.restored = true;
    result.move.acted = true;
    Clear(result.move);
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    RefreshCounts();
    return result;
}

void Board::Advance(float frameSeconds) {
    history.Advance(frameSeconds);
    countRefreshTime += frameSeconds;
    if (countRefreshTime >= kCountRefreshSeconds) {
        // The overshoot is dropped and one long frame causes one recount: 0.15 s plus 0.1 s
        // refreshes once and restarts from 0, not 0.05.
        countRefreshTime = 0;
        RefreshCounts();
    }
}

void Board::RefreshCounts() { pad.CheckNumberButtonEvent(grid.CurrentValues()); }

std::array<DigitLook, kCellCount> Board::DigitLooks(bool showMistakes) const {
    const Values values = grid.CurrentValues();
    std::array<DigitLook, kCellCount> looks{};
    for (int i = 0; i < kCellCount; ++i) {
        looks[i] = DigitLookOf(values, grid.CellAt(i));
        if (looks[i] == DigitLook::Given && IsHinted(i)) looks[i] = DigitLook::Hinted;
        const int solution = grid.PuzzleData().SolutionOf(i);
        // Only a digit free of conflicts is changed here. With solution 5 and an entry of 7 it
        // turns Wrong; a solution of 0 means unknown and leaves the look alone.
        if (showMistakes && looks[i] == DigitLook::Correct && solution != 0 && solution != values[i])
            looks[i] = DigitLook::Wrong;
    }
    return looks;
}

bool Board::IsHinted(int cellNum) const {
    return grid.CellAt(cellNum).isMapValue && !grid.PuzzleData().IsGiven(cellNum);
}

bool Board::HasHintedCell() const {
    for (int i = 0; i < kCellCount; ++i)
        if (IsHinted(i)) return true;
    return false;
}

const Cell* Board::SelectedCellPointer() const {
    const std::optional<int> selected = highlight.SelectedCell();
    return selected ? &grid.CellAt(*selected) : nullptr;
}

void Board::TakeSnapshot() {
    // Redo is forgotten even when the gate is closed and no snapshot is saved, since the redo
    // boards no longer follow from this one.
    history.ClearRedo();
    if (history.CanSave()) history.SaveBoardData(grid.BoardString());
}

void Board::SaveLocal(MoveResult& result) {
    history.CloseGate();
    // After the solve, a Write here would replace the Delete that Clear asked for.
    if (!isClear) result.save = SaveAction::Write;
}

void Board::Clear(MoveResult& result) {
    assert(!isClear); // moves are refused once solved, so the completion happens once
    if (!IsSolved(grid.CurrentValues())) return;
    isClear = true;
    result.solved = true;
    result.save = SaveAction::Delete;
}

void Board::LineClearEffect(int cellNum, MoveResult& result) const {
    const Values values = grid.CurrentValues();
    for (UnitKind kind : {UnitKind::Row, UnitKind::Column, UnitKind::Box}) {
        const Unit unit = UnitOf(kind, cellNum);
        if (IsUnitComplete(values, unit)) result.completedUnits.push_back(unit);
    }
}

} // namespace board
