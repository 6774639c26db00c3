// Carrying out an explained step on the board: a digit entered, a wrong digit taken out, or notes hidden.
#include "game/board/Board.h"

#include "game/board/Candidates.h"

#include <optional>

namespace board {

// Carries out single steps on the board and reports each through a MoveResult. Every method first
// checks that a move is possible and that the step has something to change, and otherwise returns
// the default result with acted false. The digit methods hand the change to SetCellValue; the note
// methods edit the masks themselves, so they take the snapshot before the edit and save after it.
// TakeOutDigit also reads the history back to recover notes.
MoveResult Board::EnterDigit(int cellNum, int digit) {
    assert(IsCellIndex(cellNum) && IsDigit(digit));
    MoveResult result;
    const Cell& cell = grid.CellAt(cellNum);
    if (!CanMove() || cell.isMapValue || cell.HasDigit()) return result;
    SetCellValue(cellNum, digit, true, result);
    return result;
}

MoveResult Board::TakeOutDigit(int cellNum) {
    assert(IsCellIndex(cellNum));
    MoveResult result;
    const Cell& cell = grid.CellAt(cellNum);
    if (!CanMove() || cell.isMapValue || !cell.HasDigit()) return result;
    // The board before the digit went in: the newest snapshot in which the cell is empty.
    std::optional<Grid> before;
    // Runs from the newest snapshot to the oldest and stops at the first match; a snapshot that
    // does not parse is passed over.
    for (int i = history.Count() - 1; i >= 0 && !before; --i) {
        const Outcome<BoardTokens> tokens = ParseBoardString(history.At(i));
        if (!tokens.Ok()) continue;
        // Starts from the same puzzle because ApplyToken takes the digit of an "M" token from the
        // puzzle's solution, not from the text.
        Grid snapshot(grid.PuzzleData());
        for (int c = 0; c < kCellCount; ++c)
            snapshot.ApplyToken(c, tokens.Value()[c]);
        if (!snapshot.CellAt(cellNum).HasDigit()) before = snapshot;
    }
    SetCellValue(cellNum, 0, true, result);
    if (!before) return result;
    // Read after the digit is cleared, so that it no longer blocks its own notes. With a 5 taken
    // out, a peer that had note 5 gets it back unless another of its peers still shows 5.
    const Values values = grid.CurrentValues();
    std::vector<int> cells(Peers(cellNum).begin(), Peers(cellNum).end());
    // Peers leaves out the cell itself, whose own notes must come back too.
    cells.push_back(cellNum);
    for (int other : cells) {
        Cell& target = grid.CellAt(other);
        if (target.isMapValue || target.HasDigit()) continue;
        // Only notes the digits on the board still allow come back.
        target.noteMask |= static_cast<std::uint16_t>(before->CellAt(other).noteMask & CandidateMask(values, other));
    }
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    return result;
}

MoveResult Board::MendNotes(const std::vector<std::pair<int, int>>& hide,
                            const std::vector<std::pair<int, int>>& show) {
    MoveResult result;
    if (!CanMove()) return result;
    bool changes = false;
    for (const auto& [cellNum, digit] : hide) {
        assert(IsCellIndex(cellNum) && IsDigit(digit));
        changes = changes || grid.CellAt(cellNum).HasNote(digit);
    }
    for (const auto& [cellNum, digit] : show) {
        assert(IsCellIndex(cellNum) && IsDigit(digit));
        const Cell& cell = grid.CellAt(cellNum);
        // Uses the same conditions as the loop that shows the notes; if they differed, a call that
        // changes nothing could still take a snapshot.
        changes = changes || (!cell.isMapValue && !cell.HasDigit() && !cell.HasNote(digit));
    }
    if (!changes) return result;
    result.acted = true;
    TakeSnapshot();
    for (const auto& [cellNum, digit] : hide)
        grid.CellAt(cellNum).HideNote(digit);
    // Runs after the hiding, so a pair found in both lists ends up shown.
    for (const auto& [cellNum, digit] : show) {
        Cell& cell = grid.CellAt(cellNum);
        if (!cell.isMapValue && !cell.HasDigit()) cell.ShowNote(digit);
    }
    SaveLocal(result);
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    return result;
}

MoveResult Board::HideNotes(const std::vector<std::pair<int, int>>& notes) {
    MoveResult result;
    if (!CanMove()) return result;
    bool shown = false;
    for (const auto& [cellNum, digit] : notes) {
        assert(IsCellIndex(cellNum) && IsDigit(digit));
        shown = shown || grid.CellAt(cellNum).HasNote(digit);
    }
    if (!shown) return result;
    result.acted = true;
    TakeSnapshot();
    for (const auto& [cellNum, digit] : notes)
        grid.CellAt(cellNum).HideNote(digit);
    SaveLocal(result);
    pad.ButtonSelectUpdateEvent(SelectedCellPointer());
    return result;
}

} // namespace board
