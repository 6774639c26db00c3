// The undo history and its snapshot gate.
#include "game/board/UndoHistory.h"

namespace board {

bool UndoHistory::SaveBoardData(const std::string& boardString) {
    if (!canSave) return false;
    canSave = false;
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

} // namespace board
