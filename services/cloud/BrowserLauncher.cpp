// The browser sign-in's address goes to the game's one URL launcher.
#include "services/cloud/BrowserLauncher.h"

#include "engine/core/UrlLauncher.h"

namespace cloud {

bool OpenInBrowser(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://127.0.0.1:")) return false;
    return engine::UrlLauncher::Open(url);
}

} // namespace cloud
