// The player's statistics for one difficulty: clears, times, hints and the daily streak, and their stored text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/Outcome.h"

namespace board {

/// The record of one difficulty. Days are counted from 1970-01-01 in the player's local calendar.
struct LevelStats {
    int cleared = 0;           ///< stages cleared
    std::int64_t bestMs = 0;   ///< the fastest clear (0 before the first)
    std::int64_t totalMs = 0;  ///< the time of every clear added up (for the average)
    int hintsUsed = 0;         ///< hints spent on boards of this difficulty
    int clearsWithoutHint = 0; ///< clears on boards that no hint touched
    int streak = 0;            ///< days in a row with a clear, ending on `lastClearDay`
    int bestStreak = 0;        ///< the longest such run
    int lastClearDay = -1;     ///< the day of the newest clear (-1 before the first)

    friend bool operator==(const LevelStats&, const LevelStats&) = default;
};

/// Adds a clear of `ms` milliseconds on `day`; `usedHint` when a hint touched the board. True when it is a new
/// best time (the first clear is one).
bool RecordClear(LevelStats& stats, std::int64_t ms, bool usedHint, int day);
/// Counts one hint spent.
void RecordHint(LevelStats& stats);
/// The average clear time in milliseconds (0 before the first clear).
std::int64_t AverageMs(const LevelStats& stats);
/// The streak as it stands on `today`: the run goes on while the newest clear was today or yesterday.
int CurrentStreak(const LevelStats& stats, int today);

/// The stored text: "cleared_best_total_hints_noHint_streak_bestStreak_lastDay".
std::string StatsText(const LevelStats& stats);
/// Reads a stored text; anything but eight integers in range gives a reason (the caller starts afresh).
Outcome<LevelStats> ParseStats(std::string_view text);
/// The preference key of a difficulty's statistics: "Stats{gamelevel}".
std::string StatsKey(int gamelevel);
/// The preference key of a free-play band's statistics: "FreeStats{band}" (kept apart from the story's).
std::string FreeStatsKey(int band);

} // namespace board
