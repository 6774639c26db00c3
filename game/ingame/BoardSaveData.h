// The board in progress in the preference store, one record per stage and difficulty ("N{stage}_{level}").
#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace ingame {

/// Writes, restores and deletes the stored board in progress. The undo history itself lives in the board
/// model (`board::UndoHistory`), advanced each frame by the board controller.
class BoardSaveData : public engine::Behaviour {
public:
    /// The scene's board save while the scene lives.
    static inline BoardSaveData* Instance = nullptr;

    void Awake() override { Instance = this; }
    ~BoardSaveData() override {
        if (Instance == this) Instance = nullptr;
    }

    /// The preference key of the current stage and difficulty.
    std::string Key() const;
    /// Stores the present board string under the key (and the time spent on it under its own key).
    void SaveLocalData();
    /// Lays the stored board, if any, over the freshly loaded puzzle; a bad record is logged and left alone.
    void LoadLocalData();
    /// Removes the stored board of the current stage and difficulty and its time.
    void DeleteLocalData();
    /// The number of undo snapshots held (the board model's history).
    int tempSaveCount() const;
};

} // namespace ingame
