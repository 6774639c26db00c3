// The number pad: wiring of the nine buttons, mode, look and the hiding of digits placed nine times.
#include "game/ingame/NumberButtonManager.h"

#include "engine/core/Time.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameCell.h"

#include <algorithm>

namespace ingame {

// Joins the nine pad buttons to the board model: taps go to the model as moves, and its mode,
// dimming and counts come back as the pad's look. Refresh redraws all of it, while Update advances
// the press timing and lets ApplyCounts follow the placed digits. Without an Ingame instance,
// drawing and moves are skipped.
NumberButtonManager::NumberButtonManager(IngameView& view) {
    for (int k = 0; k < 9; ++k)
        numberButtons[k].view = view.numberButtons[k];
}

void NumberButtonManager::Awake() {
    Instance = this;
    for (int k = 0; k < 9; ++k) {
        // The handlers keep this pointer, which holds because the array is a member and the
        // manager stays at its address.
        NumberButton* button = &numberButtons[k];
        button->view.button->onDown = [button] { button->OnPress(); };
        button->view.button->onUp = [button] { button->OnRelease(); };
        button->SetIndex(k + 1);
        button->SetButtonColor(playColor);
    }
    // No digit is placed -1 times, so the first ApplyCounts draws; zeros would equal the counts of
    // an empty board and skip it.
    appliedCounts.fill(-1);
}

void NumberButtonManager::Start() { Refresh(); }

void NumberButtonManager::Update() {
    const float dt = engine::Time::DeltaTime();
    for (auto& button : numberButtons)
        button.Tick(dt);
    // Polled each frame, so code that changes the board need not tell the pad.
    ApplyCounts();
}

NumberButtonManager::~NumberButtonManager() {
    if (Instance == this) Instance = nullptr;
}

bool NumberButtonManager::isPlayMode() const { return !Ingame::Instance || Ingame::Instance->board.Pad().IsPlayMode(); }

int NumberButtonManager::isHoldNumber() const {
    return Ingame::Instance ? Ingame::Instance->board.Pad().HoldNumber() : -1;
}

void NumberButtonManager::ButtonEvent(int targetButtonIndex) {
    if (!Ingame::Instance) return;
    Ingame::Instance->ApplyMove(Ingame::Instance->board.TapNumber(targetButtonIndex));
}

void NumberButtonManager::ChangeMode() {
    if (!Ingame::Instance) return;
    Ingame::Instance->board.ChangeMode();
    Refresh();
}

void NumberButtonManager::SetColors(engine::Color play, engine::Color note) {
    playColor = play;
    noteColor = note;
    Refresh();
}

void NumberButtonManager::Refresh() {
    if (!Ingame::Instance) return;
    const auto& pad = Ingame::Instance->board.Pad();
    const engine::Color color = pad.IsPlayMode() ? playColor : noteColor;
    for (int k = 0; k < 9; ++k) {
        numberButtons[k].SetLook(pad.IsDigitDimmed(k + 1), pad.IsBarFilled(k + 1));
        numberButtons[k].SetButtonColor(color);
    }
    ApplyCounts();
}

void NumberButtonManager::ApplyCounts() {
    if (!Ingame::Instance) return;
    const auto& pad = Ingame::Instance->board.Pad();
    if (pad.ButtonCheckList() == appliedCounts) return;
    appliedCounts = pad.ButtonCheckList();
    for (int k = 0; k < 9; ++k) {
        numberButtons[k].view.node->SetActive(pad.IsNumberButtonShown(k + 1));
        // Wrong entries can put a digit on the board more than nine times: 7 placed shows 2 left,
        // 10 placed shows 0 instead of -1.
        numberButtons[k].ShowLeft(std::max(0, 9 - pad.ButtonCheckList()[k + 1]));
    }
}

} // namespace ingame
