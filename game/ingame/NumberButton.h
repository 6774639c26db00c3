// One button of the number pad: a short tap enters its digit, holding it for 0.25 s takes the digit up.
#pragma once

#include "game/board/NumberButtonPress.h"
#include "game/ingame/IngameView.h"

namespace ingame {

/// A pad button. The press timing is the board's `NumberButtonPress`; this draws it and reports taps and holds.
class NumberButton {
public:
    /// The nodes of the button.
    NumberButtonView view;

    /// The button's digit, 1-9; setting it writes the digit into `buttonText`.
    int index() const { return digit; }
    void SetIndex(int value);
    /// Colours the digit (keeping a dimmed digit at 0.25) and the bar.
    void SetButtonColor(engine::Color color);
    /// Shows how many of the digit are still to place (0-9).
    void ShowLeft(int left);
    /// Draws the digit full (alpha 1) or dimmed (0.25) and the bar filled or empty.
    void SetLook(bool dimmed, bool barFilled);

    /// Pointer down: the in-game button sound, and the press starts.
    void OnPress();
    /// Pointer up: a press shorter than 0.25 s is a tap that enters the digit.
    void OnRelease();
    /// Advances a press by one frame; turns it into a hold at 0.25 s.
    void Tick(float frameSeconds);
    /// True while the press is down and not yet a hold.
    bool isTouchDown() const { return press.IsTouchDown(); }

private:
    board::NumberButtonPress press;
    int digit = 0;
};

} // namespace ingame
