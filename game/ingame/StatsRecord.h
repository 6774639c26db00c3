// The statistics of each difficulty in the preference store ("Stats{level}"): a clear and a hint recorded as they
// happen, and what the clear panel shows of the last clear.
#pragma once

#include "game/board/Statistics.h"

#include <cstdint>
#include <string>

namespace ingame {

/// The last clear recorded in this run: its time and whether it was a new best.
struct ClearReport {
    bool recorded = false;
    std::int64_t ms = 0;
    bool newBest = false;
};

/// Today in the player's local calendar, as days from 1970-01-01.
int Today();
/// The statistics of difficulty `gamelevel` (fresh when missing; a damaged record is logged and read as fresh).
board::LevelStats LoadStats(int gamelevel);
/// The statistics of free-play band `band` ("FreeStats{band}").
board::LevelStats LoadFreeStats(int band);
/// The statistics stored under `key` (fresh when missing or damaged).
board::LevelStats LoadStatsAt(const std::string& key);
/// Records a clear of `ms` on the current difficulty; `usedHint` when a hint touched the board.
void RecordStageClear(int gamelevel, std::int64_t ms, bool usedHint);
/// Records a clear in the statistics under `key`.
void RecordClearAt(const std::string& key, std::int64_t ms, bool usedHint);
/// Records one hint spent on the current difficulty.
void RecordHintSpent(int gamelevel);
/// Records one hint spent in the statistics under `key`.
void RecordHintAt(const std::string& key);
/// The last clear recorded (the clear panel reads it).
const ClearReport& LastClear();

} // namespace ingame
