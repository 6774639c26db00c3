// Whole stages played with Explain, Show and Apply alone, the game headless under the automation driver.
#include "DriverSession.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

using testing_support::Active;
using testing_support::NodeIn;
using testing_support::Text;

// The hint stock in the player record "reserved_hints_clearStage".
int Hints(const nlohmann::json& dump) {
    // Takes what lies between the first and the last underscore: in "0_900_0" they are at 1 and 5,
    // so three characters from index 2 give 900.
    const std::string user = dump["prefs"].value("User", "");
    const auto first = user.find('_');
    return std::stoi(user.substr(first + 1, user.rfind('_') - first - 1));
}

struct StageCase {
    const char* name;
    int level;
    int stage;
};

class ExplainDriverTest : public testing::TestWithParam<StageCase> {};

TEST_P(ExplainDriverTest, PlaysTheStageToTheEndWithExplainShowAndApply) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Tuto", 0}, {"User", "0_900_0"}});
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", std::to_string(GetParam().stage), "--level",
                                     std::to_string(GetParam().level)});
    game.Expect("waitfor 04.Ingame");
    int steps = 0;
    for (; steps < 120; ++steps) {
        game.Expect("tap Canvas/Controls/Explain");
        // Every fifth step the two stages are read back (a dump of the whole scene is the slow part).
        const bool check = steps % 5 == 0;
        std::string where;
        if (check) {
            const auto look = game.Dump();
            ASSERT_TRUE(Active(look, "Canvas/Explain")) << "step " << steps;
            where = Text(look, "Canvas/Explain/Text");
            // A single step says where to look; a walk-through numbers its steps first.
            EXPECT_TRUE(where.rfind("Look at ", 0) == 0 || where.rfind("Step 1 of ", 0) == 0) << where;
        }
        game.Expect("tap Canvas/Explain/Show");
        if (check) {
            EXPECT_NE(Text(game.Dump(), "Canvas/Explain/Text"), where) << "Show revealed nothing";
        }
        // Apply until the panel closes: a walk-through stays open on its next step, already revealed.
        nlohmann::json after;
        for (int walk = 0; walk < 40; ++walk) {
            game.Expect("tap Canvas/Explain/Apply");
            game.Expect("wait 0.15");
            after = game.Dump();
            if (!Active(after, "Canvas/Explain")) break;
            EXPECT_TRUE(Active(after, "Canvas/Explain/Apply")) << "a walk-through goes on revealed";
        }
        EXPECT_FALSE(Active(after, "Canvas/Explain")) << "the walk-through never ended";
        if (Active(after, "Canvas/Board/ClearBlock")) break;
    }
    ASSERT_LT(steps, 120) << "the stage was not solved";
    const auto solved = game.Dump();
    EXPECT_EQ(Hints(solved), 900 - (steps + 1)) << "each Show spends exactly one hint, a whole walk-through too";
    game.Expect("wait 2.5");
    EXPECT_TRUE(Active(game.Dump(), "Canvas/ClearPanel"));
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, ExplainDriverTest,
                         testing::Values(StageCase{"Easy", 0, 1}, StageCase{"Normal", 1, 150}),
                         [](const testing::TestParamInfo<StageCase>& info) { return info.param.name; });

TEST(ExplainDriverTest, AHardStepWithoutNotesIsWalkedThroughStepByStep) {
    // Normal 150 from its start without notes: the first explanation is a walk-through whose first step fills the
    // notes the pointing needs, whose middle steps strike notes through, and whose last places a digit.
    TempDir data;
    SeedPrefs(data.Path(), {{"Tuto", 0}, {"User", "0_900_0"}});
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "150", "--level", "1"});
    game.Expect("waitfor 04.Ingame");
    for (int placed = 0; placed < 60; ++placed) {
        game.Expect("tap Canvas/Controls/Explain");
        const auto look = game.Dump();
        const std::string text = Text(look, "Canvas/Explain/Text");
        if (text.rfind("Step 1 of ", 0) != 0) {
            // Not yet: a single step; carry it out and go on.
            game.Expect("tap Canvas/Explain/Show");
            game.Expect("tap Canvas/Explain/Apply");
            game.Expect("wait 0.15");
            continue;
        }
        const int steps = std::stoi(text.substr(10));
        ASSERT_GE(steps, 3) << text;
        EXPECT_EQ(Text(look, "Canvas/Explain/Title"), "Notes first");
        game.Expect("tap Canvas/Explain/Show");
        for (int step = 1; step <= steps; ++step) {
            const auto shown = game.Dump();
            const std::string reveal = Text(shown, "Canvas/Explain/Text");
            EXPECT_EQ(reveal.rfind("Step " + std::to_string(step) + " of " + std::to_string(steps) + ":", 0), 0U)
                << reveal;
            // The removal steps strike the notes they take out.
            if (step > 1 && step < steps) {
                EXPECT_TRUE(Active(shown, "Canvas/Board/ExplainMarks/Strike0")) << reveal;
            }
            game.Expect("tap Canvas/Explain/Apply");
            game.Expect("wait 0.15");
        }
        const auto after = game.Dump();
        EXPECT_FALSE(Active(after, "Canvas/Explain")) << "the walk-through ends with its last step";
        EXPECT_EQ(game.Finish(), 0);
        return;
    }
    FAIL() << "no walk-through on Normal 150";
}

} // namespace
