// What one player action did, for the scene: the save to make, the units to flash, whether the board is now solved.
#pragma once

#include <vector>

#include "game/board/CellIndex.h"

namespace board {

/// What the scene must do with the stored board in progress (key SaveKey(stage, level)) after an action.
enum class SaveAction {
    None,   ///< leave the record as it is
    Write,  ///< store Board::BoardString() under the key
    Delete, ///< the board was just solved: delete the record, and never write it again for this board
};

/// The outcome of one action.
struct MoveResult {
    /// False when the action was refused or would do nothing (no sound, no change).
    bool acted = false;
    /// What to do with the stored board in progress.
    SaveAction save = SaveAction::None;
    /// True on the one action that solved the board: run the stage clear and the clear wave.
    bool solved = false;
    /// True when a hint was used and one must be taken from the stock.
    bool hintSpent = false;
    /// Units that now hold nine different digits, to flash, in the order row, column, box of each entry.
    std::vector<Unit> completedUnits;
};

} // namespace board
