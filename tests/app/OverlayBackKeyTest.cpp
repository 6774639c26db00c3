// The back key over the rewarded-video overlay closes the video and does not also leave the stage below.
#include "DriverSession.h"

#include <gtest/gtest.h>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {
bool Active(const nlohmann::json& dump, const std::string& path) {
    auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["active"].get<bool>();
}

TEST(OverlayBackKeyTest, BackClosesTheVideoAndStaysOnTheStage) {
    TempDir data;
    SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"User", "0_0_0"}, {"Tuto", 1}});
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    // With no hints left the hint button asks for a video; the first press may only load one.
    for (int press = 0; press < 3 && !Active(game.Dump(), "AdOverlay/Panel"); ++press) {
        game.Expect("tap Canvas/Controls/Hint");
        game.Expect("wait 0.5");
    }
    ASSERT_TRUE(Active(game.Dump(), "AdOverlay/Panel")) << "the video overlay never opened";
    game.Expect("back");
    game.Expect("wait 1");
    auto after = game.Dump();
    EXPECT_FALSE(Active(after, "AdOverlay/Panel"));
    EXPECT_EQ(after["scene"], "04.Ingame");
    EXPECT_EQ(after["prefs"]["User"], "0_0_0"); // closed early: no reward
    // The next back key reaches the stage again.
    game.Expect("back");
    game.Expect("waitfor 02.Main");
}
} // namespace
