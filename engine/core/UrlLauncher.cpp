// Checking addresses and handing them to the one opener the app set.
#include "engine/core/UrlLauncher.h"

#include "engine/core/Log.h"

#include <mutex>

namespace engine {

namespace {
std::mutex openerLock; // the browser sign-in opens its address from a worker thread
UrlLauncher::Opener& Current() {
    static UrlLauncher::Opener opener;
    return opener;
}
} // namespace

void UrlLauncher::SetOpener(Opener opener) {
    std::lock_guard lock(openerLock);
    Current() = std::move(opener);
}

bool UrlLauncher::IsOpenable(const std::string& url) {
    bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme || url.size() > 2048) return false;
    std::size_t host = url.find("://") + 3;
    if (host >= url.size() || url[host] == '/') return false;
    for (char c : url)
        if ((unsigned char)c <= ' ' || (unsigned char)c == 0x7F) return false;
    return true;
}

bool UrlLauncher::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("not opening an address that is not a plain http(s) address");
        return false;
    }
    Opener opener;
    {
        std::lock_guard lock(openerLock);
        opener = Current();
    }
    if (!opener) {
        Log::Warning("no way to open web addresses in this build");
        return false;
    }
    return opener(url);
}

} // namespace engine
