// The play aids driven end to end: redo, fill notes and the stage timer in the real game, headless.
#include "IngameDriverSupport.h"

#include "game/board/Candidates.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

using namespace ingame_driver;

/// Starts stage 1 on Easy with the first-visit tutorial already seen.
void OpenStage(DriverSession& game) {
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.2");
}

std::vector<std::string> GameArgs() { return {"--scene", "04.Ingame", "--stage", "1", "--level", "0"}; }

TEST(PlayAidsDriverTest, RedoBringsBackEachUndoInOrderUntilANewMove) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    const std::vector<int> open = OpenCells(puzzle, 3);
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    DriverSession game(data.Path(), GameArgs());
    OpenStage(game);
    EXPECT_DOUBLE_EQ(Alpha(game.Dump(), "Canvas/Controls/Redo/Icon"), 0.25);
    std::vector<std::string> boards;
    for (int k = 0; k < 2; ++k) {
        game.Expect("tap " + Cell(open[k]));
        game.Expect("tap " + Pad(puzzle.SolutionOf(open[k])));
        game.Expect("wait 0.2");
        boards.push_back(Pref(game.Dump(), "N0_0"));
    }
    game.Expect("key ctrl+z");
    game.Expect("tap Canvas/Controls/Undo");
    auto undone = game.Dump();
    EXPECT_EQ(Text(undone, Cell(open[0]) + "/Digit"), "");
    EXPECT_EQ(Text(undone, Cell(open[1]) + "/Digit"), "");
    EXPECT_DOUBLE_EQ(Alpha(undone, "Canvas/Controls/Redo/Icon"), 1.0);

    // The three ways to redo, each bringing back the next board in order and storing it.
    game.Expect("key ctrl+y");
    auto first = game.Dump();
    EXPECT_EQ(Text(first, Cell(open[0]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[0])));
    EXPECT_EQ(Text(first, Cell(open[1]) + "/Digit"), "");
    EXPECT_EQ(Pref(first, "N0_0"), boards[0]);
    game.Expect("tap Canvas/Controls/Redo");
    auto second = game.Dump();
    EXPECT_EQ(Text(second, Cell(open[1]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[1])));
    EXPECT_EQ(Pref(second, "N0_0"), boards[1]);
    EXPECT_DOUBLE_EQ(Alpha(second, "Canvas/Controls/Redo/Icon"), 0.25); // nothing more to redo

    game.Expect("key ctrl+z");
    game.Expect("key ctrl+shift+z"); // redo, not a second undo
    EXPECT_EQ(Text(game.Dump(), Cell(open[1]) + "/Digit"), std::to_string(puzzle.SolutionOf(open[1])));

    // A new move forgets what could be redone.
    game.Expect("key ctrl+z");
    game.Expect("tap " + Cell(open[2]));
    game.Expect("tap " + Pad(puzzle.SolutionOf(open[2])));
    auto moved = game.Dump();
    EXPECT_DOUBLE_EQ(Alpha(moved, "Canvas/Controls/Redo/Icon"), 0.25);
    game.Expect("key ctrl+y");
    EXPECT_EQ(Text(game.Dump(), Cell(open[1]) + "/Digit"), "");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(PlayAidsDriverTest, FillNotesShowsEachEmptyCellsCandidatesAsOneUndoStep) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    DriverSession game(data.Path(), GameArgs());
    OpenStage(game);
    board::Values values{};
    for (int i = 0; i < 81; ++i)
        values[i] = puzzle.IsGiven(i) ? puzzle.SolutionOf(i) : 0;
    game.Expect("key f");
    auto filled = game.Dump();
    for (int i = 0; i < 81; ++i) {
        if (puzzle.IsGiven(i)) continue;
        const unsigned mask = board::CandidateMask(values, i);
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(Active(filled, Cell(i) + "/Note" + std::to_string(d)), ((mask >> (d - 1)) & 1U) != 0)
                << "cell " << i << " note " << d;
    }
    EXPECT_NE(Pref(filled, "N0_0").find("_N"), std::string::npos);           // stored
    EXPECT_DOUBLE_EQ(Alpha(filled, "Canvas/Controls/FillNotes/Icon"), 0.25); // nothing left to fill
    game.Expect("wait 0.2");
    game.Expect("tap Canvas/Controls/Undo");
    auto undone = game.Dump();
    for (int i = 0; i < 81; ++i)
        for (int d = 1; d <= 9; ++d)
            ASSERT_FALSE(Active(undone, Cell(i) + "/Note" + std::to_string(d))) << "cell " << i;
    game.Expect("tap Canvas/Controls/FillNotes");
    EXPECT_DOUBLE_EQ(Alpha(game.Dump(), "Canvas/Controls/FillNotes/Icon"), 0.25);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(PlayAidsDriverTest, TimerPausesWhileThePlayerCannotPlayAndIsKeptAcrossRestarts) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    const std::vector<int> open = OpenCells(puzzle, 1);
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    {
        DriverSession game(data.Path(), GameArgs());
        OpenStage(game);
        game.Expect("wait 2.5");
        EXPECT_EQ(Text(game.Dump(), "Canvas/Header/Timer"), "0:02");
        // Focus lost: the clock stands still under the pause cover, and goes on once the player resumes.
        game.Expect("focus lost");
        game.Expect("wait 3");
        EXPECT_EQ(Text(game.Dump(), "Canvas/Header/Timer"), "0:02");
        game.Expect("focus gained");
        game.Expect("key p");
        game.Expect("wait 0.6");
        EXPECT_EQ(Text(game.Dump(), "Canvas/Header/Timer"), "0:03");
        // A panel over the board, the colour panel and the tutorial stop it too.
        for (const char* open : {"Canvas/Header/Options", "Canvas/Header/Color", "Canvas/Header/Tutorial"}) {
            SCOPED_TRACE(open);
            game.Expect(std::string("tap ") + open);
            game.Expect("wait 0.1");
            const std::string covered = Text(game.Dump(), "Canvas/Header/Timer");
            game.Expect("wait 3");
            EXPECT_EQ(Text(game.Dump(), "Canvas/Header/Timer"), covered);
            game.Expect("back");
            game.Expect("wait 0.8");
        }
        const std::string before = Text(game.Dump(), "Canvas/Header/Timer");
        game.Expect("tap " + Cell(open[0]));
        game.Expect("tap " + Pad(puzzle.SolutionOf(open[0])));
        game.Expect("back");
        game.Expect("waitfor 02.Main");
        auto left = game.Dump();
        ASSERT_NE(Pref(left, "Time0_0"), "<none>");
        EXPECT_GE(std::stoi(Pref(left, "Time0_0")), 3000);
        EXPECT_LT(std::stoi(Pref(left, "Time0_0")), 6000);
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        DriverSession game(data.Path(), GameArgs());
        game.Expect("waitfor 04.Ingame");
        auto back = game.Dump();
        const std::string shown = Text(back, "Canvas/Header/Timer");
        EXPECT_TRUE(shown == "0:03" || shown == "0:04" || shown == "0:05") << shown;
        // Hidden by the option, and the option is kept.
        game.Expect("tap Canvas/Header/Options");
        game.Expect("wait 0.8");
        game.Expect("tap Canvas/OptionPanel/Card/Timer");
        auto hidden = game.Dump();
        EXPECT_FALSE(Active(hidden, "Canvas/Header/Timer"));
        EXPECT_EQ(Pref(hidden, "ShowTimer"), "0");
        game.Expect("tap Canvas/OptionPanel/Card/Timer");
        EXPECT_TRUE(Active(game.Dump(), "Canvas/Header/Timer"));
        // A restart starts the clock from zero.
        game.Expect("tap Canvas/OptionPanel/Card/Reset");
        game.Expect("tap Canvas/OptionPanel/Confirm/Card/Yes");
        game.Expect("waitfor 04.Ingame");
        auto restarted = game.Dump();
        EXPECT_EQ(Text(restarted, "Canvas/Header/Timer"), "0:00");
        EXPECT_EQ(Pref(restarted, "Time0_0"), "<none>");
        EXPECT_EQ(game.Finish(), 0);
    }
}

} // namespace

namespace {

using namespace ingame_driver;

/// A digit for `cell` that is not its solution and repeats nothing among its peers (0 when there is none).
int QuietWrongDigit(const board::Puzzle& puzzle, int cell) {
    board::Values values{};
    for (int i = 0; i < 81; ++i)
        values[i] = puzzle.IsGiven(i) ? puzzle.SolutionOf(i) : 0;
    const unsigned mask = board::CandidateMask(values, cell);
    for (int d = 1; d <= 9; ++d)
        if (((mask >> (d - 1)) & 1U) && d != puzzle.SolutionOf(cell)) return d;
    return 0;
}

TEST(PlayAidsDriverTest, ShownMistakesRingAWrongDigitThatConflictsWithNothing) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    int cell = -1, wrong = 0;
    for (int i = 0; i < 81 && wrong == 0; ++i)
        if (!puzzle.IsGiven(i) && (wrong = QuietWrongDigit(puzzle, i)) != 0) cell = i;
    ASSERT_NE(wrong, 0) << "the first stage has no cell with a second candidate";
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    const std::string leftBefore = Text(game.Dump(), Pad(wrong) + "/Left");
    game.Expect("tap " + Cell(cell));
    game.Expect("tap " + Pad(wrong));
    game.Expect("wait 0.3"); // the pad recounts every 0.2 s
    auto off = game.Dump();
    EXPECT_FALSE(Active(off, Cell(cell) + "/WrongMark")); // off by default: no conflict, no mark
    EXPECT_EQ(Pref(off, "ShowMistakes"), "<none>");
    EXPECT_EQ(std::stoi(Text(off, Pad(wrong) + "/Left")), std::stoi(leftBefore) - 1); // one fewer to place
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.8");
    game.Expect("tap Canvas/OptionPanel/Card/Mistakes");
    game.Expect("tap Canvas/OptionPanel/Card/Close");
    game.Expect("wait 0.8");
    auto on = game.Dump();
    EXPECT_EQ(Pref(on, "ShowMistakes"), "1");
    EXPECT_TRUE(Active(on, Cell(cell) + "/WrongMark"));
    // The right digit takes the mark away; a hinted cell gets its own mark, a given none.
    game.Expect("tap " + Cell(cell));
    game.Expect("tap " + Pad(puzzle.SolutionOf(cell)));
    auto right = game.Dump();
    EXPECT_FALSE(Active(right, Cell(cell) + "/WrongMark"));
    const std::vector<int> open = OpenCells(puzzle, 2);
    const int hinted = open[0] == cell ? open[1] : open[0];
    game.Expect("tap " + Cell(hinted));
    game.Expect("tap Canvas/Controls/Hint");
    auto hint = game.Dump();
    EXPECT_TRUE(Active(hint, Cell(hinted) + "/HintMark"));
    EXPECT_FALSE(Active(hint, Cell(cell) + "/HintMark"));
    for (int i = 0; i < 81; ++i) {
        if (!puzzle.IsGiven(i)) continue;
        EXPECT_FALSE(Active(hint, Cell(i) + "/HintMark")) << i;
    }
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace

namespace {

using namespace ingame_driver;

/// Solves stage `stage` (zero-based) on Easy by taps; with `hint`, the first open cell is revealed by a hint.
void SolveStage(DriverSession& game, int stage, bool hint) {
    const board::Puzzle puzzle = ShippedPuzzle(0, stage);
    bool first = true;
    for (int i = 0; i < 81; ++i) {
        if (puzzle.IsGiven(i)) continue;
        game.Expect("tap " + Cell(i));
        if (first && hint)
            game.Expect("tap Canvas/Controls/Hint");
        else
            game.Expect("tap " + Pad(puzzle.SolutionOf(i)));
        first = false;
    }
}

TEST(PlayAidsDriverTest, StatisticsCountClearsTimesAndHintsAndTheClearPanelShowsTheTime) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Tuto", 0}});
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 2");
    SolveStage(game, 0, false);
    game.Expect("wait 3");
    auto cleared = game.Dump();
    const std::string stats = Pref(cleared, "Stats0");
    ASSERT_NE(stats, "<none>");
    EXPECT_EQ(stats.substr(0, 2), "1_");
    EXPECT_TRUE(Active(cleared, "Canvas/ClearPanel/Card/Time"));
    const std::string time = Text(cleared, "Canvas/ClearPanel/Card/Time");
    EXPECT_EQ(time.rfind("Time 0:0", 0), 0u) << time;
    EXPECT_FALSE(Active(cleared, "Canvas/ClearPanel/Card/NewBest")); // the first clear is no news
    EXPECT_EQ(Pref(cleared, "Time0_0"), "<none>");

    // The next stage at once, with a hint: a faster clear is a new best, the hint is counted.
    game.Expect("tap Canvas/ClearPanel/Card/Next");
    game.Expect("waitfor 04.Ingame");
    SolveStage(game, 1, true);
    game.Expect("wait 3");
    auto second = game.Dump();
    EXPECT_TRUE(Active(second, "Canvas/ClearPanel/Card/NewBest"));
    game.Expect("tap Canvas/ClearPanel/Card/Main");
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Stats");
    game.Expect("wait 0.5");
    auto shown = game.Dump();
    EXPECT_EQ(Text(shown, "Stats/Panel/Card/Row0/Value0"), "2");          // cleared on Easy
    EXPECT_EQ(Text(shown, "Stats/Panel/Card/Row0/Value1"), "0");          // none on Normal
    EXPECT_EQ(Text(shown, "Stats/Panel/Card/Row1/Value1"), "–");          // no best time there
    EXPECT_EQ(Text(shown, "Stats/Panel/Card/Row3/Value0"), "1");          // hints used
    EXPECT_EQ(Text(shown, "Stats/Panel/Card/Row4/Value0"), "1");          // clears without a hint
    EXPECT_EQ(Text(shown, "Stats/Panel/Card/Row5/Value0"), "1");          // today's streak
    EXPECT_EQ(Text(shown, "Stats/Panel/Card/Row1/Value0").find(':'), 1u); // "m:ss"
    // The back key closes the screen, and only the screen.
    game.Expect("back");
    game.Expect("wait 0.5");
    auto closed = game.Dump();
    EXPECT_EQ(closed["scene"], "02.Main");
    EXPECT_FALSE(Active(closed, "Stats/Panel"));
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace

namespace {

using namespace ingame_driver;

/// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous.empty())
            unsetenv(name);
        else
            setenv(name, previous.c_str(), 1);
    }

private:
    const char* name;
    std::string previous;
};

TEST(PlayAidsDriverTest, WithNoHintsAndAdsDeclinedTheHintPressSaysWhyAndOffersToChangeTheAnswer) {
    TempDir data;
    const board::Puzzle puzzle = ShippedPuzzle(0, 0);
    const std::vector<int> open = OpenCells(puzzle, 1);
    SeedPrefs(data.Path(), {{"Tuto", 0}, {"User", "0_0_1"}, {"TermsOfService", 1}, {"LoadOld", 1}});
    ScopedEnv declined("SUDOKU_ADS_CONSENT", "decline");
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.5");
    game.Expect("tap " + Cell(open[0]));
    game.Expect("tap Canvas/Controls/Hint");
    auto asked = game.Dump();
    ASSERT_TRUE(Active(asked, "Canvas/NoHints"));
    EXPECT_NE(Text(asked, "Canvas/NoHints/Card/Text").find("video"), std::string::npos);
    EXPECT_EQ(Text(asked, Cell(open[0]) + "/Digit"), ""); // nothing revealed
    // Not now closes it; so does the back key, without leaving the stage.
    game.Expect("tap Canvas/NoHints/Card/Close");
    EXPECT_FALSE(Active(game.Dump(), "Canvas/NoHints"));
    game.Expect("key h");
    EXPECT_TRUE(Active(game.Dump(), "Canvas/NoHints"));
    game.Expect("back");
    auto back = game.Dump();
    EXPECT_FALSE(Active(back, "Canvas/NoHints"));
    EXPECT_EQ(back["scene"], "04.Ingame");
    // The options panel shows the answer and can change it at any time.
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.8");
    EXPECT_TRUE(Active(game.Dump(), "Canvas/OptionPanel/Card/Ads/Off"));
    game.Expect("tap Canvas/OptionPanel/Card/Close");
    game.Expect("wait 0.8");
    // Changing the answer from the prompt: the consent question comes back; agreeing lets the video play.
    game.Expect("tap Canvas/Controls/Hint");
    game.Expect("tap Canvas/NoHints/Card/Allow");
    game.Expect("wait 0.3");
    game.Expect("tap AdConsent/Panel/Agree");
    game.Expect("wait 1");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.8");
    EXPECT_TRUE(Active(game.Dump(), "Canvas/OptionPanel/Card/Ads/On"));
    game.Expect("tap Canvas/OptionPanel/Card/Close");
    game.Expect("wait 0.8");
    game.Expect("tap Canvas/Controls/Hint");
    game.Expect("wait 0.5");
    auto video = game.Dump();
    EXPECT_FALSE(Active(video, "Canvas/NoHints"));
    EXPECT_TRUE(Active(video, "AdOverlay/Panel"));
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
