// The game headless killed at every write of the clearing move: after each kill the stored board in progress
// is still there (the stage can be finished again) or the stage is cleared, never neither.
#include "DriverSession.h"

#include "game/board/PuzzleBook.h"
#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using testing_support::DriverSession;
using testing_support::TempDir;

namespace {

std::string Cell(int cellNum) { return "Canvas/Board/Cell" + std::to_string(cellNum); }
std::string Pad(int digit) { return "Canvas/NumberPad/Number" + std::to_string(digit); }
const std::vector<std::string> firstStage = {"--scene", "04.Ingame", "--stage", "1", "--level", "0"};

/// The environment of a game that dies at write `killAt` once `armFile` exists; undone when it goes.
class KillingEnvironment {
public:
    KillingEnvironment(int killAt, const std::filesystem::path& armFile) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        savedAsan = asan ? asan : "";
        setenv("LD_PRELOAD", KILLING_VFS_PRELOAD, 1);
        setenv("SUDOKU_KILL_AT_WRITE", std::to_string(killAt).c_str(), 1);
        setenv("SUDOKU_KILL_ARM_FILE", armFile.c_str(), 1);
        // The preloaded layer comes before the sanitizer's runtime in the library list.
        setenv("ASAN_OPTIONS", (savedAsan + (savedAsan.empty() ? "" : ":") + "verify_asan_link_order=0").c_str(), 1);
    }
    ~KillingEnvironment() {
        unsetenv("LD_PRELOAD");
        unsetenv("SUDOKU_KILL_AT_WRITE");
        unsetenv("SUDOKU_KILL_ARM_FILE");
        if (savedAsan.empty())
            unsetenv("ASAN_OPTIONS");
        else
            setenv("ASAN_OPTIONS", savedAsan.c_str(), 1);
    }

private:
    std::string savedAsan;
};

TEST(ClearKillTest, AKillAtAnyWriteOfTheClearKeepsTheBoardOrTheClear) {
    auto book = board::PuzzleBook::FromFile(CLEAR_KILL_PUZZLES);
    ASSERT_TRUE(book.Ok());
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
        for (size_t k = 0; k + 1 < open.size(); ++k) {
            game.Expect("tap " + Cell(open[k]));
            game.Expect("tap " + Pad(puzzle.Value().SolutionOf(open[k])));
        }
        ASSERT_EQ(game.Finish(), 0);
    }
    ASSERT_TRUE(platform::SqlitePrefStore::Open(seed.Path() / "prefs.db")->HasKey("N0_0"));

    bool completed = false;
    int kills = 0;
    for (int killAt = 1; killAt < 40 && !completed; ++killAt) {
        TempDir data;
        std::filesystem::copy_file(seed.Path() / "prefs.db", data.Path() / "prefs.db");
        const auto arm = data.Path() / "arm";
        int code;
        {
            KillingEnvironment environment(killAt, arm);
            DriverSession game(data.Path(), firstStage);
            ASSERT_EQ(game.Command("waitfor 04.Ingame"), "ok");
            game.Expect("tap " + Cell(last));
            std::ofstream(arm) << "armed";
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
        const bool boardKept = after->HasKey("N0_0") && after->GetString("User") == "0_5_0";
        const bool cleared = !after->HasKey("N0_0") && after->GetString("User") == "0_5_1";
        EXPECT_TRUE(boardKept || cleared)
            << "killed at write " << killAt << ": board " << (after->HasKey("N0_0") ? "kept" : "gone") << ", User "
            << after->GetString("User");
    }
    EXPECT_TRUE(completed);
    EXPECT_GT(kills, 0);
}

} // namespace
