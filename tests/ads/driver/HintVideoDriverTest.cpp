// The hint button with an empty stock, end to end: the consent dialog, the rewarded video overlay, an early
// close that leaves no hints, and a watched video that refills the stock to 3 and stores it at once.
#include "DriverSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using testing_support::DriverSession;
using testing_support::TempDir;

namespace {

const std::string hintButton = "Canvas/Controls/Hint";

bool Active(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    return node && (*node)["active"].get<bool>();
}

std::string Text(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    return node && (*node)["text"].is_string() ? (*node)["text"].get<std::string>() : "<none>";
}

std::string Pref(const nlohmann::json& dump, const std::string& key) {
    if (!dump["prefs"].contains(key)) return "<none>";
    auto& value = dump["prefs"][key];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// A returning player with no hints left, past the terms and the tutorial.
void SeedEmptyStock(const std::filesystem::path& data) {
    testing_support::SeedPrefs(data, {{"TermsOfService", 1},
                                      {"User", "0_0_0"},
                                      {"Option", "1_1_10_0_0_0"},
                                      {"LoadOld", 1},
                                      {"Login", -1},
                                      {"Tuto", 0}});
}

class HintVideoDriverTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SUDOKU_ADS_CONSENT", "ask", 1); } // the game asks as on a first start
};

TEST_F(HintVideoDriverTest, AnEmptyStockOffersTheVideoAndOnlyAWatchedOneRefillsIt) {
    TempDir data;
    SeedEmptyStock(data.Path());
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.2");

    // First start: the consent dialog covers the scene until answered.
    auto asked = game.Dump();
    ASSERT_TRUE(Active(asked, "AdConsent/Panel/Agree"));
    EXPECT_NE(game.Command("tap " + hintButton), "ok"); // covered by the dialog
    game.Expect("tap AdConsent/Panel/Agree");
    game.Expect("wait 0.2");
    EXPECT_FALSE(Active(game.Dump(), "AdConsent/Panel"));
    std::ifstream consent(data.Path() / "ads" / "consent.txt");
    std::string answer;
    consent >> answer;
    EXPECT_EQ(answer, "agree");

    // No video is loaded yet: the first press starts a load and shows nothing.
    game.Expect("tap " + hintButton);
    game.Expect("wait 0.2");
    EXPECT_FALSE(Active(game.Dump(), "AdOverlay/Panel"));

    // The second press shows the video; closing it early leaves the stock empty.
    game.Expect("tap " + hintButton);
    game.Expect("wait 2");
    auto playing = game.Dump();
    ASSERT_TRUE(Active(playing, "AdOverlay/Panel/Countdown"));
    EXPECT_EQ(Text(playing, "AdOverlay/Panel/Countdown"), "13");
    game.Expect("tap AdOverlay/Panel/Close");
    game.Expect("wait 0.5");
    auto closed = game.Dump();
    EXPECT_FALSE(Active(closed, "AdOverlay/Panel"));
    EXPECT_EQ(Pref(closed, "User"), "0_0_0");
    EXPECT_TRUE(Active(closed, hintButton + "/Video"));

    // The next video was loaded at the close; watched to the end it refills the stock to 3, stored at once.
    game.Expect("tap " + hintButton);
    game.Expect("wait 15.2");
    auto watched = game.Dump();
    EXPECT_EQ(Text(watched, "AdOverlay/Panel/Countdown"), "0");
    game.Expect("tap AdOverlay/Panel/Close");
    game.Expect("wait 0.05");
    EXPECT_EQ(Pref(game.Dump(), "User"), "0_3_0");
    game.Expect("wait 0.3");
    auto refilled = game.Dump();
    EXPECT_EQ(Text(refilled, hintButton + "/Count/Text"), "3");
    EXPECT_FALSE(Active(refilled, hintButton + "/Video"));
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(HintVideoDriverTest, DecliningMeansTheHintButtonNeverShowsAVideo) {
    TempDir data;
    SeedEmptyStock(data.Path());
    {
        DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
        game.Expect("waitfor 04.Ingame");
        game.Expect("wait 0.2");
        game.Expect("tap AdConsent/Panel/Decline");
        for (int press = 0; press < 3; ++press) {
            game.Expect("tap " + hintButton);
            game.Expect("wait 0.3");
            // Instead of a video, the press says why none comes; "Not now" keeps the answer.
            EXPECT_TRUE(Active(game.Dump(), "Canvas/NoHints"));
            game.Expect("tap Canvas/NoHints/Card/Close");
        }
        auto after = game.Dump();
        EXPECT_FALSE(Active(after, "AdOverlay/Panel"));
        EXPECT_EQ(Pref(after, "User"), "0_0_0");
    }
    // The answer holds for the next run: no dialog, still no video.
    DriverSession again(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    again.Expect("waitfor 04.Ingame");
    again.Expect("wait 0.2");
    EXPECT_FALSE(Active(again.Dump(), "AdConsent/Panel"));
    again.Expect("tap " + hintButton);
    again.Expect("wait 0.3");
    again.Expect("back"); // closes the prompt
    again.Expect("tap " + hintButton);
    again.Expect("wait 0.3");
    EXPECT_FALSE(Active(again.Dump(), "AdOverlay/Panel"));
}

} // namespace
