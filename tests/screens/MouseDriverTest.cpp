// The mouse on the screens, under the driver: a quick flick and the wheel turn the grid's pages, the wheel turns
// the story viewer's and the gallery's; a button under the resting mouse shows its hover state.
#include "DriverSession.h"
#include "PngPicture.h"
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

TEST(WheelTest, TheWheelAndADragOverTheStoryTextTurnThePagesToo) {
    for (const char* size : {"540x960", "1280x720"}) {
        SCOPED_TRACE(size);
        TempDir data;
        SeedPrefs(data.Path(), ReturningPlayer(60));
        DriverSession game(data.Path(), {"--size", size, "--scene", "03.Story"});
        game.Expect("waitfor 03.Story");
        game.Expect("wheel Canvas/Text/Story -1"); // towards the player: the next page
        game.Expect("wait 0.5");
        EXPECT_TRUE(CentreIn(game.Dump(), "Canvas/Pages/Content/Page1", "Canvas/Pages")) << "the wheel over the text";
        game.Expect("drag Canvas/Text/Story -200 0"); // a swipe to the left: the next page again
        game.Expect("wait 0.6");
        EXPECT_TRUE(CentreIn(game.Dump(), "Canvas/Pages/Content/Page2", "Canvas/Pages")) << "the drag over the text";
        game.Expect("wheel Canvas/Text/Title 1");
        game.Expect("wait 0.5");
        EXPECT_TRUE(CentreIn(game.Dump(), "Canvas/Pages/Content/Page1", "Canvas/Pages"));
    }
}

struct HoverCase {
    const char* name;
    const char* scene;
    const char* button;
};

class HoverTest : public testing::TestWithParam<HoverCase> {};

// The drawn button darkens under the mouse, and is drawn as before once the mouse has left the window.
TEST_P(HoverTest, AButtonShowsItsHoverStateUnderTheMouseUntilTheMouseLeaves) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", "1280x720"});
    game.Expect(std::string("goto ") + GetParam().scene);
    game.Expect("wait 1");
    const std::string button = GetParam().button;
    auto look = [&](const std::string& name, bool hovered) {
        auto dump = game.Dump();
        const auto* node = DriverSession::FindNode(dump, button);
        EXPECT_NE(node, nullptr) << button;
        if (!node) return testing_support::MeanColour{};
        EXPECT_EQ((*node)["hovered"], hovered) << button << " (" << name << ")";
        auto file = data.Path() / (name + ".png");
        game.Expect("shot " + file.string());
        const auto& r = (*node)["rect"];
        testing_support::PngPicture picture(file);
        EXPECT_GT(picture.Width(), 0) << "cannot read " << file;
        // The middle of the button: its face, without the rounded corners.
        float x = r[0].get<float>(), y = r[1].get<float>(), w = r[2].get<float>(), h = r[3].get<float>();
        return picture.Mean(int(x + w / 4), int(y + h / 4), int(w / 2), int(h / 2));
    };
    auto before = look("before", false);
    game.Expect("hover " + button);
    auto over = look("over", true);
    game.Expect("hover none");
    auto after = look("after", false);
    EXPECT_LT(over.Brightness(), before.Brightness() - 8) << "the button does not change under the mouse";
    EXPECT_LT(after.DistanceTo(before), 3.0) << "the hover state stays after the mouse left";
}

INSTANTIATE_TEST_SUITE_P(Buttons, HoverTest,
                         testing::Values(HoverCase{"StoryButton", "02.Main", "Canvas/Story"},
                                         HoverCase{"PadKey", "04.Ingame", "Canvas/NumberPad/Number5"},
                                         HoverCase{"PlayControl", "04.Ingame", "Canvas/Controls/Explain"}),
                         [](const testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace screens::test
