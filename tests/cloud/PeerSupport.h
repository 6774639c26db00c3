// Helpers of the cloud tests: settings for the running emulators, pumping the main-thread queue, unique names.
#pragma once

#include "services/cloud/CloudSettings.h"

#include <chrono>
#include <functional>
#include <string>

namespace cloudtest {

/// Settings from the environment that tests/peers/with-peers.sh exports. Records a test failure with a clear
/// message (and returns false) when either emulator variable is missing.
bool PeerSettings(cloud::CloudSettings& settings);

/// Runs the main-thread queue until `done()` holds; false when it still does not after a generous safety limit
/// (a hang guard, not a timing assertion).
bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60));

/// A name no other test (or earlier run) uses: `prefix` + process id + counter + random part.
std::string UniqueName(const std::string& prefix);

} // namespace cloudtest
