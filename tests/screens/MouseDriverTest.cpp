// The mouse on the screens, under the driver: a quick flick and the wheel turn the grid's pages, the wheel turns
// the story viewer's and the gallery's.
#include "DriverSession.h"
#include "SeedPrefs.h"

#include <gtest/gtest.h>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

// Whether the node's centre lies inside the other node's rectangle.
bool CentreIn(const nlohmann::json& dump, const std::string& path, const std::string& window) {
    const auto* node = DriverSession::FindNode(dump, path);
    const auto* frame = DriverSession::FindNode(dump, window);
    if (!node || !frame) return false;
    auto r = (*node)["rect"], f = (*frame)["rect"];
    float x = r[0].get<float>() + r[2].get<float>() / 2;
    return x >= f[0].get<float>() && x <= f[0].get<float>() + f[2].get<float>();
}

class FlickTest : public testing::TestWithParam<const char*> {};

TEST_P(FlickTest, AQuickShortFlickAndTheWheelTurnTheGridsPages) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", GetParam()});
    game.Expect("goto 02.Main");
    auto onPage = [&](int stage) {
        game.Expect("wait 0.5");
        return CentreIn(game.Dump(), "Canvas/Grid/Content/Stage" + std::to_string(stage), "Canvas/Grid");
    };
    ASSERT_TRUE(onPage(1));
    game.Expect("drag Canvas/Grid -150 0"); // 150 px in about 0.2 s
    EXPECT_TRUE(onPage(16));
    game.Expect("drag Canvas/Grid 150 0");
    EXPECT_TRUE(onPage(1));
    game.Expect("wheel Canvas/Grid -1"); // towards the player: the next page
    EXPECT_TRUE(onPage(16));
    game.Expect("wheel Canvas/Grid/Content/Stage18 1"); // over a stage button too
    EXPECT_TRUE(onPage(1));
}

INSTANTIATE_TEST_SUITE_P(Windows, FlickTest, testing::Values("540x960", "1080x1920", "1920x1080", "2560x1440"));

TEST(WheelTest, TheWheelTurnsTheStoryPagesAndTheGallery) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(60));
    DriverSession game(data.Path(), {"--size", "1280x720"});
    game.Expect("goto 02.Main");
    auto counter = [&] {
        auto dump = game.Dump();
        const auto* node = DriverSession::FindNode(dump, "Canvas/Gallery/Counter");
        return node ? (*node)["text"].get<std::string>() : "";
    };
    std::string before = counter();
    game.Expect("wheel Canvas/Gallery/Pictures 1");
    EXPECT_NE(counter(), before);
    game.Expect("wheel Canvas/Gallery -1");
    EXPECT_EQ(counter(), before);
    game.Expect("goto 03.Story");
    game.Expect("wheel Canvas/Pages -1");
    game.Expect("wait 0.5");
    EXPECT_TRUE(CentreIn(game.Dump(), "Canvas/Pages/Content/Page1", "Canvas/Pages"));
}

} // namespace
} // namespace screens::test
