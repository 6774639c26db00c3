// The play controls: undo, erase, delete all notes and hint, and whether each would act (else it is dimmed).
#include "game/board/Board.h"

#include "game/board/BoardString.h"

namespace board {

MoveResult Board::Undo() {
    MoveResult result;
    if (!CanUndo()) return result;
    result.acted = true;
    const Outcome<BoardTokens> tokens = ParseBoardString(history.TakeLast());
    assert(tokens.Ok());
    if (tokens.Ok())
        for (int i = 0; i < kCellCount; ++i)
            grid.ApplyToken(i, tokens.Value()[i]);
    // No completion test: every snapshot was taken on an unsolved board. The digit looks follow by themselves.
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    SaveLocal(result);
    return result;
}

MoveResult Board::Erase() {
    MoveResult result;
    if (!CanErase()) return result;
    SetCellValue(*highlight.SelectedCell(), 0, true, result);
    highlight.SearchTargetNumber(grid.CurrentValues(), pad.HoldNumber() + 1, false);
    return result;
}

MoveResult Board::DeleteAllNotes() {
    MoveResult result;
    if (!CanDeleteAllNotes()) return result;
    result.acted = true;
    for (int i = 0; i < kCellCount; ++i) {
        TakeSnapshot();
        grid.CellAt(i).DeleteNotes();
        SaveLocal(result);
    }
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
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
    if (hintCount <= 0) return HintPress::OfferVideo;
    return CanHint() ? HintPress::Reveal : HintPress::Ignore;
}

bool Board::CanUndo() const { return CanMove() && !history.IsEmpty(); }

bool Board::CanErase() const {
    const Cell* cell = SelectedCellPointer();
    return CanMove() && cell != nullptr && !cell->isMapValue && (cell->HasDigit() || cell->IsHaveNoteValue());
}

bool Board::CanDeleteAllNotes() const { return CanMove() && grid.IsHaveNoteValue(); }

bool Board::CanHint() const {
    const Cell* cell = SelectedCellPointer();
    return CanMove() && cell != nullptr && !cell->isMapValue && grid.PuzzleData().SolutionOf(cell->cellNum) != 0;
}

} // namespace board
