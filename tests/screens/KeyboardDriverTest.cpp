// The screens with the keyboard alone, under the driver: where the focus starts, Tab order, arrows in the grid,
// and a whole first journey without the pointer.
#include "DriverSession.h"
#include "SeedPrefs.h"

#include <gtest/gtest.h>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

std::string FocusOf(const nlohmann::json& dump) {
    return dump["focus"].is_string() ? dump["focus"].get<std::string>() : "";
}

// Lets the game run until the focus is on `path` (the screens fade in, sign-in answers arrive); the focus then.
std::string AwaitFocus(DriverSession& game, const std::string& path) {
    std::string focus;
    for (int i = 0; i < 20 && focus != path; ++i) {
        game.Expect("wait 0.25");
        focus = FocusOf(game.Dump());
    }
    return focus;
}

TEST(KeyboardDriverTest, AFirstStartReachesStageOneAndComesBackWithKeysAlone) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Tuto", 1}});
    testing_support::UseNoCloudProject(data.Path() / "config"); // guest play is the only way in, peers or not
    DriverSession game(data.Path(), {"--size", "1280x720"});
    game.Expect("waitfor +GDPR");
    game.Expect("wait 0.1");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/SafeArea/Popup/Accept");
    game.Expect("key return"); // accepts all and goes on
    game.Expect("waitfor 01.Title");
    // A first start offers the ways in (here playing as a guest), then the start button.
    EXPECT_EQ(AwaitFocus(game, "Canvas/LoginPanel/GuestLogin"), "Canvas/LoginPanel/GuestLogin");
    game.Expect("key return");
    EXPECT_EQ(AwaitFocus(game, "Canvas/TopStartButton/StartButton"), "Canvas/TopStartButton/StartButton");
    game.Expect("key space");
    game.Expect("waitfor 02.Main");
    game.Expect("wait 0.6");
    auto main = game.Dump();
    EXPECT_EQ(FocusOf(main), "Canvas/Grid/Content/Stage1"); // the next stage to play
    EXPECT_TRUE(main["focusRing"].get<bool>());             // the keyboard is in use: its ring shows
    game.Expect("key return");
    game.Expect("waitfor 04.Ingame");
    EXPECT_EQ(game.Dump()["prefs"].value("TermsOfService", -1), 0);
    game.Expect("key escape");
    game.Expect("waitfor 02.Main");
}

TEST(KeyboardDriverTest, TabWalksTheControlsInReadingOrderAndTheArrowsMoveInTheGrid) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", "540x960"});
    game.Expect("goto 02.Main");
    game.Expect("wait 0.1");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Grid/Content/Stage4");
    game.Expect("key right");
    auto moved = game.Dump();
    EXPECT_EQ(FocusOf(moved), "Canvas/Grid/Content/Stage5");
    EXPECT_TRUE(moved["focusRing"].get<bool>());
    game.Expect("key down");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Grid/Content/Stage10");
    // Tab goes on in reading order, Shift+Tab back.
    game.Expect("key tab");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Grid/Content/Stage11");
    game.Expect("key shift+tab");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Grid/Content/Stage10");
    // Around the end to the top: the header from left to right.
    std::string focus;
    for (int i = 0; i < 40 && focus != "Canvas/Header/Back"; ++i) {
        game.Expect("key tab");
        focus = FocusOf(game.Dump());
    }
    ASSERT_EQ(focus, "Canvas/Header/Back");
    game.Expect("key tab");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Header/Learn");
    game.Expect("key tab");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Header/FreePlay");
    game.Expect("key tab");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Header/Level");
    game.Expect("key tab");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Header/Stats");
    game.Expect("key tab");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Header/Options");
    game.Expect("key return"); // opens the options panel: Tab stays inside it
    game.Expect("wait 0.6");
    for (int i = 0; i < 6; ++i) {
        game.Expect("key tab");
        EXPECT_EQ(FocusOf(game.Dump()).rfind("Canvas/Option/", 0), 0u) << FocusOf(game.Dump());
    }
}

TEST(KeyboardDriverTest, ShiftAndADigitHoldTheNumberUntilEscapeOrTheSameKeysLetItGo) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(0));
    DriverSession game(data.Path(), {"--size", "1280x720"});
    game.Expect("goto 04.Ingame");
    auto alpha = [&](int digit) {
        auto dump = game.Dump();
        const auto* node = DriverSession::FindNode(dump, "Canvas/NumberPad/Number" + std::to_string(digit) + "/Digit");
        return node ? (*node)["alpha"].get<float>() : -1.f;
    };
    auto text = [&](const std::string& path) {
        auto dump = game.Dump();
        const auto* node = DriverSession::FindNode(dump, path);
        return node && (*node)["text"].is_string() ? (*node)["text"].get<std::string>() : "";
    };
    game.Expect("key shift+5"); // 5 is held: the other digits dim
    EXPECT_LT(alpha(4), 0.5f);
    EXPECT_GT(alpha(5), 0.9f);
    game.Expect("tap Canvas/Board/Cell2"); // an empty cell: the held 5 goes in
    EXPECT_EQ(text("Canvas/Board/Cell2/Digit"), "5");
    game.Expect("key escape"); // lets go, and stays in the stage
    EXPECT_GT(alpha(4), 0.9f);
    EXPECT_EQ(game.Dump()["scene"], "04.Ingame");
    game.Expect("key shift+7");
    EXPECT_LT(alpha(4), 0.5f);
    game.Expect("key shift+7"); // the same keys again let it go
    EXPECT_GT(alpha(4), 0.9f);
    game.Expect("key escape"); // nothing held: back to the main screen
    game.Expect("waitfor 02.Main");
}

// Whether the node at `path` is active now.
bool ActiveIn(DriverSession& game, const std::string& path) {
    auto dump = game.Dump();
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["active"].get<bool>();
}

// Opens the Keys page with `button`: all its rows, the focus on its close button; Escape then closes only it.
void OpenAndEscapeTheKeysPage(DriverSession& game, const std::string& button) {
    game.Expect("tap " + button);
    EXPECT_TRUE(ActiveIn(game, "KeysPage/Card/Row14/Action"));
    EXPECT_EQ(FocusOf(game.Dump()), "KeysPage/Card/Close");
    game.Expect("key escape"); // closes the page, not the options panel below
    EXPECT_FALSE(ActiveIn(game, "KeysPage"));
}

TEST(KeyboardDriverTest, TheKeysPageOpensFromTheOptionsAndTheTutorialAndEscapeClosesOnlyIt) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", "1280x720"});
    auto active = [&](const std::string& path) { return ActiveIn(game, path); };
    game.Expect("goto 02.Main");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.6");
    OpenAndEscapeTheKeysPage(game, "Canvas/Option/Panel/Keys");
    EXPECT_TRUE(active("Canvas/Option/Panel"));
    game.Expect("goto 04.Ingame");
    game.Expect("tap Canvas/Header/Tutorial");
    game.Expect("wait 0.6");
    game.Expect("tap Canvas/Tutorial/Keys");
    EXPECT_TRUE(active("KeysPage"));
    game.Expect("key return"); // the focused close button
    EXPECT_FALSE(active("KeysPage"));
    EXPECT_EQ(game.Dump()["scene"], "04.Ingame");
}

TEST(KeyboardDriverTest, TheKeysPageOpensFromTheInGameOptionsAndEscapeLeavesTheOptionsOpen) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", "1080x1920"});
    game.Expect("goto 04.Ingame");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.6");
    OpenAndEscapeTheKeysPage(game, "Canvas/OptionPanel/Card/Keys");
    auto card = game.Dump();
    EXPECT_TRUE((*DriverSession::FindNode(card, "Canvas/OptionPanel/Card/Close"))["visible"].get<bool>());
    game.Expect("tap Canvas/OptionPanel/Card/Close"); // the panel is still open and takes presses
    game.Expect("wait 0.6");
    EXPECT_EQ(game.Dump()["scene"], "04.Ingame");
}

TEST(KeyboardDriverTest, AnArrowThatTurnsTheGridPageTakesTheFocusToTheSameRowOnTheNewPage) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", "540x960"});
    game.Expect("goto 02.Main");
    game.Expect("wait 0.1");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Grid/Content/Stage4");
    game.Expect("key down");
    game.Expect("key right"); // Stage10, the middle row's right end
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Grid/Content/Stage10");
    game.Expect("key right"); // the page turns
    EXPECT_EQ(AwaitFocus(game, "Canvas/Grid/Content/Stage21"), "Canvas/Grid/Content/Stage21");
    auto turned = game.Dump();
    EXPECT_TRUE(turned["focusRing"].get<bool>());
    // The arrows go on from there inside the new page, and back across the edge.
    game.Expect("key right");
    EXPECT_EQ(FocusOf(game.Dump()), "Canvas/Grid/Content/Stage22");
    game.Expect("key left");
    game.Expect("key left"); // back to page 0
    EXPECT_EQ(AwaitFocus(game, "Canvas/Grid/Content/Stage10"), "Canvas/Grid/Content/Stage10");
    game.Expect("key return"); // a locked stage only clicks: still on the main screen
    EXPECT_EQ(game.Dump()["scene"], "02.Main");
}

} // namespace
} // namespace screens::test
