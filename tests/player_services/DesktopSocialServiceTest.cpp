// The desktop games service on a real temporary data folder: profile, saved games, achievements.
#include "services/social/DesktopSocialService.h"

#include "Pump.h"
#include "TempFolder.h"
#include "services/social/AtomicFile.h"
#include "services/social/SavedGameFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>

using namespace social;
using testing_support::Pump;

namespace {

// The clock is fixed, so stored times can be compared with an exact value. Two services given the
// same folder share their files, which the tests use to play a later run of the game.
DesktopSocialSettings Settings(const std::filesystem::path& folder) {
    DesktopSocialSettings settings;
    settings.dataFolder = folder;
    settings.playerName = "Moon Walker";
    settings.nowUnixMs = [] { return std::int64_t(1'700'000'000'000); };
    return settings;
}

// The callback writes to locals by reference, so Pump has to deliver it before this returns. It
// also checks that Authenticate does not answer inside the call itself, which callers could
// otherwise come to rely on.
SignInStatus SignIn(DesktopSocialService& service, bool interactive = true) {
    SignInStatus answer = SignInStatus::InternalError;
    bool answered = false;
    service.Authenticate(interactive, [&](SignInStatus status) {
        answer = status;
        answered = true;
    });
    EXPECT_FALSE(answered) << "answers come on a later frame";
    Pump();
    EXPECT_TRUE(answered);
    return answer;
}

std::pair<SavedGameStatus, SavedGameMetadata> Open(DesktopSocialService& service, const std::string& name) {
    // TimeoutError is a starting value that no test here expects, so a callback that never runs
    // shows up as a wrong status. Read and Commit start the same way.
    std::pair<SavedGameStatus, SavedGameMetadata> result{SavedGameStatus::TimeoutError, {}};
    service.OpenSavedGame(name, DataSource::ReadCacheOrNetwork, ConflictStrategy::UseLongestPlaytime,
                          [&](SavedGameStatus status, SavedGameMetadata game) {
                              result = {status, game};
                          });
    Pump();
    return result;
}

std::pair<SavedGameStatus, std::vector<std::uint8_t>> Read(DesktopSocialService& service,
                                                           const SavedGameMetadata& game) {
    std::pair<SavedGameStatus, std::vector<std::uint8_t>> result{SavedGameStatus::TimeoutError, {}};
    service.ReadSavedGame(game, [&](SavedGameStatus status, std::vector<std::uint8_t> data) {
        result = {status, std::move(data)};
    });
    Pump();
    return result;
}

// The played time is what the longest-playtime strategy compares when two commits conflict. The
// returned metadata is the service's answer, not the handle passed in.
std::pair<SavedGameStatus, SavedGameMetadata> Commit(DesktopSocialService& service, const SavedGameMetadata& game,
                                                     const std::string& bytes, std::int64_t playedMs,
                                                     const std::string& description = "d") {
    std::pair<SavedGameStatus, SavedGameMetadata> result{SavedGameStatus::TimeoutError, {}};
    service.CommitSavedGame(game, SavedGameUpdate{std::chrono::milliseconds(playedMs), description},
                            std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                            [&](SavedGameStatus status, SavedGameMetadata stored) {
                                result = {status, stored};
                            });
    Pump();
    return result;
}

// Returns false both when the service refuses the report and when no answer arrives during the
// pump.
bool Report(DesktopSocialService& service, const std::string& id, double percent) {
    bool answer = false;
    service.ReportProgress(id, percent, [&](bool ok) { answer = ok; });
    Pump();
    return answer;
}

} // namespace

TEST(DesktopSocialService, FirstInteractiveSignInCreatesTheProfile) {
    testing_support::TempFolder folder;
    DesktopSocialService service(Settings(folder.Path()));
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_EQ(service.PlayerId(), "");
    EXPECT_EQ(SignIn(service), SignInStatus::Success);
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_TRUE(std::regex_match(service.PlayerId(), std::regex("g[0-9]{20}"))) << service.PlayerId();
    EXPECT_EQ(service.PlayerName(), "Moon Walker");
    ASSERT_TRUE(std::filesystem::exists(service.ProfileFile()));

    DesktopSocialService again(Settings(folder.Path()));
    // A silent sign-in creates no profile, so it can succeed here only by reading the one the
    // first service wrote. The equal player id confirms that.
    EXPECT_EQ(SignIn(again, false), SignInStatus::Success);
    EXPECT_EQ(again.PlayerId(), service.PlayerId());
    EXPECT_EQ(again.PlayerName(), "Moon Walker");
}

TEST(DesktopSocialService, SignInOutcomes) {
    struct Case {
        std::string name;
        SignInBehaviour behaviour;
        bool interactive;
        std::string profile; // "" = none, otherwise the file's content
        SignInStatus expected;
        bool profileAfter;
    };
    const std::vector<Case> cases = {
        {"silent check without a profile", SignInBehaviour::Normal, false, "", SignInStatus::Canceled, false},
        {"silent check with a profile", SignInBehaviour::Normal, false, "id=g1\nname=A\n", SignInStatus::Success, true},
        {"cancelled by the player", SignInBehaviour::Cancel, true, "", SignInStatus::Canceled, false},
        {"service failure", SignInBehaviour::Fail, true, "", SignInStatus::InternalError, false},
        {"profile with CRLF line ends", SignInBehaviour::Normal, false, "id=g7\r\nname=A\r\n", SignInStatus::Success,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        DesktopSocialSettings settings = Settings(folder.Path());
        settings.signIn = c.behaviour;
        DesktopSocialService service(settings);
        if (!c.profile.empty()) {
            // Written before the sign-in, at the path the service itself gives, so the service
            // finds it as if an earlier run had left it.
            ASSERT_TRUE(WriteFileAtomically(service.ProfileFile(), c.profile));
        }
        EXPECT_EQ(SignIn(service, c.interactive), c.expected);
        EXPECT_EQ(service.IsAuthenticated(), c.expected == SignInStatus::Success);
        EXPECT_EQ(std::filesystem::exists(service.ProfileFile()), c.profileAfter);
        if (!c.profile.empty()) {
            // Signing in must leave an existing profile byte for byte as it was, including CRLF
            // line ends.
            EXPECT_EQ(ReadWholeFile(service.ProfileFile()).value_or(""), c.profile);
        }
    }
}

TEST(DesktopSocialService, AnUnreadableProfileIsKeptAsideNeverReplacedSilently) {
    // Three kinds of damage: an id with path characters, a profile with no id line, and bytes that
    // are not valid UTF-8.
    for (const std::string& damaged :
         {std::string("id=../../etc\n"), std::string("name=A\n"), std::string("\xff\xfe")}) {
        SCOPED_TRACE(damaged);
        testing_support::TempFolder folder;
        DesktopSocialService service(Settings(folder.Path()));
        ASSERT_TRUE(WriteFileAtomically(service.ProfileFile(), damaged));
        // Once the damaged file is moved aside there is no profile left, so the silent check gives
        // the same answer as on a first run.
        EXPECT_EQ(SignIn(service, false), SignInStatus::Canceled);
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(service.ProfileFile().parent_path()))
            if (entry.path().filename().string().rfind("profile.txt.damaged-", 0) == 0) kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u);
        // Only the form of the stamp is checked, eight digits and then six, so the test does not
        // depend on a time zone.
        EXPECT_TRUE(std::regex_match(kept[0].filename().string(), std::regex(R"(profile\.txt\.damaged-\d{8}-\d{6})")));
        EXPECT_EQ(ReadWholeFile(kept[0]).value_or(""), damaged);
        EXPECT_FALSE(std::filesystem::exists(service.ProfileFile()));
        // The player signs in again and gets a new profile; the kept file stays as it was.
        EXPECT_EQ(SignIn(service), SignInStatus::Success);
        EXPECT_EQ(ReadWholeFile(kept[0]).value_or(""), damaged);
    }
}

TEST(DesktopSocialService, SavedGameRoundTrip) {
    testing_support::TempFolder folder;
    DesktopSocialService service(Settings(folder.Path()));
    ASSERT_EQ(SignIn(service), SignInStatus::Success);
    std::string name = service.PlayerId() + "_DATA";

    auto [openStatus, fresh] = Open(service, name);
    ASSERT_EQ(openStatus, SavedGameStatus::Success);
    EXPECT_TRUE(fresh.isOpen);
    // Opening a name that was never saved succeeds with revision 0 and no data, so the first
    // commit below becomes revision 1.
    EXPECT_EQ(fresh.revision, 0u);
    auto [readStatus, empty] = Read(service, fresh);
    EXPECT_EQ(readStatus, SavedGameStatus::Success);
    EXPECT_TRUE(empty.empty());

    // The second entry has a NUL, a byte that is not UTF-8, blank lines and a line shaped like a
    // header field, none of which may confuse the reader. Its length of 13 is given because a C
    // string would end at the first NUL. The later entries go from nothing to 100000 bytes, so old
    // content must be fully replaced.
    const std::vector<std::string> contents = {"earlier format text", std::string("\0\xff\n\nlength 3\n", 13), "",
                                               std::string(100000, 'z')};
    std::uint64_t revision = 0;
    for (const std::string& content : contents) {
        // Each round opens again, because a commit returns metadata that is no longer open and a
        // closed handle cannot be committed.
        auto [status, game] = Open(service, name);
        ASSERT_EQ(status, SavedGameStatus::Success);
        auto [commitStatus, stored] = Commit(service, game, content, 3723000, "Saved at now");
        ASSERT_EQ(commitStatus, SavedGameStatus::Success);
        // The revision grows by exactly one for each commit, whatever its content.
        EXPECT_EQ(stored.revision, ++revision);
        EXPECT_FALSE(stored.isOpen);

        // A second service on the same folder has nothing in memory from the first, so these
        // checks cover what really reached the disk.
        DesktopSocialService reader(Settings(folder.Path()));
        ASSERT_EQ(SignIn(reader, false), SignInStatus::Success);
        auto [reopenStatus, reopened] = Open(reader, name);
        ASSERT_EQ(reopenStatus, SavedGameStatus::Success);
        EXPECT_EQ(reopened.description, "Saved at now");
        EXPECT_EQ(reopened.playedTime, std::chrono::milliseconds(3723000));
        EXPECT_EQ(reopened.lastModifiedUnixMs, 1'700'000'000'000);
        auto [status2, bytes] = Read(reader, reopened);
        EXPECT_EQ(status2, SavedGameStatus::Success);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    }
}

TEST(DesktopSocialService, SavedGameRequestsThatFail) {
    testing_support::TempFolder folder;
    DesktopSocialService service(Settings(folder.Path()));
    // The same kind of request is refused before the first sign-in and again after SignOut at the
    // end.
    EXPECT_EQ(Open(service, "x_DATA").first, SavedGameStatus::AuthenticationError);
    ASSERT_EQ(SignIn(service), SignInStatus::Success);

    // Names become file names, so separators, a leading dot, spaces and 101 characters are all
    // refused.
    for (const std::string& bad :
         std::vector<std::string>{"", "../escape", "a/b", ".hidden", std::string(101, 'a'), "sp ace"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Open(service, bad).first, SavedGameStatus::BadInputError);
        // Metadata is a plain struct that a caller can fill in without opening anything, so Commit
        // has to check the name again and not rely on Open having done so.
        SavedGameMetadata forged;
        forged.name = bad;
        forged.isOpen = true;
        EXPECT_EQ(Commit(service, forged, "data", 1).first, SavedGameStatus::BadInputError);
    }
    // The places where "../escape" could have landed; a refused commit must leave no file in
    // either.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escape.sav"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "games" / "escape.sav"));

    // The name has an accepted form and isOpen keeps its default, so the closed handle is the
    // reason for both refusals.
    SavedGameMetadata closed;
    closed.name = "ok_DATA";
    EXPECT_EQ(Read(service, closed).first, SavedGameStatus::BadInputError);
    EXPECT_EQ(Commit(service, closed, "data", 1).first, SavedGameStatus::BadInputError);

    // A damaged file is reported, never read as data.
    std::string name = service.PlayerId() + "_DATA";
    // The first two lines look right and only the rest is damaged, so a check of the opening line
    // alone would not notice it.
    ASSERT_TRUE(WriteFileAtomically(service.SavedGameFile(name), "sudoku-saved-game 1\nrevision 1\ngarbage"));
    EXPECT_EQ(Open(service, name).first, SavedGameStatus::InternalError);

    service.SignOut();
    EXPECT_EQ(Open(service, name).first, SavedGameStatus::AuthenticationError);
}

TEST(DesktopSocialService, ConflictingCommitsFollowTheOpensStrategy) {
    struct Case {
        std::string name;
        ConflictStrategy strategy;
        std::int64_t firstPlayed;
        std::int64_t secondPlayed;
        std::string expected;
    };
    // With longest play time, a stored 5000 ms beats a new 1000 ms and "first" stays, while 1000
    // against 5000 gives "second". The other two strategies are given times that point the other
    // way, which shows that they ignore play time.
    const std::vector<Case> cases = {
        {"longest play time keeps the longer stored one", ConflictStrategy::UseLongestPlaytime, 5000, 1000, "first"},
        {"longest play time takes the longer new one", ConflictStrategy::UseLongestPlaytime, 1000, 5000, "second"},
        {"most recent takes the new one", ConflictStrategy::UseMostRecentlySaved, 5000, 1000, "second"},
        {"original keeps the stored one", ConflictStrategy::UseOriginal, 1000, 5000, "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        DesktopSocialService service(Settings(folder.Path()));
        ASSERT_EQ(SignIn(service), SignInStatus::Success);
        // Both handles are opened before either is committed, so they start from the same
        // revision. The first commit moves the stored game on, and the second then arrives with an
        // outdated handle, which is the conflict.
        SavedGameMetadata a, b;
        service.OpenSavedGame("slot", DataSource::ReadCacheOrNetwork, c.strategy,
                              [&](SavedGameStatus, SavedGameMetadata game) { a = game; });
        service.OpenSavedGame("slot", DataSource::ReadCacheOrNetwork, c.strategy,
                              [&](SavedGameStatus, SavedGameMetadata game) { b = game; });
        Pump();
        ASSERT_EQ(Commit(service, a, "first", c.firstPlayed).first, SavedGameStatus::Success);
        // The losing commit also answers Success, so the status does not tell whose data was kept.
        // Only opening and reading the slot again does.
        ASSERT_EQ(Commit(service, b, "second", c.secondPlayed).first, SavedGameStatus::Success);
        auto [status, game] = Open(service, "slot");
        auto bytes = Read(service, game).second;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected);
    }
}

TEST(DesktopSocialService, AchievementsAreKeptInTheServicesOwnFile) {
    testing_support::TempFolder folder;
    DesktopSocialService service(Settings(folder.Path()));
    EXPECT_FALSE(Report(service, "achievement_towards_the_moon", 100.0)) << "signed out";
    // A refused report must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(service.AchievementsFile()));
    ASSERT_EQ(SignIn(service), SignInStatus::Success);

    struct Case {
        std::string id;
        double percent;
        bool answer;
    };
    // Four reports are accepted but only two achievements unlock: 50 percent is not enough, and
    // the repeated one adds no second record. NaN has its own case because every ordered
    // comparison with it is false, so a test for values below zero would let it through.
    const std::vector<Case> cases = {
        {"achievement_towards_the_moon", 100.0, true},
        {"achievement_moon_on_the_lake", 50.0, true},
        {"achievement_crying_wolf", 100.0, true},
        {"achievement_towards_the_moon", 100.0, true},
        {"", 100.0, false},
        {"with space", 100.0, false},
        {"achievement_starving_bear", -1.0, false},
        {"achievement_starving_bear", std::nan(""), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Report(service, c.id, c.percent), c.answer) << c.id;

    DesktopSocialService later(Settings(folder.Path()));
    ASSERT_EQ(SignIn(later, false), SignInStatus::Success);
    auto unlocked = later.UnlockedAchievements();
    ASSERT_EQ(unlocked.size(), 2u);
    // Records come back in the order they were unlocked, and the repeated report has not moved the
    // first one.
    EXPECT_EQ(unlocked[0].achievementId, "achievement_towards_the_moon");
    EXPECT_EQ(unlocked[0].unlockedUnixMs, 1'700'000'000'000);
    EXPECT_EQ(unlocked[1].achievementId, "achievement_crying_wolf");
    EXPECT_EQ(unlocked[0].playerId, later.PlayerId());
}

TEST(DesktopSocialService, AchievementLinesTheReaderCannotParseAreKeptAtTheNextUnlock) {
    testing_support::TempFolder folder;
    DesktopSocialService service(Settings(folder.Path()));
    ASSERT_TRUE(WriteFileAtomically(service.ProfileFile(), "id=g1\nname=A\n"));
    // One readable record, one with a bad time, one line of unknown form, a blank line, and
    // another player's record that lacks its line end.
    const std::string earlier = "g1 achievement_towards_the_moon 1600000000000\n"
                                "g1 achievement_crying_wolf not-a-time\n"
                                "future-format line with\ttabs and \xff bytes\n"
                                "\n"
                                "g2 achievement_crying_wolf 1650000000000"; // no final line end
    ASSERT_TRUE(WriteFileAtomically(service.AchievementsFile(), earlier));
    ASSERT_EQ(SignIn(service, false), SignInStatus::Success);
    EXPECT_TRUE(Report(service, "achievement_moon_on_the_lake", 100.0));
    // The old bytes stay exactly as they were and the new record is added after them. The line
    // break in front closes the unfinished last line; without it the two records would run
    // together and both be lost.
    EXPECT_EQ(ReadWholeFile(service.AchievementsFile()).value_or(""),
              earlier + "\ng1 achievement_moon_on_the_lake 1700000000000\n");
    // Counts the first line and the new record. The line with the bad time is kept in the file but
    // not counted, and the g2 record belongs to another player.
    EXPECT_EQ(service.UnlockedAchievements().size(), 2u);
}

TEST(DesktopSocialService, AchievementsScreenRequestReachesTheScreen) {
    testing_support::TempFolder folder;
    DesktopSocialService service(Settings(folder.Path()));
    int opened = 0;
    // No screen is set yet, so this request has no effect. The final count of 1 shows that it is
    // not saved up and delivered once a screen is set.
    service.ShowAchievementsUI();
    service.SetAchievementsScreen([&] { ++opened; });
    service.ShowAchievementsUI();
    Pump();
    EXPECT_EQ(opened, 1);
}

TEST(DesktopSocialService, SettingsFromTheEnvironment) {
    ::setenv("SUDOKU_GAMES_SIGNIN", "cancel", 1);
    ::setenv("SUDOKU_PLAYER_NAME", "Night\nOwl", 1);
    auto settings = DesktopSocialSettings::FromEnvironment("/tmp/x");
    EXPECT_EQ(settings.signIn, SignInBehaviour::Cancel);
    // The line break becomes a space, since the profile holds the name on a single "name=" line
    // and a break would split it.
    EXPECT_EQ(settings.playerName, "Night Owl");
    ::setenv("SUDOKU_GAMES_SIGNIN", "fail", 1);
    EXPECT_EQ(DesktopSocialSettings::FromEnvironment("/tmp/x").signIn, SignInBehaviour::Fail);
    ::unsetenv("SUDOKU_GAMES_SIGNIN");
    ::unsetenv("SUDOKU_PLAYER_NAME");
    // With the variables gone, the defaults must return, so nothing from the earlier calls may be
    // remembered.
    settings = DesktopSocialSettings::FromEnvironment("/tmp/x");
    EXPECT_EQ(settings.signIn, SignInBehaviour::Normal);
    EXPECT_EQ(settings.playerName, "Player");
}

TEST(SavedGameFile, DamagedTextsDoNotDecode) {
    StoredSavedGame game;
    game.metadata.revision = 4;
    game.metadata.description = "Saved at x";
    game.data = {'a', 'b', 'c'};
    std::string good = EncodeSavedGame(game);
    ASSERT_TRUE(DecodeSavedGame(good).has_value());
    // A write can be cut at any byte, so every shorter prefix is tried, from nothing at all to one
    // byte short of the whole.
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(DecodeSavedGame(good.substr(0, cut)).has_value()) << "cut at " << cut;
    // Extra bytes after the data are refused as well, so the decoder must know exactly where the
    // data ends.
    EXPECT_FALSE(DecodeSavedGame(good + "x").has_value());
    // The format line has to come first; a complete saved game further down the text does not
    // count.
    EXPECT_FALSE(DecodeSavedGame("other-format\n" + good).has_value());
}
