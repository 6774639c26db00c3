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

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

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
} // namespace
