// The undo history: board strings taken before each player action, with a 0.1 s gate that merges close requests.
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

    /// True when no snapshot is held.
    bool IsEmpty() const { return tempSaveList.empty(); }
    /// Number of snapshots held.
    int Count() const { return static_cast<int>(tempSaveList.size()); }
    /// The newest snapshot; the history must not be empty.
    const std::string& Last() const {
        assert(!IsEmpty());
        return tempSaveList.back();
    }
    /// True when the next request would be taken.
    bool CanSave() const { return canSave; }

    /// The minimum spacing of snapshots, in seconds.
    static constexpr float targetTime = 0.1f;

private:
    std::vector<std::string> tempSaveList;
    float currentTime = 0;
    bool canSave = true;
};

} // namespace board
