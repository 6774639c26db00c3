// The in-game scene driven end to end: the game headless, commands one by one, decisions from its dumps.
#include "IngameDriverSupport.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

using namespace ingame_driver;

// The difficulty pill names the level in the player's language.
TEST(IngameDriverTest, TheDifficultyPillIsInThePlayersLanguage) {
    struct Case {
        int language;
        int level;
        const char* name;
    };
    const Case cases[] = {
        {10, 0, "Easy"}, {15, 0, "Leicht"}, {30, 1, "Средний"}, {22, 2, "むずかしい"}, {23, 0, "쉬움"}};
    for (const auto& c : cases) {
        TempDir data;
        SeedPrefs(data.Path(), {{"Tuto", 0}, {"Option", "1_1_" + std::to_string(c.language) + "_0_0_0"}});
        DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", std::to_string(c.level)});
        game.Expect("waitfor 04.Ingame");
        EXPECT_EQ(Text(game.Dump(), "Canvas/Level/Text"), c.name) << c.language;
    }
}

TEST(IngameDriverTest, PlaysAStageAndRestoresItExactlyAfterLeaving) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    const std::vector<int> open = OpenCells(puzzle, 6);
    ASSERT_EQ(open.size(), 6u);
    std::string before;
    {
        SeedPrefs(data.Path(), {{"Tuto", 0}}); // the tutorial would cover the board on a first visit
        DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
        game.Expect("waitfor 04.Ingame");
        auto start = game.Dump();
        EXPECT_EQ(Text(start, "Canvas/Header/Stage"), "1");
        EXPECT_EQ(Text(start, "Canvas/Header/StageLabel"), "STAGE");
        EXPECT_EQ(Text(start, "Canvas/Level/Text"), "Easy");
        EXPECT_EQ(Pref(start, "N0_0"), "<none>");
        EXPECT_EQ(Pref(start, "Color"), "0");

        // A digit with the pad.
        game.Expect("tap " + Cell(open[0]));
        game.Expect("tap " + Pad(puzzle.SolutionOf(open[0])));
        // A digit with the keyboard.
        game.Expect("tap " + Cell(open[1]));
        game.Expect("key " + std::to_string(puzzle.SolutionOf(open[1])));
        auto entered = game.Dump();
        EXPECT_EQ(Text(entered, Cell(open[0]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[0])));
        EXPECT_EQ(Text(entered, Cell(open[1]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[1])));

        // A note in note mode.
        game.Expect("tap Canvas/Controls/Mode");
        game.Expect("tap " + Cell(open[2]));
        game.Expect("tap " + Pad(puzzle.SolutionOf(open[2])));
        game.Expect("tap Canvas/Controls/Mode");
        auto noted = game.Dump();
        EXPECT_TRUE(Active(noted, Cell(open[2]) + "/Note" + std::to_string(puzzle.SolutionOf(open[2]))));
        EXPECT_EQ(Text(noted, Cell(open[2]) + "/Digit"), "");

        // A held number stamped into two cells.
        const int held = puzzle.SolutionOf(open[3]);
        game.Expect("down " + Pad(held));
        game.Expect("wait 0.4");
        game.Expect("up " + Pad(held));
        auto holding = game.Dump();
        EXPECT_DOUBLE_EQ(Alpha(holding, Pad(held) + "/Digit"), 1.0);
        EXPECT_DOUBLE_EQ(Alpha(holding, Pad(held == 1 ? 2 : 1) + "/Digit"), 0.25);
        game.Expect("tap " + Cell(open[3]));
        game.Expect("wait 0.2");
        game.Expect("tap " + Cell(open[4]));
        auto stamped = game.Dump();
        EXPECT_EQ(Text(stamped, Cell(open[3]) + "/Digit"), std::to_string(held));
        EXPECT_EQ(Text(stamped, Cell(open[4]) + "/Digit"), std::to_string(held));
        // Undo takes the second stamp back; erase empties the first.
        game.Expect("wait 0.2");
        game.Expect("tap Canvas/Controls/Undo");
        auto undone = game.Dump();
        EXPECT_EQ(Text(undone, Cell(open[4]) + "/Digit"), "");
        game.Expect("tap " + Pad(held)); // lets the number go and enters it in the selected cell again
        game.Expect("tap " + Cell(open[3]));
        game.Expect("tap Canvas/Controls/Erase");
        auto erased = game.Dump();
        EXPECT_EQ(Text(erased, Cell(open[3]) + "/Digit"), "");

        // A hint: the stock of a first start is 5.
        EXPECT_EQ(Text(erased, "Canvas/Controls/Hint/Count/Text"), "5");
        game.Expect("tap " + Cell(open[5]));
        game.Expect("tap Canvas/Controls/Hint");
        game.Expect("wait 0.3");
        auto hinted = game.Dump();
        EXPECT_EQ(Text(hinted, Cell(open[5]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[5])));
        EXPECT_EQ(Text(hinted, "Canvas/Controls/Hint/Count/Text"), "4");
        before = Pref(hinted, "N0_0");
        ASSERT_NE(before, "<none>");
        // Back to the main screen.
        game.Expect("back");
        game.Expect("waitfor 02.Main");
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        SeedPrefs(data.Path(), {{"Tuto", 0}}); // the tutorial would cover the board on a first visit
        DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
        game.Expect("waitfor 04.Ingame");
        auto back = game.Dump();
        EXPECT_EQ(Pref(back, "N0_0"), before);
        EXPECT_EQ(Text(back, Cell(open[0]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[0])));
        EXPECT_TRUE(Active(back, Cell(open[2]) + "/Note" + std::to_string(puzzle.SolutionOf(open[2]))));
        EXPECT_EQ(Text(back, Cell(open[5]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[5])));
        EXPECT_EQ(Text(back, "Canvas/Controls/Hint/Count/Text"), "4");
        // A restore leaves no history: undo is dimmed.
        EXPECT_DOUBLE_EQ(Alpha(back, "Canvas/Controls/Undo/Icon"), 0.25);
        // Another difficulty of the same stage has its own, empty board.
        EXPECT_EQ(Pref(back, "N0_1"), "<none>");
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(IngameDriverTest, SolvingTheBoardByTapsStartsTheClearWave) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    SeedPrefs(data.Path(), {{"Tuto", 0}}); // the tutorial would cover the board on a first visit
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    std::vector<int> open;
    for (int i = 0; i < 81; ++i)
        if (!puzzle.IsGiven(i)) open.push_back(i);
    ASSERT_FALSE(open.empty());
    for (size_t k = 0; k + 1 < open.size(); ++k) {
        game.Expect("tap " + Cell(open[k]));
        game.Expect("tap " + Pad(puzzle.SolutionOf(open[k])));
    }
    auto almost = game.Dump();
    EXPECT_NE(Pref(almost, "N0_0"), "<none>");
    EXPECT_FALSE(Active(almost, "Canvas/Board/ClearBlock"));
    const int last = open.back();
    game.Expect("tap " + Cell(last));
    game.Expect("key " + std::to_string(puzzle.SolutionOf(last)));
    game.Expect("wait 0.3");
    auto solved = game.Dump();
    EXPECT_TRUE(Active(solved, "Canvas/Board/ClearBlock"));
    EXPECT_EQ(Pref(solved, "N0_0"), "<none>"); // deleted, and not written again by the last entry
    EXPECT_GT(Alpha(solved, "Canvas/Board/ClearEffect"), 0.0);
    // The progress counter moved on: the first stage was the next open one.
    EXPECT_EQ(Pref(solved, "User").substr(Pref(solved, "User").rfind('_') + 1), "1");
    // The board takes no further taps: the block is over it.
    EXPECT_NE(game.Command("tap " + Cell(last)), "ok");
    game.Expect("wait 2");
    auto later = game.Dump();
    EXPECT_EQ(Pref(later, "N0_0"), "<none>");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(IngameDriverTest, StoredThemeIndexOutsideTheButtonsMarksBlack) {
    TempDir data;
    {
        SeedPrefs(data.Path(), {{"Tuto", 0}}); // the tutorial would cover the board on a first visit
        DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
        game.Expect("waitfor 04.Ingame");
        game.Expect("tap Canvas/Header/Color");
        game.Expect("wait 0.8");
        game.Expect("tap Canvas/ColorPanel/Card/Gray");
        game.Expect("wait 0.5");
        auto gray = game.Dump();
        EXPECT_EQ(Pref(gray, "Color"), "1");
        EXPECT_NEAR(Alpha(gray, "Canvas/ColorPanel/Card/Gray"), 1.0, 1e-6);
        EXPECT_NEAR(Alpha(gray, "Canvas/ColorPanel/Card/White"), 0.0, 1e-6);
        // The open panel blocks the board.
        EXPECT_NE(game.Command("tap " + Cell(40)), "ok");
        game.Expect("back");
        game.Expect("wait 0.8");
        EXPECT_EQ(game.Command("tap " + Cell(40)), "ok");
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        SeedPrefs(data.Path(), {{"Tuto", 0}}); // the tutorial would cover the board on a first visit
        DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
        game.Expect("waitfor 04.Ingame");
        game.Expect("wait 0.5");
        EXPECT_EQ(Pref(game.Dump(), "Color"), "1");
        EXPECT_EQ(game.Finish(), 0);
    }
}

} // namespace
