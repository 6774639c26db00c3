// Helpers of the cloud tests: settings for the running emulators, pumping the main-thread queue, unique names.
#pragma once

#include "services/cloud/CloudError.h"
#include "services/cloud/CloudSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace cloudtest {

/// Settings from the environment that tests/peers/with-peers.sh exports. Records a test failure with a clear
/// message (and returns false) when either emulator variable is missing.
bool PeerSettings(cloud::CloudSettings& settings);

/// Runs the main-thread queue until `done()` holds; false when it still does not after a generous safety limit
/// (a hang guard, not a timing assertion).
bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60));

/// Starts `call` with a completion that keeps its result and pumps until it arrives. Records a failure when it
/// never arrives or arrives on another thread than this (the main) one.
template <class T>
cloud::Result<T> Await(const std::function<void(std::function<void(const cloud::Result<T>&)>)>& call) {
    std::optional<cloud::Result<T>> result;
    std::thread::id thread;
    call([&](const cloud::Result<T>& r) {
        thread = std::this_thread::get_id();
        result = r;
    });
    EXPECT_TRUE(PumpUntil([&] { return result.has_value(); })) << "the completion never arrived";
    EXPECT_EQ(thread, std::this_thread::get_id()) << "completions must run on the main thread";
    return result ? *result : cloud::Result<T>(cloud::MakeError(cloud::CloudErrorKind::Internal, "NO_COMPLETION"));
}

/// A name no other test (or earlier run) uses: `prefix` + process id + counter + random part.
std::string UniqueName(const std::string& prefix);

} // namespace cloudtest
