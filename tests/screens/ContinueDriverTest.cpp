// The title's Continue and the skipped entrance, end to end: a returning player goes straight back to the board.
#include "DriverSession.h"
#include "SeedPrefs.h"

#include "game/board/PuzzleBook.h"

#include <gtest/gtest.h>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

using testing_support::Active;
using testing_support::NodeIn;
using testing_support::Text;

// Runs the real game through the driver to check when the title offers Continue. One test leaves a
// board in progress in a first session, then starts a second on the same data directory and
// expects Continue to reopen that stage with its digit. The other seeds preferences that hold no
// usable board and expects only the start button. The puzzle book supplies the expected cells and
// digits, so both sides must use the same level and stage.
board::Puzzle Stage(int level, int stage) {
    auto book = board::PuzzleBook::FromFile(SCREENS_PUZZLES);
    EXPECT_TRUE(book.Ok());
    return book.Value().Stage(level, stage).Value();
}

// Plays one digit on stage `number` (1-300) at `level` and leaves: a board in progress is stored.
void PlayADigit(const TempDir& data, int number, int level) {
    // The command line counts stages from 1 and the book from 0: stage 7 here is index 6, the same
    // puzzle the first test later loads with Stage(1, 6).
    const board::Puzzle puzzle = Stage(level, number - 1);
    int open = 0;
    // The first cell that is not a given takes the digit. The scan has no upper bound, so it
    // relies on the puzzle having an open cell.
    while (puzzle.IsGiven(open))
        ++open;
    DriverSession game(data.Path(),
                       {"--scene", "04.Ingame", "--stage", std::to_string(number), "--level", std::to_string(level)});
    game.Expect("waitfor 04.Ingame");
    game.Expect("tap Canvas/Board/Cell" + std::to_string(open));
    game.Expect("tap Canvas/NumberPad/Number" + std::to_string(puzzle.SolutionOf(open)));
    EXPECT_EQ(game.Finish(), 0);
}

TEST(ContinueDriverTest, AReturningPlayerWithABoardInProgressGoesStraightBackToIt) {
    TempDir data;
    auto player = ReturningPlayer(20);
    player.push_back({"Tuto", 0});
    SeedPrefs(data.Path(), player);
    PlayADigit(data, 7, 1); // stage 7 on Normal, while the stored choice stays Easy
    DriverSession game(data.Path());
    game.Expect("waitfor 01.Title");
    // A key skips the entrance: the buttons are there at once.
    game.Expect("key space");
    game.Expect("wait 0.1");
    auto title = game.Dump();
    ASSERT_TRUE(Active(title, "Canvas/TopStartButton/Continue"));
    EXPECT_EQ(Text(title, "Canvas/TopStartButton/Continue/Label"), "Continue");
    EXPECT_EQ(title["focus"], "Canvas/TopStartButton/Continue");
    game.Expect("tap Canvas/TopStartButton/Continue");
    game.Expect("waitfor 04.Ingame");
    auto board = game.Dump();
    EXPECT_EQ(Text(board, "Canvas/Header/Stage"), "7");
    EXPECT_EQ(Text(board, "Canvas/Level/Text"), "Normal");
    const board::Puzzle puzzle = Stage(1, 6);
    int open = 0;
    // The same scan as in PlayADigit finds the same cell, so the digit expected there is the one
    // the first session entered.
    while (puzzle.IsGiven(open))
        ++open;
    EXPECT_EQ(Text(board, "Canvas/Board/Cell" + std::to_string(open) + "/Digit"),
              std::to_string(puzzle.SolutionOf(open)));
    EXPECT_EQ(game.Finish(), 0);
}

TEST(ContinueDriverTest, NoContinueWithoutABoardInProgressAndAClickSkipsTheEntrance) {
    struct Case {
        const char* name;
        std::vector<Pref> extra;
    };
    const Case cases[] = {
        {"nothing played", {}},
        {"the last board is gone (solved or restarted)", {{"LastBoard", "S3_0"}}},
        {"a damaged record", {{"LastBoard", "S3_9"}, {"N3_0", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory for each case keeps one case's preferences from reaching the next.
        TempDir data;
        auto player = ReturningPlayer(20);
        player.insert(player.end(), c.extra.begin(), c.extra.end());
        SeedPrefs(data.Path(), player);
        DriverSession game(data.Path());
        game.Expect("waitfor 01.Title");
        game.Expect("tap Canvas/Background");
        game.Expect("wait 0.1");
        auto title = game.Dump();
        // The start button must be showing first; otherwise a missing Continue could just mean the
        // entrance was still running.
        EXPECT_TRUE(Active(title, "Canvas/TopStartButton/StartButton"));
        EXPECT_FALSE(Active(title, "Canvas/TopStartButton/Continue"));
        EXPECT_EQ(game.Finish(), 0);
    }
}

} // namespace
} // namespace screens::test
