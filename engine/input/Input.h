// Keyboard state for scripts (polled in Update) and the pointer event system over the UI canvases.
#pragma once

#include "engine/math/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

class Node;
class PointerTarget;
class PageScroll;

/// Keys the game reacts to.
enum class Key {
    Escape,
    Left,
    Right,
    Up,
    Down,
    Backspace,
    Delete,
    Return,
    N,
    Z,
    H,
    Y,
    F,
    E,
    S,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    PageUp,
    PageDown,
    Home,
    End,
    Tab,
    Space,
    F11,
    Q,
    Digit0,
    P,
    C,
    V,
    R,
    F1,
    Count
};

/// One input event from the platform (or the automation driver), in output pixels.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Wheel, Hover, SecondaryClick };
    Type type = Type::PointerDown;
    Vec2 position{};
    Key key = Key::Escape;
    bool ctrl = false;
    bool shift = false;
    /// Wheel: notches turned, positive away from the player (scrolls up), at `position`.
    float wheel = 0;
    bool alt = false;
};

/// Keys pressed this frame. The back key ("Cancel") is Escape.
class Input {
public:
    static bool GetKeyDown(Key key);
    /// Whether the named virtual button was pressed this frame; "Cancel" is the back key.
    static bool GetButtonDown(std::string_view button);
    /// Marks the named button's press of this frame as handled: later readers this frame see no press (an
    /// overlay above the scene takes the back key before the scene's own screens see it).
    static void ConsumeButton(std::string_view button);
    /// Whether Ctrl was held with `key` this frame (with or without Shift).
    static bool GetKeyDownWithCtrl(Key key);
    /// Whether Ctrl and Shift were both held with `key` this frame.
    static bool GetKeyDownWithCtrlShift(Key key);
    /// Whether Shift was held with `key` this frame.
    static bool GetKeyDownWithShift(Key key);
    /// Whether Alt was held with `key` this frame.
    static bool GetKeyDownWithAlt(Key key);
    /// Marks the key's press of this frame as handled: later readers this frame see no press.
    static void ConsumeKey(Key key);
    /// Whether the pointer was pressed this frame (anywhere).
    static bool GetPointerDown();
    /// Whether the secondary (right) mouse button was clicked this frame, and where (output pixels).
    static bool GetSecondaryClick(Vec2& at);
    /// Clears this frame's keys and applies `events` (pointer events go to the event system).
    static void BeginFrame(const std::vector<InputEvent>& events);
};

/// Delivers pointer presses to the handlers of the topmost node hit, front to back over all canvases.
class EventSystem {
public:
    /// The topmost node that takes the pointer at `pixel`, or nullptr.
    static Node* HitTest(Vec2 pixel);
    /// The handler a hit on `node` reaches (the node's or its nearest ancestor's), or nullptr.
    static PointerTarget* HandlerFor(Node* node);
    static void PointerDown(Vec2 pixel);
    static void PointerMove(Vec2 pixel);
    static void PointerUp(Vec2 pixel);
    /// Offers `notches` of the wheel to the handlers under `pixel`, innermost first, until one takes them.
    static void Wheel(Vec2 pixel, float notches);
    /// Forgets the press in progress (when the scene it belongs to goes away).
    static void Reset();
    /// The mouse moved without a press: the handler under it shows its hover state.
    static void Hover(Vec2 pixel);
    /// A node is going away: a hover on its handler is forgotten.
    static void Forget(const Node* node);
};

} // namespace engine
