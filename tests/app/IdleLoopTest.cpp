// The frame loop left alone, under the driver's `idle` (the loop sleeps as without a script): what a player who
// waits sees arrives without a sleep running to its end first, and a still screen sleeps.
#include "DriverSession.h"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::DriverSession;
using testing_support::ReadFileText;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

/// The counts the driver's `idle SECONDS FILE` wrote.
nlohmann::json Idle(DriverSession& game, const TempDir& folder, double seconds) {
    auto file = folder.Path() / "idle.json";
    game.Expect("idle " + std::to_string(seconds) + " " + file.string());
    auto counts = nlohmann::json::parse(ReadFileText(file), nullptr, false);
    EXPECT_FALSE(counts.is_discarded()) << "idle wrote: " << ReadFileText(file);
    return counts;
}

/// A returning player: terms accepted, the ads question answered, stage 1 cleared, the hints seen.
void SeedReturningPlayer(const std::filesystem::path& data) {
    SeedPrefs(data, {{"TermsOfService", 1}, {"User", "0_5_1"}, {"Tuto", 0}, {"Hand", 0}, {"Flash", 1}, {"LoadOld", 1}});
    std::filesystem::create_directories(data / "ads");
    std::ofstream(data / "ads" / "consent.txt") << "agree\n";
}

TEST(IdleLoopTest, AReturningPlayersTitleOpensWithoutWaitingOutASleep) {
    // The start screen waits for the title's pictures, made on the picture thread; the frame that finds them made
    // must not be followed by a sleep that nothing ends.
    TempDir folder;
    SeedReturningPlayer(folder.Path() / "data");
    DriverSession game(folder.Path() / "data");
    auto counts = Idle(game, folder, 3);
    EXPECT_EQ(counts.value("missedWakeups", -1), 0) << counts.dump();
    EXPECT_GE(counts.value("sleeps", 0), 1) << "the title never went idle: " << counts.dump();
    EXPECT_EQ(game.Dump().value("scene", ""), "01.Title");
}

TEST(IdleLoopTest, StillScreensSleep) {
    for (const char* scene : {"01.Title", "02.Main"}) {
        TempDir folder;
        SeedReturningPlayer(folder.Path() / "data");
        DriverSession game(folder.Path() / "data", {"--scene", scene});
        game.Expect(std::string("waitfor ") + scene);
        game.Expect("wait 3"); // entrances
        auto counts = Idle(game, folder, 2.5);
        EXPECT_LE(counts.value("drawn", 99), 1) << scene << ": " << counts.dump();
        EXPECT_LE(counts.value("frames", 99), 8) << scene << ": " << counts.dump();
        EXPECT_EQ(counts.value("missedWakeups", -1), 0) << scene << ": " << counts.dump();
    }
}

TEST(IdleLoopTest, AnIdleBoardWakesOnlyForItsClock) {
    // The board's clock asks for a frame each second; nothing else on an idle board may wake the loop (its buttons
    // used to poll the hint count five times a second).
    TempDir folder;
    SeedReturningPlayer(folder.Path() / "data");
    DriverSession game(folder.Path() / "data", {"--scene", "04.Ingame", "--stage", "1"});
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 2");
    game.Expect("idle 0.2"); // the frames that finish the entrance
    auto counts = Idle(game, folder, 4);
    EXPECT_LE(counts.value("sleeps", 99), 4 + 4) << counts.dump();
    EXPECT_LE(counts.value("frames", 99), 4 * 3 + 2) << counts.dump();
    EXPECT_GE(counts.value("drawn", 0), 3) << "the clock did not tick: " << counts.dump();
    EXPECT_EQ(counts.value("missedWakeups", -1), 0) << counts.dump();
}

TEST(IdleLoopTest, TheDifficultyHintBobsAFewTimesThenTheScreenSleeps) {
    // A first visit to the stage grid points at the difficulty button; it used to bob for as long as the screen
    // stayed open, redrawing every frame of an idle screen.
    TempDir folder;
    SeedPrefs(folder.Path() / "data",
              {{"TermsOfService", 1}, {"User", "0_5_1"}, {"Tuto", 0}, {"Flash", 1}, {"LoadOld", 1}});
    DriverSession game(folder.Path() / "data", {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("wait 1"); // the entrance
    auto bobbing = Idle(game, folder, 2);
    EXPECT_GE(bobbing.value("drawn", 0), 20) << "the hint does not move: " << bobbing.dump();
    EXPECT_LE(bobbing.value("drawn", 999), 2 * 30 + 5) << "more than 30 steps a second: " << bobbing.dump();
    game.Expect("wait 5");
    auto after = Idle(game, folder, 2.5);
    EXPECT_LE(after.value("drawn", 99), 1) << after.dump();
    EXPECT_LE(after.value("frames", 99), 8) << after.dump();
    auto dump = game.Dump();
    auto* hand = DriverSession::FindNode(dump, "Canvas/Hand");
    ASSERT_TRUE(hand) << "no hint on a first visit";
    EXPECT_TRUE((*hand)["active"].get<bool>());
}

} // namespace
