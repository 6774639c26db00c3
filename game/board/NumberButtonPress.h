// The press of one pad button: a release within 0.25 s is a tap, holding it that long takes the number up.
#pragma once

namespace board {

/// What a press turned into.
enum class PressEvent { None, Tap, Hold };

/// The timing of one button's press, on frame durations passed in (the injected clock).
class NumberButtonPress {
public:
    /// The hold threshold in seconds.
    static constexpr float targetDownTime = 0.25f;

    /// The pointer went down on the button.
    void Press() {
        isTouchDown = true;
        isDownTime = 0;
    }
    /// Advances an ongoing press by one frame; returns Hold on the frame the press becomes a hold.
    PressEvent Advance(float frameSeconds);
    /// The pointer went up; returns Tap when the press was shorter than the threshold.
    PressEvent Release();
    /// True while pressed and not yet a hold.
    bool IsTouchDown() const { return isTouchDown; }
    /// The bar's fill while pressed: the press time over the threshold, 0-1.
    float BarFill() const { return isTouchDown ? isDownTime / targetDownTime : 0.0f; }

private:
    bool isTouchDown = false;
    float isDownTime = 0;
};

} // namespace board
