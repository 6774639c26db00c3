// The undo and redo history: board strings taken before each player action (a 0.1 s gate merges close requests),
// and the boards that undo took away, to be redone in order until a new move.
#pragma once

#include <cassert>
#include <string>
#include <vector>

namespace board {

/// Snapshots of the board, oldest first. The gate runs on frame durations passed to Advance (the injected
/// clock): after a snapshot or a local save the gate stays closed until more than `targetTime` seconds of
/// frames have passed since the last snapshot, and requests made meanwhile are dropped.
class UndoHistory {
public:
    /// Takes a snapshot of `boardString` if the gate is open, and closes the gate. True when it was taken.
    bool SaveBoardData(const std::string& boardString);
    /// Closes the gate without taking a snapshot (done by every local save); the time already counted stays.
    void CloseGate() { canSave = false; }
    /// Advances the gate by one frame of `frameSeconds`.
    void Advance(float frameSeconds);
    /// Removes and returns the newest snapshot; the history must not be empty.
    std::string TakeLast();
    /// Keeps `boardString`, the board an undo is about to replace, so that a redo can bring it back.
    void PushRedo(std::string boardString) { redoList.push_back(std::move(boardString)); }
    /// Removes and returns the board the newest undo replaced; `CanRedo()` must hold.
    std::string TakeRedo();
    /// Takes a snapshot whatever the gate says (a redo puts back the board it replaces, so undo finds it).
    void PushUndo(std::string boardString) { tempSaveList.push_back(std::move(boardString)); }
    /// Forgets everything that could be redone (every new move does this).
    void ClearRedo() { redoList.clear(); }

    /// True when no snapshot is held.
    bool IsEmpty() const { return tempSaveList.empty(); }
    /// Number of snapshots held.
    int Count() const { return static_cast<int>(tempSaveList.size()); }
    /// The newest snapshot; the history must not be empty.
    const std::string& Last() const {
        assert(!IsEmpty());
        return tempSaveList.back();
    }
    /// Snapshot `index`, 0 the oldest; `index` must be below `Count()`.
    const std::string& At(int index) const {
        assert(index >= 0 && index < Count());
        return tempSaveList[static_cast<std::size_t>(index)];
    }
    /// True when an undone board can be brought back.
    bool CanRedo() const { return !redoList.empty(); }
    /// Number of boards that can be redone.
    int RedoCount() const { return static_cast<int>(redoList.size()); }
    /// True when the next request would be taken.
    bool CanSave() const { return canSave; }

    /// The minimum spacing of snapshots, in seconds.
    static constexpr float targetTime = 0.1f;

private:
    std::vector<std::string> tempSaveList;
    std::vector<std::string> redoList;
    float currentTime = 0;
    bool canSave = true;
};

} // namespace board
