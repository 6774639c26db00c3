// The stage timer: restore, counting with its pauses, the header text and the stored time.
#include "game/ingame/StageTimer.h"

#include "engine/app/FrameLoop.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "game/board/BoardString.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameKeyboard.h"
#include "game/ingame/PlayOptions.h"
#include "game/ingame/PlaySource.h"

#include <climits>

namespace ingame {

namespace {
std::string Key() { return BoardTimeKey(); }
} // namespace

void StageTimer::Awake() { Instance = this; }

void StageTimer::Start() {
    if (engine::PrefStore::HasInstance()) {
        auto& store = engine::PrefStore::Instance();
        const std::string key = Key();
        if (store.HasKey(key)) clock.Restore(store.GetInt(key, 0));
    }
    ApplyVisibility();
    RefreshText();
}

void StageTimer::Update() {
    if (Ingame::Instance && Ingame::Instance->isClear()) clock.SetPaused(board::ClockPause::Solved, true);
    // Whatever lies over the board (a panel, the tutorial, the loading or video overlay) stops the clock.
    const bool covered = !IngameKeyboard::IsReachable(*view.cells[40].node);
    clock.SetPaused(board::ClockPause::Covered, covered);
    clock.Advance(engine::Time::DeltaTime());
    RefreshText();
    // An idle window sleeps between frames: the next whole second still gets its frame.
    engine::FrameLoop::WakeIn(double(1000 - clock.Milliseconds() % 1000) / 1000.0);
}

void StageTimer::OnApplicationPause(bool paused) {
    clock.SetPaused(board::ClockPause::Unfocused, paused);
    if (paused) Save();
}

void StageTimer::OnDestroy() { Save(); }

StageTimer::~StageTimer() {
    if (Instance == this) Instance = nullptr;
}

void StageTimer::Save() {
    if (forgotten || !engine::PrefStore::HasInstance() || !Ingame::Instance) return;
    const auto& board = Ingame::Instance->board;
    if (!board.IsLoaded() || board.IsClear()) return;
    const std::int64_t ms = clock.Milliseconds();
    engine::PrefStore::Instance().SetInt(Key(), ms > INT_MAX ? INT_MAX : static_cast<int>(ms));
}

void StageTimer::Forget() {
    forgotten = true;
    if (engine::PrefStore::HasInstance()) engine::PrefStore::Instance().DeleteKey(Key());
}

void StageTimer::ApplyVisibility() { view.timerText->GetNode().SetActive(IsTimerShown()); }

void StageTimer::RefreshText() {
    const std::int64_t seconds = clock.WholeSeconds();
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    // Short enough for the string's own buffer: no allocation.
    view.timerText->SetText(std::string(board::StageClock::Format(seconds, buffer)));
}

} // namespace ingame
