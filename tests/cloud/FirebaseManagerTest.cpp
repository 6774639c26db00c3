// The cloud manager against the local emulators: sign-in, load and merge, and the rules for held and refused saves.
#include "services/cloud/FirebaseManager.h"
#include "services/cloud/HttpClient.h"
#include "tests/cloud/ChildProcess.h"
#include "tests/cloud/PeerSupport.h"
#include "tests/cloud/RawDocuments.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using cloud::CloudSaveKind;
using cloud::FirebaseManager;
using cloudtest::RawDocuments;

/// The player's records as the records layer keeps them, in memory.
class TestRecords : public cloud::CloudRecords {
public:
    // The three numbers of the save text, in its order: "0_7_12" means reserved 0, 7 hints and
    // stage 12.
    int reserved = 0, hintCount = 0, clearStage = 0;
    // Unset until a test gives it a value; the tests use 1 for a signed-in player and -1 for the
    // guest state.
    std::optional<int> login;
    // Counters of the calls the manager makes, so a test can tell a merge from a request for the
    // legacy copy and from neither.
    int merges = 0, legacyRequests = 0;

    std::string UserRecordText() override {
        return std::to_string(reserved) + "_" + std::to_string(hintCount) + "_" + std::to_string(clearStage);
    }
    void MergeCloudText(const std::string& text) override {
        ++merges;
        int r = 0, h = 0, s = 0;
        std::sscanf(text.c_str(), "%d_%d_%d", &r, &h, &s);
        hintCount = std::max(hintCount, h);
        // The larger value wins for hints and stage separately, then the stage is held within 0 to
        // 300. With 3 hints and stage 20, merging "0_7_12" gives 7 and 20.
        clearStage = std::clamp(std::max(clearStage, s), 0, 300);
    }
    void RequestLegacyCloudCopy() override { ++legacyRequests; }
    std::optional<int> LoginState() override { return login; }
    bool CloudResetPending() override { return resetPending; }
    void SetCloudResetPending(bool pending) override { resetPending = pending; }
    bool resetPending = false;
};

// Tests build their managers as locals in the test body, so each manager is gone before the
// records and settings it was given. The raw client reaches the same emulator without passing
// through the manager, which lets a test plant a document or check what was really stored.
class FirebaseManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cloudtest::PeerSettings(settings));
        raw = std::make_unique<RawDocuments>(settings.documentEmulatorHost, settings.projectId);
    }

    /// A manager signed in as a fresh local profile.
    std::unique_ptr<FirebaseManager> SignedIn(cloud::CloudSettings used) {
        // A new name on each call gives a user without a document, so tests do not see each
        // other's saves. The empty token store means there is no earlier session to restore.
        auto manager =
            std::make_unique<FirebaseManager>(used, records, cloud::LocalProfile{cloudtest::UniqueName("gp"), "Player"},
                                              std::make_shared<cloud::MemoryTokenStore>());
        manager->LoginEvent();
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // returning void.
        EXPECT_TRUE(cloudtest::PumpUntil([&] { return manager->user.has_value(); })) << "sign-in never finished";
        return manager;
    }

    std::optional<std::string> SaveOf(const std::string& uid) {
        auto fields = raw->Get("users/" + uid);
        // A missing document and a document without the field both come back as nullopt, so
        // comparing with a text is simply false for them.
        if (!fields || !fields->count("Save")) return std::nullopt;
        return fields->at("Save").string_value();
    }

    /// Pumps until users/{uid} holds `text` (true) or the hang guard gives up.
    bool DocumentBecomes(const std::string& uid, const std::string& text) {
        return cloudtest::PumpUntil([&] { return SaveOf(uid) == text; });
    }

    cloud::CloudSettings settings;
    std::unique_ptr<RawDocuments> raw;
    TestRecords records;
};

// The static instance follows the manager's lifetime: the inner block destroys the manager, after
// which the validity check must be false again.
TEST_F(FirebaseManagerTest, PublishesInstanceAndSignsInWithTheLocalProfile) {
    EXPECT_FALSE(FirebaseManager::IsValidated());
    {
        auto manager = SignedIn(settings);
        EXPECT_EQ(FirebaseManager::Instance, manager.get());
        ASSERT_TRUE(manager->user.has_value());
        EXPECT_EQ(manager->user->providerId, "playgames.google.com");
        EXPECT_EQ(manager->lastSignInStatus, std::optional(cloud::SignInStatus::Success));
        EXPECT_FALSE(manager->isLoaded);

        // Google again while signed in: the same user stays.
        std::string uid = manager->user->uid;
        manager->LoginEvent();
        manager->LoadFireStoreData(); // something to wait for
        ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager->isLoaded; }));
        EXPECT_EQ(manager->user->uid, uid);
    }
    EXPECT_FALSE(FirebaseManager::IsValidated());
}

TEST_F(FirebaseManagerTest, WithoutAnySignInMethodTheStatusIsInternalError) {
    // No local profile is given, so the login has no method to use; it must still finish with a
    // status instead of leaving the caller waiting.
    FirebaseManager manager(settings, records, std::nullopt, std::make_shared<cloud::MemoryTokenStore>());
    manager.LoginEvent();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager.lastSignInStatus.has_value(); }));
    EXPECT_EQ(*manager.lastSignInStatus, cloud::SignInStatus::InternalError);
    EXPECT_FALSE(manager.user.has_value());
}

TEST_F(FirebaseManagerTest, GuestLoginAndSignOutAreMirroredInUser) {
    FirebaseManager manager(settings, records, std::nullopt, std::make_shared<cloud::MemoryTokenStore>());
    manager.GuestLogin();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager.user.has_value(); }));
    EXPECT_TRUE(manager.user->isAnonymous);
    manager.SignOut();
    // Checked without pumping: signing out clears the user within the call itself.
    EXPECT_FALSE(manager.user.has_value());
    // Without a user a save is only logged.
    testing::internal::CaptureStderr();
    manager.SaveFireStoreData("0_1_1");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[WARN] [SaveFireStoreData Error] no signed-in user"), std::string::npos) << log;
}

// The cloud's "0_7_12" meets 3 hints and stage 20 on the device. The hints come from the cloud (7)
// and the stage from the device (20), so neither side simply replaces the other. A document was
// found, so no legacy copy is requested.
TEST_F(FirebaseManagerTest, ReturningPlayerMergesLargerHintsAndStage) {
    auto manager = SignedIn(settings);
    std::string uid = manager->user->uid;
    ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", RawDocuments::Text("0_7_12")}}));
    records.hintCount = 3;
    records.clearStage = 20;
    manager->LoadFireStoreData();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager->isLoaded; }));
    EXPECT_EQ(records.hintCount, 7);
    EXPECT_EQ(records.clearStage, 20);
    EXPECT_EQ(records.merges, 1);
    EXPECT_EQ(records.legacyRequests, 0);
}

// The new user has no document. The load still counts as done, but there is nothing to merge, and
// the legacy copy is requested instead.
TEST_F(FirebaseManagerTest, FirstSignInRequestsTheLegacyCopyOnce) {
    auto manager = SignedIn(settings);
    manager->LoadFireStoreData();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager->isLoaded; }));
    EXPECT_EQ(records.legacyRequests, 1);
    EXPECT_EQ(records.merges, 0);
}

// A save made before the cloud copy has been read starts a load and waits for it. What is sent
// afterwards is the merged record and not the text handed in: 9 hints from the cloud and stage 5
// from the device give "0_9_5".
TEST_F(FirebaseManagerTest, SaveBeforeTheLoadIsHeldAndTheMergedRecordSent) {
    auto manager = SignedIn(settings);
    std::string uid = manager->user->uid;
    ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", RawDocuments::Text("0_9_1")}}));
    records.hintCount = 2;
    records.clearStage = 4;
    manager->SaveFireStoreData("0_2_4");
    records.clearStage = 5;
    manager->SaveFireStoreData("0_2_5"); // only the latest counts
    // Sending "0_2_5" before merging would lose the cloud's 9 hints.
    ASSERT_TRUE(DocumentBecomes(uid, "0_9_5")) << "document holds " << SaveOf(uid).value_or("(nothing)");
    EXPECT_EQ(records.hintCount, 9);
    EXPECT_EQ(records.merges, 1);
    EXPECT_TRUE(manager->isLoaded);

    // Once merged, saves go straight out.
    records.clearStage = 6;
    manager->SaveFireStoreData("0_9_6");
    ASSERT_TRUE(DocumentBecomes(uid, "0_9_6"));
    // Still one merge, so the second save did not go through another load.
    EXPECT_EQ(records.merges, 1);
}

// A reset must not wait for a load or be merged, or the 9 hints and stage 9 in the cloud would
// return. It overtakes both the held save and the load in progress, and neither may take effect
// later.
TEST_F(FirebaseManagerTest, ResetSaveReplacesAtOnceAndDropsTheLoadUnderWay) {
    auto manager = SignedIn(settings);
    std::string uid = manager->user->uid;
    ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", RawDocuments::Text("0_9_9")}}));
    manager->SaveFireStoreData("0_1_1"); // held; starts a load
    manager->LoadFireStoreData();        // another load under way
    records.hintCount = 0;
    records.clearStage = 0;
    manager->SaveFireStoreData("0_0_0", CloudSaveKind::Reset);
    ASSERT_TRUE(DocumentBecomes(uid, "0_0_0"));
    // A load asked for after the reset: answered by the reset itself (the copy is the local record) or by a read
    // queued behind it; either way every earlier completion has run once it is loaded.
    manager->LoadFireStoreData();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager->isLoaded; }));
    // One merge is allowed because the load asked for after the reset may read the new "0_0_0" and
    // merge it without effect. The loads started before the reset must add none.
    EXPECT_LE(records.merges, 1) << "a load dropped by the reset was merged";
    EXPECT_EQ(records.hintCount, 0);
    EXPECT_EQ(records.clearStage, 0);
    EXPECT_EQ(SaveOf(uid), "0_0_0") << "the held save went out after the reset";
}

TEST_F(FirebaseManagerTest, GuestLoginStateSendsNothing) {
    auto manager = SignedIn(settings);
    std::string uid = manager->user->uid;
    ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", RawDocuments::Text("0_1_1")}}));
    manager->LoadFireStoreData();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager->isLoaded; }));
    // The manager is already loaded at this point, so its flag cannot show when the second load
    // ends. The wait below watches for this count to rise instead.
    int merges = records.merges;

    // The user stays signed in; the login state of -1 is by itself enough to keep the save from
    // being sent.
    records.login = -1;
    records.hintCount = 5;
    manager->SaveFireStoreData("0_5_5");
    // A load queued behind any write the save made: once it is merged, the document shows whether one went out.
    manager->LoadFireStoreData();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return records.merges > merges; }));
    EXPECT_EQ(SaveOf(uid), "0_1_1");
}

/// Runs `action`, then pumps the main-thread queue until the log shows `needle`; returns what was logged.
std::string RunAndWaitForLog(const std::function<void()>& action, const std::string& needle) {
    std::string log;
    testing::internal::CaptureStderr();
    action();
    // Reading gtest's captured output also ends the capture. Each poll therefore takes the slice
    // logged so far, adds it to the whole and starts a new capture only while the text is still
    // missing, so that none is left open on success.
    bool seen = cloudtest::PumpUntil([&] {
        log += testing::internal::GetCapturedStderr();
        bool found = log.find(needle) != std::string::npos;
        if (!found) testing::internal::CaptureStderr();
        return found;
    });
    // On a timeout the last poll has just opened a new capture. It has to be closed here, since
    // gtest allows only one stderr capture at a time.
    if (!seen) log += testing::internal::GetCapturedStderr();
    EXPECT_TRUE(seen) << "never logged: " << needle;
    return log;
}

/// A port on 127.0.0.1 that nothing listens on right now.
int FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0, which asks the system to choose a free one on bind.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // Reads back the port the system chose; it is in network byte order, hence the conversion on
    // return.
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
    close(s);
    return ntohs(a.sin_port);
}

// The manager gets a port with nobody listening, and the emulator is started on that same port
// later. Its settings stay the same throughout, so the recovery comes from the save alone.
TEST_F(FirebaseManagerTest, FailedLoadIsRetriedByTheNextSave) {
    int port = FreePort();
    cloud::CloudSettings later = settings;
    later.documentEmulatorHost = "127.0.0.1:" + std::to_string(port);
    // Keeps the wait for a failing call short.
    later.callTimeout = 3s;
    auto manager = SignedIn(later);
    std::string uid = manager->user->uid;

    std::string log = RunAndWaitForLog([&] { manager->LoadFireStoreData(); }, "[LoadFireStoreData Error]");
    EXPECT_NE(log.find("[ERROR] [LoadFireStoreData Error]"), std::string::npos) << log;
    EXPECT_FALSE(manager->isLoaded);
    EXPECT_TRUE(manager->loadFailed) << "the title says a failed load at once";

    // The document service comes up; the next save loads, merges (no document: first sign-in) and sends.
    cloudtest::ChildProcess emulator({SUDOKU_PEERS_DIR "/document-emulator.sh", std::to_string(port)});
    // Blocks until the script reports that it is ready, so the save below cannot be sent before
    // the service is up; the line also confirms the port.
    ASSERT_EQ(emulator.ReadLine(), "ready " + std::to_string(port));
    RawDocuments own(later.documentEmulatorHost, later.projectId);
    own.Get("users/" + uid); // a first call with a long deadline while the fresh emulator warms up
    records.hintCount = 4;
    records.clearStage = 8;
    manager->SaveFireStoreData("0_4_8");
    // Reads through this test's own client, because the fixture's helper looks at the shared
    // emulator, where this document never appears.
    ASSERT_TRUE(cloudtest::PumpUntil([&] {
        auto fields = own.Get("users/" + uid);
        return fields && fields->count("Save") && fields->at("Save").string_value() == "0_4_8";
    }));
    EXPECT_TRUE(manager->isLoaded);
    // The repeated load found no document, so it counts as a first sign-in; the failed one before
    // it had requested nothing.
    EXPECT_EQ(records.legacyRequests, 1);
}

TEST_F(FirebaseManagerTest, WriteFailureIsLoggedAtErrorLevel) {
    cloud::CloudSettings own = settings;
    // With port 0 the number is not known beforehand. It is taken from the ready line, by cutting
    // off the six characters of "ready ".
    cloudtest::ChildProcess emulator({SUDOKU_PEERS_DIR "/document-emulator.sh", "0"});
    std::string ready = emulator.ReadLine();
    ASSERT_TRUE(ready.starts_with("ready "));
    own.documentEmulatorHost = "127.0.0.1:" + ready.substr(6);
    auto manager = SignedIn(own);
    // The load has to succeed first. Otherwise the save would be held for a load, and the failure
    // would be logged as a load error instead of a save error.
    manager->LoadFireStoreData();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager->isLoaded; }));

    // Returns only after the script's process has been reaped, so the write that follows finds its
    // emulator killed.
    emulator.Kill();
    std::string log = RunAndWaitForLog([&] { manager->SaveFireStoreData("0_1_2"); }, "[SaveFireStoreData Error]");
    EXPECT_NE(log.find("[ERROR] [SaveFireStoreData Error]"), std::string::npos) << log;
}

// Unlike the test of a retry by the next save, this one asks for a single save and then leaves the
// manager alone: its own timer has to repeat the attempt until the copy is up to date.
TEST_F(FirebaseManagerTest, AFailedSaveMarksTheCopyBehindAndIsRetriedUntilItGetsThrough) {
    int port = FreePort();
    cloud::CloudSettings later = settings;
    later.documentEmulatorHost = "127.0.0.1:" + std::to_string(port);
    later.callTimeout = 3s;
    records.login = 1;
    auto manager = SignedIn(later);
    std::string uid = manager->user->uid;
    records.hintCount = 4;
    records.clearStage = 8;
    manager->SaveFireStoreData("0_4_8"); // held; its load fails: nothing answers on the port
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager->cloudBehind; })) << "the failure was not noticed";

    // The store comes up; no further save is asked for: the retry alone brings the copy up to date.
    cloudtest::ChildProcess emulator({SUDOKU_PEERS_DIR "/document-emulator.sh", std::to_string(port)});
    ASSERT_EQ(emulator.ReadLine(), "ready " + std::to_string(port));
    RawDocuments own(later.documentEmulatorHost, later.projectId);
    own.Get("users/" + uid); // a first call with a long deadline while the fresh emulator warms up
    // The long limit allows for the doubling delays. Failures before the emulator was ready may
    // already have lengthened the next wait, and the first six delays alone (2 to 64 seconds) add
    // up to 126 seconds.
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return !manager->cloudBehind; }, 180s)) << "no retry got through";
    auto fields = own.Get("users/" + uid);
    ASSERT_TRUE(fields && fields->count("Save"));
    EXPECT_EQ(fields->at("Save").string_value(), "0_4_8");
}

// Ten steps are enough to pass the limit: 256 doubled would be 512, which is cut to 300, and a
// delay at the limit stays there.
TEST(RetryDelay, DoublesFromTwoSecondsToFiveMinutes) {
    std::vector<long> seconds;
    std::chrono::milliseconds delay = cloud::firstRetryDelay;
    for (int i = 0; i < 10; ++i) {
        seconds.push_back(long(std::chrono::duration_cast<std::chrono::seconds>(delay).count()));
        delay = cloud::NextRetryDelay(delay);
    }
    EXPECT_EQ(seconds, (std::vector<long>{2, 4, 8, 16, 32, 64, 128, 256, 300, 300}));
}

// The same local profile gives the same uid in both managers, so the second one reaches the
// document planted after the first run. Its new token store holds no session, so it starts without
// a user.
TEST_F(FirebaseManagerTest, ASaveWithoutASessionIsSentAfterTheNextSignInThroughTheMerge) {
    const cloud::LocalProfile player{cloudtest::UniqueName("gp"), "Player"};
    std::string uid;
    {
        // An earlier run signed this player in; the cloud holds more hints than this device.
        auto first =
            std::make_unique<FirebaseManager>(settings, records, player, std::make_shared<cloud::MemoryTokenStore>());
        first->LoginEvent();
        ASSERT_TRUE(cloudtest::PumpUntil([&] { return first->user.has_value(); }));
        uid = first->user->uid;
    }
    ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", RawDocuments::Text("0_9_1")}}));
    // This run: the session was not kept ("Login" still says 1), and a stage is cleared before signing in again.
    records.login = 1;
    records.hintCount = 2;
    records.clearStage = 3;
    FirebaseManager manager(settings, records, player, std::make_shared<cloud::MemoryTokenStore>());
    ASSERT_FALSE(manager.user.has_value());
    // There is no user to send this for, so it is kept until the sign-in. The load then merges the
    // cloud's "0_9_1" with 2 hints and stage 3, and "0_9_3" is written.
    manager.SaveFireStoreData("0_2_3");
    manager.LoginEvent();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager.user.has_value(); }));
    manager.LoadFireStoreData();
    ASSERT_TRUE(DocumentBecomes(uid, "0_9_3"))
        << "the save made in between never reached the cloud: " << SaveOf(uid).value_or("none");
    EXPECT_EQ(records.hintCount, 9);
}

// Order decides the result. If the load came before the pending reset, the cloud's "0_9_40" would
// be merged into the emptied records, and 9 hints and stage 40 would be back. With the reset
// first, only the stage cleared since remains, and the document ends as "0_0_1".
TEST_F(FirebaseManagerTest, AResetWithoutASessionIsDoneAtTheNextSignInBeforeAnyMerge) {
    const cloud::LocalProfile player{cloudtest::UniqueName("gp"), "Player"};
    std::string uid;
    {
        auto first =
            std::make_unique<FirebaseManager>(settings, records, player, std::make_shared<cloud::MemoryTokenStore>());
        first->LoginEvent();
        ASSERT_TRUE(cloudtest::PumpUntil([&] { return first->user.has_value(); }));
        uid = first->user->uid;
    }
    ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", RawDocuments::Text("0_9_40")}}));
    // A reset while nobody is signed in: the records kept it as pending; the cloud is told nothing yet.
    records.resetPending = true;
    records.hintCount = 0;
    records.clearStage = 0;
    FirebaseManager manager(settings, records, player, std::make_shared<cloud::MemoryTokenStore>());
    manager.SaveFireStoreData("0_0_0", CloudSaveKind::Reset);
    EXPECT_EQ(manager.resetPendingNotices, 1) << "the player is told";
    // Still pending after the call, because the cloud copy has not been replaced yet; the flag may
    // only go once that has happened.
    EXPECT_TRUE(records.resetPending);
    EXPECT_EQ(SaveOf(uid), "0_9_40");

    // Played one stage since; then signs in again: the reset goes first, and the old progress never comes back.
    records.clearStage = 1;
    manager.LoginEvent();
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager.user.has_value(); }));
    manager.LoadFireStoreData();
    // Waits for either outcome, so that a failed load shows up in the next check at once instead
    // of after the full waiting time.
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager.isLoaded || manager.loadFailed; }));
    EXPECT_TRUE(manager.isLoaded);
    EXPECT_EQ(records.hintCount, 0) << "the hints from before the reset were merged back";
    EXPECT_EQ(records.clearStage, 1) << "the progress from before the reset was merged back";
    EXPECT_EQ(SaveOf(uid), "0_0_1");
    EXPECT_FALSE(records.resetPending) << "the pending reset is removed once done";
}

/// A planted cloud copy that must be ignored.
struct TamperedCase {
    std::string name;
    // A typed document value and not a string, so that a case can also plant an integer or a map.
    RawDocuments::Value save;
};

/// Names the case in test listings.
void PrintTo(const TamperedCase& c, std::ostream* out) { *out << c.name; }

class TamperedSaveTest : public FirebaseManagerTest, public testing::WithParamInterface<TamperedCase> {};

// A malformed copy counts as no copy: it is neither merged nor allowed to block the held save,
// which then replaces it with the device's own text.
TEST_P(TamperedSaveTest, IsLoggedIgnoredAndHealedByTheNextSave) {
    auto manager = SignedIn(settings);
    std::string uid = manager->user->uid;
    ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", GetParam().save}}));
    records.hintCount = 2;
    records.clearStage = 3;
    testing::internal::CaptureStderr();
    manager->SaveFireStoreData("0_2_3"); // held until the copy is read; the copy is ignored, so it goes out
    ASSERT_TRUE(DocumentBecomes(uid, "0_2_3"));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(records.merges, 0);
    // The save went out, yet the flag stays false: an ignored copy does not count as a loaded one.
    EXPECT_FALSE(manager->isLoaded);
    EXPECT_EQ(records.hintCount, 2);
    EXPECT_NE(log.find("[LoadFireStoreData] ignored"), std::string::npos) << log;
}

// Several of these would get through a lenient parser. The records' own sscanf would take 99 hints
// from "0_99_lots" and skip the space in "0_ 9_9", so the manager must refuse the whole text
// before any merge.
INSTANTIATE_TEST_SUITE_P(Table, TamperedSaveTest,
                         testing::Values(TamperedCase{"TooFewPieces", RawDocuments::Text("0_9")},
                                         TamperedCase{"NotNumbers", RawDocuments::Text("a_b_c")},
                                         TamperedCase{"NumberAndWord", RawDocuments::Text("0_99_lots")},
                                         TamperedCase{"Empty", RawDocuments::Text("")},
                                         TamperedCase{"Spaces", RawDocuments::Text("0_ 9_9")},
                                         TamperedCase{"Integer", RawDocuments::Integer(99)},
                                         TamperedCase{"Map", RawDocuments::Map("hints", "99")}),
                         [](const testing::TestParamInfo<TamperedCase>& info) { return info.param.name; });

// These texts have the right form but numbers that do not fit: 4294967296 is 2^32, -2147483649 is
// one below the smallest 32-bit integer, and the twenty nines exceed 64 bits too. Unlike a
// malformed copy, such a copy is not overwritten by the next save; it is read again first.
TEST_F(FirebaseManagerTest, ACopyWhoseNumbersDoNotFit32BitsIsAFailedLoadRetriedByTheNextSave) {
    for (const char* stored : {"0_4294967296_1", "0_1_-2147483649", "0_99999999999999999999_1"}) {
        SCOPED_TRACE(stored);
        auto manager = SignedIn(settings);
        std::string uid = manager->user->uid;
        ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", RawDocuments::Text(stored)}}));
        std::string log = RunAndWaitForLog([&] { manager->LoadFireStoreData(); }, "beyond 32 bits");
        EXPECT_NE(log.find("[WARN] [LoadFireStoreData] the cloud copy holds numbers beyond 32 bits"), std::string::npos)
            << log;
        EXPECT_FALSE(manager->isLoaded) << "the title would mark the copy loaded";
        EXPECT_EQ(records.merges, 0);
        // The copy is mended elsewhere; the next save loads it again and merges.
        ASSERT_TRUE(raw->Put("users/" + uid, {{"Save", RawDocuments::Text("0_1_7")}}));
        records.hintCount = 2;
        records.clearStage = 3;
        manager->SaveFireStoreData("0_2_3");
        ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager->isLoaded; }));
        EXPECT_EQ(records.merges, 1);
        // The records are shared by the passes of the loop while the manager and user are new in
        // each, so the count must return to zero for the next pass.
        records.merges = 0;
    }
}

// Two managers share one profile, and so one document, but each has records of its own. Both
// finish loading before either saves, so what each of them read is out of date once the other has
// written.
TEST_F(FirebaseManagerTest, TwoDevicesSignedInAtOnceNeverLowerTheCloudProgress) {
    const cloud::LocalProfile player{cloudtest::UniqueName("gp"), "Player"};
    TestRecords phoneRecords, laptopRecords;
    auto device = [&](TestRecords& records) {
        auto manager =
            std::make_unique<FirebaseManager>(settings, records, player, std::make_shared<cloud::MemoryTokenStore>());
        manager->LoginEvent();
        EXPECT_TRUE(cloudtest::PumpUntil([&] { return manager->user.has_value(); }));
        manager->LoadFireStoreData();
        // The new user has no document, so both loads end without a merge, and the saves below are
        // sent directly instead of being held.
        EXPECT_TRUE(cloudtest::PumpUntil([&] { return manager->isLoaded; }));
        return manager;
    };
    auto phone = device(phoneRecords);
    auto laptop = device(laptopRecords);
    ASSERT_TRUE(phone->user && laptop->user);
    std::string uid = phone->user->uid;
    ASSERT_EQ(laptop->user->uid, uid);

    // Both have read the copy. The phone clears up to stage 21; the laptop, still at 10, saves after it.
    // Each save writes the merge of both copies, the larger of each value: neither progress nor hints go down.
    phoneRecords.hintCount = 6;
    phoneRecords.clearStage = 21;
    phone->SaveFireStoreData("0_6_21");
    ASSERT_TRUE(DocumentBecomes(uid, "0_6_21"));
    laptopRecords.hintCount = 9;
    laptopRecords.clearStage = 10;
    // The document holds "0_6_21" and the laptop sends "0_9_10". The larger hints come from the
    // laptop and the larger stage from the stored copy, giving "0_9_21".
    laptop->SaveFireStoreData("0_9_10");
    ASSERT_TRUE(DocumentBecomes(uid, "0_9_21"))
        << "the laptop's save lowered the progress: " << SaveOf(uid).value_or("none");
    // The phone's own records still say 6 hints. Sending "0_6_22" over "0_9_21" keeps the 9 and
    // raises the stage to 22.
    phone->SaveFireStoreData("0_6_22");
    ASSERT_TRUE(DocumentBecomes(uid, "0_9_22"))
        << "the phone's save lowered the hints: " << SaveOf(uid).value_or("none");

    // A reset of all data on one device still replaces the copy.
    laptop->SaveFireStoreData("0_0_0", CloudSaveKind::Reset);
    ASSERT_TRUE(DocumentBecomes(uid, "0_0_0"));
}

TEST(MergeForUpload, UsesTheRecordsMergeOnlyOverAWellFormedCopy) {
    struct Case {
        std::string ours;
        std::optional<std::string> stored;
        std::string written;
    };
    // "0_4_10" over "0_3_21" keeps our 4 hints and takes the stored stage, giving "0_4_21". A copy
    // with any unusable piece is rejected as a whole: from "x_9_11" not even the valid 9 and 11
    // are taken, and "7_0_10" is written unchanged.
    const std::vector<Case> cases = {
        {"0_4_10", std::nullopt, "0_4_10"}, {"0_4_10", "0_3_21", "0_4_21"},         {"0_4_30", "0_9_21", "0_9_30"},
        {"0_4_10", "damaged", "0_4_10"},    {"0_4_10", "0_1_4294967296", "0_4_10"}, {"7_0_10", "x_9_11", "7_0_10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cloud::MergeForUpload(c.ours, c.stored), c.written)
            << c.ours << " over " << c.stored.value_or("none");
}

/// Creates an emulator account with a chosen (hostile) local id and returns its refresh token.
std::string HostileAccount(const cloud::CloudSettings& settings, const std::string& localId) {
    std::string base = "http://" + settings.authEmulatorHost + "/identitytoolkit.googleapis.com/v1/";
    std::string email = cloudtest::UniqueName("h") + "@example.test";
    // Choosing the local id oneself is an administrator's right, which the auth emulator grants to
    // the bearer token "owner" sent with this request. The sign-in after it is an ordinary client
    // call without that header.
    nlohmann::json create = {{"localId", localId}, {"email", email}, {"password", "secret-123"}};
    auto made = cloud::PerformHttp(
        cloud::HttpRequest{
            "POST", base + "accounts:signUp?key=k", create.dump(), "application/json", {"Authorization: Bearer owner"}},
        10s);
    // Failures are returned as an empty token, which the caller must check before using it.
    if (!made.Ok() || made.Value().status != 200) return "";
    nlohmann::json signIn = {{"email", email}, {"password", "secret-123"}, {"returnSecureToken", true}};
    auto session = cloud::PerformHttp(
        cloud::HttpRequest{"POST", base + "accounts:signInWithPassword?key=k", signIn.dump(), "application/json", {}},
        10s);
    if (!session.Ok() || session.Value().status != 200) return "";
    return nlohmann::json::parse(session.Value().body).value("refreshToken", "");
}

class HostileManagerUidTest : public FirebaseManagerTest, public testing::WithParamInterface<std::string> {};

// The uid becomes part of the document path. With a slash in it, "users/victim/rooms/x" would name
// a document underneath another user, so the manager has to refuse such an id before it builds any
// request.
TEST_P(HostileManagerUidTest, RefusedAndLoggedBeforeAnyCall) {
    std::string localId = GetParam();
    // The placeholder is filled with a new name each time, so repeated runs do not ask the
    // emulator for an id it already has.
    localId.replace(localId.find("{}"), 2, cloudtest::UniqueName("x"));
    std::string refreshToken = HostileAccount(settings, localId);
    ASSERT_FALSE(refreshToken.empty()) << "the emulator did not make the account " << localId;
    auto store = std::make_shared<cloud::MemoryTokenStore>();
    // A stored refresh token is enough for the manager to restore the session by itself; no login
    // is called in this test.
    store->Save(refreshToken);
    FirebaseManager manager(settings, records, std::nullopt, store);
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return manager.user.has_value(); })) << "the session was not restored";
    // Makes sure the odd id arrived unchanged, so that the refusals below are really about this
    // id.
    ASSERT_EQ(manager.user->uid, localId);

    testing::internal::CaptureStderr();
    manager.SaveFireStoreData("0_300_300");
    manager.LoadFireStoreData();
    std::string log = testing::internal::GetCapturedStderr(); // refused at once, before any call
    EXPECT_NE(log.find("[ERROR] [SaveFireStoreData Error] refused"), std::string::npos) << log;
    EXPECT_NE(log.find("[ERROR] [LoadFireStoreData Error] refused"), std::string::npos) << log;
    EXPECT_FALSE(raw->Get("users/" + localId).has_value());
    // A refused load must not look like a missing document either, since that would request the
    // legacy copy.
    EXPECT_EQ(records.merges + records.legacyRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileManagerUidTest,
                         testing::Values("victim/rooms/{}", "a.{}", "__{}__", "sp {}", "{}?x",
                                         "{}" + std::string(129, 'z')),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Numbered names, because gtest allows only letters, digits and
                             // underscores there and these ids contain slashes, spaces and other
                             // marks.
                             return "Case" + std::to_string(info.index);
                         });

} // namespace
