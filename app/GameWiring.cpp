// The one place that knows every part of the game.
#include "app/GameWiring.h"

#include <random>

#include "app/CloudWiring.h"
#include "app/OverlayBackKey.h"

#include "engine/core/Clipboard.h"
#include "engine/core/PrefStore.h"
#include "engine/core/UrlLauncher.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiRuntime.h"
#include "game/DebugX.h"
#include "game/player/SystemLanguage.h"
#include "game/player/UserData.h"
#include "game/player/UserDataNotice.h"
#include "game/screens/Screens.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/PreProcessManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/title/TitleManager.h"
#include "platform/Desktop.h"
#include "platform/SdlHost.h"

#include "game/freeplay/FreeBands.h"
#include "game/freeplay/PuzzleMaker.h"
#include "game/freeplay/StoredPuzzle.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameScene.h"
#include "game/ingame/StatsRecord.h"
#include "game/ingame/panels/IngamePanels.h"
#include "game/player/AchieveChecker.h"
#include "game/player/Cipher.h"
#include "game/player/LegacyImport.h"
#include "game/player/TechniquesMet.h"
#include "game/screens/achievements/InstallAchievementsScreen.h"
#include "game/screens/keys/KeysPage.h"
#include "game/screens/learn/LearnBook.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/stats/StatsScreen.h"
#include "game/sound/SoundManager.h"
#include "game/text/GDPRTranslationData.h"
#include "game/text/Language.h"
#include "game/text/TextDataResource.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/DesktopAdsService.h"
#include "services/ads/HintRefill.h"
#include "services/ads/RewardOverlay.h"
#include "services/social/DesktopSocialService.h"
#include "services/social/SocialManager.h"

#include <chrono>

namespace {
// The desktop games service lives for the whole run, longer than the managers that use it.
std::unique_ptr<social::DesktopSocialService> gamesService;
// Kept at namespace scope because both import paths below, the cloud text and the old file, run it
// from lambdas that are called long after the wiring is done.
Encryption legacyCipher;

// The service is built first, since SocialManager keeps working with it by reference. The
// callbacks are filled in next and Initialize comes last, so signing in finds them all set.
// WireGame calls this before it creates UserData, whose load may need the import and cloud
// functions assigned here.
void WireGamesService(const std::filesystem::path& dataFolder) {
    gamesService =
        std::make_unique<social::DesktopSocialService>(social::DesktopSocialSettings::FromEnvironment(dataFolder));
    auto& manager = engine::SceneManager::AddPersistent<SocialManager>(*gamesService);
    manager.userData = [](const std::string& text) { player::LoadCloudOldData(legacyCipher, text); };
    manager.isNetworkReachable = [] { return platform::NetworkReachable(); };
    // The folder is captured by value because the function outlives this call. The system language
    // is read when an import runs, not when it is wired.
    UserData::importLegacyFile = [dataFolder](UserDataSet& data, OptionDataSet& option) {
        return player::LoadOldData(legacyCipher, dataFolder, UserData::systemLanguage, data, option);
    };
    // The manager is looked up at each call instead of being captured, so a request made while
    // there is none is simply dropped.
    UserData::loadFromGamesServiceCloud = [] {
        if (SocialManager::Instance) SocialManager::Instance->LoadFromCloud();
    };
    UserData::saveToGamesServiceCloud = [](const std::string& text) {
        if (SocialManager::Instance) SocialManager::Instance->SaveToCloud(text);
    };
    PreProcessManager::activateGamesService = [] {
        if (SocialManager::Instance) SocialManager::Instance->Initialize();
    };
    GameManager::reloadAchievements = [] { AchieveChecker::ReLoadAchieve(); };
    // A returning player is signed in before the achievements first report what the progress has reached.
    manager.Initialize();
}

// Needs the games service from WireGamesService and the records loaded by UserData, so WireGame
// calls it late.
void StartAchievements() {
    // Progress is sent without waiting for an answer: the empty callback ignores whether the
    // report succeeded.
    engine::SceneManager::AddPersistent<AchieveChecker>(
        [](const std::string& id, double percent) { gamesService->ReportProgress(id, percent, [](bool) {}); });
    screens::InstallAchievementsScreen(*gamesService);
    screens::InstallKeysPage();
    screens::InstallLearnBook();
}

// Owned here because the back key's lambdas and AdmobManager still use the service after WireAds
// has returned.
std::unique_ptr<ads::DesktopAdsService> adsService;

// A plain function, so the screens and the in-game scene can share it as their hook. Without a
// SoundManager the request is silent.
void PlayBgm(std::string_view name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayBGM(name);
}

void PlaySfx(std::string_view name) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name);
}

void PlayButtonSound() { SoundManager::PlayButtonSound(); }

void PlayIngameButtonSound() { SoundManager::PlayIngameButtonSound(); }

// The screens, the title and the in-game scene all reach the sound through their seams.
void WireSound(bool scripted) {
    auto& sound = engine::SceneManager::AddPersistent<SoundManager>(); // before the records: their load sets the
                                                                       // switches
    // A script hears the same click variants every run; a player gets a fresh order each start.
    if (!scripted) sound.SeedVariantPicks(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    auto& screenHooks = screens::ScreenHooks::Get();
    screenHooks.playButtonSound = PlayButtonSound;
    screenHooks.playBgm = PlayBgm;
    screenHooks.playSfx = PlaySfx;
    screenHooks.openUrl = [](const std::string& url) { engine::UrlLauncher::Open(url); };
    TitleServices::Get().playButtonSound = PlayButtonSound;
}

// Runs after UserData exists, so the consent texts are looked up in the player's own language.
// They are fixed once here, while the reward overlay asks the table again for each text it
// translates.
void WireAds(const std::filesystem::path& dataFolder) {
    auto settings = ads::AdsSettings::FromEnvironment(dataFolder);
    // Overwrites a setting only when the table has a text that is not empty; otherwise the value
    // from the environment settings stays.
    auto text = [](std::string_view id, std::string& into) {
        if (auto found = game::TextDataResource::GetTextData(id); found && !found->empty()) into = *found;
    };
    text("AdsConsentTitle", settings.texts.title);
    text("AdsConsentBody", settings.texts.message);
    text("AdsConsentAgree", settings.texts.agree);
    text("AdsConsentDecline", settings.texts.decline);
    ads::RewardOverlay::translate = [](std::string_view id, std::string_view fallback) {
        auto found = game::TextDataResource::GetTextData(id);
        return found && !found->empty() ? *found : std::string(fallback);
    };
    // The consent texts must be in place by now, as the service is built from these settings.
    adsService = std::make_unique<ads::DesktopAdsService>(settings);
    auto& admob = engine::SceneManager::AddPersistent<AdmobManager>(*adsService);
    // The back key closes the video (early: no reward); the consent question waits for an answer.
    auto& backKey = engine::SceneManager::AddPersistent<OverlayBackKey>();
    // The order of these two calls matters: OverlayBackKey starts with the overlay added last. If
    // the video and the question were both open, the question would take the key and the video
    // would stay.
    backKey.Add({[] { return adsService->Overlay().IsShowing(); }, [] { adsService->Overlay().Close(); }});
    // With no back action the key is still consumed while the question is open, so neither the
    // video nor the scene below reacts to it.
    backKey.Add({[] { return adsService->Dialog().IsOpen(); }, nullptr});
    admob.and_RewardvideoAdCode = settings.rewardedUnitId;
    screens::ScreenHooks::Get().loadReward = [] {
        if (AdmobManager::Instance) AdmobManager::Instance->LoadReward();
    };
}

// A text of the table in the player's language, or `fallback` when the table has none.
std::string TranslatedText(std::string_view id, std::string_view fallback) {
    // An empty text counts as missing, so a blank table entry shows the fallback instead of
    // nothing.
    auto found = game::TextDataResource::GetTextData(id);
    if (found && !found->empty()) return *found;
    return std::string(fallback);
}

// Goes from the stored code to a language and from there to its font face, as an int so that
// FollowLanguage can compare it with the face in use.
int FaceForLanguage(int code) { return int(game::FontFaceFor(game::LanguageFromCode(code))); }

// Free play's puzzles are made for the whole run (the next one of a band is ready before it is asked for).
std::unique_ptr<freeplay::PuzzleMaker> puzzleMaker;

// Ordering and taking are separate so that the game never has to block: it orders a band's puzzle,
// then asks again until takeFreePuzzle returns a text instead of nullopt.
void WireFreePlay(ingame::IngameHooks& hooks) {
    // Gives -1 when there is no GameManager to ask.
    hooks.freePlayBand = [] { return GameManager::Instance ? GameManager::Instance->freePlayBand : -1; };
    hooks.orderFreePuzzle = [](int band) {
        // A band without a difficulty orders nothing. The check on puzzleMaker matters too,
        // because UnwireGame releases it while these hooks may still be set.
        if (auto difficulty = freeplay::DifficultyOfBand(band); difficulty && puzzleMaker)
            puzzleMaker->Order(*difficulty);
    };
    hooks.takeFreePuzzle = [](int band) -> std::optional<std::string> {
        auto difficulty = freeplay::DifficultyOfBand(band);
        if (!difficulty || !puzzleMaker) return std::nullopt;
        puzzleMaker->Pump(); // a build without threads makes the puzzle here, a few attempts a frame
        // Not ready is an ordinary answer here: the caller gets nullopt and can ask again on a
        // later frame.
        if (!puzzleMaker->IsReady(*difficulty)) return std::nullopt;
        auto made = puzzleMaker->Take(*difficulty);
        if (!made) return std::nullopt;
        // The in-game side receives puzzle and solution as one text, so it needs to know nothing
        // of PuzzleMaker's types.
        return freeplay::StoredPuzzleText(made->puzzle, made->solution);
    };
}

// The hooks look up their managers when they are called, not when they are wired, because WireGame
// installs this function before it creates any manager. Most getters therefore carry a default for
// the time without one, such as stage 0 or no hints.
void WireIngame(ingame::IngameHooks& hooks) {
    WireFreePlay(hooks);
    hooks.currentStage = [] { return GameManager::Instance ? GameManager::Instance->currentStage : 0; };
    hooks.setCurrentStage = [](int stage) {
        if (GameManager::Instance) GameManager::Instance->currentStage = stage;
    };
    hooks.gameLevel = [] { return UserData::Instance ? UserData::Opiton().gamelevel : 0; };
    hooks.hintCount = [] { return UserData::Instance ? UserData::Data().hintCount : 0; };
    // Changes the count in the loaded records only; saveRecords is the separate hook that saves
    // them.
    hooks.setHintCount = [](int count) {
        if (UserData::Instance) UserData::Data().hintCount = count;
    };
    hooks.saveRecords = [](bool cloud) { UserData::Save(cloud); };
    hooks.clearStage = [] {
        if (GameManager::Instance) GameManager::Instance->ClearStage();
    };
    hooks.loadScene = [](std::string_view name) { Marlowen::SceneLoadingManager::LoadScene(std::string(name)); };
    hooks.playSfx = PlaySfx;
    hooks.playBgm = PlayBgm;
    hooks.playButtonSound = PlayButtonSound;
    hooks.playIngameButtonSound = PlayIngameButtonSound;
    // The number of hints a video earns is UserData::RewardHints, so the in-game scene asks for a
    // reward without naming an amount.
    hooks.showReward = [](std::function<void(bool)> done) {
        ads::ShowRewardForHints(UserData::RewardHints, std::move(done));
    };
    // Tells whether there is an ads manager at all, not whether a video is loaded.
    hooks.adsAvailable = [] { return AdmobManager::Instance != nullptr; };
    hooks.adsDeclined = [] { return AdmobManager::Instance && AdmobManager::Instance->IsDeclined(); };
    // Without an ads manager the question cannot be shown, yet `done` is still called so that
    // whoever waits for the answer goes on. It may be empty, hence the check before the direct
    // call.
    hooks.changeAdsAnswer = [](std::function<void()> done) {
        if (AdmobManager::Instance)
            AdmobManager::Instance->ChangeConsent(std::move(done));
        else if (done)
            done();
    };
    ingame::WirePanelHooks(hooks);
    hooks.showKeys = [] { screens::KeysPage::Show(); };
    hooks.showLearn = [](int technique) { screens::LearnBook::Show(static_cast<logic::Technique>(technique)); };
    // The technique is recorded under its name, not its number.
    hooks.meetTechnique = [](int technique) {
        player::MeetTechnique(engine::PrefStore::Instance(),
                              logic::TechniqueName(static_cast<logic::Technique>(technique)));
    };
    hooks.showStats = [] {
        if (screens::StatsScreen::Instance) screens::StatsScreen::Instance->Open();
    };
}
} // namespace

// The order is the contract here: first the functions that other parts call back, then the
// managers that use them while starting, then the scenes, then the command line's overrides, and
// the first scene last.
void WireGame(const CommandLine& options, const std::filesystem::path& dataFolder, platform::SdlHost& host) {
    // Set before anything else because the translation data and the import of old records both
    // read it.
    UserData::systemLanguage = player::LanguageCodeFor(platform::PreferredLanguage());
    engine::UrlLauncher::SetOpener(platform::OpenUrl); // every web address of every part goes this one way
    // A window copies and pastes through the desktop's clipboard; headless runs keep the in-memory one.
    if (!options.headless) engine::Clipboard::SetBackend(platform::ReadClipboard, platform::WriteClipboard);
    // A desktop game lets the screen saver run whatever the screens ask.
    GameManager::keepScreenAwake = [&host](bool) { host.KeepAwake(false); };
    // Until UserData exists the table is given language code 10, afterwards the language in the
    // player's options.
    game::TextDataResource::SetLanguageSource([] { return UserData::Instance ? UserData::Opiton().language : 10; });
    game::GDPRTranslationData::SetSystemLanguageSource([] { return UserData::systemLanguage; });
    Marlowen::SceneLoadingManager::loadingText = [] {
        return game::TextDataResource::GetTextData("LoadingText").value_or("…");
    };
#ifdef __EMSCRIPTEN__
    constexpr bool threads = false; // the browser build runs without threads
#else
    constexpr bool threads = true;
#endif
    // Seeded from the system's random source, so each run makes different puzzles.
    puzzleMaker = std::make_unique<freeplay::PuzzleMaker>(std::random_device{}(), threads);
    puzzleMaker->onReady = [&host] { host.WakeUp(); }; // an idle window takes the puzzle at once
    ingame::IngameHooks::SetWiring(WireIngame);
    ingame::IngameHooks::Reset();

    // Persistent managers, created before the start-up scene starts.
    engine::SceneManager::AddPersistent<GameManager>();
    engine::SceneManager::AddPersistent<Marlowen::SceneLoadingManager>();
    // Has to come before UserData is created below: that loads the records at once and must find
    // the import and cloud functions already assigned.
    WireGamesService(dataFolder);
    WireSound(!options.script.empty());
    engine::SceneManager::AddPersistent<UserData>(); // loads the records at once
    auto& notice = engine::SceneManager::AddPersistent<UserDataNotice>(engine::PrefStore::Instance(), TranslatedText);
    // The scene manager owns the notice; the cloud part only gets a pointer to it.
    WireCloud(dataFolder, &notice);
    WireAds(dataFolder);
    StartAchievements(); // reports what the loaded progress has reached
    engine::SceneManager::AddPersistent<screens::StatsScreen>(ingame::LoadStats, ingame::Today)
        .SetFreePlaySource(ingame::LoadFreeStats);

    // Every scene is registered before the options are looked at, since the check of a requested
    // scene name depends on it.
    RegisterBootScenes();
    RegisterScreens();
    RegisterTitleScene();
    RegisterIngameSceneWithPanels();

    screens::developerMode = options.developer;
    // The option counts stages from 1 and the game from 0, so stage 5 on the command line becomes
    // currentStage 4.
    if (options.stage) GameManager::Instance->currentStage = *options.stage - 1;
    // Applied after the records are loaded, otherwise the loaded level would replace the one asked
    // for.
    if (options.level) UserData::Opiton().gamelevel = *options.level;
    if (!options.scene.empty()) {
        if (!engine::SceneManager::IsRegistered(options.scene)) DebugX::LogError("no scene named " + options.scene);
        engine::SceneManager::LoadScene(options.scene);
    } else {
        engine::SceneManager::LoadScene("Boot");
    }
    // Sets the font for the loaded language now, so the first frame is already drawn with it.
    FollowLanguage();
}

// Once the maker is gone, the free play hooks find a null pointer and answer with nothing instead
// of using a released object.
void UnwireGame() {
    UnwireCloud();
    puzzleMaker.reset(); // the worker stops between two attempts
}

// Does nothing until the records exist. Comparing with the face in use keeps the frequent calls
// cheap: the font is set only when the language really needs another one.
void FollowLanguage() {
    if (!UserData::Instance) return;
    int face = FaceForLanguage(UserData::Opiton().language);
    if (face != engine::UiRuntime::TextFace()) engine::UiRuntime::SetTextFace(face);
}
