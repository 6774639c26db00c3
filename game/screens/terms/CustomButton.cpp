// State tints spread over several pictures.
#include "game/screens/terms/CustomButton.h"

#include "engine/anim/Tweens.h"

namespace screens {

// Carries a button's state over to its extra pictures. Pointer events and SetInteractable end in
// DoStateTransition, which multiplies the colour from StateColor into each picture's remembered
// base colour and either sets the result or fades to it. Pointer handlers call the engine's button
// first, then tint the extras.
engine::Color CustomButton::StateColor(SelectionState value) const {
    switch (value) {
    case SelectionState::Normal:
        return colors.normal;
    case SelectionState::Highlighted:
        return highlighted;
    case SelectionState::Pressed:
        return colors.pressed;
    case SelectionState::Selected:
        return selected;
    case SelectionState::Disabled:
        return colors.disabled;
    }
    return colors.normal;
}

void CustomButton::DoStateTransition(SelectionState value, bool instant) {
    state = value;
    // The engine tints the button's own picture; the extra pictures keep their own colour as the base.
    if (baseColors.size() != targetGraphics.size()) {
        // Bases are taken when the picture count changes, not on each transition, so tints don't
        // multiply on top of each other. Null pictures get a placeholder to keep both lists
        // aligned by index.
        baseColors.clear();
        for (auto* image : targetGraphics)
            baseColors.push_back(image ? image->color : engine::Color{});
    }
    engine::Color tint = StateColor(value);
    for (size_t i = 0; i < targetGraphics.size(); ++i) {
        engine::Image* image = targetGraphics[i];
        if (!image) continue;
        engine::Color base = baseColors[i];
        engine::Color to{base.r * tint.r * colorMultiplier, base.g * tint.g * colorMultiplier,
                         base.b * tint.b * colorMultiplier, base.a * tint.a * colorMultiplier};
        // A fade still running would go on writing its old target over the new colour.
        engine::Tweens::Kill(image);
        if (instant || fadeDuration <= 0)
            image->color = to;
        else
            engine::Tweens::Color(*image, to, fadeDuration).SetEase(engine::Ease::Linear);
    }
}

void CustomButton::SetInteractable(bool value) {
    interactable = value;
    DoStateTransition(value ? SelectionState::Normal : SelectionState::Disabled, true);
}

void CustomButton::OnPointerDown(engine::Vec2 pixel) {
    engine::Button::OnPointerDown(pixel);
    DoStateTransition(SelectionState::Pressed, false);
}

void CustomButton::OnPointerUp(engine::Vec2 pixel) {
    engine::Button::OnPointerUp(pixel);
    // Read after the engine's handler, so a button disabled during that call gets the disabled
    // tint.
    DoStateTransition(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, false);
}

} // namespace screens
