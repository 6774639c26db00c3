// Components that receive the pointer: the handler base, buttons, toggles and plain press handlers.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Component.h"

#include <functional>

namespace engine {

/// Receives pointer presses that hit its node or a descendant. The event system calls these in order:
/// down, then up; click when the pointer is released over the same handler.
class PointerTarget : public Component {
public:
    virtual bool IsInteractable() const;
    virtual void OnPointerDown(Vec2) {}
    virtual void OnPointerUp(Vec2) {}
    virtual void OnClick() {}
    /// Whether a vertical drag that starts on this handler moves it (through OnDragBy) instead of pressing.
    virtual bool DragsVertically() const { return false; }
    /// A vertical drag moved by `pixels` since the last call (only when DragsVertically).
    virtual void OnDragBy(Vec2) {}
    /// The wheel turned by `notches` (positive away from the player) over this node; true when it was used.
    virtual bool OnWheel(float) { return false; }
    /// Whether the press is still held on this handler (for pressed-state colours).
    bool isPressed = false;
    /// Whether the mouse rests over this handler without a press (for hover colours).
    bool isHovered = false;
};

/// A plain press handler with callbacks, for things that are not buttons (board cells, backgrounds).
class PointerHandler : public PointerTarget {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<void()> onClick;
    void OnPointerDown(Vec2) override {
        if (onDown) onDown();
    }
    void OnPointerUp(Vec2) override {
        if (onUp) onUp();
    }
    void OnClick() override {
        if (onClick) onClick();
    }
    /// The wheel over the node: returns whether it was used (unset: not used).
    std::function<bool(float)> onWheel;
    bool OnWheel(float notches) override { return onWheel && onWheel(notches); }
};

/// Tints of a button's picture in its states (multiplied with the picture's own colour).
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    /// Under the mouse, not pressed.
    Color hovered{0.88f, 0.88f, 0.9f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

/// A button: its picture on the same node takes the state colours; `onClick` runs on release over it.
class Button : public PointerHandler {
public:
    bool interactable = true;
    /// Drawn dimmed because a press would do nothing now (a page arrow at the end, Redo with nothing to redo): it
    /// still takes presses, but Tab and the arrows pass it by.
    bool dimmed = false;
    ColorBlock colors;

    bool IsInteractable() const override;
};

/// A check box: a click flips `isOn`, shows or hides the check mark node and calls `onValueChanged`.
class Toggle final : public PointerTarget {
public:
    bool interactable = true;
    bool isOn = false;
    ColorBlock colors;
    class Node* checkmark = nullptr;
    std::function<void(bool)> onValueChanged;

    bool IsInteractable() const override;
    /// Sets the state; calls `onValueChanged` when it changes and `notify` is true.
    void SetIsOn(bool value, bool notify = true);
    void OnClick() override { SetIsOn(!isOn); }
};

} // namespace engine
