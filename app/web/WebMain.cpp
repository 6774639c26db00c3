// The browser build's entry point: the same set-up as the desktop's main(), then frames driven by the browser
// (emscripten_set_main_loop), paused while nothing moves and resumed by input, a timer or a finished load.
#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/GameLoop.h"
#include "app/GameWiring.h"
#include "app/Stats.h"
#include "app/StoreStart.h"
#include "app/web/WebLoop.h"
#include "engine/app/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiRuntime.h"
#include "game/player/UserData.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "platform/SdlHost.h"
#include "platform/SqlitePrefStore.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>

#ifdef SUDOKU_WEB_TEST
#include "app/web/WebDriverHook.h"
#endif

namespace {
// Where the page puts things: the packed assets, and the records folder it mirrors to IndexedDB.
const std::filesystem::path assetRoot = "/assets";
const std::filesystem::path recordsFolder = "/records";

// Everything the frames need lives as long as the page does (main returns at once in this build).
struct WebGame {
    CommandLine options;
    std::shared_ptr<engine::PrefStore> store;
    platform::SdlHost host;
    Stats stats;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<WebLoop> loop;
    int notedLanguage = -1;
    std::unique_ptr<GameLoop> frames;
};
WebGame* game = nullptr;

// The language the game speaks, kept by the page so that a refused second tab says so in it.
void NoteLanguage() {
    if (!UserData::Instance || UserData::Opiton().language == game->notedLanguage) return;
    game->notedLanguage = UserData::Opiton().language;
    EM_ASM(
        {
            try {
                localStorage.setItem('sudoku-story-language', String($0));
            } catch (e) {
            }
        },
        game->notedLanguage);
}
} // namespace

int main(int argc, char** argv) {
    game = new WebGame;
    std::string error;
    auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        engine::Log::Error("bad options: " + error);
        return 64;
    }
    game->options = *options;
    engine::Resources::SetRoots({assetRoot});
    engine::Log::Info("sudoku-story " SUDOKU_VERSION " in the browser");

    // The page says whether IndexedDB took the records folder; without it play goes on unsaved, with the notice.
    const char* records = std::getenv("SUDOKU_RECORDS");
    const bool stored = records && std::string(records) == "indexeddb";
    engine::SaveProblem openProblem = engine::SaveProblem::CannotOpen;
    if (stored)
        game->store = platform::SqlitePrefStore::Open(recordsFolder / "prefs.db", KnownPrefKeys(), &openProblem);
    if (!game->store) {
        engine::Log::Error("playing without saving: the browser keeps no records for this page");
        game->store = engine::MakeMemoryPrefStore(openProblem);
    }
    engine::PrefStore::SetInstance(game->store);

#ifdef SUDOKU_WEB_TEST
    game->driver = std::make_unique<Driver>(WebDriverInput(), "page", true);
    game->driver->endless = true; // the page's test hook feeds commands as they come
#endif

    platform::HostOptions hostOptions;
    hostOptions.title = "Sudoku: Towards the Moon";
    if (!game->host.Start(hostOptions)) {
        EM_ASM({
            if (Module.gameFailed) Module.gameFailed('renderer');
        });
        return 1;
    }
    engine::UiRuntime::SetRenderer(&game->host.Renderer());
    if (game->host.Audio().IsOpen()) engine::AudioMixer::SetBackend(&game->host.Audio());

    WireGame(game->options, recordsFolder, game->host);
    if (game->driver) {
        game->driver->isIdle = [] {
            auto* loader = Marlowen::SceneLoadingManager::Instance;
            return !loader || !loader->isLoading;
        };
        game->driver->loadScene = [](const std::string& name) { Marlowen::SceneLoadingManager::LoadScene(name); };
        game->driver->resize = [](int width, int height) { return game->host.Resize(width, height); };
        game->driver->saveScreenshot = [](const std::string& path) { return game->host.Renderer().SavePng(path); };
    }
    game->frames = std::make_unique<GameLoop>(game->host, game->stats, game->driver.get(), false);
    game->frames->beforeStep = [] {
        FollowLanguage();
        NoteLanguage();
    };
    game->loop = std::make_unique<WebLoop>(
        [] {
            const int drawnBefore = game->frames->Counts().drawn;
            const bool goesOn = game->frames->RunFrame();
            // The page hides its loading screen at the first drawn frame (and the benchmarks time it).
            if (game->frames->Counts().drawn != drawnBefore)
                EM_ASM({
                    if (Module.frameDrawn) Module.frameDrawn();
                });
            return goesOn;
        },
        [] { return game->frames->IdleSeconds(); },
        // A test script's commands need frames while they run; a held press turns into a hold while nothing moves.
        [] { return !(game->driver && game->driver->Busy()) && !game->host.PointerHeld(); });
    game->loop->onResume = [] { game->frames->NoteSlept(); };
    engine::MainThread::SetWakeUp([] { WebLoop::Resume(); });
    game->loop->Start();
    return 0;
}
