// Peers that go away mid-run: a document emulator of this test's own is killed or frozen; callbacks still arrive.
#include "services/cloud/AuthClient.h"
#include "services/cloud/ProgressDocumentClient.h"
#include "tests/cloud/ChildProcess.h"
#include "tests/cloud/PeerSupport.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace std::chrono_literals;
using cloud::CloudErrorKind;
using cloud::ProgressDocumentClient;
using cloud::Result;

/// A document emulator for this test alone, on a port it picks itself.
class OwnEmulator {
public:
    OwnEmulator() : process({SUDOKU_PEERS_DIR "/document-emulator.sh", "0"}) {
        std::string line = process.ReadLine();
        if (line.starts_with("ready ")) host = "127.0.0.1:" + line.substr(6);
    }
    cloudtest::ChildProcess& Process() { return process; }
    std::string host;

private:
    cloudtest::ChildProcess process;
};

// The release deadline is 10 s; a frozen peer need not hold the test that long. The first call to a freshly
// started emulator may take longer (its Java code is still warming up), so it gets the release deadline.
cloud::CloudSettings SettingsFor(const std::string& host, std::chrono::seconds timeout = 2s) {
    cloud::CloudSettings settings;
    settings.projectId = "demo-test";
    settings.documentEmulatorHost = host;
    settings.callTimeout = timeout;
    return settings;
}

// The first write, through a client of its own with the release deadline.
bool FirstWrite(const std::string& host, const std::string& uid) {
    ProgressDocumentClient first(SettingsFor(host, 10s));
    auto written = cloudtest::Await<cloud::Done>([&](auto done) { first.WriteSave(uid, "0_1_2", done); });
    EXPECT_TRUE(written.Ok()) << cloud::Describe(written.Error());
    return written.Ok();
}

TEST(Outage, KilledDocumentEmulatorFailsCallsAndCallbacksStillArrive) {
    OwnEmulator emulator;
    ASSERT_FALSE(emulator.host.empty())
        << "the test's own document emulator did not start (tests/peers/document-emulator.sh)";
    std::string uid = cloudtest::UniqueName("outage");
    ASSERT_TRUE(FirstWrite(emulator.host, uid));
    ProgressDocumentClient client(SettingsFor(emulator.host));
    auto before = cloudtest::Await<cloud::Done>([&](auto done) { client.WriteSave(uid, "0_1_2", done); });
    ASSERT_TRUE(before.Ok()) << cloud::Describe(before.Error());

    emulator.Process().Kill();
    auto write = cloudtest::Await<cloud::Done>([&](auto done) { client.WriteSave(uid, "0_1_3", done); });
    ASSERT_FALSE(write.Ok());
    EXPECT_TRUE(write.Error().kind == CloudErrorKind::Network || write.Error().kind == CloudErrorKind::Timeout)
        << cloud::Describe(write.Error());
    auto read = cloudtest::Await<cloud::SaveDocument>([&](auto done) { client.ReadSave(uid, done); });
    ASSERT_FALSE(read.Ok());
    EXPECT_TRUE(read.Error().kind == CloudErrorKind::Network || read.Error().kind == CloudErrorKind::Timeout)
        << cloud::Describe(read.Error());
    // The log line is the status code and our own words, never the library's or the service's text.
    for (const cloud::CloudError& error : {write.Error(), read.Error()}) {
        EXPECT_TRUE(error.message == "the document store cannot be reached" ||
                    error.message == "the document store did not answer in time")
            << cloud::Describe(error);
        EXPECT_EQ(cloud::Describe(error).find("127.0.0.1"), std::string::npos) << cloud::Describe(error);
    }
}

TEST(Outage, FrozenDocumentEmulatorRunsIntoTheDeadline) {
    OwnEmulator emulator;
    ASSERT_FALSE(emulator.host.empty()) << "the test's own document emulator did not start";
    std::string uid = cloudtest::UniqueName("frozen");
    ASSERT_TRUE(FirstWrite(emulator.host, uid));
    ProgressDocumentClient client(SettingsFor(emulator.host));
    ASSERT_TRUE(cloudtest::Await<cloud::Done>([&](auto done) { client.WriteSave(uid, "0_1_2", done); }).Ok());

    emulator.Process().Signal(SIGSTOP);
    auto write = cloudtest::Await<cloud::Done>([&](auto done) { client.WriteSave(uid, "0_1_3", done); });
    auto read = cloudtest::Await<cloud::SaveDocument>([&](auto done) { client.ReadSave(uid, done); });
    emulator.Process().Kill();
    ASSERT_FALSE(write.Ok());
    EXPECT_EQ(write.Error().kind, CloudErrorKind::Timeout) << cloud::Describe(write.Error());
    EXPECT_EQ(write.Error().code, "DEADLINE_EXCEEDED");
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().kind, CloudErrorKind::Timeout) << cloud::Describe(read.Error());
}

TEST(Outage, UnreachableSignInServiceFailsWithNetwork) {
    cloud::CloudSettings settings;
    settings.projectId = "demo-test";
    settings.authEmulatorHost = "127.0.0.1:1";
    cloud::AuthClient auth(settings);
    auto result = cloudtest::Await<cloud::CloudUser>([&](auto done) { auth.SignInAnonymously(done); });
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().kind, CloudErrorKind::Network) << cloud::Describe(result.Error());
    EXPECT_FALSE(auth.CurrentUser().has_value());
}

} // namespace
