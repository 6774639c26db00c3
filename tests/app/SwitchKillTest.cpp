// The game headless killed at every write of a music switch, on the main screen's options and in the stage's
// options: after each kill the stored switch and the options record say the same, on or off.
#include "DriverSession.h"
#include "KillingEnvironment.h"

#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::DriverSession;
using testing_support::KillingEnvironment;
using testing_support::TempDir;

namespace {

// Repeats one tap on a music switch, with the kill set one write later on each run, until a run
// ends by itself. Each run gets its own copy of a seeded store and its own game process; once that
// process has ended, the store is opened directly and its two records are compared. The places
// differ only in how the game is started, which scene is awaited and which button is tapped.
struct SwitchPlace {
    const char* name;
    std::vector<std::string> args;
    const char* scene;
    const char* button; // the music switch
};

// GoogleTest finds this by argument type and prints the name in failures instead of the struct's
// raw bytes.
void PrintTo(const SwitchPlace& place, std::ostream* out) { *out << place.name; }

class SwitchKillTest : public testing::TestWithParam<SwitchPlace> {};

TEST_P(SwitchKillTest, AKillAtAnyWriteLeavesTheSwitchAndTheOptionsRecordAgreeing) {
    const SwitchPlace& place = GetParam();
    TempDir seed;
    testing_support::SeedPrefs(seed.Path(), {{"User", "0_5_3"},
                                             {"Option", "1_1_10_0_0_0"},
                                             {"BGM", 1},
                                             {"SFX", 1},
                                             {"TermsOfService", 1},
                                             {"LoadOld", 1},
                                             {"Tuto", 0},
                                             {"Hand", 0},
                                             {"Flash", 0}});
    bool completed = false;
    int kills = 0;
    // If the tap led to three writes, runs 1 to 3 would be killed and run 4 would exit with 0 and
    // end the loop.
    for (int killAt = 1; killAt < 40 && !completed; ++killAt) {
        // A fresh copy each time: a switch already stored as off by a killed run would be turned
        // on by the next tap.
        TempDir data;
        std::filesystem::copy_file(seed.Path() / "prefs.db", data.Path() / "prefs.db");
        const auto arm = data.Path() / "arm";
        int code;
        {
            KillingEnvironment environment(killAt, arm);
            DriverSession game(data.Path(), place.args);
            ASSERT_EQ(game.Command(std::string("waitfor ") + place.scene), "ok");
            game.Expect("tap Canvas/Header/Options");
            game.Expect("wait 0.7");
            // Made only now, with the options open; the temporary stream closes the file before
            // the tap is sent.
            std::ofstream(arm) << "armed";
            // Not Expect: the game may die before it answers.
            game.Command(std::string("tap ") + place.button);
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
        const std::string option = after->GetString("Option");
        const int bgm = after->GetInt("BGM", -1);
        // A missing BGM reads as -1 and fails both cases.
        EXPECT_TRUE((bgm == 1 && option.rfind("1_", 0) == 0) || (bgm == 0 && option.rfind("0_", 0) == 0))
            << "killed at write " << killAt << ": BGM " << bgm << ", Option " << option;
        if (completed) {
            EXPECT_EQ(bgm, 0);
        }
    }
    EXPECT_TRUE(completed);
    // Without a single kill, the first run would complete and prove nothing.
    EXPECT_GT(kills, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SwitchKillTest,
    testing::Values(SwitchPlace{"MainOptions", {"--scene", "02.Main"}, "02.Main", "Canvas/Option/Panel/Body/Main/Bgm"},
                    SwitchPlace{"StageOptions",
                                {"--scene", "04.Ingame", "--stage", "1", "--level", "0"},
                                "04.Ingame",
                                "Canvas/OptionPanel/Card/BGM"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
