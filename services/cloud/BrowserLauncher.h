// Opening a web address in the desktop's browser.
#pragma once

#include <string>

namespace cloud {

/// Hands `url` to the game's URL launcher (engine::UrlLauncher: the desktop's browser) and waits for it to hand
/// over; true when it reported success. Only https:// and http://127.0.0.1 addresses are opened.
bool OpenInBrowser(const std::string& url);

} // namespace cloud
