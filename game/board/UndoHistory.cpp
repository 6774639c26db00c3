// The undo history, its snapshot gate and the boards to redo.
#include "game/board/UndoHistory.h"

namespace board {

// Keeps undo and redo as two stacks with the newest board at the back, and a timed gate before
// ordinary snapshots. Taking from an empty stack is not allowed.
bool UndoHistory::SaveBoardData(const std::string& boardString) {
    if (!canSave) return false;
    canSave = false;
    // Only a snapshot restarts the count; CloseGate leaves it running on.
    currentTime = 0;
    tempSaveList.push_back(boardString);
    return true;
}

void UndoHistory::Advance(float frameSeconds) {
    if (canSave) return;
    currentTime += frameSeconds;
    if (currentTime > targetTime) canSave = true;
}

std::string UndoHistory::TakeLast() {
    assert(!IsEmpty());
    std::string last = std::move(tempSaveList.back());
    tempSaveList.pop_back();
    return last;
}

std::string UndoHistory::TakeRedo() {
    assert(CanRedo());
    std::string next = std::move(redoList.back());
    redoList.pop_back();
    return next;
}

} // namespace board
