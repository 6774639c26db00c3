// The game's entry point: command line, data folder, backends, wiring, and the frame loop.
#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/GameLoop.h"
#include "app/GameWiring.h"
#include "app/Stats.h"
#include "app/StoreStart.h"
#include "app/WindowKeys.h"
#include "engine/anim/Coroutine.h"
#include "engine/anim/Tweens.h"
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
#include "platform/DataFolderLock.h"
#include "platform/Desktop.h"
#include "platform/SdlHost.h"
#include "platform/SqlitePrefStore.h"

#include <SDL.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <sstream>
#include <unistd.h>

namespace {
/// Where the assets are: SUDOKU_ASSETS first; then, for an installed game, PREFIX/share/sudoku-story/assets
/// found from the binary's own place (so a moved or unpacked prefix works); else the build and source trees.
std::vector<std::filesystem::path> AssetRoots(const char* argv0) {
    std::vector<std::filesystem::path> roots;
    if (const char* env = std::getenv("SUDOKU_ASSETS"); env && *env) roots.emplace_back(env);
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0);
    auto installed = exe.parent_path().parent_path() / "share/sudoku-story/assets";
    if (std::filesystem::is_directory(installed, ec)) {
        roots.push_back(installed); // an installed game never reads the tree it was built from
    } else {
        roots.emplace_back(SUDOKU_GENERATED_ASSET_DIR);
        roots.emplace_back(SUDOKU_ASSET_DIR);
    }
    return roots;
}

std::unique_ptr<Driver> MakeDriver(const std::string& script) {
    if (script.empty()) return nullptr;
    if (script == "-") {
        auto in = std::make_unique<std::istream>(std::cin.rdbuf());
        return std::make_unique<Driver>(std::move(in), "stdin", true);
    }
    // Read whole and closed at once: no descriptor of it stays open for programs the game starts.
    std::ifstream file(script);
    if (!file) return nullptr;
    auto text = std::make_unique<std::stringstream>();
    *text << file.rdbuf();
    return std::make_unique<Driver>(std::move(text), script, false);
}
} // namespace

int main(int argc, char** argv) {
    (void)Stats::processStart;
    // One malloc arena for every thread: the picture thread's surfaces are freed on the main thread, and in an
    // arena of its own their memory stayed with the process (about 2 MB more at the peak of a tour).
    mallopt(M_ARENA_MAX, 1);
    // A file-size limit (ulimit -f) must not kill the game: the write fails with EFBIG instead, and the store
    // reports it as a full disk.
    signal(SIGXFSZ, SIG_IGN);
    std::string error;
    auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "sudoku-story: " << error << "\n" << CommandLine::Usage();
        return 64;
    }
    if (options->help) {
        std::cout << CommandLine::Help();
        return 0;
    }
    if (options->version) {
        std::cout << CommandLine::Version() << "\n";
        return 0;
    }
    auto dataFolder = platform::DataFolder(options->dataDir);
    if (dataFolder.empty()) return 1;
    auto assetRoots = AssetRoots(argv[0]);
    engine::Resources::SetRoots(assetRoots);
    // One copy per data folder, decided before anything in the folder is written (the log included).
    platform::DataFolderLock::Outcome lockOutcome;
    auto folderLock = platform::DataFolderLock::Take(dataFolder, lockOutcome);
    if (lockOutcome == platform::DataFolderLock::Outcome::HeldByAnotherCopy) {
        ReportSecondCopy(dataFolder, options->headless);
        return secondCopyExitCode;
    }
    engine::Log::SetFile(platform::LogFolder(options->dataDir, dataFolder) / "log.txt");
    engine::Log::Info("sudoku-story " SUDOKU_VERSION ", assets from " + assetRoots.front().string());
    if (lockOutcome == platform::DataFolderLock::Outcome::Unavailable)
        engine::Log::Warning("the data folder's lock file " + (dataFolder / ".lock").string() +
                             " is not used; the store's own lock keeps a second copy from writing");

    engine::SaveProblem openProblem = engine::SaveProblem::CannotOpen;
    std::shared_ptr<platform::SqlitePrefStore> fileStore =
        platform::SqlitePrefStore::Open(dataFolder / "prefs.db", KnownPrefKeys(), &openProblem);

    auto driver = MakeDriver(options->script);
    if (!options->script.empty() && !driver) {
        std::cerr << "sudoku-story: cannot read the script " << options->script << "\n";
        return 2;
    }

    platform::SdlHost host;
    platform::HostOptions hostOptions;
    hostOptions.headless = options->headless;
    hostOptions.width = options->width;
    hostOptions.height = options->height;
    hostOptions.sizeGiven = options->sizeGiven;
    // The window opens as it was left: its state is read now, before the host starts (the store is set after).
    if (fileStore) hostOptions.kept = platform::LoadWindowState(*fileStore);
    hostOptions.title = "Sudoku: Towards the Moon";
    hostOptions.iconAsset = "art/ui/icon-window.svg";
    if (!host.Start(hostOptions)) return 1;
    engine::UiRuntime::SetRenderer(&host.Renderer());
    if (host.Audio().IsOpen()) engine::AudioMixer::SetBackend(&host.Audio());
    engine::MainThread::SetWakeUp([&host] { host.WakeUp(); }); // a worker's result ends an idle sleep
    if (driver) {
        driver->isIdle = [] {
            auto* loader = Marlowen::SceneLoadingManager::Instance;
            return !loader || !loader->isLoading;
        };
        driver->loadScene = [](const std::string& name) { Marlowen::SceneLoadingManager::LoadScene(name); };
        driver->resize = [&host](int width, int height) { return host.Resize(width, height); };
        driver->saveScreenshot = [&host](const std::string& path) { return host.Renderer().SavePng(path); };
    }

    if (!fileStore && openProblem == engine::SaveProblem::Locked) {
        // Another program holds the file: a fresh player now could later be saved over the records, so the
        // start waits, saying so, until the file can be read.
        bool quitWhileWaiting = false;
        bool shown = false;
        auto frame = [&](const std::string& message) {
            if (!shown) ShowStartNotice(message);
            shown = true;
            bool paused = false, resumed = false;
            auto events = host.PollEvents(quitWhileWaiting, paused, resumed);
            if (quitWhileWaiting || (driver && !driver->BeforeFrame(events))) return false;
            engine::FrameLoop::Step(1.f / 60.f, events);
            if (engine::FrameLoop::Draw(engine::Color::Hex(0x0b1026))) host.Present();
            if (driver) driver->AfterDraw();
            return true;
        };
        fileStore = WaitForStore(dataFolder / "prefs.db", frame, openProblem);
        if (shown) HideStartNotice();
        if (!fileStore && quitWhileWaiting) return 0;
    }
    std::shared_ptr<engine::PrefStore> store = fileStore;
    if (!store) {
        engine::Log::Error("playing without saving: the preference store cannot be opened");
        store = engine::MakeMemoryPrefStore(openProblem);
    }
    engine::PrefStore::SetInstance(store);

    WireGame(*options, dataFolder, host);

    Stats stats;
    GameLoop loop(host, stats, driver.get(), options->realtime);
    int notedLanguage = -1;
    int recoveryTries = 0;
    Uint64 nextRecovery = 0;
    loop.beforeStep = [&] {
        if (fileStore && fileStore->FileLost() && recoveryTries < 10 && SDL_GetTicks64() >= nextRecovery) {
            // The data folder (or the store's file) was deleted: made again at once, with the running game's state.
            ++recoveryTries;
            nextRecovery = SDL_GetTicks64() + 1000;
            if (RecoverDataFolder(options->dataDir, dataFolder, folderLock, *fileStore)) {
                recoveryTries = 0;
                notedLanguage = -1;
            }
        }
        FollowLanguage();
        if (folderLock && UserData::Instance && UserData::Opiton().language != notedLanguage) {
            notedLanguage = UserData::Opiton().language; // a refused second copy speaks this language
            folderLock->Note(LanguageNote(notedLanguage));
        }
    };
    long switchesAtStart = 0; // at the start of the script's `idle`
    if (driver) {
        driver->startIdle = [&loop, &switchesAtStart] {
            loop.ResetCounts();
            switchesAtStart = MainThreadSwitches();
        };
        driver->writeStats = [&loop](const std::string& file) {
            bool written = loop.Segment().Write(file);
            loop.RestartSegment();
            return written;
        };
        driver->idleReport = [&loop, &switchesAtStart] {
            auto& c = loop.Counts();
            return "{\"frames\": " + std::to_string(c.frames) + ", \"drawn\": " + std::to_string(c.drawn) +
                   ", \"sleeps\": " + std::to_string(c.sleeps) + ", \"wokenEarly\": " + std::to_string(c.wokenEarly) +
                   ", \"missedWakeups\": " + std::to_string(c.missedWakeups) +
                   ", \"contextSwitches\": " + std::to_string(MainThreadSwitches() - switchesAtStart) + "}";
        };
    }
    loop.Run();
    host.SaveWindowState();
    // Until now the window stayed up while the writer's last commit (synced to disk), the worker threads and the
    // sound device ended, which can take seconds on a busy disk: it goes at once instead.
    host.HideForQuit();
    engine::SceneManager::NotifyQuit();
    if (!options->stats.empty() && !stats.Write(options->stats)) std::cerr << "cannot write " << options->stats << "\n";
    int code = driver ? driver->ExitCode() : 0;
    UnwireGame();
    engine::SceneManager::Shutdown();
    engine::Tweens::KillAll();
    engine::Coroutines::Clear();
    engine::MainThread::SetWakeUp(nullptr);
    engine::AudioMixer::SetBackend(nullptr);
    engine::UiRuntime::SetRenderer(nullptr);
    engine::PrefStore::SetInstance(nullptr);
    fileStore.reset();
    store.reset(); // waits (3 s at most) for the writer's last commit, before the log closes and the lock goes
    engine::Log::CloseFile();
    return code;
}
