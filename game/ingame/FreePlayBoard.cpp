// The free-play board's header and its new-puzzle control.
#include "game/ingame/FreePlayBoard.h"

#include "engine/core/PrefStore.h"
#include "engine/input/Input.h"
#include "game/board/BoardString.h"
#include "game/freeplay/FreeBands.h"
#include "game/freeplay/StoredPuzzle.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameKeyboard.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/PlaySource.h"
#include "game/ingame/StageTimer.h"
#include "game/ingame/StatsRecord.h"
#include "game/logic/Bands.h"

#include <string>

namespace ingame {

// Fills the header of a free-play board and replaces its puzzle on request. The control and Ctrl+N
// both lead to NewPuzzle, which clears the band's stored records and reloads the scene, where
// Ingame then finds no stored puzzle. Start reads the board and the entry state that Ingame::Start
// sets up, so it needs that to have run first.
void FreePlayBoard::Awake() {
    if (view.newPuzzle.button) view.newPuzzle.button->onClick = [] { NewPuzzle(); };
}

void FreePlayBoard::Start() {
    const int band = FreePlayBand();
    view.stageLabel->SetText(LocalText(band == freeplay::kOwnBand ? "OwnLabel" : "FreePlayLabel", "FREE PLAY"));
    // Numbers the puzzle in play: with 4 cleared the header shows 5.
    view.stageText->SetText(std::to_string(LoadFreeStats(band).cleared + 1));
    view.levelText->SetText(BandText(band));
    // The player's own puzzle shows the band its grade falls in (or that the game's techniques do not solve it).
    if (band == freeplay::kOwnBand && Ingame::Instance && !Ingame::Instance->IsOwnEntry()) {
        // Only the givens are graded; the board's data also holds the solution, as negative
        // numbers.
        const auto grade = logic::BandOfPuzzle(freeplay::GivensOf(Ingame::Instance->board.Cells().PuzzleData()));
        view.levelText->SetText(grade ? BandText(int(*grade)) : LocalText("OwnUngraded", "Beyond"));
    }
}

void FreePlayBoard::Update() {
    using engine::Input;
    if (Input::GetKeyDownWithCtrl(engine::Key::N) && view.newPuzzle.node &&
        IngameKeyboard::IsReachable(*view.newPuzzle.node))
        NewPuzzle();
}

void FreePlayBoard::NewPuzzle() {
    Hooks().playButtonSound();
    const int band = FreePlayBand();
    if (StageTimer::Instance) StageTimer::Instance->Forget();
    if (engine::PrefStore::HasInstance()) {
        auto& store = engine::PrefStore::Instance();
        // The three deletions are stored together, and the batch ends before the scene loads. A
        // leftover puzzle would be opened again, and a leftover save would be laid over the next
        // one.
        engine::PrefBatch batch(store);
        store.DeleteKey(board::FreeSaveKey(band));
        store.DeleteKey(board::FreePuzzleKey(band));
        store.DeleteKey(board::FreeTimeKey(band));
    }
    Hooks().loadScene("04.Ingame");
}

} // namespace ingame
