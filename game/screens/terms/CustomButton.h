// A button that tints extra pictures with its state colours, together with its own picture.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

#include <vector>

namespace screens {

/// The states a button passes through.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// A button whose `targetGraphics` follow its state colours (multiplied into each picture's own colour).
class CustomButton : public engine::Button {
public:
    /// Pictures tinted with the button; empty by default.
    std::vector<engine::Image*> targetGraphics;
    /// Colours of the states the engine's button does not draw itself.
    engine::Color highlighted{1, 1, 1, 1};
    engine::Color selected{1, 1, 1, 1};
    float colorMultiplier = 1;
    /// Seconds a tint takes to cross-fade.
    float fadeDuration = 0.1f;

    /// Tints every picture of `targetGraphics` to the colour of `state` (at once when `instant`).
    void DoStateTransition(SelectionState state, bool instant);
    /// Switches presses on or off and shows the normal or disabled tint.
    void SetInteractable(bool value);
    /// The state last shown.
    SelectionState State() const { return state; }

    void OnPointerDown(engine::Vec2 pixel) override;
    void OnPointerUp(engine::Vec2 pixel) override;

private:
    engine::Color StateColor(SelectionState value) const;

    SelectionState state = SelectionState::Normal;
    std::vector<engine::Color> baseColors;
};

} // namespace screens
