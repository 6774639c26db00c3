// The stand-ins behind the in-game scene's seams: log lines, an in-memory hint stock, direct scene loads.
#include "game/ingame/IngameHooks.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace ingame {

namespace {
struct StandInState {
    int stage = 0;
    int level = 0;
    int hints = 3;
};
StandInState standIn;

std::function<void(IngameHooks&)>& Wiring() {
    static std::function<void(IngameHooks&)> wiring;
    return wiring;
}

IngameHooks MakeStandIns() {
    IngameHooks hooks;
    hooks.currentStage = [] { return standIn.stage; };
    hooks.setCurrentStage = [](int stage) { standIn.stage = stage; };
    hooks.gameLevel = [] { return standIn.level; };
    hooks.hintCount = [] { return standIn.hints; };
    hooks.setHintCount = [](int count) { standIn.hints = count; };
    hooks.saveRecords = [](bool) {};
    hooks.clearStage = [] {};
    hooks.loadScene = [](std::string_view name) { engine::SceneManager::LoadScene(name); };
    hooks.playSfx = [](std::string_view) {};
    hooks.playButtonSound = [] {};
    hooks.playIngameButtonSound = [] {};
    hooks.playBgm = [](std::string_view) {};
    // Drops the callback without running it, so a press on the video offer leaves the hint stock
    // as it was.
    hooks.showReward = [](std::function<void(bool)>) {
        engine::Log::Info("rewarded video asked for: no ads service yet, no reward");
    };
    hooks.adsAvailable = [] { return false; };
    hooks.adsDeclined = [] { return false; };
    // Answers at once. The check matters because callers may pass an empty function, as the
    // no-hints prompt does.
    hooks.changeAdsAnswer = [](std::function<void()> done) {
        if (done) done();
    };
    hooks.showOption = [] { engine::Log::Info("in-game options panel not present yet"); };
    hooks.hideOption = [] {};
    hooks.isOptionOpen = [] { return false; };
    // Looks hideOption up when called, so a hideOption replaced later is the one that runs.
    hooks.backOption = [] { IngameHooks::Get().hideOption(); };
    hooks.freePlayBand = [] { return -1; };
    hooks.takeFreePuzzle = [](int) { return std::optional<std::string>(); };
    hooks.orderFreePuzzle = [](int) {};
    hooks.askRestart = [] { engine::Log::Info("in-game options panel not present: no restart"); };
    hooks.showKeys = [] { engine::Log::Info("the keys page is not present"); };
    hooks.showLearn = [](int) { engine::Log::Info("the techniques book is not present"); };
    hooks.meetTechnique = [](int) {};
    hooks.showTuto = [] { engine::Log::Info("in-game tutorial not present yet"); };
    hooks.hideTuto = [] {};
    hooks.isTutorialOpen = [] { return false; };
    hooks.showStats = [] { engine::Log::Info("statistics screen not present"); };
    hooks.showClearPanel = [] { engine::Log::Info("stage clear: clear panel not present yet"); };
    return hooks;
}

// The wiring runs while this static is still being built, so it must write to the hooks it is
// handed and not call IngameHooks::Get().
IngameHooks& Instance() {
    static IngameHooks hooks = [] {
        IngameHooks made = MakeStandIns();
        if (Wiring()) Wiring()(made);
        return made;
    }();
    return hooks;
}
} // namespace

IngameHooks& IngameHooks::Get() { return Instance(); }

void IngameHooks::Reset() {
    standIn = {};
    Instance() = MakeStandIns();
    if (Wiring()) Wiring()(Instance());
}

// Stores the function before Reset so that the rebuild uses it. If the table did not exist yet,
// the wiring runs twice here, so it must bear repetition.
void IngameHooks::SetWiring(std::function<void(IngameHooks&)> wiring) {
    Wiring() = std::move(wiring);
    Reset();
}

bool IngameHooks::HasWiring() { return static_cast<bool>(Wiring()); }

} // namespace ingame
