// The one way the game opens a web address: every part asks here, the app says how (the desktop's browser).
#pragma once

#include <functional>
#include <string>

namespace engine {

/// Opens web addresses for every part of the game (links, the review page, the browser sign-in). The app sets the
/// opener once (SDL_OpenURL, which runs xdg-open); tests set their own. Only http and https addresses without
/// white space or control characters are passed on, so an address can never be read as an option or a file.
class UrlLauncher {
public:
    using Opener = std::function<bool(const std::string& url)>;
    /// Sets how addresses are opened; an empty opener makes every Open fail (logged).
    static void SetOpener(Opener opener);
    /// Opens `url` if it is openable; true when the opener reported success.
    static bool Open(const std::string& url);
    /// An http or https address with a host, at most 2048 characters, without white space or control characters.
    static bool IsOpenable(const std::string& url);
};

} // namespace engine
