// The techniques book under the driver: opened from the main screen's header and from the Explain panel, pages
// turned with the mouse and the keyboard, and a Try-it page played (a wrong move, then the right one).
#include "DriverSession.h"
#include "SeedPrefs.h"

#include <gtest/gtest.h>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

using testing_support::Active;
using testing_support::NodeIn;
using testing_support::Text;

TEST(LearnDriverTest, ATryItPageIsPlayedWrongThenRight) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Tuto", 0}, {"User", "0_20_10"}});
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Learn");
    auto dump = game.Dump();
    ASSERT_TRUE(Active(dump, "Learn/Card"));
    EXPECT_EQ(Text(dump, "Learn/Card/Title"), "Full house");
    EXPECT_EQ(Text(dump, "Learn/Card/Page"), "1 of 28");
    // Three pages on, two with the mouse and one with the keyboard: pointing.
    game.Expect("tap Learn/Card/Next");
    game.Expect("tap Learn/Card/Next");
    game.Expect("key pagedown");
    dump = game.Dump();
    EXPECT_EQ(Text(dump, "Learn/Card/Title"), "Pointing");
    EXPECT_EQ(Text(dump, "Learn/Card/Met"), "");
    // The worked example: where to look, then the step.
    EXPECT_NE(Text(dump, "Learn/Card/Text").find("Look at "), std::string::npos);
    game.Expect("tap Learn/Card/Step");
    EXPECT_NE(Text(game.Dump(), "Learn/Card/Text").find("R4C7"), std::string::npos);
    // Try it: the step removes the 9 from R4C7 (cell 33); notes are on. A wrong note first, then the right one.
    game.Expect("tap Learn/Card/Try");
    dump = game.Dump();
    EXPECT_TRUE(Active(dump, "Learn/Card/Pad/Number9"));
    EXPECT_EQ(Text(dump, "Learn/Card/Pad/Notes/Label"), "Notes on");
    game.Expect("tap Learn/Card/Board/Cell33");
    game.Expect("tap Learn/Card/Pad/Number6");
    EXPECT_NE(Text(game.Dump(), "Learn/Card/Text").find("Not this one"), std::string::npos);
    game.Expect("tap Learn/Card/Board/Cell33");
    game.Expect("key 9");
    dump = game.Dump();
    EXPECT_NE(Text(dump, "Learn/Card/Text").find("Right!"), std::string::npos) << Text(dump, "Learn/Card/Text");
    EXPECT_EQ(Text(dump, "Learn/Card/Board/Cell33/Notes").find('9'), std::string::npos) << "the note is gone";
    EXPECT_EQ(Text(dump, "Learn/Card/Met"), "Met");
    EXPECT_NE(dump["prefs"].value("Techniques", "").find("pointing"), std::string::npos);
    // Back to the example, and Escape closes the book over the main screen.
    game.Expect("tap Learn/Card/Try");
    EXPECT_FALSE(Active(game.Dump(), "Learn/Card/Pad"));
    game.Expect("back");
    dump = game.Dump();
    EXPECT_FALSE(Active(dump, "Learn/Card"));
    EXPECT_TRUE(Active(dump, "Canvas/Header/Learn"));
    EXPECT_EQ(game.Finish(), 0);
}

TEST(LearnDriverTest, ExplainOpensTheBookAtThePageOfTheStepShown) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Tuto", 0}, {"User", "0_20_0"}});
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    game.Expect("tap Canvas/Controls/Explain");
    game.Expect("tap Canvas/Explain/Show");
    auto dump = game.Dump();
    const std::string technique = Text(dump, "Canvas/Explain/Title");
    ASSERT_TRUE(Active(dump, "Canvas/Explain/Learn"));
    game.Expect("tap Canvas/Explain/Learn");
    dump = game.Dump();
    EXPECT_TRUE(Active(dump, "Learn/Card"));
    EXPECT_EQ(Text(dump, "Learn/Card/Title"), technique);
    // Explain revealed it, so the player has met it.
    EXPECT_EQ(Text(dump, "Learn/Card/Met"), "Met");
    game.Expect("tap Learn/Card/Close");
    EXPECT_FALSE(Active(game.Dump(), "Learn/Card"));
    EXPECT_EQ(game.Finish(), 0);
}

TEST(LearnDriverTest, BothWindowShapesShowTheWholeCard) {
    for (const char* size : {"540x960", "1280x720"}) {
        TempDir data;
        SeedPrefs(data.Path(), {{"Tuto", 0}, {"User", "0_20_10"}});
        DriverSession game(data.Path(), {"--scene", "02.Main", "--size", size});
        game.Expect("waitfor 02.Main");
        game.Expect("tap Canvas/Header/Learn");
        // Every part of the card can be hit: the driver's tap fails on a node outside the window.
        for (const char* path : {"Learn/Card/Board/Cell0", "Learn/Card/Board/Cell80", "Learn/Card/Next",
                                 "Learn/Card/Previous", "Learn/Card/Try"})
            EXPECT_EQ(game.Command(std::string("hover ") + path), "ok") << size << " " << path;
        game.Expect("tap Learn/Card/Close");
        EXPECT_EQ(game.Finish(), 0);
    }
}

} // namespace
} // namespace screens::test
