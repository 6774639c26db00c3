// The tap-or-hold timing of a pad button.
#include "game/board/NumberButtonPress.h"

namespace board {

// Turns one press into at most one event: Advance adds up frame time and ends the press itself at
// 0.25 s, so the Release that follows a hold returns None.
PressEvent NumberButtonPress::Advance(float frameSeconds) {
    if (!isTouchDown) return PressEvent::None;
    isDownTime += frameSeconds;
    if (isDownTime < targetDownTime) return PressEvent::None;
    isTouchDown = false;
    isDownTime = 0;
    return PressEvent::Hold;
}

PressEvent NumberButtonPress::Release() {
    const bool wasTap = isTouchDown;
    isTouchDown = false;
    isDownTime = 0;
    return wasTap ? PressEvent::Tap : PressEvent::None;
}

} // namespace board
