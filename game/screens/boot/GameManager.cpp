// Game state across scenes and the clear of a stage.
#include "game/screens/boot/GameManager.h"

#include "game/DebugX.h"
#include "game/player/UserData.h"

// Publishes itself as the shared instance, drives the keep-awake callback on start, pause and
// quit, and records cleared stages.
GameManager::GameManager() { Instance = this; }

GameManager::~GameManager() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::Start() {
    if (keepScreenAwake) keepScreenAwake(true);
}

void GameManager::ClearStage() {
    auto& data = UserData::Data();
    // With clearStage at 5, clearing stage 5 moves it to 6, while replaying stage 3 leaves it at
    // 5.
    if (currentStage == data.clearStage()) data.SetClearStage(data.clearStage() + 1);
    UserData::Save(true);
    if (reloadAchievements)
        reloadAchievements();
    else
        DebugX::Log("achievements: no checker yet");
}

void GameManager::OnApplicationPause(bool paused) {
    if (keepScreenAwake) keepScreenAwake(!paused);
}

void GameManager::OnApplicationQuit() {
    if (keepScreenAwake) keepScreenAwake(false);
}
