// Start-up of the player's store: the data folder's lock against a second copy, the keys a damaged store is
// searched for, and the second copy's message.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Exit code of a copy started while another copy runs on the same data folder.
inline constexpr int secondCopyExitCode = 75;

/// Every key the game stores (records, switches, boards in progress), for reading a damaged store.
std::vector<std::string> KnownPrefKeys();

/// The "already running" message in the player's language (the one the running copy noted in the lock
/// file, else the desktop's language).
std::string SecondCopyMessage(const std::filesystem::path& dataFolder);

/// The lock file's note for language `code`.
std::string LanguageNote(int code);

/// Tells the player that another copy runs: standard error always, a message box when there is a display.
void ReportSecondCopy(const std::filesystem::path& dataFolder, bool headless);
