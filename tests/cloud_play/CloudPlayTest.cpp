// The cloud copy end to end: the game signs in from the title screen against the local emulators, clears a
// stage and the progress document holds it; a second device signs in as the same player and gets the larger
// progress. The emulators are started around the tests by tests/peers/with-peers.sh.
#include "DriverSession.h"
#include "game/board/PuzzleBook.h"
#include "services/cloud/AuthClient.h"
#include "services/cloud/DesktopCredential.h"
#include "services/cloud/ProgressDocumentClient.h"
#include "services/social/LocalProfile.h"
#include "tests/cloud/PeerSupport.h"
#include "tests/cloud/RawDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {
std::string Pref(const nlohmann::json& dump, const std::string& key) {
    if (!dump["prefs"].contains(key)) return "<none>";
    auto& value = dump["prefs"][key];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Runs frames until "Login" reads `value` (the sign-in and the load take real time against the peers);
/// `seen` collects the values it passed through.
bool WaitForLogin(DriverSession& game, const std::string& value, std::vector<std::string>& seen) {
    for (int i = 0; i < 120; ++i) {
        std::string now = Pref(game.Dump(), "Login");
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        if (now == value) return true;
        game.Expect("wait 0.25");
    }
    return false;
}

/// The title screen's Google path, ending at the start button.
void SignInFromTheTitle(DriverSession& game) {
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    game.Expect("tap Canvas/LoginPanel/GoogleLogin");
    std::vector<std::string> seen;
    ASSERT_TRUE(WaitForLogin(game, "1", seen)) << "Login never reached 1";
    // Signed in and loading first (0, which a fast load may pass between two looks), then loaded; never a guest.
    EXPECT_EQ(seen.front(), "<none>");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "-1"), 0) << testing::PrintToString(seen);
    EXPECT_LE(seen.size(), 3u) << testing::PrintToString(seen);
    game.Expect("wait 0.6");
}

/// Solves stage 1 on Easy by the taps a player makes.
void SolveFirstStage(DriverSession& game) {
    auto book = board::PuzzleBook::FromFile(CLOUD_PLAY_PUZZLES);
    ASSERT_TRUE(book.Ok());
    auto puzzle = book.Value().Stage(0, 0);
    ASSERT_TRUE(puzzle.Ok());
    for (int i = 0; i < 81; ++i) {
        if (puzzle.Value().IsGiven(i)) continue;
        game.Expect("tap Canvas/Board/Cell" + std::to_string(i));
        game.Expect("tap Canvas/NumberPad/Number" + std::to_string(puzzle.Value().SolutionOf(i)));
    }
    game.Expect("wait 0.5");
}

/// The user id of the player whose profile is in `dataDir` (signed in as that player); empty when none.
std::string UidOf(const std::filesystem::path& dataDir) {
    cloud::CloudSettings settings;
    if (!cloudtest::PeerSettings(settings)) return "";
    auto profile = social::LoadLocalProfile(dataDir / "games" / "profile.txt");
    if (!profile) return "";
    cloud::DesktopCredentialSource credentials(settings, cloud::LocalProfile{profile->playerId, profile->displayName});
    auto credential = credentials.ObtainNow();
    if (!credential.Ok()) return "";
    cloud::AuthClient auth(settings);
    auto user = cloudtest::Await<cloud::CloudUser>([&](auto done) { auth.SignInWithIdp(credential.Value(), done); });
    return user.Ok() ? user.Value().uid : "";
}

/// The text of the node at `path`, or "" when there is none.
std::string TextAt(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["text"].is_string() ? (*node)["text"].get<std::string>() : "";
}

bool ActiveAt(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["active"].get<bool>();
}

/// Runs frames until `done(dump)` holds; false when it never does within the hang guard.
bool WaitUntil(DriverSession& game, const std::function<bool(const nlohmann::json&)>& done) {
    for (int i = 0; i < 160; ++i) {
        if (done(game.Dump())) return true;
        game.Expect("wait 0.25");
    }
    return false;
}

/// The shared libraries the process `pid` has mapped, from LD_DEBUG's report (`LD_DEBUG_OUTPUT` file PREFIX.PID).
std::string LoaderReport(const std::filesystem::path& prefix) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path()))
        if (entry.path().filename().string().starts_with(prefix.filename().string()))
            all += testing_support::ReadFileText(entry.path());
    return all;
}

/// The "Save" text of the document of the player whose profile is in `dataDir`, read as that player.
std::string CloudSaveOf(const std::filesystem::path& dataDir) {
    cloud::CloudSettings settings;
    if (!cloudtest::PeerSettings(settings)) return "<no peers>";
    auto profile = social::LoadLocalProfile(dataDir / "games" / "profile.txt");
    EXPECT_TRUE(profile) << "the game made no player profile";
    if (!profile) return "<no profile>";
    cloud::DesktopCredentialSource credentials(settings, cloud::LocalProfile{profile->playerId, profile->displayName});
    auto credential = credentials.ObtainNow();
    EXPECT_TRUE(credential.Ok()) << "no credential";
    if (!credential.Ok()) return "<no credential>";
    cloud::AuthClient auth(settings);
    auto user = cloudtest::Await<cloud::CloudUser>([&](auto done) { auth.SignInWithIdp(credential.Value(), done); });
    EXPECT_TRUE(user.Ok());
    if (!user.Ok()) return "<no user>";
    cloud::ProgressDocumentClient documents(settings);
    auto document =
        cloudtest::Await<cloud::SaveDocument>([&](auto done) { documents.ReadSave(user.Value().uid, done); });
    EXPECT_TRUE(document.Ok());
    if (!document.Ok()) return "<no document>";
    return document.Value().exists ? document.Value().save.value_or("<no Save>") : "<missing>";
}

TEST(CloudPlayTest, ANewPlayerSignsInClearsAStageAndTheCloudHoldsIt) {
    TempDir data, second;
    SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"Tuto", 0}});
    {
        DriverSession game(data.Path(), {"--realtime", "--stage", "1", "--level", "0"});
        SignInFromTheTitle(game);
        auto signedIn = game.Dump();
        EXPECT_EQ(Pref(signedIn, "User"), "0_5_0");
        game.Expect("goto 04.Ingame");
        SolveFirstStage(game);
        auto cleared = game.Dump();
        EXPECT_EQ(Pref(cleared, "User"), "0_5_1");
        game.Expect("wait 1"); // the write goes out on its worker
    }
    EXPECT_EQ(CloudSaveOf(data.Path()), "0_5_1");

    // A second device: the same player, with less progress and fewer hints there.
    std::filesystem::create_directories(second.Path() / "games");
    std::filesystem::copy_file(data.Path() / "games" / "profile.txt", second.Path() / "games" / "profile.txt");
    SeedPrefs(second.Path(), {{"TermsOfService", 1}, {"Tuto", 0}, {"User", "0_2_0"}, {"Option", "1_1_10_0_0_0"}});
    DriverSession other(second.Path(), {"--realtime"});
    SignInFromTheTitle(other);
    EXPECT_EQ(Pref(other.Dump(), "User"), "0_5_1"); // larger hints, larger progress
}

TEST(CloudPlayTest, AGuestSendsNothing) {
    TempDir data;
    SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"Tuto", 0}});
    {
        DriverSession game(data.Path(), {"--realtime", "--stage", "1", "--level", "0"});
        game.Expect("waitfor 01.Title");
        game.Expect("wait 2.1");
        game.Expect("tap Canvas/LoginPanel/GuestLogin");
        game.Expect("wait 0.6");
        game.Expect("goto 04.Ingame");
        SolveFirstStage(game);
        EXPECT_EQ(Pref(game.Dump(), "User"), "0_5_1");
        game.Expect("wait 1");
    }
    EXPECT_EQ(CloudSaveOf(data.Path()), "<missing>");
}

TEST(CloudPlayTest, TheGoogleButtonLeadsOnOnlyAfterASuccessfulGamesSignIn) {
    for (const char* answer : {"cancel", "fail"}) {
        SCOPED_TRACE(answer);
        TempDir data;
        SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"Tuto", 0}});
        setenv("SUDOKU_GAMES_SIGNIN", answer, 1);
        DriverSession game(data.Path());
        unsetenv("SUDOKU_GAMES_SIGNIN");
        game.Expect("waitfor 01.Title");
        game.Expect("wait 2.1");
        game.Expect("tap Canvas/LoginPanel/GoogleLogin");
        std::vector<std::string> seen;
        ASSERT_TRUE(WaitForLogin(game, "-1", seen)) << "the sign-in wait never ended";
        EXPECT_EQ(seen, (std::vector<std::string>{"<none>", "-1"})) << "no cloud sign-in without the games one";
        game.Finish();
        std::ifstream log(data.Path() / "log.txt");
        std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("the games sign-in did not succeed; no cloud sign-in"), std::string::npos);
    }
}

TEST(CloudPlayTest, WithoutACloudProjectNeitherLibcurlNorLibsecretIsMappedUntilTheFirstCloudCall) {
    TempDir data, report;
    const char* keep[] = {"FIREBASE_AUTH_EMULATOR_HOST", "FIRESTORE_EMULATOR_HOST", "SUDOKU_CLOUD_PROJECT_ID",
                          "GCLOUD_PROJECT"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : keep)
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    // No cloud project at all, and a session bus address, so a store that were opened early would show.
    for (const char* name : keep)
        unsetenv(name);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent-bus", 1);
    setenv("LD_DEBUG", "files", 1);
    setenv("LD_DEBUG_OUTPUT", (report.Path() / "plain").c_str(), 1);
    {
        DriverSession game(data.Path());
        game.Expect("waitfor +GDPR");
        game.Expect("wait 1");
        EXPECT_EQ(game.Finish(), 0);
    }
    for (auto& [name, value] : saved)
        setenv(name.c_str(), value.c_str(), 1);
    std::string plain = LoaderReport(report.Path() / "plain");
    ASSERT_NE(plain.find("libSDL2"), std::string::npos) << "LD_DEBUG reported nothing";
    EXPECT_EQ(plain.find("libcurl"), std::string::npos) << "libcurl was mapped without any cloud call";
    EXPECT_EQ(plain.find("libsecret"), std::string::npos) << "libsecret was mapped without any cloud call";

    // With the emulators and a sign-in, the HTTP library is opened when it is first needed.
    TempDir signedIn;
    SeedPrefs(signedIn.Path(), {{"TermsOfService", 1}, {"Tuto", 0}});
    setenv("LD_DEBUG_OUTPUT", (report.Path() / "cloud").c_str(), 1);
    {
        DriverSession game(signedIn.Path(), {"--realtime"});
        unsetenv("LD_DEBUG");
        unsetenv("LD_DEBUG_OUTPUT");
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        SignInFromTheTitle(game);
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_NE(LoaderReport(report.Path() / "cloud").find("libcurl"), std::string::npos);
}

TEST(CloudPlayTest, AFailedLoadAtSignInIsSaidAtOnce) {
    TempDir data;
    SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"Tuto", 0}});
    // Sign-in works; the document store does not answer (nothing listens on port 1).
    std::string documents = std::getenv("FIRESTORE_EMULATOR_HOST") ? std::getenv("FIRESTORE_EMULATOR_HOST") : "";
    ASSERT_FALSE(documents.empty()) << "run through tests/peers/with-peers.sh";
    setenv("FIRESTORE_EMULATOR_HOST", "127.0.0.1:1", 1);
    DriverSession game(data.Path(), {"--realtime"});
    setenv("FIRESTORE_EMULATOR_HOST", documents.c_str(), 1);
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    game.Expect("tap Canvas/LoginPanel/GoogleLogin");
    const std::string said = "Your cloud copy could not be read.";
    ASSERT_TRUE(WaitUntil(game, [&](const nlohmann::json& dump) {
        return TextAt(dump, "Canvas/LoadingPanel/Message").starts_with(said);
    })) << "the failed load was never told";
    auto told = game.Dump();
    EXPECT_EQ(Pref(told, "Login"), "0") << "signed in, not loaded";
    EXPECT_NE(TextAt(told, "Canvas/LoadingPanel/Countdown"), "(0)");
    ASSERT_TRUE(
        WaitUntil(game, [](const nlohmann::json& d) { return ActiveAt(d, "Canvas/TopStartButton/StartButton"); }));
}

TEST(CloudPlayTest, AResetWithoutASessionIsToldAndDoneAtTheNextSignIn) {
    TempDir data;
    // Korean, so the notice shows in the player's language.
    SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"Tuto", 0}, {"Option", "1_1_23_0_0_0"}});
    {
        DriverSession game(data.Path(), {"--realtime"});
        SignInFromTheTitle(game);
        EXPECT_EQ(game.Finish(), 0);
    }
    // The cloud copy holds far more than this device (another device played on).
    std::string uid = UidOf(data.Path());
    ASSERT_FALSE(uid.empty());
    cloud::CloudSettings settings;
    ASSERT_TRUE(cloudtest::PeerSettings(settings));
    cloudtest::RawDocuments raw(settings.documentEmulatorHost, settings.projectId);
    ASSERT_TRUE(raw.Put("users/" + uid, {{"Save", cloudtest::RawDocuments::Text("0_9_40")}}));

    // The next run keeps no session (the emulators' sessions live in memory, as on a desktop without a keyring),
    // while "Login" still says 1; the player resets all data from the main screen.
    DriverSession game(data.Path(), {"--realtime", "--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("wait 1");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.8");
    game.Expect("tap Canvas/Option/Panel/Body/Main/Reset");
    game.Expect("wait 0.8");
    game.Expect("tap Canvas/Option/Panel/Body/Reset/Yes");
    ASSERT_TRUE(WaitUntil(game, [](const nlohmann::json& d) { return ActiveAt(d, "StoreNotice/Cloud"); }))
        << "the player was not told";
    EXPECT_EQ(TextAt(game.Dump(), "StoreNotice/Cloud/Label"), "다음에 로그인할 때 클라우드 사본이 초기화됩니다");
    EXPECT_EQ(Pref(game.Dump(), "CloudResetPending"), "1");
    EXPECT_EQ(CloudSaveOf(data.Path()), "0_9_40") << "nothing can reach the cloud without a session";

    // Signing in again: the reset goes first, the old progress is not merged back, and the mark is gone.
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    game.Expect("tap Canvas/LoginPanel/GoogleLogin");
    std::vector<std::string> seen;
    ASSERT_TRUE(WaitForLogin(game, "1", seen)) << "Login never reached 1";
    auto after = game.Dump();
    EXPECT_EQ(Pref(after, "User"), "0_0_0");
    EXPECT_EQ(Pref(after, "CloudResetPending"), "<none>");
    EXPECT_EQ(CloudSaveOf(data.Path()), "0_0_0");
}
} // namespace
