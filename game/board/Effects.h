// Timings of the board's effects: the flash of a completed unit and the clear wave over the whole board.
#pragma once

#include "game/board/CellIndex.h"

namespace board {

/// Seconds between the flashes of successive cells of a completed unit (cell k of the unit waits k times this).
inline constexpr float kLineFlashStep = 0.02f;
/// Seconds between the diagonals of the clear wave.
inline constexpr float kClearWaveStep = 0.05f;
/// Flash of one cell: fade its effect image to this alpha, then back to 0.
inline constexpr float kFlashAlpha = 0.7f;
/// Flash of one cell: the length of each of its two fades, in seconds.
inline constexpr float kFlashFadeSeconds = 0.1f;
/// Clear sequence: fade of the full-board overlay to alpha 1, in seconds.
inline constexpr float kClearOverlayFadeSeconds = 0.5f;
/// Clear sequence: seconds from completion to the clear panel.
inline constexpr float kClearPanelDelaySeconds = 1.5f;

/// The delay of the k-th cell (0-8, unit order) of a completed unit's flash.
constexpr float LineFlashDelay(int k) { return static_cast<float>(k) * kLineFlashStep; }
/// The delay of a cell in the clear wave: (row + column) x 0.05 s, from cell 0 at once to cell 80 after 0.8 s.
constexpr float ClearWaveDelay(int cellNum) { return static_cast<float>(cellNum / 9 + cellNum % 9) * kClearWaveStep; }

} // namespace board
