// Emulator settings from the environment, the main-thread pump and unique names for the cloud tests.
#include "tests/cloud/PeerSupport.h"

#include "engine/core/MainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>
#include <unistd.h>

namespace cloudtest {

bool PeerSettings(cloud::CloudSettings& settings) {
    // A variable that is set but empty counts as missing. ADD_FAILURE does not leave the function,
    // so the false result is what tells the caller to stop.
    for (const char* name : {"FIREBASE_AUTH_EMULATOR_HOST", "FIRESTORE_EMULATOR_HOST"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) {
            ADD_FAILURE() << name
                          << " is not set: the cloud tests need the local emulators. Run them through "
                             "tests/peers/with-peers.sh (./test.sh does), e.g. tests/peers/with-peers.sh ctest ...";
            return false;
        }
    }
    // The caller's settings are overwritten even if the check below then returns false.
    settings = cloud::CloudSettings::FromEnvironment();
    if (!settings.configError.empty()) {
        ADD_FAILURE() << "the emulator settings are malformed: " << settings.configError;
        return false;
    }
    return true;
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        // Sleeps only after a pass that ran nothing, so a busy queue drains without delay. The
        // limit is checked between passes, so a long-running task can overrun it.
        if (engine::MainThread::RunPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string UniqueName(const std::string& prefix) {
    static std::atomic<int> counter{0};
    // The counter separates names within a process, the process id separates processes running
    // side by side, and the salt helps when a later run gets the same id.
    static const unsigned salt = std::random_device{}();
    return prefix + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(salt % 100000);
}

} // namespace cloudtest
