// The stage clock's counting, pausing and text.
#include "game/board/StageClock.h"

#include <cmath>
#include <cstdio>

namespace board {

// Counts whole milliseconds and keeps the fraction in carry, so short frames lose nothing to
// rounding: two frames of 16.6 ms add 16, then 17, and leave about 0.2. Each pause reason is one
// bit, and time counts only when no bit is set.
void StageClock::Advance(float frameSeconds) {
    // Written as a negation so that a NaN duration is refused too.
    if (IsPaused() || !(frameSeconds > 0)) return;
    const float total = frameSeconds * 1000.f + carry;
    const float whole = std::floor(total);
    milliseconds += static_cast<std::int64_t>(whole);
    carry = total - whole;
}

void StageClock::SetPaused(ClockPause reason, bool paused) {
    if (reason == ClockPause::Solved && !paused) return;
    if (paused)
        pauses |= static_cast<unsigned>(reason);
    else
        pauses &= ~static_cast<unsigned>(reason);
}

std::string_view StageClock::Format(std::int64_t seconds, TextBuffer& buffer) {
    if (seconds < 0) seconds = 0;
    constexpr std::int64_t kMaxSeconds = 99999LL * 3600 + 3599;
    // The cap bounds the text at 11 characters, so it fits the buffer and snprintf's result is the
    // true length.
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60, secs = seconds % 60;
    // 3725 gives "1:02:05" and 125 gives "2:05".
    const int length = hours > 0
                           ? std::snprintf(buffer.data(), buffer.size(), "%lld:%02lld:%02lld", hours, minutes, secs)
                           : std::snprintf(buffer.data(), buffer.size(), "%lld:%02lld", minutes, secs);
    return {buffer.data(), static_cast<std::size_t>(length)};
}

} // namespace board
