// The game headless killed at every write of the clearing move: after each kill the stored board in progress
// is still there (the stage can be finished again) or the stage is cleared, never neither.
#include "DriverSession.h"
#include "KillingEnvironment.h"

#include "game/board/PuzzleBook.h"
#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using testing_support::DriverSession;
using testing_support::KillingEnvironment;
using testing_support::TempDir;

namespace {

// Plays a stage up to its last open cell, keeps that store as a seed, and repeats the final move
// on a new copy of it for each write at which the game is to be killed. After every run the store
// is reopened and the board's key is compared with the "User" string. The runs stop at the first
// one that ends normally.
std::string Cell(int cellNum) { return "Canvas/Board/Cell" + std::to_string(cellNum); }
std::string Pad(int digit) { return "Canvas/NumberPad/Number" + std::to_string(digit); }
const std::vector<std::string> firstStage = {"--scene", "04.Ingame", "--stage", "1", "--level", "0"};

TEST(ClearKillTest, AKillAtAnyWriteOfTheClearKeepsTheBoardOrTheClear) {
    auto book = board::PuzzleBook::FromFile(CLEAR_KILL_PUZZLES);
    ASSERT_TRUE(book.Ok());
    // The book counts from 0 and the command line counts stages from 1, so this is the board of
    // "--stage 1 --level 0".
    auto puzzle = book.Value().Stage(0, 0);
    ASSERT_TRUE(puzzle.Ok());
    std::vector<int> open;
    for (int i = 0; i < 81; ++i)
        if (!puzzle.Value().IsGiven(i)) open.push_back(i);
    const int last = open.back();

    // A board one move from solved, stored by the game itself.
    TempDir seed;
    testing_support::SeedPrefs(seed.Path(), {{"User", "0_5_0"}, {"TermsOfService", 1}, {"LoadOld", 1}, {"Tuto", 0}});
    {
        DriverSession game(seed.Path(), firstStage);
        game.Expect("waitfor 04.Ingame");
        // Stops before the last open cell: with 50 open cells k runs from 0 to 48, and the 50th is
        // left for the runs below.
        for (size_t k = 0; k + 1 < open.size(); ++k) {
            game.Expect("tap " + Cell(open[k]));
            game.Expect("tap " + Pad(puzzle.Value().SolutionOf(open[k])));
        }
        ASSERT_EQ(game.Finish(), 0);
    }
    ASSERT_TRUE(platform::SqlitePrefStore::Open(seed.Path() / "prefs.db")->HasKey("N0_0"));

    bool completed = false;
    int kills = 0;
    // If the move makes 5 writes, runs 1 to 5 are killed and run 6 ends with code 0, which ends
    // the loop. The limit of 40 keeps the test finite.
    for (int killAt = 1; killAt < 40 && !completed; ++killAt) {
        TempDir data;
        std::filesystem::copy_file(seed.Path() / "prefs.db", data.Path() / "prefs.db");
        const auto arm = data.Path() / "arm";
        int code;
        {
            // Declared before the session so that it is in place when the game starts and is
            // undone only after the game has gone.
            KillingEnvironment environment(killAt, arm);
            DriverSession game(data.Path(), firstStage);
            ASSERT_EQ(game.Command("waitfor 04.Ingame"), "ok");
            game.Expect("tap " + Cell(last));
            // Created only after the start and the cell's selection, so that the kill falls in the
            // clearing move.
            std::ofstream(arm) << "armed";
            // Command rather than Expect from here on: the game may die before it answers, and the
            // exit code decides instead.
            game.Command("tap " + Pad(puzzle.Value().SolutionOf(last)));
            game.Command("wait 1");
            code = game.Finish();
        }
        completed = code == 0;
        if (!completed) {
            ASSERT_EQ(code, 86) << "the game ended otherwise than by the kill at write " << killAt;
            ++kills;
        }
        auto after = platform::SqlitePrefStore::Open(data.Path() / "prefs.db");
        ASSERT_TRUE(after);
        // Key and count must agree: a missing key with "0_5_0" is a lost board, and a kept key
        // with "0_5_1" is a half-finished clear.
        const bool boardKept = after->HasKey("N0_0") && after->GetString("User") == "0_5_0";
        const bool cleared = !after->HasKey("N0_0") && after->GetString("User") == "0_5_1";
        EXPECT_TRUE(boardKept || cleared)
            << "killed at write " << killAt << ": board " << (after->HasKey("N0_0") ? "kept" : "gone") << ", User "
            << after->GetString("User");
    }
    EXPECT_TRUE(completed);
    // Without a single kill the loop would have proved nothing.
    EXPECT_GT(kills, 0);
}

} // namespace
