// The statistics of each difficulty in the preference store ("Stats{level}"): a clear and a hint recorded as they
// happen, and what the clear panel shows of the last clear.
#pragma once

#include "game/board/Statistics.h"

#include <cstdint>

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
/// Records a clear of `ms` on the current difficulty; `usedHint` when a hint touched the board.
void RecordStageClear(int gamelevel, std::int64_t ms, bool usedHint);
/// Records one hint spent on the current difficulty.
void RecordHintSpent(int gamelevel);
/// The last clear recorded (the clear panel reads it).
const ClearReport& LastClear();

} // namespace ingame
