// The screens on windows wider than tall, under the driver: the board's size in play, and a live switch between
// the portrait and landscape layouts that keeps what the player was doing.
#include "DriverSession.h"
#include "PngPicture.h"
#include "SeedPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    float CentreX() const { return x + w / 2; }
};

Box RectOf(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << "no node " << path;
    if (!node) return {};
    const auto& r = (*node)["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}
bool Visible(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["visible"].get<bool>();
}
bool Inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
           inner.Bottom() <= outer.Bottom() + 0.5f;
}
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.Right() - 0.5f && b.x < a.Right() - 0.5f && a.y < b.Bottom() - 0.5f && b.y < a.Bottom() - 0.5f;
}

class LandscapeBoardTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LandscapeBoardTest, TheBoardTakesMostOfTheHeightBesideAColumnWithAThreeByThreePad) {
    auto [width, height] = GetParam();
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", std::to_string(width) + "x" + std::to_string(height)});
    game.Expect("goto 04.Ingame");
    auto dump = game.Dump();
    Box window{0, 0, float(width), float(height)};
    Box board = RectOf(dump, "Canvas/Board");
    EXPECT_GE(board.h, 0.8f * float(height)) << width << "x" << height;
    EXPECT_NEAR(board.w, board.h, 1.f);
    EXPECT_TRUE(Inside(board, window));
    // The column beside the board holds the header, the controls and the pad, all on screen.
    for (const char* path : {"Canvas/Header/Back", "Canvas/Header/Options", "Canvas/Header/Stage", "Canvas/Level",
                             "Canvas/Controls/Undo", "Canvas/Controls/Hint", "Canvas/NumberPad"}) {
        Box part = RectOf(dump, path);
        EXPECT_TRUE(Inside(part, window)) << path;
        EXPECT_GE(part.x, board.Right()) << path << " beside the board";
    }
    // Numbers in a 3x3 block: 1 2 3 on a row, 4 under 1, large keys.
    Box one = RectOf(dump, "Canvas/NumberPad/Number1"), three = RectOf(dump, "Canvas/NumberPad/Number3");
    Box four = RectOf(dump, "Canvas/NumberPad/Number4"), nine = RectOf(dump, "Canvas/NumberPad/Number9");
    EXPECT_NEAR(one.y, three.y, 1.f);
    EXPECT_GT(three.x, one.Right());
    EXPECT_NEAR(four.x, one.x, 1.f);
    EXPECT_GT(four.y, one.Bottom() - 0.5f);
    EXPECT_GE(one.h, 0.1f * float(height));
    EXPECT_TRUE(Inside(nine, window));
    EXPECT_FALSE(Overlap(RectOf(dump, "Canvas/Controls/Hint"), one));
    // The cells still take presses where they are drawn.
    game.Expect("tap Canvas/Board/Cell40");
}

INSTANTIATE_TEST_SUITE_P(Windows, LandscapeBoardTest,
                         testing::Values(std::pair{1280, 720}, std::pair{1366, 768}, std::pair{1920, 1080},
                                         std::pair{2560, 1440}));

TEST(LandscapeSwitchTest, TurningTheWindowKeepsTheGridPageAndTheOpenPanel) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(40)); // the grid opens on page 2
    DriverSession game(data.Path(), {"--size", "540x960"});
    game.Expect("goto 02.Main");
    game.Expect("key left");
    game.Expect("wait 0.5");
    const std::string stage = "Canvas/Grid/Content/Stage16"; // the first stage of page 1
    auto inGrid = [&](const nlohmann::json& dump) { return Inside(RectOf(dump, stage), RectOf(dump, "Canvas/Grid")); };
    auto portrait = game.Dump();
    ASSERT_TRUE(inGrid(portrait));
    EXPECT_NEAR(RectOf(portrait, "Canvas/Grid").CentreX(), 270, 2);
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.6");

    game.Expect("size 960x540");
    auto wide = game.Dump();
    EXPECT_TRUE(inGrid(wide));
    // The grid moved to the right half, the gallery to the left one.
    EXPECT_GT(RectOf(wide, "Canvas/Grid").CentreX(), 480);
    EXPECT_LT(RectOf(wide, "Canvas/Gallery").CentreX(), 480);
    EXPECT_TRUE(Visible(wide, "Canvas/Option/Panel"));
    EXPECT_TRUE(Inside(RectOf(wide, "Canvas/Option/Panel"), {0, 0, 960, 540}));

    game.Expect("back"); // the panel closes as in portrait
    game.Expect("wait 0.6");
    game.Expect("size 540x960");
    auto back = game.Dump();
    EXPECT_TRUE(inGrid(back));
    EXPECT_NEAR(RectOf(back, "Canvas/Grid").CentreX(), 270, 2);
    EXPECT_FALSE(Visible(back, "Canvas/Option/Panel"));
    game.Expect("tap " + stage);
    game.Expect("waitfor 04.Ingame");
}

/// How much larger the box of the text at `path` is drawn than its type (box height over the type's pixels).
float BoxOverType(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << "no node " << path;
    int px = node ? node->value("fontPx", 0) : 0;
    EXPECT_GT(px, 0) << path << " not drawn";
    return px > 0 ? RectOf(dump, path).h / float(px) : 0;
}

TEST(LandscapeMainTest, TheGridAndTheStoryButtonDrawTheirTextsAtTheirSizeNotStretched) {
    // A label scaled up as a block is rasterised at its unscaled size and stretched: its box grows against its
    // type. Laid out at its own size, box and type grow together, as in portrait.
    const std::vector<std::string> texts = {"Canvas/Grid/Content/Stage1/Number", "Canvas/Story/Label"};
    auto ratios = [&](const char* size) {
        TempDir data;
        SeedPrefs(data.Path(), ReturningPlayer(3));
        DriverSession game(data.Path(), {"--size", size, "--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        game.Expect("wait 0.5");
        auto dump = game.Dump();
        std::vector<float> out;
        for (const auto& path : texts)
            out.push_back(BoxOverType(dump, path));
        return out;
    };
    auto portrait = ratios("540x960"), wide = ratios("1920x1080");
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_NEAR(wide[i], portrait[i], 0.08f * portrait[i]) << texts[i];
}

TEST(LandscapeMainTest, TheGalleryStoryKeepsClearOfTheRightRim) {
    // Lines that fill the width (Japanese here) must stop short of the card's rim, further from it than the
    // picture is from the left one, in both shapes.
    for (const char* size : {"540x960", "1920x1080"}) {
        TempDir data;
        auto prefs = ReturningPlayer(3);
        for (auto& pref : prefs)
            if (pref.key == "Option") pref.value = "1_1_22_0_0_0";
        SeedPrefs(data.Path(), prefs);
        DriverSession game(data.Path(), {"--size", size, "--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        auto dump = game.Dump();
        Box card = RectOf(dump, "Canvas/Gallery"), story = RectOf(dump, "Canvas/Gallery/Story");
        Box picture = RectOf(dump, "Canvas/Gallery/Pictures");
        float leftClear = picture.x - card.x, rightClear = card.Right() - story.Right();
        EXPECT_GE(rightClear, leftClear + 0.02f * card.w) << size;
        EXPECT_TRUE(Inside(story, card)) << size;
    }
}

TEST(LandscapeSwitchTest, TurningTheWindowKeepsTheStoryPage) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(60));
    DriverSession game(data.Path(), {"--size", "960x540"});
    game.Expect("goto 03.Story");
    game.Expect("key right");
    game.Expect("key right");
    game.Expect("wait 0.5");
    const std::string page = "Canvas/Pages/Content/Page2";
    auto shown = [&](const nlohmann::json& dump) {
        return std::abs(RectOf(dump, page).CentreX() - RectOf(dump, "Canvas/Pages").CentreX()) < 2;
    };
    auto wide = game.Dump();
    EXPECT_TRUE(shown(wide));
    // The picture beside its text, at nearly the full height.
    EXPECT_LT(RectOf(wide, "Canvas/Pages").Right(), RectOf(wide, "Canvas/Text").x + 1);
    EXPECT_GE(RectOf(wide, page).h, 0.7f * 540);
    game.Expect("size 540x960");
    auto tall = game.Dump();
    EXPECT_TRUE(shown(tall));
    EXPECT_LT(RectOf(tall, "Canvas/Pages").Bottom(), RectOf(tall, "Canvas/Text").y + 1);
    game.Expect("size 960x540");
    EXPECT_TRUE(shown(game.Dump()));
}

TEST(LandscapeSwitchTest, TheOffScreenOutputTakesEachSizeAskedForWholly) {
    // Off-screen the output is made again at each size, of the window's own shape: wider or taller than the start.
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(1));
    DriverSession game(data.Path(), {"--size", "540x960"});
    game.Expect("goto 02.Main");
    for (auto [w, h] : {std::pair{1600, 500}, std::pair{400, 1200}, std::pair{540, 960}}) {
        auto file = data.Path() / ("shot-" + std::to_string(w) + ".png");
        game.Expect("size " + std::to_string(w) + "x" + std::to_string(h));
        game.Expect("shot " + file.string());
        testing_support::PngPicture shot(file);
        EXPECT_EQ(shot.Width(), w);
        EXPECT_EQ(shot.Height(), h);
        // Drawn to its far corner: the backdrop covers the whole output.
        EXPECT_GT(shot.Mean(w * 7 / 8, h * 7 / 8, w / 8, h / 8).Brightness(), 4.0) << w << "x" << h;
    }
}

// On tall windows the story's picture takes nearly the whole width, and the text card under it is opaque (no star
// or peak of the sky behind shows through the letters) with its story still at a readable size.
class TallStoryTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TallStoryTest, PictureFillsTheWidthOverAnOpaqueCard) {
    const auto [width, height] = GetParam();
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(300));
    DriverSession game(data.Path(), {"--size", std::to_string(width) + "x" + std::to_string(height)});
    game.Expect("goto 03.Story");
    game.Expect("key right");
    game.Expect("wait 0.5");
    auto dump = game.Dump("Canvas");
    // The page's picture, or its lock picture where the page is not open yet: both are drawn the same size.
    const std::string page = "Canvas/Pages/Content/Page1/";
    const Box picture = RectOf(dump, page + (Visible(dump, page + "Illust") ? "Illust" : "Lock"));
    EXPECT_GE(picture.w, 0.9f * float(width));
    EXPECT_NEAR(picture.h, picture.w * 4 / 3, 2);
    EXPECT_GE(picture.y, 0);
    EXPECT_LE(picture.Bottom(), float(height));
    const auto* card = DriverSession::FindNode(dump, "Canvas/Text");
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ((*card)["alpha"].get<float>(), 1.0f);
    const auto* story = DriverSession::FindNode(dump, "Canvas/Text/Story");
    ASSERT_NE(story, nullptr);
    EXPECT_GE((*story)["fontPx"].get<int>(), 14);
    EXPECT_LE(RectOf(dump, "Canvas/Text/Story").Bottom(), float(height));
}

INSTANTIATE_TEST_SUITE_P(PhoneWindows, TallStoryTest,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2400}, std::pair{720, 1280}));

} // namespace
} // namespace screens::test
