// The in-game panels end to end: the game headless under the driver with temporary data folders, solved by
// taps, decisions read from its dumps.
#include "DriverSession.h"

#include "game/board/PuzzleBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

// Plays the real game through a driver session: each test seeds a temporary data folder, starts
// the game on a stage, sends taps and waits, and judges the result from dumps of the scene and the
// stored prefs. The helpers build node paths, read single values out of a dump and solve a stage
// from the shipped solution. Tests about stored state finish one session and start another on the
// same folder. Waits matter, because panels fade in and out and take taps only when ready.
std::string Cell(int cellNum) { return "Canvas/Board/Cell" + std::to_string(cellNum); }
std::string Pad(int digit) { return "Canvas/NumberPad/Number" + std::to_string(digit); }

/// The puzzle of a stage as the game ships it.
board::Puzzle ShippedPuzzle(int level, int stage) {
    // The stage is zero-based here, while StageArgs takes it one-based: the game started with
    // stage number 3 plays the puzzle at stage 2.
    auto book = board::PuzzleBook::FromFile(PANELS_PUZZLES);
    EXPECT_TRUE(book.Ok());
    auto puzzle = book.Value().Stage(level, stage);
    EXPECT_TRUE(puzzle.Ok());
    return puzzle.Value();
}

const nlohmann::json& NodeAt(const nlohmann::json& dump, const std::string& path) {
    // Static because a reference to it is returned. A missing node has already been reported as a
    // failure, and these values then let the calling check go on with an inactive node, no text
    // and an alpha no real node should have.
    static const nlohmann::json missing = {{"active", false}, {"visible", false}, {"text", nullptr}, {"alpha", -1.0}};
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << path;
    return node ? *node : missing;
}
std::string Text(const nlohmann::json& dump, const std::string& path) {
    const auto& node = NodeAt(dump, path);
    // A node without text holds null in the dump; it reads as an empty string, which is how an
    // open cell's digit is compared.
    return node["text"].is_string() ? node["text"].get<std::string>() : "";
}
bool Active(const nlohmann::json& dump, const std::string& path) { return NodeAt(dump, path)["active"].get<bool>(); }
bool Visible(const nlohmann::json& dump, const std::string& path) { return NodeAt(dump, path)["visible"].get<bool>(); }
double Alpha(const nlohmann::json& dump, const std::string& path) { return NodeAt(dump, path)["alpha"].get<double>(); }
std::string Pref(const nlohmann::json& dump, const std::string& key) {
    // This check has to come first: on a const json, operator[] requires the key to exist. The
    // marker also keeps a missing record apart from one that holds an empty string.
    if (!dump["prefs"].contains(key)) return "<none>";
    auto& value = dump["prefs"][key];
    // Numbers are turned into text, so a stored 0 and a stored "0" both compare equal to "0".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Starts stage number `stage` (one-based) of `level` in the in-game scene; false (and a skip) when the game
/// binary was built without the panels.
bool Enter(DriverSession& game) {
    game.Expect("waitfor 04.Ingame");
    // The scene can load without its panels, so reaching it is not enough; the clear panel's node
    // is what tells the two cases apart.
    if (!DriverSession::FindNode(game.Dump(), "Canvas/ClearPanel")) return false;
    return true;
}
std::vector<std::string> StageArgs(int stage, int level) {
    return {"--scene", "04.Ingame", "--stage", std::to_string(stage), "--level", std::to_string(level)};
}
/// A returning player's records: progress `clearStage`, the tutorial seen.
void SeedPlayer(const TempDir& data, int clearStage, bool seenTutorial = true) {
    // Progress 7 gives the User record "0_5_7". The tutorial counts as seen because the Tuto
    // record exists, although its value is 0; without seenTutorial the key is left out altogether.
    std::vector<std::pair<std::string, testing_support::SeedValue>> values = {
        {"User", "0_5_" + std::to_string(clearStage)}, {"TermsOfService", 1}, {"LoadOld", 1}};
    if (seenTutorial) values.emplace_back("Tuto", 0);
    SeedPrefs(data.Path(), values);
}

/// Enters the solution of every open cell by taps, all but the last `leaveOpen`.
void SolveByTaps(DriverSession& game, int level, int stage, size_t leaveOpen = 0) {
    const board::Puzzle puzzle = ShippedPuzzle(level, stage);
    // The open cells come from the puzzle's givens, not from the running board, so this expects a
    // board on which nothing has been entered yet.
    std::vector<int> open;
    for (int i = 0; i < 81; ++i)
        if (!puzzle.IsGiven(i)) open.push_back(i);
    // Adding on the left keeps the unsigned arithmetic from wrapping when leaveOpen is larger than
    // the list; the loop then does nothing. With 50 open cells and 12 to leave, 38 are filled.
    for (size_t k = 0; k + leaveOpen < open.size(); ++k) {
        // The cell is tapped first because the number pad writes into the selected cell.
        game.Expect("tap " + Cell(open[k]));
        game.Expect("tap " + Pad(puzzle.SolutionOf(open[k])));
    }
}

// A macro, because ASSERT_TRUE returns from the function it stands in: here that has to be the
// test body, not a helper.
#define ENTER_OR_FAIL(game) ASSERT_TRUE(Enter(game)) << "the game binary registers the in-game scene without its panels"

struct ProgressCase {
    int stageNumber;
    int before;
    int after;
};

TEST(PanelsDriverTest, SolvingAStageAdvancesTheProgressOnlyWhenItWasTheNextOpenOne) {
    // Stage n with n-1 cleared moves the progress to n; a replay of an earlier stage changes nothing.
    const ProgressCase cases[] = {{1, 0, 1}, {6, 5, 6}, {3, 7, 7}};
    for (const ProgressCase& c : cases) {
        TempDir data;
        SeedPlayer(data, c.before);
        DriverSession game(data.Path(), StageArgs(c.stageNumber, 0));
        ENTER_OR_FAIL(game);
        SolveByTaps(game, 0, c.stageNumber - 1);
        // Dumped straight after the last tap, before the clear panel appears, so the progress must
        // be stored by the solving itself and not by a button on the panel.
        auto solved = game.Dump();
        EXPECT_EQ(Pref(solved, "User"), "0_5_" + std::to_string(c.after)) << "stage " << c.stageNumber;
        // A board in progress is kept under N, the zero-based stage, an underscore and the level:
        // stage number 6 of level 0 is N5_0. Solving must leave no such record behind.
        EXPECT_EQ(Pref(solved, "N" + std::to_string(c.stageNumber - 1) + "_0"), "<none>");
        // Long enough for the clear animation and the panel's fade to end, so that the buttons can
        // be seen.
        game.Expect("wait 2.5");
        auto shown = game.Dump();
        EXPECT_TRUE(Visible(shown, "Canvas/ClearPanel/Card/Next"));
        EXPECT_EQ(Text(shown, "Canvas/ClearPanel/Card/Stage"), std::to_string(c.stageNumber));
        EXPECT_EQ(Text(shown, "Canvas/ClearPanel/Card/Level/Text"), "Easy");
        // The first game has to end before the second one opens the same data folder; what the
        // second reads can then only come from storage.
        EXPECT_EQ(game.Finish(), 0);
        // Stored for good: a new start reads the same progress.
        DriverSession again(data.Path(), StageArgs(1, 0));
        again.Expect("waitfor 04.Ingame");
        EXPECT_EQ(Pref(again.Dump(), "User"), "0_5_" + std::to_string(c.after));
        EXPECT_EQ(again.Finish(), 0);
    }
}

TEST(PanelsDriverTest, TheClearPanelsButtonsWaitForItsFade) {
    TempDir data;
    SeedPlayer(data, 0);
    DriverSession game(data.Path(), StageArgs(1, 0));
    ENTER_OR_FAIL(game);
    SolveByTaps(game, 0, 0);
    auto wave = game.Dump();
    // Right after the last digit the panel is still off; it comes on only after the clear
    // animation.
    EXPECT_FALSE(Active(wave, "Canvas/ClearPanel"));
    // Chosen to land inside the fade: the panel is active by now, but its buttons are neither
    // opaque nor interactable.
    game.Expect("wait 1.6");
    auto fading = game.Dump();
    EXPECT_TRUE(Active(fading, "Canvas/ClearPanel"));
    EXPECT_LT(Alpha(fading, "Canvas/ClearPanel/Card/Next"), 1.0);
    EXPECT_EQ(NodeAt(fading, "Canvas/ClearPanel/Card/Next")["interactable"], false);
    // A press now reaches nothing on the panel: the scene stays.
    game.Command("tap Canvas/ClearPanel/Card/Next");
    // The tap before this goes through Command with its reply ignored, since being refused is
    // fine; what counts is that no scene change followed.
    EXPECT_EQ(game.Dump()["scene"], "04.Ingame");
    game.Expect("wait 1");
    auto ready = game.Dump();
    EXPECT_EQ(ready["scene"], "04.Ingame");
    EXPECT_DOUBLE_EQ(Alpha(ready, "Canvas/ClearPanel/Card/Next"), 1.0);
    EXPECT_EQ(NodeAt(ready, "Canvas/ClearPanel/Card/Next")["interactable"], true);
    game.Expect("tap Canvas/ClearPanel/Card/Main");
    game.Expect("waitfor 02.Main");
    EXPECT_EQ(game.Finish(), 0);
}

struct NextCase {
    int stageNumber;
    int before;
    std::string scene;
};

TEST(PanelsDriverTest, NextGoesToTheMainScreenAtAStoryMilestoneAndElseToTheNextStageAfresh) {
    // The progress after solving decides. Stage 10 from 9 reaches 10 and stage 2 from 1 reaches 2,
    // both milestones. Stage 5 from 4 reaches 5, which is none. Stage 4 from 10 is a replay that
    // leaves the progress on milestone 10, so it leads to the main screen as well.
    const NextCase cases[] = {{10, 9, "02.Main"}, {5, 4, "04.Ingame"}, {4, 10, "02.Main"}, {2, 1, "02.Main"}};
    for (const NextCase& c : cases) {
        TempDir data;
        SeedPlayer(data, c.before);
        // A board in progress of the next stage would be restored; the next stage here has none.
        DriverSession game(data.Path(), StageArgs(c.stageNumber, 0));
        ENTER_OR_FAIL(game);
        SolveByTaps(game, 0, c.stageNumber - 1);
        game.Expect("wait 2.5");
        game.Expect("tap Canvas/ClearPanel/Card/Next");
        game.Expect("waitfor " + c.scene);
        auto after = game.Dump();
        EXPECT_EQ(after["scene"], c.scene) << "stage " << c.stageNumber << " from " << c.before;
        // The scene name is the same before and after moving on, so the header and the digits are
        // what prove that another stage was loaded.
        if (c.scene == "04.Ingame") {
            // The one-based number of the stage just solved is also the zero-based index of the
            // next: after stage 5 this is index 5, shown in the header as 6.
            const board::Puzzle next = ShippedPuzzle(0, c.stageNumber);
            EXPECT_EQ(Text(after, "Canvas/Header/Stage"), std::to_string(c.stageNumber + 1));
            for (int i = 0; i < 81; ++i)
                EXPECT_EQ(Text(after, Cell(i) + "/Digit"), next.IsGiven(i) ? std::to_string(next.SolutionOf(i)) : "")
                    << "cell " << i;
            EXPECT_FALSE(Active(after, "Canvas/ClearPanel"));
            // Neither the panel nor the block over the board may carry over from the cleared
            // stage, or the new one could not be played.
            EXPECT_FALSE(Active(after, "Canvas/Board/ClearBlock"));
            // The fresh stage takes play.
            int open = 0;
            while (next.IsGiven(open))
                ++open;
            game.Expect("tap " + Cell(open));
            game.Expect("tap " + Pad(next.SolutionOf(open)));
            EXPECT_EQ(Text(game.Dump(), Cell(open) + "/Digit"), std::to_string(next.SolutionOf(open)));
        }
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(PanelsDriverTest, RestartThrowsTheBoardInProgressAwayAndOpensTheStageAgain) {
    TempDir data;
    SeedPlayer(data, 3);
    DriverSession game(data.Path(), StageArgs(3, 2));
    ENTER_OR_FAIL(game);
    // Twelve cells stay open so that the stage is not cleared and the board is kept as one in
    // progress.
    SolveByTaps(game, 2, 2, 12);
    auto played = game.Dump();
    // Without a record at this point, finding none after the restart would prove nothing, so the
    // test stops here if it is missing.
    ASSERT_NE(Pref(played, "N2_2"), "<none>");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    game.Expect("tap Canvas/OptionPanel/Card/Reset");
    // The reset button only asks; the board is thrown away after this second tap.
    game.Expect("tap Canvas/OptionPanel/Confirm/Card/Yes");
    game.Expect("waitfor 04.Ingame");
    auto fresh = game.Dump();
    EXPECT_EQ(Pref(fresh, "N2_2"), "<none>");
    const board::Puzzle puzzle = ShippedPuzzle(2, 2);
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(Text(fresh, Cell(i) + "/Digit"), puzzle.IsGiven(i) ? std::to_string(puzzle.SolutionOf(i)) : "");
    // The dimmed undo icon shows that the old moves are gone along with the digits.
    EXPECT_DOUBLE_EQ(Alpha(fresh, "Canvas/Controls/Undo/Icon"), 0.25);
    EXPECT_DOUBLE_EQ(Alpha(fresh, "Canvas/OptionPanel/Card/Reset"), 0.0);
    // A restart drops the board but leaves the stage progress as it was.
    EXPECT_EQ(Pref(fresh, "User"), "0_5_3");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(PanelsDriverTest, TheTutorialOpensByItselfOnTheFirstVisitOnly) {
    TempDir data;
    // SeedPlayer is not used because it would write a User record; this player has neither
    // progress nor a Tuto record.
    SeedPrefs(data.Path(), {{"TermsOfService", 1}});
    {
        // Each session has its own block, so the first is gone before the second starts on the
        // same folder.
        DriverSession game(data.Path(), StageArgs(1, 0));
        ENTER_OR_FAIL(game);
        game.Expect("wait 0.6");
        auto first = game.Dump();
        EXPECT_TRUE(Visible(first, "Canvas/Tutorial/Page0"));
        EXPECT_EQ(Pref(first, "Tuto"), "0");
        // It covers the board until closed.
        EXPECT_NE(game.Command("tap " + Cell(40)), "ok");
        game.Expect("tap Canvas/Tutorial/Close");
        game.Expect("wait 0.6");
        EXPECT_FALSE(Visible(game.Dump(), "Canvas/Tutorial/Page0"));
        // Expect is used here where Command was used above: the same tap that was refused under
        // the tutorial must now be accepted.
        game.Expect("tap " + Cell(40));
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        DriverSession game(data.Path(), StageArgs(2, 0));
        game.Expect("waitfor 04.Ingame");
        game.Expect("wait 0.6");
        // Nothing was solved in the first session, so the stored Tuto record alone keeps the
        // tutorial closed on this visit.
        EXPECT_FALSE(Visible(game.Dump(), "Canvas/Tutorial/Page0"));
        // The header's button opens it again.
        game.Expect("tap Canvas/Header/Tutorial");
        game.Expect("wait 0.6");
        EXPECT_TRUE(Visible(game.Dump(), "Canvas/Tutorial/Page0"));
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(PanelsDriverTest, APlayerWithProgressNeverGetsTheTutorialByItself) {
    TempDir data;
    // The Tuto record is left out on purpose: only the progress of 4 can keep the tutorial closed
    // here.
    SeedPlayer(data, 4, false);
    DriverSession game(data.Path(), StageArgs(1, 0));
    ENTER_OR_FAIL(game);
    game.Expect("wait 0.6");
    auto start = game.Dump();
    EXPECT_FALSE(Visible(start, "Canvas/Tutorial/Page0"));
    EXPECT_EQ(Pref(start, "Tuto"), "<none>");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(PanelsDriverTest, TutorialPagesClampAtBothEnds) {
    TempDir data;
    // Progress 0 without a Tuto record makes the tutorial open by itself, so no tap on the header
    // is needed first.
    SeedPlayer(data, 0, false);
    DriverSession game(data.Path(), StageArgs(1, 0));
    ENTER_OR_FAIL(game);
    game.Expect("wait 0.6");
    constexpr int lastPage = 6; // seven pages: how to play, then Explain
    // One dump serves the whole check, and all seven pages are looked at, so an old page left on
    // beside the new one fails too.
    auto pageShown = [&](int page) {
        auto dump = game.Dump();
        for (int p = 0; p <= lastPage; ++p)
            EXPECT_EQ(Active(dump, "Canvas/Tutorial/Page" + std::to_string(p)), p == page) << p << " vs " << page;
        EXPECT_EQ(Active(dump, "Canvas/Tutorial/ZeroText"), page == 0);
    };
    pageShown(0);
    game.Expect("tap Canvas/Tutorial/Prev");
    pageShown(0);
    for (int page = 1; page <= lastPage; ++page) {
        game.Expect("tap Canvas/Tutorial/Next");
        pageShown(page);
    }
    game.Expect("tap Canvas/Tutorial/Next");
    pageShown(lastPage);
    game.Expect("tap Canvas/Tutorial/Prev");
    pageShown(lastPage - 1);
    // The back key closes it; opening again starts at the first page.
    game.Expect("back");
    game.Expect("wait 0.6");
    // The back key must end at the tutorial; had it gone on to the scene, the game would have left
    // for the main screen.
    EXPECT_EQ(game.Dump()["scene"], "04.Ingame");
    game.Expect("tap Canvas/Header/Tutorial");
    pageShown(0);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(PanelsDriverTest, MusicAndEffectSwitchesSurviveARestartOfTheGame) {
    // However the panel is left: its close button, the back key, or the restart.
    for (const std::string close : {"Close", "back", "Reset"}) {
        // A fresh folder for each way of leaving, so that switches stored in one round cannot make
        // the next one pass.
        TempDir data;
        SeedPlayer(data, 2);
        {
            DriverSession game(data.Path(), StageArgs(1, 0));
            ENTER_OR_FAIL(game);
            game.Expect("tap Canvas/Header/Options");
            game.Expect("wait 0.7");
            auto open = game.Dump();
            // Both switches have to start on, since a tap flips them: starting from off, the same
            // taps would turn them on.
            EXPECT_TRUE(Active(open, "Canvas/OptionPanel/Card/BGM/On"));
            EXPECT_TRUE(Active(open, "Canvas/OptionPanel/Card/SFX/On"));
            game.Expect("tap Canvas/OptionPanel/Card/BGM");
            game.Expect("tap Canvas/OptionPanel/Card/SFX");
            auto flipped = game.Dump();
            EXPECT_TRUE(Active(flipped, "Canvas/OptionPanel/Card/BGM/Off"));
            EXPECT_TRUE(Active(flipped, "Canvas/OptionPanel/Card/SFX/Off"));
            if (close == "back")
                game.Expect("back");
            else
                game.Expect("tap Canvas/OptionPanel/Card/" + close);
            // Reset needs the confirmation as well and then loads the scene again; the other two
            // ways only close the panel.
            if (close == "Reset") game.Expect("tap Canvas/OptionPanel/Confirm/Card/Yes");
            game.Expect("wait 0.7");
            game.Expect("waitfor 04.Ingame");
            auto left = game.Dump();
            // The first two fields of Option are the music and the effect switch, so both off
            // gives "0_0". Only these three characters are compared, and the rest of the record is
            // left open.
            EXPECT_EQ(Pref(left, "Option").substr(0, 3), "0_0") << close;
            // The setters reached the sound manager, which keeps its own switches.
            EXPECT_EQ(Pref(left, "BGM"), "0") << close;
            EXPECT_EQ(Pref(left, "SFX"), "0") << close;
            EXPECT_EQ(game.Finish(), 0);
        }
        {
            // A new process on the same folder: the switches have to come back from storage, both
            // in the record and on the reopened panel.
            DriverSession game(data.Path(), StageArgs(1, 0));
            game.Expect("waitfor 04.Ingame");
            EXPECT_EQ(Pref(game.Dump(), "Option").substr(0, 3), "0_0") << close;
            game.Expect("tap Canvas/Header/Options");
            game.Expect("wait 0.7");
            auto reopened = game.Dump();
            EXPECT_TRUE(Active(reopened, "Canvas/OptionPanel/Card/BGM/Off")) << close;
            EXPECT_FALSE(Active(reopened, "Canvas/OptionPanel/Card/BGM/On")) << close;
            EXPECT_TRUE(Active(reopened, "Canvas/OptionPanel/Card/SFX/Off")) << close;
            // And back on.
            game.Expect("tap Canvas/OptionPanel/Card/SFX");
            game.Expect("tap Canvas/OptionPanel/Card/Close");
            game.Expect("wait 0.7");
            auto on = game.Dump();
            // Only the effects were switched back on, so the second field turns to 1 while the
            // music stays 0. This also shows that the two switches are stored apart.
            EXPECT_EQ(Pref(on, "Option").substr(0, 3), "0_1") << close;
            EXPECT_EQ(Pref(on, "SFX"), "1") << close;
            EXPECT_EQ(Pref(on, "BGM"), "0") << close;
            EXPECT_EQ(game.Finish(), 0);
        }
    }
}

TEST(PanelsDriverTest, TheBackKeyClosesTheOptionsPanelBeforeLeaving) {
    TempDir data;
    SeedPlayer(data, 2);
    DriverSession game(data.Path(), StageArgs(1, 0));
    ENTER_OR_FAIL(game);
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    // The open panel covers the board, so a tap on a cell must be refused.
    EXPECT_NE(game.Command("tap " + Cell(40)), "ok");
    game.Expect("back");
    game.Expect("wait 0.7");
    auto closed = game.Dump();
    EXPECT_EQ(closed["scene"], "04.Ingame");
    EXPECT_FALSE(Visible(closed, "Canvas/OptionPanel/Card/Close"));
    game.Expect("tap " + Cell(40));
    // With the panel closed, the second press of the same key leaves for the main screen.
    game.Expect("back");
    game.Expect("waitfor 02.Main");
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
