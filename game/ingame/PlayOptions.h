// The in-game play options kept in the preference store under their own keys: the timer, the mistakes, the pause.
#pragma once

namespace ingame {

/// Preference key of "show the timer" (1 shown, 0 hidden; missing means shown).
inline constexpr const char* kShowTimerKey = "ShowTimer";
/// Preference key of "show mistakes" (1 on, 0 off; missing means off).
inline constexpr const char* kShowMistakesKey = "ShowMistakes";

/// Preference key of "pause when the window loses the focus" (1 on, 0 off; missing means on).
inline constexpr const char* kPauseOnFocusLossKey = "PauseOnFocusLoss";

/// Whether losing the window's focus covers the board.
bool IsPauseOnFocusLoss();
/// Stores whether losing the window's focus covers the board.
void SetPauseOnFocusLoss(bool on);
/// Whether the header timer is shown.
bool IsTimerShown();
/// Stores whether the header timer is shown.
void SetTimerShown(bool shown);
/// Whether a digit that differs from the solution is marked.
bool IsMistakesShown();
/// Stores whether mistakes are marked.
void SetMistakesShown(bool shown);

} // namespace ingame
