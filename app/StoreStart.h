// Start-up of the player's store: the data folder's lock against a second copy, the keys a damaged store is
// searched for, the second copy's message, the wait for a store another program holds, and the data folder made
// again when it is deleted during play.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
enum class SaveProblem;
} // namespace engine
namespace platform {
class DataFolderLock;
class SqlitePrefStore;
} // namespace platform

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

/// A message of the text table in the desktop's language (the player's records are not read yet), or `english`.
std::string StartText(std::string_view id, std::string_view english);

/// Opens the store at `file` while another program holds its lock: `frame(message)` is called about every 50 ms
/// (it shows `message` and returns false when the player quits), and the store is tried again every second.
/// The store once it opens; nullptr when the player quit or it failed otherwise (`problem` says why).
std::shared_ptr<platform::SqlitePrefStore> WaitForStore(const std::filesystem::path& file,
                                                        const std::function<bool(const std::string&)>& frame,
                                                        engine::SaveProblem& problem);

/// After the store found its file deleted during play: makes the data folder again (`dataDirOverride` as given
/// on the command line), takes its lock again, reopens the log there and has the store write everything into
/// a new file. False (logged) when that cannot be done now, for example when another copy took the new folder.
bool RecoverDataFolder(const std::string& dataDirOverride, std::filesystem::path& dataFolder,
                       std::unique_ptr<platform::DataFolderLock>& lock, platform::SqlitePrefStore& store);

/// Shows `message` on a canvas of its own ("StartNotice", child "Label") above everything, before any scene.
void ShowStartNotice(const std::string& message);
/// Hides the start notice.
void HideStartNotice();
