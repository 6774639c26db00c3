// The store's start-up helpers: the known keys and the second copy's message.
#include "app/StoreStart.h"

#include "game/player/RecordText.h"
#include "game/player/SystemLanguage.h"
#include "game/player/UserData.h"
#include "platform/DataFolderLock.h"
#include "platform/Desktop.h"

#include <SDL.h>

#include <iostream>

#ifdef SUDOKU_HAVE_TEXT
#include "game/text/Language.h"
#include "game/text/TextDataResource.h"
#endif
#ifdef SUDOKU_HAVE_INGAME
#include "game/board/BoardString.h"
#endif

// Supplies the key list for opening the store and the message for a refused second copy. The
// running copy puts its language in the lock file as LanguageNote words it, and SecondCopyMessage
// parses that text back, so both must change together.
std::vector<std::string> KnownPrefKeys() {
    std::vector<std::string> keys = {"User", "Option", "LoadOld",        "Login", "Color", "Tuto",
                                     "Hand", "Flash",  "TermsOfService", "BGM",   "SFX"};
#ifdef SUDOKU_HAVE_INGAME
    for (int level = 0; level < 3; ++level)
        for (int stage = 0; stage < UserDataSet::stageCount; ++stage)
            keys.push_back(board::SaveKey(stage, level));
#endif
    return keys;
}

std::string SecondCopyMessage(const std::filesystem::path& dataFolder) {
    const std::string english =
        "The game is already running with this data folder. Close the other copy, then start again.";
#ifdef SUDOKU_HAVE_TEXT
    int language = player::LanguageCodeFor(platform::PreferredLanguage());
    const std::string note = platform::DataFolderLock::ReadNote(dataFolder);
    // The prefix must stand at the very start. For "language 12\n" the newline is at 11, so two
    // characters from offset 9 give "12". An absent or unparsable note keeps the desktop's
    // language.
    if (note.rfind("language ", 0) == 0)
        if (auto code = player::ParseInt(std::string_view(note).substr(9, note.find('\n') - 9))) language = *code;
    // A missing table, row or translation falls through to the English text, so the player still
    // gets a message.
    auto table = game::TextDataResource::Instance();
    const auto* row = table ? table->Find("SecondCopy") : nullptr;
    if (row && !row->textData.In(game::LanguageFromCode(language)).empty())
        return row->textData.In(game::LanguageFromCode(language));
#else
    (void)dataFolder;
#endif
    return english;
}

std::string LanguageNote(int code) { return "language " + std::to_string(code) + "\n"; }

void ReportSecondCopy(const std::filesystem::path& dataFolder, bool headless) {
    const std::string message = SecondCopyMessage(dataFolder);
    std::cerr << "sudoku-story: " << message << " (" << dataFolder.string() << ")\n";
    // Without a display, the standard error line above is the only report.
    if (!headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Sudoku: Towards the Moon", message.c_str(), nullptr);
}
