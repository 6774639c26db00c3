// The desktop games service through the real game: a returning player's profile is kept and signed in at start.
#include "DriverSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

using testing_support::DriverSession;
using testing_support::TempDir;

namespace {

// Each test fills a temporary data folder with a games profile and preferences, starts the real
// game on it, waits for the title screen and reads the files under games/ back. The folder has to
// be complete before the session is constructed, since the start itself is under test.
// Milliseconds since the Unix epoch taken before and after the start bound the unlock times that
// the game stores.
std::int64_t NowUnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WriteProfile(const std::filesystem::path& dataDir, const std::string& content) {
    std::filesystem::create_directories(dataDir / "games");
    // Binary mode keeps "\r\n" as written, and the temporary stream closes at the end of the
    // statement, so the bytes are in the file before a game starts.
    std::ofstream(dataDir / "games" / "profile.txt", std::ios::binary) << content;
}

TEST(GamesServiceStartTest, AProfileWithCrlfLineEndsIsKept) {
    TempDir data;
    const std::string profile = "id=g1234\r\nname=Wolf\r\n";
    WriteProfile(data.Path(), profile);
    testing_support::SeedPrefs(data.Path(), {{"User", "0_5_3"}, {"TermsOfService", 1}, {"LoadOld", 1}});
    DriverSession game(data.Path());
    game.Expect("waitfor 01.Title");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(testing_support::ReadFileText(data.Path() / "games" / "profile.txt"), profile);
    // The single space after the id matters: an id read with its carriage return would be stored
    // as "g1234\r" and this text would not be found.
    EXPECT_NE(testing_support::ReadFileText(data.Path() / "games" / "achievements.txt")
                  .find("g1234 achievement_moon_on_the_lake "),
              std::string::npos);
}

TEST(GamesServiceStartTest, AReturningPlayersUnlocksAreStoredWhenTheyHappen) {
    TempDir data;
    WriteProfile(data.Path(), "id=g77\nname=Wolf\n");
    testing_support::SeedPrefs(data.Path(), {{"User", "0_5_12"}, {"TermsOfService", 1}, {"LoadOld", 1}});
    std::int64_t before = NowUnixMs();
    DriverSession game(data.Path());
    game.Expect("waitfor 01.Title");
    std::int64_t after = NowUnixMs();
    // Read while the game still runs; Finish comes last, so unlocks written at exit would be
    // missed here and fail the test.
    std::istringstream lines(testing_support::ReadFileText(data.Path() / "games" / "achievements.txt"));
    std::vector<std::string> unlocked;
    std::string player, achievement;
    std::int64_t when = 0;
    while (lines >> player >> achievement >> when) {
        EXPECT_EQ(player, "g77");
        EXPECT_GE(when, before) << achievement;
        EXPECT_LE(when, after) << achievement;
        unlocked.push_back(achievement);
    }
    // Comparing the whole vector checks the order and the number of unlocks too, so a repeated one
    // fails.
    EXPECT_EQ(unlocked, (std::vector<std::string>{"achievement_towards_the_moon", "achievement_moon_on_the_lake",
                                                  "achievement_a_small_new_friend"}));
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
