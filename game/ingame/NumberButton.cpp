// A pad button's press, hold and look.
#include "game/ingame/NumberButton.h"

#include "engine/anim/Tweens.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameCell.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/NumberButtonManager.h"

#include <string>

namespace ingame {

namespace {
// Turns pointer down, pointer up and frame ticks into a tap or a hold of one digit. `OnPress`
// starts the timing, `Tick` advances it and takes the digit up on the board at the hold, and
// `OnRelease` enters the digit if the press ended as a tap. This alpha also marks a digit as
// dimmed for `SetButtonColor`.
constexpr float kDimmed = 0.25f;
}

void NumberButton::SetIndex(int value) {
    digit = value;
    view.buttonText->SetText(std::to_string(value));
}

void NumberButton::SetButtonColor(engine::Color color) {
    // The exact comparison works because `SetLook` stores this same constant. A digit at 0.25
    // recoloured with alpha 1 stays at 0.25.
    float alpha = view.buttonText->color.a == kDimmed ? kDimmed : color.a;
    view.buttonText->color = color.WithAlpha(alpha);
    view.buttonBar->color = color;
    view.leftText->color = color.WithAlpha(0.8f);
}

void NumberButton::ShowLeft(int left) { view.leftText->SetText(DigitString(left)); }

void NumberButton::SetLook(bool dimmed, bool barFilled) {
    view.buttonText->color.a = dimmed ? kDimmed : 1.f;
    // During a press `Tick` draws the bar, and a refresh in between would make it jump.
    if (!press.IsTouchDown()) view.barNode->scale.x = barFilled ? 1.f : 0.f;
}

void NumberButton::OnPress() {
    Hooks().playIngameButtonSound();
    press.Press();
    view.barNode->scale.x = 0;
}

void NumberButton::OnRelease() {
    const board::PressEvent event = press.Release();
    if (event != board::PressEvent::Tap) return;
    // The bar is emptied before the event, so whatever the move then draws is kept.
    view.barNode->scale.x = 0;
    if (NumberButtonManager::Instance) NumberButtonManager::Instance->ButtonEvent(digit);
}

void NumberButton::Tick(float frameSeconds) {
    // A press that became a hold no longer counts as down, so the hold below fires once.
    if (!press.IsTouchDown()) return;
    const board::PressEvent event = press.Advance(frameSeconds);
    if (event != board::PressEvent::Hold) {
        view.barNode->scale.x = press.BarFill();
        return;
    }
    view.barNode->scale.x = 1;
    engine::Tweens::Kill(view.node, true);
    engine::Tweens::PunchScale(*view.node, {0.2f, 0.2f}, 0.2f, 1, 0.5f);
    if (Ingame::Instance) Ingame::Instance->ApplyMove(Ingame::Instance->board.HoldNumber(digit));
}

} // namespace ingame
