// Stored records a player could not have written, read by the real game: counts are clamped, empty pieces default.
#include "DriverSession.h"

#include <gtest/gtest.h>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

// Every case seeds one unusual record in its own folder, starts the game and checks the value
// written back, for hints also what the screen shows. NodeAt reports a missing node and then hands
// out a static empty object, so callers can go on with value() and its defaults. The references it
// returns point into the dump, which must outlive them.
const nlohmann::json& NodeAt(const nlohmann::json& dump, const std::string& path) {
    static const nlohmann::json missing = nlohmann::json::object();
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << path;
    return node ? *node : missing;
}

TEST(StoredRecordsStartTest, TheHintBadgeShowsTheStoredCountWithinZeroTo999) {
    struct Case {
        std::string stored;
        std::string badge; // "" = the video badge instead
        std::string storedAfter;
    };
    // The middle field is the hint count. In "0_1000_3" the 1000 is cut to 999, on the badge and
    // in the record; -1 and the smallest 32-bit number become 0, which shows the video badge.
    const std::vector<Case> cases = {
        {"0_-1_3", "", "0_0_3"},       {"0_-2147483648_3", "", "0_0_3"}, {"0_7_3", "7", "0_7_3"},
        {"0_999_3", "999", "0_999_3"}, {"0_1000_3", "999", "0_999_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TempDir data;
        SeedPrefs(data.Path(), {{"User", c.stored}, {"Tuto", 0}, {"TermsOfService", 1}, {"LoadOld", 1}});
        DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
        game.Expect("waitfor 04.Ingame");
        game.Expect("wait 0.5");
        auto dump = game.Dump();
        const auto& count = NodeAt(dump, "Canvas/Controls/Hint/Count");
        const auto& video = NodeAt(dump, "Canvas/Controls/Hint/Video");
        // Exactly one of the two badges may be active, so both are checked in every case.
        EXPECT_EQ(count.value("active", false), !c.badge.empty());
        EXPECT_EQ(video.value("active", false), c.badge.empty());
        if (!c.badge.empty()) {
            EXPECT_EQ(NodeAt(dump, "Canvas/Controls/Hint/Count/Text").value("text", ""), c.badge);
        }
        EXPECT_EQ(dump["prefs"]["User"], c.storedAfter);
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(StoredRecordsStartTest, EmptyOrUnreadableSwitchesTakeTheirDefaultLikeMissingOnes) {
    struct Case {
        std::string stored;
        std::string prefix; // music and effects as stored after the start
    };
    // Each switch falls back by itself: in "_0_10_0_0_0" the empty first field becomes 1 while the
    // 0 after it is kept. The last case is a normal record that must stay as it is.
    const std::vector<Case> cases = {
        {"", "1_1_"}, {"_0_10_0_0_0", "1_0_"}, {"x_y_10_0_0_0", "1_1_"}, {"0_1_10_0_0_0", "0_1_"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TempDir data;
        SeedPrefs(data.Path(), {{"User", "0_5_3"}, {"Option", c.stored}, {"TermsOfService", 1}, {"LoadOld", 1}});
        DriverSession game(data.Path());
        game.Expect("waitfor 01.Title");
        // Four characters cover two one-digit switches with their separators; the fields after
        // them are not compared.
        EXPECT_EQ(game.Dump()["prefs"]["Option"].get<std::string>().substr(0, 4), c.prefix);
        EXPECT_EQ(game.Finish(), 0);
    }
}

} // namespace
