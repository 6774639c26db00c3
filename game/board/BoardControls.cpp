// The play controls: undo, redo, erase, delete all notes and hint, and whether each would act (else it is dimmed).
#include "game/board/Board.h"

#include "game/board/BoardString.h"
#include "game/board/Candidates.h"

namespace board {

// Undo and redo trade the present board for a stored one: the wanted string is taken from one side
// of the history, the present board is pushed on the other, and only then does ApplySnapshot
// overwrite the grid. Every action first asks its Can... test and hands back an untouched result
// when refused. Those tests share CanMove, so nothing acts without a puzzle or after the solve.
MoveResult Board::Undo() {
    MoveResult result;
    if (!CanUndo()) return result;
    const std::string previous = history.TakeLast();
    history.PushRedo(grid.BoardString());
    ApplySnapshot(previous, result);
    return result;
}

MoveResult Board::Redo() {
    MoveResult result;
    if (!CanRedo()) return result;
    const std::string next = history.TakeRedo();
    history.PushUndo(grid.BoardString());
    ApplySnapshot(next, result);
    return result;
}

void Board::ApplySnapshot(const std::string& boardString, MoveResult& result) {
    result.acted = true;
    const Outcome<BoardTokens> tokens = ParseBoardString(boardString);
    assert(tokens.Ok());
    if (tokens.Ok())
        for (int i = 0; i < kCellCount; ++i)
            grid.ApplyToken(i, tokens.Value()[i]);
    // No completion test: every board in the history was taken on an unsolved board (moves stop at the solve).
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    SaveLocal(result);
}

MoveResult Board::Erase() {
    MoveResult result;
    if (!CanErase()) return result;
    SetCellValue(*highlight.SelectedCell(), 0, true, result);
    // The pad keeps the held number one below its digit, so a held 4 searches for digit 5.
    highlight.SearchTargetNumber(grid.CurrentValues(), pad.HoldNumber() + 1, false);
    return result;
}

MoveResult Board::DeleteAllNotes() {
    MoveResult result;
    if (!CanDeleteAllNotes()) return result;
    result.acted = true;
    for (int i = 0; i < kCellCount; ++i) {
        // With the gate open, the first pass saves the board while all notes are still there.
        // SaveLocal then closes the gate, so the later passes add no snapshots and one undo brings
        // every note back.
        TakeSnapshot();
        grid.CellAt(i).DeleteNotes();
        SaveLocal(result);
    }
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    return result;
}

MoveResult Board::FillNotes() {
    MoveResult result;
    if (!CanFillNotes()) return result;
    result.acted = true;
    TakeSnapshot();
    // One copy of the values serves the whole loop, because changing notes alters no digit and so
    // no other cell's candidates.
    const Values values = grid.CurrentValues();
    for (int i = 0; i < kCellCount; ++i) {
        Cell& cell = grid.CellAt(i);
        // The mask is replaced, not merged, so notes the player set or removed by hand are lost
        // until an undo.
        if (!cell.isMapValue && !cell.HasDigit()) cell.noteMask = CandidateMask(values, i);
    }
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    SaveLocal(result);
    return result;
}

MoveResult Board::Hint() {
    MoveResult result;
    if (!CanHint()) return result;
    SetHintValue(*highlight.SelectedCell(), result);
    return result;
}

HintPress Board::DecideHintPress(int hintCount) const {
    if (!CanMove()) return HintPress::Ignore;
    // The stock is tested before the selection: with 0 hints the video is offered even if no cell
    // is selected, while with 3 hints and no selection the press is ignored.
    if (hintCount <= 0) return HintPress::OfferVideo;
    return CanHint() ? HintPress::Reveal : HintPress::Ignore;
}

bool Board::CanUndo() const { return CanMove() && !history.IsEmpty(); }

bool Board::CanRedo() const { return CanMove() && history.CanRedo(); }

bool Board::CanErase() const {
    const Cell* cell = SelectedCellPointer();
    // The null test has to stay ahead of the cell's fields, as there may be no selection. Erase
    // relies on this result when it dereferences the selected cell.
    return CanMove() && cell != nullptr && !cell->isMapValue && (cell->HasDigit() || cell->IsHaveNoteValue());
}

bool Board::CanDeleteAllNotes() const { return CanMove() && grid.IsHaveNoteValue(); }

bool Board::CanFillNotes() const {
    if (!CanMove()) return false;
    const Values values = grid.CurrentValues();
    for (int i = 0; i < kCellCount; ++i) {
        const Cell& cell = grid.CellAt(i);
        // Once FillNotes has run, every mask equals its candidates and this stays false until a
        // digit or note changes.
        if (!cell.isMapValue && !cell.HasDigit() && cell.noteMask != CandidateMask(values, i)) return true;
    }
    return false;
}

bool Board::CanHint() const {
    const Cell* cell = SelectedCellPointer();
    return CanMove() && cell != nullptr && !cell->isMapValue && grid.PuzzleData().SolutionOf(cell->cellNum) != 0;
}

} // namespace board
