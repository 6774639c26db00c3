// The keys of the board in progress, its time and its statistics, for a stage or a free-play band.
#include "game/ingame/PlaySource.h"

#include "engine/core/PrefStore.h"
#include "game/board/BoardString.h"
#include "game/board/LastBoard.h"
#include "game/board/Statistics.h"
#include "game/freeplay/FreeBands.h"
#include "game/ingame/IngameHooks.h"

namespace ingame {

// Maps the scene's hooks to preference-store keys. A band of 0 or more selects the free-play keys;
// -1, also the answer when the band hook is unset, selects the stage keys, so currentStage and
// gameLevel must be set by then.
int FreePlayBand() { return Hooks().freePlayBand ? Hooks().freePlayBand() : -1; }

// With no store there can be no stored puzzle, so the own band then counts as still being typed.
bool IsOwnEntry() {
    if (FreePlayBand() != freeplay::kOwnBand) return false;
    return !engine::PrefStore::HasInstance() ||
           !engine::PrefStore::Instance().HasKey(board::FreePuzzleKey(freeplay::kOwnBand));
}

std::string BoardKey() {
    const int band = FreePlayBand();
    return band >= 0 ? board::FreeSaveKey(band) : board::SaveKey(Hooks().currentStage(), Hooks().gameLevel());
}

std::string BoardTimeKey() {
    const int band = FreePlayBand();
    return band >= 0 ? board::FreeTimeKey(band) : board::TimeKey(Hooks().currentStage(), Hooks().gameLevel());
}

std::string BoardStatsKey() {
    const int band = FreePlayBand();
    // The stage is no part of this key: all stages of one level count in the same record.
    return band >= 0 ? board::FreeStatsKey(band) : board::StatsKey(Hooks().gameLevel());
}

std::string LastBoardText() {
    const int band = FreePlayBand();
    return board::FormatLastBoard({band >= 0, Hooks().currentStage(), Hooks().gameLevel(), band >= 0 ? band : 0});
}

} // namespace ingame
