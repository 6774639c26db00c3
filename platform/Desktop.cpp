// Data folder, locale, URL opening and reachability on a Linux desktop.
#include "platform/Desktop.h"

#include "engine/core/Log.h"
#include "engine/core/UrlLauncher.h"

#include <SDL.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>
#include <system_error>

namespace platform {

namespace {
/// Makes `folder` (and its missing parents) when it does not exist; the folder itself only its owner may enter
/// (0700), the parents as usual. A folder that exists keeps its mode.
void MakePrivateFolder(const std::filesystem::path& folder, std::error_code& ec) {
    if (std::filesystem::is_directory(folder, ec)) return;
    ec.clear();
    if (folder.has_parent_path()) {
        std::filesystem::create_directories(folder.parent_path(), ec);
        if (ec) return;
    }
    if (mkdir(folder.c_str(), 0700) == 0) return;
    const int failure = errno;
    if (failure == EEXIST && std::filesystem::is_directory(folder, ec)) return; // made meanwhile
    ec = std::error_code(failure, std::generic_category());
}
} // namespace

std::filesystem::path DataFolder(const std::string& override) {
    std::filesystem::path folder;
    if (!override.empty()) {
        folder = override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = std::filesystem::path(xdg) / "sudoku-story";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local/share/sudoku-story";
    } else {
        folder = "sudoku-story-data";
    }
    std::error_code ec;
    MakePrivateFolder(folder, ec);
    if (ec) {
        engine::Log::Error("cannot create the data folder " + folder.string() + ": " + ec.message());
        return {};
    }
    return folder;
}

std::filesystem::path LogFolder(const std::string& dataDirOverride, const std::filesystem::path& dataFolder) {
    if (!dataDirOverride.empty()) return dataFolder;
    std::filesystem::path folder;
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
        folder = std::filesystem::path(xdg) / "sudoku-story";
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".local/state/sudoku-story";
    else
        return dataFolder;
    std::error_code ec;
    MakePrivateFolder(folder, ec);
    return ec ? dataFolder : folder;
}

std::string PreferredLanguage() {
    auto normalise = [](std::string code) {
        std::string out;
        for (char c : code) {
            if (c == '_' || c == '-' || c == '.' || c == '@') break;
            out += char(std::tolower(static_cast<unsigned char>(c)));
        }
        return out;
    };
    // LANGUAGE / LC_ALL / LC_MESSAGES / LANG first: they are what the desktop session says.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string first(value);
        first = first.substr(0, first.find(':'));
        std::string code = normalise(first);
        if (code == "c" || code == "posix" || code.empty()) continue;
        return code;
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code = locales[0].language ? normalise(locales[0].language) : "";
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    return "en";
}

std::string ReadClipboard() {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void WriteClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::Log::Warning(std::string("clipboard: ") + SDL_GetError());
}

bool OpenUrl(const std::string& url) {
    if (!engine::UrlLauncher::IsOpenable(url)) {
        engine::Log::Warning("not opening an address that is not a plain http(s) address");
        return false;
    }
    // The opener must inherit none of the game's files (the log, the store, a streamed song): every descriptor
    // but the standard three is closed on exec, whoever opened it (SDL's file reads do not ask for that).
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = std::atoi(entry.path().filename().c_str());
        if (fd <= 2) continue;
        int flags = fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
    // SDL runs the desktop's opener (xdg-open, from xdg-utils) with the address as one argument, no shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning(std::string("cannot open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool NetworkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* it = list; it; it = it->ifa_next)
        if (it->ifa_addr && (it->ifa_flags & IFF_UP) && !(it->ifa_flags & IFF_LOOPBACK)) up = true;
    freeifaddrs(list);
    return up;
}

} // namespace platform
