// The store's start-up helpers: the known keys, the second copy's message, the wait for a locked store and the
// data folder made again during play.
#include "app/StoreStart.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "game/player/RecordText.h"
#include "game/player/SystemLanguage.h"
#include "game/player/UserData.h"
#include "platform/DataFolderLock.h"
#include "platform/Desktop.h"
#include "platform/SqlitePrefStore.h"

#include <SDL.h>

#include <iostream>

#include "game/board/BoardString.h"
#include "game/board/Statistics.h"
#include "game/text/Language.h"
#include "game/text/TextDataResource.h"

// WaitForStore hands this list to the store when opening it. It holds twelve fixed names, one save
// key for each stage at each of three levels, four keys for each of five free play bands, and two
// more.
std::vector<std::string> KnownPrefKeys() {
    std::vector<std::string> keys = {"User", "Option", "LoadOld",        "Login", "Color", "Tuto",
                                     "Hand", "Flash",  "TermsOfService", "BGM",   "SFX",   "TermsVersion"};
    for (int level = 0; level < 3; ++level)
        for (int stage = 0; stage < UserDataSet::stageCount; ++stage)
            keys.push_back(board::SaveKey(stage, level));
    // Free play's records, the board played last and the pause option.
    for (int band = 0; band < 5; ++band)
        for (const std::string& key : {board::FreeSaveKey(band), board::FreePuzzleKey(band), board::FreeTimeKey(band),
                                       board::FreeStatsKey(band)})
            keys.push_back(key);
    keys.insert(keys.end(), {"LastBoard", "PauseOnFocusLoss"});
    return keys;
}

// Prefers the language noted in the data folder over the desktop's, so the message matches the
// copy that is already running. English is used when the table, the row or the translation is
// missing.
std::string SecondCopyMessage(const std::filesystem::path& dataFolder) {
    const std::string english =
        "The game is already running with this data folder. Close the other copy, then start again.";
    int language = player::LanguageCodeFor(platform::PreferredLanguage());
    const std::string note = platform::DataFolderLock::ReadNote(dataFolder);
    // For "language 10" and a line break, the break is at position 11, so two characters are taken
    // from position 9: "10". Anything that is not a number leaves the desktop's language.
    if (note.rfind("language ", 0) == 0)
        if (auto code = player::ParseInt(std::string_view(note).substr(9, note.find('\n') - 9))) language = *code;
    auto table = game::TextDataResource::Instance();
    const auto* row = table ? table->Find("SecondCopy") : nullptr;
    if (row && !row->textData.In(game::LanguageFromCode(language)).empty())
        return row->textData.In(game::LanguageFromCode(language));
    return english;
}

// SecondCopyMessage reads this format back by its nine-character prefix and the line break, so the
// two must change together.
std::string LanguageNote(int code) { return "language " + std::to_string(code) + "\n"; }

// The console gets the message in any case. The box is left out when headless, because it would
// wait for someone to close it.
void ReportSecondCopy(const std::filesystem::path& dataFolder, bool headless) {
    const std::string message = SecondCopyMessage(dataFolder);
    std::cerr << "sudoku-story: " << message << " (" << dataFolder.string() << ")\n";
    if (!headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Sudoku: Towards the Moon", message.c_str(), nullptr);
}

// Uses the desktop's language alone, because it serves the time before the records, and the
// player's choice in them, can be read.
std::string StartText(std::string_view id, std::string_view english) {
    auto table = game::TextDataResource::Instance();
    const auto* row = table ? table->Find(id) : nullptr;
    const auto language = game::LanguageFromCode(player::LanguageCodeFor(platform::PreferredLanguage()));
    if (row && !row->textData.In(language).empty()) return row->textData.In(language);
    return std::string(english);
}

// Keeps calling `frame` while it waits, so the window stays alive. A null result means either that
// `frame` asked to stop or that opening failed for a reason other than the lock, which `problem`
// then holds.
std::shared_ptr<platform::SqlitePrefStore> WaitForStore(const std::filesystem::path& file,
                                                        const std::function<bool(const std::string&)>& frame,
                                                        engine::SaveProblem& problem) {
    const std::string message =
        StartText("StoreWaitLocked", "The save file is locked by another program. Trying again every second…");
    engine::Log::Error("preference store: " + file.string() +
                       " is locked by another program; nothing is read or written until it is free, trying again "
                       "every second");
    const auto keys = KnownPrefKeys();
    Uint64 nextTry = SDL_GetTicks64() + 1000;
    for (;;) {
        if (!frame(message)) return nullptr;
        // Limits the waiting screen to about twenty frames a second; the store itself is tried
        // only once a second.
        SDL_Delay(50);
        if (SDL_GetTicks64() < nextTry) continue;
        nextTry = SDL_GetTicks64() + 1000;
        // Reset before each try, so an earlier Locked cannot linger and keep the loop going after
        // a different failure.
        problem = engine::SaveProblem::CannotOpen;
        auto store = platform::SqlitePrefStore::Open(file, keys, &problem);
        if (store) {
            engine::Log::Info("preference store: the lock is free; the records are read");
            return store;
        }
        // Only a lock can go away by waiting; any other problem is handed back at once.
        if (problem != engine::SaveProblem::Locked) return nullptr;
    }
}

// Takes the lock on the new folder before anything is written there. The caller's dataFolder
// changes only once no other copy holds it, so after an early false it still names the old path.
bool RecoverDataFolder(const std::string& dataDirOverride, std::filesystem::path& dataFolder,
                       std::unique_ptr<platform::DataFolderLock>& lock, platform::SqlitePrefStore& store) {
    engine::Log::Error("the data folder " + dataFolder.string() +
                       " was deleted during play; making it again with everything in it");
    auto folder = platform::DataFolder(dataDirOverride);
    if (folder.empty()) return false;
    lock.reset(); // the lock of the deleted file guards nothing
    platform::DataFolderLock::Outcome outcome;
    lock = platform::DataFolderLock::Take(folder, outcome);
    if (outcome == platform::DataFolderLock::Outcome::HeldByAnotherCopy) {
        engine::Log::Error("another copy of the game runs on the data folder made again; this copy saves nothing");
        return false;
    }
    dataFolder = folder;
    // The log moves before the store is recreated, so that whatever goes wrong there is written to
    // the new file.
    engine::Log::SetFile(platform::LogFolder(dataDirOverride, folder) / "log.txt");
    if (!store.Recreate()) return false;
    // Said again in the new log: the first line went to the deleted one.
    engine::Log::Error("the data folder " + folder.string() +
                       " was deleted during play; it is made again and holds the whole game state");
    return true;
}

namespace {
// Not owned: the node belongs to the persistent canvas. Null until the notice is first shown.
engine::Node* startNotice = nullptr;
} // namespace

// The font follows the desktop's language, as the player's own may not be readable yet. The canvas
// is built on the first call and kept, so later calls only switch it on again.
void ShowStartNotice(const std::string& message) {
    engine::UiRuntime::SetTextFace(
        int(game::FontFaceFor(game::LanguageFromCode(player::LanguageCodeFor(platform::PreferredLanguage())))));
    if (!startNotice) {
        startNotice = &engine::SceneManager::AddPersistentCanvas("StartNotice", 1200);
        startNotice->Add<engine::Image>("", engine::Color::Hex(0x0b1026)).raycastTarget = false;
        auto& label = startNotice->AddChild("Label");
        label.rect.Stretch();
        label.rect.size = {-160, -160};
        auto& text = label.Add<engine::Text>(message, 44, engine::Color::Hex(0xf6efdc));
        text.raycastTarget = false;
    }
    startNotice->SetActive(true);
}

// Only hides the canvas, ready for another call, and does nothing if the notice was never shown.
void HideStartNotice() {
    if (startNotice) startNotice->SetActive(false);
}
