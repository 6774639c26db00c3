// Free play end to end: a Hard puzzle made on the fly, played, resumed after a restart, solved and counted in its
// band's own statistics, apart from the story's.
#include "IngameDriverSupport.h"

#include "game/logic/Bands.h"
#include "game/logic/ExactSolver.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

using namespace ingame_driver;

const std::vector<std::pair<std::string, testing_support::SeedValue>> kReturningPlayer = {
    {"TermsOfService", 0}, {"LoadOld", 0}, {"Hand", 0}, {"Login", -1}, {"Tuto", 0}, {"User", "0_5_20"}};

// Waits until the puzzle is made (the spinner's cover goes); the board's digits then.
logic::Values AwaitPuzzle(DriverSession& game) {
    for (int i = 0; i < 300 && Active(game.Dump("Canvas/Board/Making"), "Canvas/Board/Making"); ++i)
        game.Expect("wait 0.1");
    auto dump = game.Dump("Canvas/Board");
    EXPECT_FALSE(Active(dump, "Canvas/Board/Making")) << "no puzzle was made";
    logic::Values values{};
    for (int i = 0; i < 81; ++i) {
        const std::string digit = Text(dump, Cell(i) + "/Digit");
        values[size_t(i)] = digit.empty() ? 0 : std::stoi(digit);
    }
    return values;
}

void OpenBand(DriverSession& game, const std::string& band) {
    game.Expect("goto 02.Main");
    game.Expect("tap Canvas/Header/FreePlay");
    game.Expect("wait 0.3");
    game.Expect("tap Canvas/FreePlay/Card/" + band);
    game.Expect("waitfor 04.Ingame");
}

TEST(FreePlayDriverTest, AHardPuzzleIsMadePlayedResumedAfterARestartAndCountedInItsOwnStatistics) {
    TempDir data;
    SeedPrefs(data.Path(), kReturningPlayer);
    logic::Values givens{}, solution{};
    std::vector<int> open;
    {
        DriverSession game(data.Path());
        OpenBand(game, "Hard");
        givens = AwaitPuzzle(game);
        // Made by the generator: one solution, graded Hard.
        ASSERT_EQ(logic::CountSolutions(givens, 2), 1);
        EXPECT_EQ(logic::BandOfPuzzle(givens), logic::Difficulty::Hard);
        solution = *logic::SolveUnique(givens);
        for (int i = 0; i < 81; ++i)
            if (givens[size_t(i)] == 0) open.push_back(i);
        auto header = game.Dump("Canvas");
        EXPECT_EQ(Text(header, "Canvas/Header/StageLabel"), "FREE PLAY");
        EXPECT_EQ(Text(header, "Canvas/Level/Text"), "Hard");
        for (int k = 0; k < 3; ++k) {
            game.Expect("tap " + Cell(open[size_t(k)]));
            game.Expect("tap " + Pad(solution[size_t(open[size_t(k)])]));
        }
        auto prefs = game.Dump("Canvas/Header");
        EXPECT_NE(Pref(prefs, "FreeBoard2"), "<none>");
        EXPECT_NE(Pref(prefs, "FreePuzzle2"), "<none>");
        EXPECT_EQ(Pref(prefs, "LastBoard"), "F2");
        EXPECT_EQ(Pref(prefs, "N0_2"), "<none>"); // the story's boards stay as they are
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        // Back through the title's Continue: the same puzzle with the same entries.
        DriverSession game(data.Path());
        game.Expect("waitfor 01.Title");
        game.Expect("key space");
        game.Expect("wait 0.1");
        game.Expect("tap Canvas/TopStartButton/Continue");
        game.Expect("waitfor 04.Ingame");
        game.Expect("wait 0.1");
        auto resumed = game.Dump("Canvas/Board");
        for (int i = 0; i < 81; ++i) {
            const bool entered = std::find(open.begin(), open.begin() + 3, i) != open.begin() + 3;
            const int shown = givens[size_t(i)] != 0 || entered ? solution[size_t(i)] : 0;
            ASSERT_EQ(Text(resumed, Cell(i) + "/Digit"), shown ? std::to_string(shown) : "") << "cell " << i;
        }
        for (size_t k = 3; k < open.size(); ++k) {
            game.Expect("tap " + Cell(open[k]));
            game.Expect("tap " + Pad(solution[size_t(open[k])]));
        }
        game.Expect("wait 2.5");
        auto cleared = game.Dump();
        EXPECT_TRUE(Active(cleared, "Canvas/ClearPanel"));
        EXPECT_EQ(Pref(cleared, "FreeStats2").rfind("1_", 0), 0u) << Pref(cleared, "FreeStats2");
        EXPECT_EQ(Pref(cleared, "Stats2"), "<none>"); // not the story's statistics
        EXPECT_EQ(Pref(cleared, "User"), "0_5_20");   // no story progress
        EXPECT_EQ(Pref(cleared, "FreeBoard2"), "<none>");
        EXPECT_EQ(Pref(cleared, "FreePuzzle2"), "<none>");
        // The statistics screen: the story's section untouched, the free-play section counts the clear.
        game.Expect("key s");
        game.Expect("wait 0.4");
        auto story = game.Dump("Stats");
        EXPECT_EQ(Text(story, "Stats/Panel/Card/Row0/Value2"), "0");
        game.Expect("tap Stats/Panel/Card/FreePlay");
        auto free = game.Dump("Stats");
        EXPECT_EQ(Text(free, "Stats/Panel/Card/Level2"), "Hard");
        EXPECT_EQ(Text(free, "Stats/Panel/Card/Row0/Label"), "Puzzles solved");
        EXPECT_EQ(Text(free, "Stats/Panel/Card/Row0/Value2"), "1");
        EXPECT_EQ(Text(free, "Stats/Panel/Card/Row0/Value0"), "0");
        game.Expect("back");
        game.Expect("wait 0.4");
        // The next puzzle of the band, made ahead.
        game.Expect("tap Canvas/ClearPanel/Card/Next");
        game.Expect("waitfor 04.Ingame");
        const logic::Values next = AwaitPuzzle(game);
        EXPECT_NE(next, givens);
        EXPECT_EQ(logic::CountSolutions(next, 2), 1);
        EXPECT_EQ(Text(game.Dump("Canvas/Header"), "Canvas/Header/Stage"), "2");
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(FreePlayDriverTest, CtrlNAndTheControlDropTheBoardForAnotherPuzzleOfTheBand) {
    TempDir data;
    SeedPrefs(data.Path(), kReturningPlayer);
    DriverSession game(data.Path());
    OpenBand(game, "Easy");
    const logic::Values first = AwaitPuzzle(game);
    EXPECT_EQ(logic::BandOfPuzzle(first), logic::Difficulty::Easy);
    game.Expect("key ctrl+n");
    game.Expect("waitfor 04.Ingame");
    const logic::Values second = AwaitPuzzle(game);
    EXPECT_NE(second, first);
    game.Expect("tap Canvas/Controls/NewPuzzle");
    game.Expect("waitfor 04.Ingame");
    const logic::Values third = AwaitPuzzle(game);
    EXPECT_NE(third, second);
    EXPECT_EQ(logic::BandOfPuzzle(third), logic::Difficulty::Easy);
    // On a stage there is no such control, and Ctrl+N does nothing.
    game.Expect("goto 02.Main");
    game.Expect("wait 0.3");
    game.Expect("tap Canvas/Grid/Content/Stage21"); // the next stage to play, on the page shown
    game.Expect("waitfor 04.Ingame");
    EXPECT_EQ(DriverSession::FindNode(game.Dump("Canvas/Controls"), "Canvas/Controls/NewPuzzle"), nullptr);
    game.Expect("key ctrl+n");
    game.Expect("wait 0.2");
    EXPECT_EQ(Text(game.Dump("Canvas/Header"), "Canvas/Header/StageLabel"), "STAGE");
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
