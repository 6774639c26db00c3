// Storage of the board in progress through the engine's preference store.
#include "game/ingame/BoardSaveData.h"

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "game/board/BoardString.h"
#include "game/board/LastBoard.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/PlaySource.h"
#include "game/ingame/StageTimer.h"

namespace ingame {

std::string BoardSaveData::Key() const { return BoardKey(); }

void BoardSaveData::SaveLocalData() {
    if (!engine::PrefStore::HasInstance() || !Ingame::Instance) return;
    engine::PrefStore::Instance().SetString(Key(), Ingame::Instance->board.BoardString());
    // The title's Continue opens this board next time.
    engine::PrefStore::Instance().SetString(board::kLastBoardKey, LastBoardText());
    if (StageTimer::Instance) StageTimer::Instance->Save();
}

void BoardSaveData::LoadLocalData() {
    if (!engine::PrefStore::HasInstance() || !Ingame::Instance) return;
    auto& store = engine::PrefStore::Instance();
    const std::string key = Key();
    // No record means there is nothing to resume, so the board stays as it is.
    if (!store.HasKey(key)) return;
    const std::string stored = store.GetString(key);
    auto result = Ingame::Instance->board.Restore(stored);
    // A refused text is logged and its move is not applied; the record itself is not deleted here.
    if (!result.restored) {
        engine::Log::Warning("stored board " + key + " not restored (" + result.reason + "): keeping the fresh puzzle");
        return;
    }
    Ingame::Instance->ApplyMove(result.move);
}

void BoardSaveData::DeleteLocalData() {
    // The time goes with the board: the next visit starts from zero.
    if (StageTimer::Instance) StageTimer::Instance->Forget();
    if (!engine::PrefStore::HasInstance()) return;
    engine::PrefStore::Instance().DeleteKey(Key());
    // A free-play board's puzzle goes with it: the next visit gets a new one.
    if (IsFreePlay()) engine::PrefStore::Instance().DeleteKey(board::FreePuzzleKey(FreePlayBand()));
}

int BoardSaveData::tempSaveCount() const { return Ingame::Instance ? Ingame::Instance->board.History().Count() : 0; }

} // namespace ingame
