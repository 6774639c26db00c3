// The header's stage timer: the time spent on this board, paused while it cannot be played, kept across visits.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/board/StageClock.h"
#include "game/ingame/IngameView.h"

#include <cstdint>

namespace ingame {

/// Counts the time of the board in progress (`board::StageClock`) and shows it in `Canvas/Header/Timer`. The time
/// is stored under `board::TimeKey` with every board save, when the window loses focus and when the scene goes.
class StageTimer : public engine::Behaviour {
public:
    /// The scene's timer while the scene lives.
    static inline StageTimer* Instance = nullptr;

    explicit StageTimer(IngameView& view) : view(view) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    ~StageTimer() override;

    /// The clock (read by the clear panel and the statistics at the solve).
    const board::StageClock& Clock() const { return clock; }
    /// Stores the time of the board in progress (nothing once the board is solved or the time was forgotten).
    void Save();
    /// Deletes the stored time and stores nothing more in this scene (restart, solve).
    void Forget();
    /// Shows or hides the timer as the option says (`IsTimerShown`).
    void ApplyVisibility();

private:
    /// Writes the shown time into the text when its whole second changed.
    void RefreshText();

    IngameView& view;
    board::StageClock clock;
    board::StageClock::TextBuffer buffer{};
    std::int64_t shownSeconds = -1;
    bool forgotten = false;
};

} // namespace ingame
