// Desktop facts and actions: the data folder, the preferred language, opening a web address, the network.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// `$XDG_DATA_HOME/sudoku-story` (or `~/.local/share/sudoku-story`), or `override` when given; created
/// when missing. Empty on failure (logged).
std::filesystem::path DataFolder(const std::string& override = {});

/// Where log.txt goes: `$XDG_STATE_HOME/sudoku-story` (or `~/.local/state/sudoku-story`), created when missing;
/// the data folder itself when `--data-dir` named one (`dataDirOverride` not empty) or the state folder fails.
std::filesystem::path LogFolder(const std::string& dataDirOverride, const std::filesystem::path& dataFolder);

/// The desktop's preferred language as a lower-case ISO 639 code ("en", "ko", ...), "en" when unknown.
std::string PreferredLanguage();

/// Opens `url` with the desktop's handler through SDL_OpenURL (xdg-open, started without a shell). Only plain
/// http(s) addresses. The app makes this the opener of engine::UrlLauncher, which every part uses.
bool OpenUrl(const std::string& url);

/// The desktop clipboard's text (empty when it holds none), through SDL; needs the video subsystem.
std::string ReadClipboard();
/// Puts `text` on the desktop clipboard.
void WriteClipboard(const std::string& text);

/// Whether some network interface other than loopback is up (a cheap reachability hint).
bool NetworkReachable();

} // namespace platform
