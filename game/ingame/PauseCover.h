// The pause: a cover over the board that stops the timer, from the header button, the P key or a lost focus.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/board/StageClock.h"
#include "game/ingame/IngameView.h"

namespace ingame {

/// Shows and hides "Canvas/Pause". The stage timer stops by itself while the cover hides the board. P pauses
/// and resumes; Space, Return, the Resume button or a press anywhere on the cover resume. When the window loses
/// the focus the cover comes up too, unless the player turned that off (`IsPauseOnFocusLoss`).
class PauseCover : public engine::Behaviour {
public:
    /// The scene's pause while the scene lives.
    static inline PauseCover* Instance = nullptr;

    explicit PauseCover(IngameView& view) : view(view) {}

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    ~PauseCover() override;

    /// Covers the board (nothing once the board is solved); `quiet` without the button sound (a lost focus).
    void Pause(bool quiet = false);
    /// Takes the cover away.
    void Resume();
    /// True while the cover is up.
    bool IsPaused() const;

private:
    IngameView& view;
    board::StageClock::TextBuffer timeBuffer{};
};

} // namespace ingame
