// The one place that knows every part of the game.
#include "app/GameWiring.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/UiRuntime.h"
#include "game/DebugX.h"
#include "game/player/SystemLanguage.h"
#include "game/player/UserData.h"
#include "game/screens/Screens.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/PreProcessManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "platform/Desktop.h"
#include "platform/SdlHost.h"

#ifdef SUDOKU_HAVE_TEXT
#include "game/text/Language.h"
#include "game/text/TextDataResource.h"
#endif
#ifdef SUDOKU_HAVE_INGAME
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameScene.h"
#endif

namespace {
int FaceForLanguage(int code) {
#ifdef SUDOKU_HAVE_TEXT
    return int(game::FontFaceFor(game::LanguageFromCode(code)));
#else
    return code == 23 ? 1 : code == 22 ? 2 : 0;
#endif
}

#ifdef SUDOKU_HAVE_INGAME
void WireIngame(ingame::IngameHooks& hooks) {
    hooks.currentStage = [] { return GameManager::Instance ? GameManager::Instance->currentStage : 0; };
    hooks.setCurrentStage = [](int stage) {
        if (GameManager::Instance) GameManager::Instance->currentStage = stage;
    };
    hooks.gameLevel = [] { return UserData::Instance ? UserData::Opiton().gamelevel : 0; };
    hooks.hintCount = [] { return UserData::Instance ? UserData::Data().hintCount : 0; };
    hooks.setHintCount = [](int count) {
        if (UserData::Instance) UserData::Data().hintCount = count;
    };
    hooks.saveRecords = [](bool cloud) { UserData::Save(cloud); };
    hooks.clearStage = [] {
        if (GameManager::Instance) GameManager::Instance->ClearStage();
    };
    hooks.loadScene = [](std::string_view name) { Marlowen::SceneLoadingManager::LoadScene(std::string(name)); };
}
#endif
} // namespace

void WireGame(const CommandLine& options, const std::filesystem::path&, platform::SdlHost& host) {
    UserData::systemLanguage = player::LanguageCodeFor(platform::PreferredLanguage());
    GameManager::keepScreenAwake = [&host](bool awake) { host.KeepAwake(awake); };
#ifdef SUDOKU_HAVE_TEXT
    game::TextDataResource::SetLanguageSource([] { return UserData::Instance ? UserData::Opiton().language : 10; });
#endif
#ifdef SUDOKU_HAVE_INGAME
    ingame::IngameHooks::SetWiring(WireIngame);
    ingame::IngameHooks::Reset();
#endif

    // Persistent managers, created before the start-up scene starts.
    engine::SceneManager::AddPersistent<GameManager>();
    engine::SceneManager::AddPersistent<Marlowen::SceneLoadingManager>();
    engine::SceneManager::AddPersistent<UserData>();

    RegisterBootScenes();
    RegisterScreens();
#ifdef SUDOKU_HAVE_INGAME
    RegisterIngameScene();
#endif

    if (options.stage) GameManager::Instance->currentStage = *options.stage - 1;
    if (options.level) UserData::Opiton().gamelevel = *options.level;
    if (!options.scene.empty()) {
        if (!engine::SceneManager::IsRegistered(options.scene)) DebugX::LogError("no scene named " + options.scene);
        engine::SceneManager::LoadScene(options.scene);
    } else {
        engine::SceneManager::LoadScene("Boot");
    }
    FollowLanguage();
}

void FollowLanguage() {
    if (!UserData::Instance) return;
    int face = FaceForLanguage(UserData::Opiton().language);
    if (face != engine::UiRuntime::TextFace()) engine::UiRuntime::SetTextFace(face);
}
