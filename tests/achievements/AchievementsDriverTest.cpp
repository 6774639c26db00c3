// The achievements screen in the game under the driver: opened from the options panel, rows for a player of
// 40 stages, seeded unlock dates in four languages, closing with the button and with the back key.
#include "DriverSession.h"

#include "services/social/AchievementStore.h"
#include "services/social/LocalProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

// Starts the real game on a prepared data folder, taps through the options panel to the
// achievements screen and compares the dumped node tree with what the folder holds. Preferences,
// profile and unlocks have to be written before the DriverSession is created, since the game is
// meant to find them there. One test lets the game record the unlocks itself, one seeds them with
// known dates for four languages, and one covers closing and reopening. The ids stand in row
// order, so an index into them is also the row number on the screen.
const char* const ids[] = {
    "achievement_towards_the_moon",   "achievement_moon_on_the_lake",    "achievement_a_small_new_friend",
    "achievement_crying_wolf",        "achievement_baby_wolfs_struggle", "achievement_together_towards_the_moon",
    "achievement_ominous_feeling",    "achievement_starving_bear",       "achievement_baby_wolfs_courage",
    "achievement_into_the_dark_cave", "achievement_path_to_the_top"};

// A path that is not in the dump reads as inactive, invisible and without text, so a missing node
// fails an expectation instead of crashing the test. The fallback is static because it is returned
// by reference.
const nlohmann::json& Node(const nlohmann::json& dump, const std::string& path) {
    static const nlohmann::json missing = {{"active", false}, {"visible", false}, {"text", nullptr}, {"alpha", 0}};
    auto* node = DriverSession::FindNode(dump, path);
    return node ? *node : missing;
}
bool Active(const nlohmann::json& dump, const std::string& path) { return Node(dump, path)["active"].get<bool>(); }
bool Visible(const nlohmann::json& dump, const std::string& path) { return Node(dump, path)["visible"].get<bool>(); }
std::string Text(const nlohmann::json& dump, const std::string& path) {
    const auto& text = Node(dump, path)["text"];
    return text.is_string() ? text.get<std::string>() : "<none>";
}
std::string Row(int i, const std::string& part) {
    return "Achievements/Panel/Card/Rows/Row" + std::to_string(i) + "/" + part;
}

// YYYY-MM-DD of a unix time in UTC (the game runs with TZ=UTC0 here).
std::string UtcDate(std::int64_t ms) {
    // Whole seconds are enough for a date, so the milliseconds are cut off.
    std::time_t seconds = std::time_t(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    return text;
}

class AchievementsDriverTest : public ::testing::Test {
protected:
    // Set before a test body creates its session, so that the dates the game shows can be compared
    // with UtcDate.
    void SetUp() override { setenv("TZ", "UTC0", 1); } // the game inherits it

    // Seeds a player of 40 stages who has accepted the terms, in `language`.
    void SeedPlayer(int language) {
        // The language code is the third field of "Option": language 10 gives "1_1_10_0_0_0".
        SeedPrefs(
            data.Path(),
            {{"User", "0_5_40"}, {"TermsOfService", 1}, {"Option", "1_1_" + std::to_string(language) + "_0_0_0"}});
    }
    // Opens the main screen's options panel and presses its achievements button.
    void OpenFromOptions(DriverSession& game) {
        game.Expect("waitfor 02.Main");
        game.Expect("tap Canvas/Header/Options");
        // The pause after a tap gives the panel time to open before the next tap aims at a button
        // inside it.
        game.Expect("wait 0.6");
        game.Expect("tap Canvas/Option/Panel/Body/Main/Achieve");
        game.Expect("wait 0.5");
    }
    // Skips when the game in this build has no achievements screen wired at start-up.
    static bool Wired(const nlohmann::json& dump) { return DriverSession::FindNode(dump, "Achievements/Panel"); }

    // GoogleTest builds a new fixture object for each test, so no test sees the profile or unlocks
    // of another.
    TempDir data;
};

// Nothing but preferences is seeded here, so the profile and the unlocks checked below were both
// written by the game.
TEST_F(AchievementsDriverTest, APlayerOfFortyStagesSeesTheFirstSixUnlockedAndTheBackKeyClosesIt) {
    SeedPlayer(10);
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    OpenFromOptions(game);
    auto open = game.Dump();
    // Stops the test here, as without the screen each check below would fail with a less telling
    // message.
    ASSERT_TRUE(Wired(open)) << "the achievements screen is not installed at start-up";
    ASSERT_TRUE(Visible(open, "Achievements/Panel"));
    EXPECT_EQ(Text(open, "Achievements/Panel/Card/Heading"), "Achievements");
    EXPECT_EQ(Text(open, "Achievements/Panel/Card/Close/Label"), "Close");

    // The first opening signed the player in and re-checked the progress; the store now holds six unlocks.
    auto profile = social::LoadLocalProfile(data.Path() / "games" / "profile.txt");
    // The profile is dereferenced on the next line, so the test must not go on without it.
    ASSERT_TRUE(profile.has_value());
    auto stored = social::AchievementStore(data.Path() / "games" / "achievements.txt").UnlockedBy(profile->playerId);
    // Must hold before the loop, which reads stored[0] to stored[5].
    ASSERT_EQ(stored.size(), 6u);
    for (int i = 0; i < 11; ++i) {
        bool unlocked = i < 6;
        EXPECT_EQ(Active(open, Row(i, "Check")), unlocked) << i;
        EXPECT_EQ(Active(open, Row(i, "Lock")), !unlocked) << i;
        EXPECT_TRUE(Visible(open, Row(i, "Title"))) << i;
        std::string state = "Locked";
        if (unlocked) {
            // Also fixes the order: entry i of the store has to be the achievement of row i, or
            // the date below would belong to another row.
            ASSERT_EQ(stored[size_t(i)].achievementId, ids[i]);
            // The date comes from the store and not from today's clock, so a run across midnight
            // still passes.
            state = "Unlocked on " + UtcDate(stored[size_t(i)].unlockedUnixMs);
        }
        EXPECT_EQ(Text(open, Row(i, "State")), state) << i;
    }
    EXPECT_EQ(Text(open, Row(0, "Title")), "Towards the Moon");
    EXPECT_EQ(Text(open, Row(5, "Description")), "Clear 40 stages.");
    EXPECT_EQ(Text(open, Row(10, "Title")), "The Path to the Top");

    // The options panel below takes no press while the screen is open.
    std::string covered = game.Command("tap Canvas/Option/Panel/Body/Main/Achieve");
    // The driver's refusal has to name the achievements panel, which shows that this screen blocks
    // the tap and not something else.
    EXPECT_NE(covered.find("covered by Achievements/Panel"), std::string::npos) << covered;

    // Back should close the screen alone; the scene check below shows that it did not leave the
    // main scene as well.
    game.Expect("back");
    game.Expect("wait 0.4");
    auto closed = game.Dump();
    EXPECT_FALSE(Active(closed, "Achievements/Panel"));
    EXPECT_EQ(closed["scene"], "02.Main");
}

// Whole phrases are listed because the date stands first in some languages and last in others.
struct LanguageCase {
    int code;
    const char* heading;
    const char* title0;
    const char* unlockedOn; // with the date of row 2
    const char* locked;
};

// Fixed unlock times make the dates predictable, so each language's phrase can be compared in
// full.
TEST_F(AchievementsDriverTest, SeededUnlockDatesShowOnTheirOwnRowsInEachLanguage) {
    const LanguageCase cases[] = {
        {10, "Achievements", "Towards the Moon", "Unlocked on 2024-03-07", "Locked"},
        {23, "업적", "달을 향하여", "2024-03-07 달성", "잠김"},
        {22, "実績", "月をめざして", "2024-03-07に解除", "未解除"},
        {30, "Достижения", "Навстречу луне", "Получено 2024-03-07", "Не получено"},
    };
    const std::int64_t march5 = 1709596800000; // 2024-03-05 00:00 UTC
    for (const auto& c : cases) {
        // A new folder per language; in a shared one the unlocks and settings of the previous pass
        // would still be there.
        TempDir folder;
        SeedPrefs(folder.Path(),
                  {{"User", "0_5_40"}, {"TermsOfService", 1}, {"Option", "1_1_" + std::to_string(c.code) + "_0_0_0"}});
        // The unlocks below are stored under this id, so the game must come up with this very
        // player; a newly created one would have another id and none of these dates.
        social::LocalProfile player{"g00000000000000000042", "Tester"};
        ASSERT_TRUE(social::SaveLocalProfile(folder.Path() / "games" / "profile.txt", player));
        social::AchievementStore store(folder.Path() / "games" / "achievements.txt");
        // Row i is unlocked at 01:00 UTC, i days after 5 March. Row 2 therefore falls on
        // 2024-03-07, the date in the table of cases.
        for (int i = 0; i < 6; ++i) // one day apart, from 2024-03-05
            ASSERT_TRUE(store.Unlock(player.playerId, ids[i], march5 + 86400000LL * i + 3600000));
        // If the screen mixed players, row 8 would show as unlocked; the checks on that row below
        // expect it to be locked.
        ASSERT_TRUE(store.Unlock("g99999999999999999999", ids[8], march5)); // another player's
        DriverSession game(folder.Path(), {"--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        game.Expect("tap Canvas/Header/Options");
        game.Expect("wait 0.6");
        game.Expect("tap Canvas/Option/Panel/Body/Main/Achieve");
        game.Expect("wait 0.5");
        auto dump = game.Dump();
        ASSERT_TRUE(Wired(dump)) << "the achievements screen is not installed at start-up";
        EXPECT_EQ(Text(dump, "Achievements/Panel/Card/Heading"), c.heading) << c.code;
        EXPECT_EQ(Text(dump, Row(0, "Title")), c.title0) << c.code;
        EXPECT_EQ(Text(dump, Row(2, "State")), c.unlockedOn) << c.code;
        EXPECT_EQ(Text(dump, Row(8, "State")), c.locked) << c.code;
        EXPECT_FALSE(Active(dump, Row(8, "Check"))) << c.code;
        // All six dates are compared in one language only. The hour added when seeding is left out
        // here because it does not change the day.
        if (c.code == 10) {
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(Text(dump, Row(i, "State")), "Unlocked on " + UtcDate(march5 + 86400000LL * i)) << i;
        }
        std::string shot = (folder.Path() / "achievements.png").string();
        game.Expect("shot " + shot); // draws every row in this language without error
    }
}

// Closing must uncover the options panel and not close it too, so its button has to be visible and
// take a tap again.
TEST_F(AchievementsDriverTest, TheCloseButtonLeavesTheOptionsPanelOpen) {
    SeedPlayer(10);
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    OpenFromOptions(game);
    auto open = game.Dump();
    ASSERT_TRUE(Wired(open)) << "the achievements screen is not installed at start-up";
    game.Expect("tap Achievements/Panel/Card/Close");
    // Gives the screen time to close before the dump is taken.
    game.Expect("wait 0.4");
    auto closed = game.Dump();
    EXPECT_FALSE(Active(closed, "Achievements/Panel"));
    EXPECT_TRUE(Visible(closed, "Canvas/Option/Panel/Body/Main/Achieve"));
    game.Expect("tap Canvas/Option/Panel/Body/Main/Achieve"); // reachable again, and opens it again
    game.Expect("wait 0.5");
    EXPECT_TRUE(Visible(game.Dump(), "Achievements/Panel"));
}

} // namespace
