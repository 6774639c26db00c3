// The pause cover and the desktop keys of play (Ctrl+digit notes, right-click notes, 0, Ctrl+R, F1), end to end.
#include "IngameDriverSupport.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

using namespace ingame_driver;

std::vector<std::string> GameArgs() { return {"--scene", "04.Ingame", "--stage", "1", "--level", "0"}; }

std::string Note(int cellNum, int digit) { return Cell(cellNum) + "/Note" + std::to_string(digit); }

void OpenStage(DriverSession& game) {
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.2");
}

std::string Timer(DriverSession& game) { return Text(game.Dump("Canvas/Header"), "Canvas/Header/Timer"); }

bool Paused(DriverSession& game) { return Active(game.Dump("Canvas/Pause"), "Canvas/Pause"); }

TEST(PauseDriverTest, TheCoverHidesTheBoardStopsTheTimerAndEachWayResumes) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    DriverSession game(data.Path(), GameArgs());
    OpenStage(game);
    game.Expect("wait 1.2");
    EXPECT_EQ(Timer(game), "0:01");
    // Each way in with each way out; the clock stands while the cover is up.
    struct Case {
        const char* pause;
        const char* resume;
    };
    const Case cases[] = {{"tap Canvas/Header/Pause", "tap Canvas/Pause/Resume"},
                          {"key p", "key p"},
                          {"tap Canvas/Header/Pause", "key space"},
                          {"key p", "key return"},
                          {"key p", "tap Canvas/Pause"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pause) + " / " + c.resume);
        game.Expect(c.pause);
        ASSERT_TRUE(Paused(game));
        const std::string stopped = Timer(game);
        // Nothing of the board can be reached under the cover.
        EXPECT_NE(game.Command("tap " + Cell(2)), "ok");
        game.Expect("wait 2.5");
        EXPECT_EQ(Timer(game), stopped);
        game.Expect(c.resume);
        EXPECT_FALSE(Paused(game));
        game.Expect("wait 1.1");
        EXPECT_NE(Timer(game), stopped);
    }
    // The keyboard's focus enters the cover on Resume.
    game.Expect("key p");
    EXPECT_EQ(game.Dump("Canvas/Pause")["focus"], "Canvas/Pause/Resume");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(PauseDriverTest, LosingTheFocusCoversTheBoardUnlessTurnedOffAndEscapeStillGoesBack) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    DriverSession game(data.Path(), GameArgs());
    OpenStage(game);
    game.Expect("focus lost");
    game.Expect("focus gained");
    EXPECT_TRUE(Paused(game)); // still covered when the player comes back
    game.Expect("key p");
    // Turned off in the options: a lost focus only stops the clock.
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.8");
    auto before = game.Dump("Canvas/OptionPanel");
    EXPECT_TRUE(Active(before, "Canvas/OptionPanel/Card/PauseOnFocusLoss/On"));
    game.Expect("tap Canvas/OptionPanel/Card/PauseOnFocusLoss");
    auto after = game.Dump();
    EXPECT_TRUE(Active(after, "Canvas/OptionPanel/Card/PauseOnFocusLoss/Off"));
    EXPECT_EQ(Pref(after, "PauseOnFocusLoss"), "0");
    game.Expect("back");
    game.Expect("wait 0.8");
    game.Expect("focus lost");
    game.Expect("focus gained");
    EXPECT_FALSE(Paused(game));
    // Escape is the back key under the cover as everywhere: back to the main screen.
    game.Expect("key p");
    game.Expect("key escape");
    game.Expect("waitfor 02.Main");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(KeysDriverTest, CtrlDigitAndRightClickToggleNotesAndZeroErases) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    const std::vector<int> open = OpenCells(puzzle, 3);
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    DriverSession game(data.Path(), GameArgs());
    OpenStage(game);
    // Ctrl+5 in play mode writes a note, not the digit; again takes it away.
    game.Expect("tap " + Cell(open[0]));
    game.Expect("key ctrl+5");
    auto noted = game.Dump();
    EXPECT_TRUE(Active(noted, Note(open[0], 5)));
    EXPECT_EQ(Text(noted, Cell(open[0]) + "/Digit"), "");
    EXPECT_NE(Pref(noted, "N0_0"), "<none>"); // stored like any move
    game.Expect("key ctrl+5");
    EXPECT_FALSE(Active(game.Dump(), Note(open[0], 5)));
    // A right-click notes the last number chosen (5 here) in the cell under the pointer, and moves the selection.
    game.Expect("rclick " + Cell(open[1]));
    EXPECT_TRUE(Active(game.Dump(), Note(open[1], 5)));
    // With a number held, the held one.
    game.Expect("key shift+7");
    game.Expect("rclick " + Cell(open[2]));
    auto held = game.Dump();
    EXPECT_TRUE(Active(held, Note(open[2], 7)));
    EXPECT_FALSE(Active(held, Note(open[2], 5)));
    EXPECT_EQ(Text(held, Cell(open[2]) + "/Digit"), ""); // the held number is not placed by the right-click
    game.Expect("key shift+7");
    // A right-click on a given does nothing.
    int given = 0;
    while (!puzzle.IsGiven(given))
        ++given;
    game.Expect("rclick " + Cell(given));
    for (int d = 1; d <= 9; ++d)
        EXPECT_FALSE(Active(game.Dump(), Note(given, d)));
    // 0 erases a digit like Backspace.
    game.Expect("tap " + Cell(open[0]));
    game.Expect("key " + std::to_string(puzzle.SolutionOf(open[0])));
    EXPECT_EQ(Text(game.Dump(), Cell(open[0]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[0])));
    game.Expect("key 0");
    EXPECT_EQ(Text(game.Dump(), Cell(open[0]) + "/Digit"), "");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(KeysDriverTest, CtrlRAsksBeforeRestartingAndF1OpensTheKeysPage) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    const std::vector<int> open = OpenCells(puzzle, 1);
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    DriverSession game(data.Path(), GameArgs());
    OpenStage(game);
    game.Expect("tap " + Cell(open[0]));
    game.Expect("tap " + Pad(puzzle.SolutionOf(open[0])));
    ASSERT_NE(Pref(game.Dump(), "N0_0"), "<none>");
    game.Expect("key ctrl+r");
    game.Expect("wait 0.8");
    EXPECT_TRUE(Active(game.Dump("Canvas/OptionPanel"), "Canvas/OptionPanel/Confirm"));
    // Cancel keeps the board; asking again and confirming starts it afresh.
    game.Expect("tap Canvas/OptionPanel/Confirm/Card/No");
    EXPECT_NE(Pref(game.Dump(), "N0_0"), "<none>");
    game.Expect("back");
    game.Expect("wait 0.8");
    game.Expect("key ctrl+r");
    game.Expect("wait 0.8");
    game.Expect("tap Canvas/OptionPanel/Confirm/Card/Yes");
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.2");
    auto fresh = game.Dump();
    EXPECT_EQ(Pref(fresh, "N0_0"), "<none>");
    EXPECT_EQ(Text(fresh, Cell(open[0]) + "/Digit"), "");
    // F1 opens the Keys page with the new keys listed, and closes it again.
    game.Expect("key f1");
    auto keys = game.Dump("KeysPage");
    EXPECT_TRUE(Active(keys, "KeysPage/Card"));
    std::vector<std::string> listed;
    for (int n = 0; const nlohmann::json* row = DriverSession::FindNode(keys, "KeysPage/Card/Row" + std::to_string(n));
         ++n)
        listed.push_back((*row)["active"].get<bool>() ? Text(keys, "KeysPage/Card/Row" + std::to_string(n) + "/Keys")
                                                      : "");
    for (const char* key : {"Ctrl + 1 – 9", "0, Backspace, Delete", "P", "Ctrl + R", "F1"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), key), listed.end()) << key;
    game.Expect("key f1");
    EXPECT_FALSE(Active(game.Dump("KeysPage"), "KeysPage/Card"));
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
