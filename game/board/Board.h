// The board of one in-game scene: cells, selection, entry, notes, hints, undo, pad decisions and completion.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board/Cell.h"
#include "game/board/Conflicts.h"
#include "game/board/Grid.h"
#include "game/board/Highlight.h"
#include "game/board/MoveResult.h"
#include "game/board/NumberPad.h"
#include "game/board/Puzzle.h"
#include "game/board/UndoHistory.h"

namespace board {

/// What a press on the hint button should do, given the stock of hints.
enum class HintPress {
    Ignore,     ///< nothing (no sound, no hint used)
    Reveal,     ///< play the hint sound and effect, then call Hint()
    OfferVideo, ///< the stock is empty: offer the rewarded video
};

/// The outcome of laying a stored board string over the fresh board.
struct RestoreResult {
    /// True when the string was laid over the board; false leaves the fresh puzzle untouched.
    bool restored = false;
    /// Why the string was rejected, for the log.
    std::string reason;
    /// The effects of the restore (a stored board that is already solved completes again).
    MoveResult move;
};

/// The model under the in-game scene. Every player action is one call that returns what it did; the scene
/// draws the cells (CellAt, DigitLooks, Background), the pad (Pad) and the controls (Can...), and runs the
/// effects and saves a MoveResult asks for. Once the board is solved every further move is refused.
class Board {
public:
    /// An unfilled board (no puzzle could be loaded): empty cells, and every action refused.
    Board() = default;
    /// The fresh board of a puzzle: givens fixed, no selection, nothing held, play mode, empty history.
    explicit Board(const Puzzle& puzzle);

    /// Lays a stored board string over the fresh board. A malformed string is rejected as a whole.
    RestoreResult Restore(std::string_view boardString);
    /// Advances the undo gate and the pad's 0.2 s count refresh by one frame of `frameSeconds`.
    void Advance(float frameSeconds);
    /// Recounts the digits for the pad at once (also done every 0.2 s by Advance and after a restore).
    void RefreshCounts();

    /// Tap on a cell: selects it, or with a held number places (or notes) that number. Refused once solved.
    MoveResult TapCell(int cellNum);
    /// Short tap on pad digit `digit` (1-9): lets a held number go and enters the digit into the selected cell.
    MoveResult TapNumber(int digit);
    /// Pad digit `digit` held for 0.25 s: takes it up; the selection goes and every cell showing it lights.
    MoveResult HoldNumber(int digit);
    /// Toggles the note `digit` (1-9) of the editable cell `cellNum` whatever the mode (Ctrl+digit, a right-click):
    /// a digit the cell holds goes first. A cell not yet selected is selected when no number is held.
    MoveResult ToggleNote(int cellNum, int digit);
    /// The digit last taken on the pad (tapped, held or noted), or 0 before any: a right-click notes it when
    /// no number is held.
    int LastDigit() const { return lastDigit; }
    /// Lets the held digit go (the keyboard's Escape or its Shift+digit again); nothing when none is held.
    MoveResult ReleaseNumber();
    /// The keyboard's arrow onto cell `cellNum`. With no number held it is a tap. With a number held the cell
    /// becomes the cursor (shown selected, givens and filled cells included), and an empty editable cell gets the
    /// held number, as a tap would place it.
    MoveResult MoveCursor(int cellNum);
    /// Where the keyboard's arrows start: the selected cell, else the cell the player was on when a number was
    /// taken up (or last stamped with it); none at the start.
    std::optional<int> CursorCell() const { return highlight.SelectedCell() ? highlight.SelectedCell() : cursor; }
    /// The undo button: takes the newest snapshot back and asks for a save; the board it replaced can be redone.
    MoveResult Undo();
    /// The redo button: brings back the board the newest undo replaced, and asks for a save.
    MoveResult Redo();
    /// The erase button: empties the selected editable cell (digit or notes).
    MoveResult Erase();
    /// The mode button: switches play and note mode (always acts).
    void ChangeMode();
    /// The note-delete button: hides every note on the board, as one undo step.
    MoveResult DeleteAllNotes();
    /// The fill-notes button: every empty editable cell shows exactly its candidates, as one undo step.
    MoveResult FillNotes();
    /// Reveals the selected cell's solution digit and fixes the cell; `hintSpent` says to take one hint.
    MoveResult Hint();

    /// An explained placement: enters `digit` (1-9) in the editable empty cell `cellNum` as the player's own
    /// entry, as one undo step. Refused when the cell is fixed or holds a digit.
    MoveResult EnterDigit(int cellNum, int digit);
    /// An explained mistake: takes the digit out of the editable cell `cellNum` and gives back the notes that
    /// entering it erased (in the cell and its row, column and box), where the digits on the board still allow
    /// them, as one undo step.
    MoveResult TakeOutDigit(int cellNum);
    /// Explained notes: hides each listed note (cell, digit) and shows each note to add, in empty editable cells,
    /// as one undo step. Refused when nothing would change.
    MoveResult MendNotes(const std::vector<std::pair<int, int>>& hide, const std::vector<std::pair<int, int>>& show);
    /// An explained elimination: hides each listed note (cell, digit) that is shown, as one undo step.
    /// Refused when none of them is shown.
    MoveResult HideNotes(const std::vector<std::pair<int, int>>& notes);

    /// What a press on the hint button does with `hintCount` hints in stock.
    HintPress DecideHintPress(int hintCount) const;
    /// True when the undo button would act.
    bool CanUndo() const;
    /// True when the redo button would act: an undo was made and no move since.
    bool CanRedo() const;
    /// True when the erase button would act: an editable cell with a digit or notes is selected.
    bool CanErase() const;
    /// True when the note-delete button would act: some cell shows a note.
    bool CanDeleteAllNotes() const;
    /// True when the fill-notes button would change something: some empty editable cell's notes are not its
    /// candidates.
    bool CanFillNotes() const;
    /// True when a hint would reveal something: an editable cell whose solution is known is selected.
    bool CanHint() const;

    /// True when a puzzle was loaded.
    bool IsLoaded() const { return loaded; }
    /// True once the board is solved (it stays so); moves are refused from then on.
    bool IsClear() const { return isClear; }
    /// Cell `cellNum` (0-80).
    const Cell& CellAt(int cellNum) const { return grid.CellAt(cellNum); }
    /// The cells over their puzzle.
    const Grid& Cells() const { return grid; }
    /// How each cell's digit is drawn: givens, hinted cells, and the player's digits judged by conflicts and,
    /// when `showMistakes`, also wrong where they differ from a known solution.
    std::array<DigitLook, kCellCount> DigitLooks(bool showMistakes = false) const;
    /// True when cell `cellNum` was fixed by a hint (fixed, but not a given of the puzzle).
    bool IsHinted(int cellNum) const;
    /// True when any cell was fixed by a hint.
    bool HasHintedCell() const;
    /// The background of cell `cellNum` as the last painting left it.
    CellBackground Background(int cellNum) const { return highlight.Background(cellNum); }
    /// The selected cell, if any.
    std::optional<int> SelectedCell() const { return highlight.SelectedCell(); }
    /// The number pad's mode, held number, counts and look.
    const NumberPad& Pad() const { return pad; }
    /// The undo history.
    const UndoHistory& History() const { return history; }
    /// The board string of the present board (what a Write save stores).
    std::string BoardString() const { return grid.BoardString(); }

    /// Seconds between two count refreshes of the pad.
    static constexpr float kCountRefreshSeconds = 0.2f;

private:
    /// True while moves are taken: a puzzle is loaded and the board is not solved.
    bool CanMove() const { return loaded && !isClear; }
    /// The selected cell, or null.
    const Cell* SelectedCellPointer() const;
    /// Takes an undo snapshot of the present board if the gate is open; a new move forgets what could be redone.
    void TakeSnapshot();
    /// Lays a board string from the history over the board (undo and redo) and asks for a save.
    void ApplySnapshot(const std::string& boardString, MoveResult& result);
    /// The local save at the end of an action: closes the gate and asks for a write (never after the solve).
    void SaveLocal(MoveResult& result);
    /// The completion test: on a solved board, marks it clear and asks for the stored board to be deleted.
    void Clear(MoveResult& result);
    /// Reports the row, column and box of `cellNum` that hold nine different digits.
    void LineClearEffect(int cellNum, MoveResult& result) const;
    /// The tap on a cell; `isDoubleCheck` is set when an entry calls it, so a held number is not placed twice.
    void SelectCell(int cellNum, bool isDoubleCheck, MoveResult& result);
    /// Places `inputValue` (1-9) in an editable cell, or removes its digit when it equals the present one or is 0.
    void SetCellValue(int cellNum, int inputValue, bool isUseDoubleCheck, MoveResult& result);
    /// Toggles the note `noteNum` (1-9) of an editable cell, first removing a digit it holds.
    void SetNoteValue(int cellNum, int noteNum, bool isUseDoubleCheck, MoveResult& result);
    /// Reveals the solution digit of an editable cell whose solution is known and fixes the cell.
    void SetHintValue(int cellNum, MoveResult& result);

    Grid grid;
    Highlight highlight;
    NumberPad pad;
    UndoHistory history;
    bool loaded = false;
    bool isClear = false;
    float countRefreshTime = 0;
    int lastDigit = 0;
    std::optional<int> cursor; // the player's cell while the selection is dropped for a held number
};

} // namespace board
