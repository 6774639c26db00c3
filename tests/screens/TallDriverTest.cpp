// The screens on a portrait window narrower than the 9:16 design, under the driver: nothing runs off the sides, and
// the spare height is spread rather than left in one band.
#include "DriverSession.h"
#include "SeedPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

/// The visible nodes of a scene's canvas (pages inside a page scroll aside) that reach outside the window.
std::vector<std::string> OffScreen(const nlohmann::json& dump, float width, float height) {
    std::vector<std::string> outside;
    for (const auto& node : dump["nodes"]) {
        std::string path = node["path"].get<std::string>();
        bool inScroll = (path + "/").find("/Content/") != std::string::npos;
        if (path.rfind("Canvas/", 0) != 0 || inScroll) continue;
        if (!node["visible"].get<bool>()) continue;
        const auto& r = node["rect"];
        float x = r[0].get<float>(), y = r[1].get<float>(), w = r[2].get<float>(), h = r[3].get<float>();
        if (w <= 0 || h <= 0) continue;
        if (x < -0.5f || y < -0.5f || x + w > width + 0.5f || y + h > height + 0.5f) outside.push_back(path);
    }
    return outside;
}

/// The rectangle of the node at `path` as {x, y, w, h}.
std::vector<float> RectOf(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << "no node " << path;
    if (!node) return {0, 0, 0, 0};
    return (*node)["rect"].get<std::vector<float>>();
}

TEST(TallWindowTest, PlayAndTheMainScreenKeepEveryPartInsideA1080x2400Window) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", "1080x2400"});
    game.Expect("goto 04.Ingame");
    auto play = game.Dump();
    EXPECT_EQ(OffScreen(play, 1080, 2400), std::vector<std::string>{});
    // The board, the controls and the pad keep the design's full width.
    EXPECT_GE(RectOf(play, "Canvas/Board")[2], 1000.f);
    for (const char* path : {"Canvas/Board/Cell0", "Canvas/Board/Cell80", "Canvas/NumberPad/Number1",
                             "Canvas/NumberPad/Number9", "Canvas/Controls/Undo", "Canvas/Controls/Hint"})
        ASSERT_NE(DriverSession::FindNode(play, path), nullptr) << path;
    // The spare height is shared above the board and below the pad, not all left at the bottom.
    auto level = RectOf(play, "Canvas/Level"), board = RectOf(play, "Canvas/Board");
    auto pad = RectOf(play, "Canvas/NumberPad");
    float above = board[1] - (level[1] + level[3]), below = 2400 - (pad[1] + pad[3]);
    EXPECT_GT(above, 200.f);
    EXPECT_GT(below, 200.f);
    EXPECT_LT(std::abs(above - below), 0.5f * std::max(above, below));
    game.Expect("tap Canvas/NumberPad/Number9");
    game.Expect("tap Canvas/Controls/Hint");

    game.Expect("goto 02.Main");
    auto main = game.Dump();
    EXPECT_EQ(OffScreen(main, 1080, 2400), std::vector<std::string>{});
    // The grid's open page lies inside the grid, and so inside the window.
    auto grid = RectOf(main, "Canvas/Grid");
    for (const char* path : {"Canvas/Grid/Content/Stage1", "Canvas/Grid/Content/Stage15"}) {
        auto stage = RectOf(main, path);
        EXPECT_GE(stage[0], grid[0] - 0.5f) << path;
        EXPECT_LE(stage[0] + stage[2], grid[0] + grid[2] + 0.5f) << path;
    }
}

/// The height of the centre of the node at `path` in `dump`, as a fraction of the window's `height`.
float CentreHeight(const nlohmann::json& dump, const std::string& path, float height) {
    auto r = RectOf(dump, path);
    return (r[1] + r[3] / 2) / height;
}

TEST(TallWindowTest, TheTitleAndTheGalleryDetailSpreadOverATallWindow) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", "1080x2400", "--scene", "01.Title"});
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1"); // the logo has settled and the sign-in choice is shown
    auto tall = game.Dump();
    game.Expect("size 1080x1920");
    game.Expect("wait 0.1");
    auto design = game.Dump();
    // The logo stays in the sky and the buttons on the hills of the background, which covers the window by its
    // height: both keep their place as a fraction of the height instead of crowding the middle.
    for (const char* path : {"Canvas/TitleImage", "Canvas/LoginPanel"})
        EXPECT_NEAR(CentreHeight(tall, path, 2400), CentreHeight(design, path, 1920), 0.01f) << path;

    game.Expect("goto 02.Main");
    game.Expect("tap Canvas/Gallery/Detail");
    game.Expect("wait 1");
    const std::string detail = "Canvas/GalleryDetail/";
    auto gap = [&](const nlohmann::json& dump) {
        return RectOf(dump, detail + "Title")[1] -
               (RectOf(dump, detail + "Picture")[1] + RectOf(dump, detail + "Picture")[3]);
    };
    auto usual = game.Dump();
    game.Expect("size 1080x2400");
    game.Expect("wait 0.1");
    auto tall2 = game.Dump();
    // The picture, its title and its story stay together; the spare height goes above and below them.
    EXPECT_NEAR(gap(tall2), gap(usual), 2.f);
    float above = RectOf(tall2, detail + "Picture")[1];
    auto story = RectOf(tall2, detail + "Story");
    float below = 2400 - (story[1] + story[3]);
    EXPECT_GT(above, 200.f);
    EXPECT_NEAR(above, below, 20.f);
}

} // namespace
} // namespace screens::test
