// The pause cover's keys, buttons and focus loss.
#include "game/ingame/PauseCover.h"

#include "engine/input/Input.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameKeyboard.h"
#include "game/ingame/PlayOptions.h"
#include "game/ingame/StageTimer.h"

#include <string>

namespace ingame {

using engine::Input;
using engine::Key;

// Keeps no pause flag of its own: the active state of the cover node is the pause, and IsPaused
// reads it. Buttons, keys and focus loss all go through Pause and Resume, which do nothing when
// the cover is already in the wanted state.
void PauseCover::Awake() {
    Instance = this;
    view.pause.button->onClick = [this] { Pause(); };
    view.resumeButton->onClick = [this] { Resume(); };
    view.pauseCoverButton->onClick = [this] { Resume(); };
}

PauseCover::~PauseCover() {
    if (Instance == this) Instance = nullptr;
}

bool PauseCover::IsPaused() const { return view.pauseNode->IsActiveSelf(); }

void PauseCover::Pause(bool quiet) {
    if (IsPaused() || !Ingame::Instance || !Ingame::Instance->board.IsLoaded() || Ingame::Instance->isClear()) return;
    if (!quiet) Hooks().playButtonSound();
    if (StageTimer::Instance)
        view.pauseTime->SetText(
            std::string(board::StageClock::Format(StageTimer::Instance->Clock().WholeSeconds(), timeBuffer)));
    // The option is read at each pause, so a player who hides the timer does not see the time here
    // either.
    view.pauseTime->GetNode().SetActive(IsTimerShown());
    view.pauseNode->SetActive(true);
}

void PauseCover::Resume() {
    if (!IsPaused()) return;
    Hooks().playButtonSound();
    view.pauseNode->SetActive(false);
}

void PauseCover::Update() {
    if (IsPaused()) {
        // The cover's own keys; a panel opened over it (the options) keeps them.
        if (!IngameKeyboard::IsReachable(view.resumeButton->GetNode())) return;
        if ((Input::GetKeyDown(Key::P) && !Input::GetKeyDownWithCtrl(Key::P)) || Input::GetKeyDown(Key::Space) ||
            Input::GetKeyDown(Key::Return)) {
            // Both keys are used up, or code reading them later in this frame could act on the
            // same press.
            Input::ConsumeKey(Key::Space);
            Input::ConsumeKey(Key::Return);
            Resume();
        }
        // Leaves even after a resume; otherwise the same P press would reach the check below and
        // pause again.
        return;
    }
    if (Input::GetKeyDown(Key::P) && !Input::GetKeyDownWithCtrl(Key::P) &&
        IngameKeyboard::IsReachable(*view.pause.node))
        Pause();
}

void PauseCover::OnApplicationPause(bool paused) {
    // Regaining the focus does not resume; the player does that.
    if (paused && IsPauseOnFocusLoss()) Pause(true);
}

} // namespace ingame
