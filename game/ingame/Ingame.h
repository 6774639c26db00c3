// The board controller of the in-game scene: loads the stage's puzzle, routes taps to the board model,
// draws the cells, plays the flashes and runs the completion.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/board/Board.h"
#include "game/board/MoveResult.h"
#include "game/ingame/IngameCell.h"
#include "game/ingame/IngameView.h"

#include <array>
#include <optional>

namespace ingame {

/// The board controller, one per in-game scene.
class Ingame : public engine::Behaviour {
public:
    /// The scene's board controller while the scene lives.
    static inline Ingame* Instance = nullptr;

    explicit Ingame(const IngameView& layoutView);

    /// The 81 cells in row-major order.
    std::array<IngameCell, 81> ingameCells;
    /// The board model: cells, selection, pad state, history, completion.
    board::Board board;
    /// The nodes of the scene (the other managers refer to this copy).
    IngameView view;
    /// The full-board overlay faded in by the clear wave, and the block over the board once it is solved.
    engine::Image* ClearBoardEffectImage = nullptr;
    engine::Node* clearBlockObject = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Reads the current stage's puzzle and lays the stored board in progress over it.
    void LoadSudoku();
    /// A tap on cell `cellNum` (its press handler): ignored once the board is solved.
    void CellPressEvent(int cellNum);
    /// Carries out what a player action asked for: the save, the flashes, the redraw, the completion.
    void ApplyMove(const board::MoveResult& result);
    /// Redraws every cell and the pad and control looks from the model.
    void Repaint();
    /// The digit whose notes stand out on the whole board: the held number, else the selected cell's digit (0 none).
    int NoteHighlightDigit() const;
    /// Repaints the nine note digits of every cell in the theme in force.
    void ChangeColor();
    /// The solution digits of the puzzle (the puzzle's entries), as loaded.
    const std::array<int, 81>& boardValue() const { return board.Cells().PuzzleData().boardValue; }
    /// True once the board is solved.
    bool isClear() const { return board.IsClear(); }
    /// The selected cell's index, if any.
    std::optional<int> selectedCell() const { return board.SelectedCell(); }

    /// True while a free-play board waits for its puzzle to be made (the spinner covers the board).
    bool IsWaitingForPuzzle() const { return waitingForPuzzle; }
    /// True while the player types the givens of their own puzzle (no puzzle is stored for the band yet).
    bool IsOwnEntry() const { return ownEntry; }

private:
    /// The board's stored progress, buttons and drawing, once its puzzle is in place.
    void StartBoard();
    /// A free-play board: its stored puzzle, or a new one from the puzzle maker.
    void LoadFreePuzzle();
    /// Takes the made puzzle when it is ready (each frame while waiting).
    void TakeMadePuzzle();
    void Clear();
    engine::Routine ClearEvent();
    void LineClearEffectEvent(const board::MoveResult& result);
    bool clearStarted = false;
    bool restoring = false;
    bool waitingForPuzzle = false;
    bool ownEntry = false;
};

} // namespace ingame
