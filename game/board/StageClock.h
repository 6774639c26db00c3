// The time spent on one board: counted from frame durations while nothing pauses it, shown as "m:ss" or "h:mm:ss".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace board {

/// Why the clock is not counting; several can hold at once and each is lifted on its own.
enum class ClockPause : std::uint8_t {
    Unfocused = 1, ///< the window is minimised or has lost focus
    Covered = 2,   ///< a panel, the tutorial or an overlay lies over the board
    Solved = 4,    ///< the board is solved: the time is final
};

/// The stage clock, fed by frame durations (the injected clock), so it can be tested without waiting.
class StageClock {
public:
    /// Room for the longest text: "99999:59:59" and the terminating zero.
    using TextBuffer = std::array<char, 16>;

    /// Adds one frame of `frameSeconds` unless something pauses the clock.
    void Advance(float frameSeconds);
    /// Sets or lifts one reason to pause. `Solved` is never lifted.
    void SetPaused(ClockPause reason, bool paused);
    /// True while any reason pauses the clock.
    bool IsPaused() const { return pauses != 0; }
    /// True when `reason` holds.
    bool IsPausedBy(ClockPause reason) const { return (pauses & static_cast<unsigned>(reason)) != 0; }

    /// The time counted, in milliseconds (what is stored).
    std::int64_t Milliseconds() const { return milliseconds; }
    /// The whole seconds counted (what is shown).
    std::int64_t WholeSeconds() const { return milliseconds / 1000; }
    /// Starts from a stored time; a negative value counts as zero.
    void Restore(std::int64_t storedMilliseconds) { milliseconds = storedMilliseconds < 0 ? 0 : storedMilliseconds; }

    /// Writes "m:ss" (under an hour) or "h:mm:ss" for `seconds` into `buffer`; returns the text written.
    static std::string_view Format(std::int64_t seconds, TextBuffer& buffer);

private:
    std::int64_t milliseconds = 0;
    float carry = 0; // the part of a millisecond not yet counted
    unsigned pauses = 0;
};

} // namespace board
