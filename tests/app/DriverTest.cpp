// The game end to end under the automation driver: the walk through the scene graph, dumps, screenshots,
// taps dropped during a change, and the driver's errors.
#include "DriverSession.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

using testing_support::DriverSession;
using testing_support::TempDir;

namespace {
// Starts the real game as a separate process and checks it from outside. Most tests talk to it
// through DriverSession: Expect for commands that must succeed, Command where the reply itself is
// examined, and Dump for the scene as JSON, searched by node path. The tests of script errors and
// bad command lines run the program through a shell instead and look at its exit code. Tests that
// need stored state either seed the preferences or start the game twice on one folder.
std::string SceneOf(const nlohmann::json& dump) { return dump.value("scene", ""); }

TEST(DriverTest, WalksFromStartUpThroughTheScreensAndBack) {
    TempDir data;
    // The data folder lies one level down, so the screenshot saved below stays outside the game's
    // own files.
    DriverSession game(data.Path() / "data");
    game.Expect("waitfor +GDPR");
    auto terms = game.Dump();
    EXPECT_EQ(SceneOf(terms), "+GDPR");
    EXPECT_FALSE(terms["prefs"].contains("TermsOfService"));
    game.Expect("shot " + (data.Path() / "gdpr.png").string());
    game.Expect("tap Canvas/SafeArea/Popup/Accept");
    game.Expect("waitfor 01.Title");
    // The default of -1 tells a missing key from the stored 0; before the tap the key was absent.
    EXPECT_EQ(game.Dump()["prefs"].value("TermsOfService", -1), 0);
    game.Expect("wait 2"); // the title's entrance
    game.Expect("tap Canvas/LoginPanel/GuestLogin");
    game.Expect("wait 0.6");
    game.Expect("tap Canvas/TopStartButton/StartButton");
    game.Expect("waitfor 02.Main");
    EXPECT_EQ(SceneOf(game.Dump()), "02.Main");
    game.Expect("tap Canvas/Grid/Content/Stage1");
    game.Expect("waitfor 04.Ingame");
    auto ingame = game.Dump();
    EXPECT_EQ(SceneOf(ingame), "04.Ingame");
    // A first visit opens the tutorial over the board: the back key closes it first, then leaves the stage.
    auto* tutorial = DriverSession::FindNode(ingame, "Canvas/Tutorial");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE((*tutorial)["active"].get<bool>());
    game.Expect("back");
    game.Expect("wait 0.6");
    EXPECT_EQ(SceneOf(game.Dump()), "04.Ingame");
    game.Expect("back");
    game.Expect("waitfor 02.Main");
    auto main = game.Dump();
    EXPECT_EQ(SceneOf(main), "02.Main");
    // The records of a first start were written.
    EXPECT_EQ(main["prefs"].value("User", ""), "0_5_0");
    EXPECT_EQ(game.Finish(), 0);
    // Only shows that a picture of plausible size was written; its content is not compared.
    EXPECT_GT(std::filesystem::file_size(data.Path() / "gdpr.png"), 1000u);
}

TEST(DriverTest, ALaterStartGoesStraightToTheTitle) {
    TempDir data;
    {
        // The inner scope ends the first game before the second one starts, because a folder in
        // use refuses another copy.
        DriverSession first(data.Path());
        first.Expect("waitfor +GDPR");
        first.Expect("tap Canvas/SafeArea/Popup/Accept");
        first.Expect("waitfor 01.Title");
    }
    DriverSession second(data.Path());
    second.Expect("waitfor 01.Title");
    EXPECT_EQ(SceneOf(second.Dump()), "01.Title");
}

TEST(DriverTest, ATapDuringAChangeIsDropped) {
    TempDir data;
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Grid/Content/Stage1");
    // Sent without a wait, while the change to the stage is still running. The reply must be an
    // error that names the overlay covering the button.
    std::string second = game.Command("tap Canvas/Story");
    EXPECT_NE(second.find("cannot be hit"), std::string::npos) << second;
    EXPECT_NE(second.find("LoadingOverlay"), std::string::npos) << second;
    game.Expect("waitfor 04.Ingame");
    // Gives a tap that was wrongly kept for later the time to act; it would have led away from
    // 04.Ingame.
    game.Expect("wait 1");
    EXPECT_EQ(SceneOf(game.Dump()), "04.Ingame");
}

TEST(DriverTest, DumpDescribesNodes) {
    TempDir data;
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    auto dump = game.Dump();
    auto* overlay = DriverSession::FindNode(dump, "LoadingOverlay/Fade");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE((*overlay)["visible"].get<bool>()); // at rest the overlay is clear
    auto* title = DriverSession::FindNode(dump, "Canvas/Story/Label");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["text"], "Story");
    EXPECT_TRUE((*title)["visible"].get<bool>());
    EXPECT_EQ((*title)["rect"].size(), 4u);
    auto* button = DriverSession::FindNode(dump, "Canvas/Story");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE((*button)["interactable"].get<bool>());

    // A dump of one branch holds that node and those below it, and nothing beside it ("Canvas/Story" is not below
    // "Canvas/St").
    auto branch = game.Dump("Canvas/Story");
    ASSERT_TRUE(branch["nodes"].is_array());
    EXPECT_NE(DriverSession::FindNode(branch, "Canvas/Story"), nullptr);
    EXPECT_NE(DriverSession::FindNode(branch, "Canvas/Story/Label"), nullptr);
    // rfind with position 0 can match only at the very start, so a result of 0 means the path
    // begins with "Canvas/Story".
    for (const auto& node : branch["nodes"])
        EXPECT_EQ(node["path"].get<std::string>().rfind("Canvas/Story", 0), 0u) << node["path"];
    // A path that names no node gives an empty list, not a failed command.
    EXPECT_TRUE(game.Dump("Canvas/St")["nodes"].empty());
}

// One faulty script, the line its error must name (counted from 1), and a piece of the expected
// message.
struct ScriptError {
    const char* script;
    int line;
    const char* message;
};

TEST(DriverTest, ScriptErrorsStopTheRunWithCodeTwoAndTheLine) {
    // The last argument 0 leaves a value already set in the environment alone; the games started
    // below inherit the setting.
    setenv("SUDOKU_ADS_CONSENT", "agree", 0); // no consent dialog over the screens these scripts tap
    const ScriptError cases[] = {
        {"waitfor 02.Main\ntap Canvas/Nowhere\n", 2, "no node Canvas/Nowhere"},
        {"waitfor 02.Main\n# comment\ntap Canvas/Grid/Content/Stage1\ntap Canvas/Story\n", 4, "cannot be hit"},
        {"waitfor 03.Story 0.5\n", 1, "timed out"},
        {"\njump Canvas\n", 2, "unknown command"},
        {"wait soon\n", 1, "wait needs seconds"},
    };
    for (const auto& c : cases) {
        TempDir data;
        auto script = data.Path() / "script.txt";
        std::ofstream(script) << c.script;
        // Standard error is joined to standard output because popen reads only the latter, and the
        // messages may come on either.
        std::string command = testing_support::GameBinary() + " --headless --scene 02.Main --data-dir " +
                              (data.Path() / "d").string() + " --script " + script.string() + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        std::array<char, 4096> chunk{};
        // Reads to the end before pclose, so that a game with much to print is not left waiting on
        // a full pipe.
        while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe))
            output.append(chunk.data(), n);
        // pclose returns a wait status, not the exit code itself, hence WEXITSTATUS below.
        int status = pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.script << output;
        std::string where = script.string() + ":" + std::to_string(c.line) + ": error:";
        EXPECT_NE(output.find(where), std::string::npos) << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
}

TEST(DriverTest, BadCommandLinesAreRefused) {
    // The stage numbers lie beyond either end of the range, level 3 follows the valid 0 to 2, and
    // the size lacks its "x" and height.
    for (const char* args : {"--stage 0", "--stage 301", "--level 3", "--bogus", "--size 10"}) {
        std::string command = testing_support::GameBinary() + " --headless " + args + " >/dev/null 2>&1";
        // The result is a wait status as well: on Linux an exit code of 64 arrives here as 16384.
        int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 64) << args;
    }
}
} // namespace

namespace {
TEST(DriverTest, ADragPagesTheStageGridAndDumpsNameThePictures) {
    TempDir data;
    testing_support::SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"Hand", 1}});
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    auto before = game.Dump();
    auto* first = DriverSession::FindNode(before, "Canvas/Grid/Content/Stage1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["sprite"], "art/ui/stage-next");
    // The first entry of "rect" is the horizontal position, kept for comparison with the dump
    // after the drag.
    double x = (*first)["rect"][0].get<double>();
    game.Expect("drag Canvas/Grid -300 0");
    game.Expect("wait 0.6");
    auto after = game.Dump();
    double moved = (*DriverSession::FindNode(after, "Canvas/Grid/Content/Stage1"))["rect"][0].get<double>();
    // The drag itself covers 300, so a grid that merely followed the pointer would stop at x -
    // 300; going further shows that it moved on to the next page after the release.
    EXPECT_LT(moved, x - 300); // a whole page to the left
    // A drag needs both distances; with one missing it must be refused rather than taken as 0.
    EXPECT_NE(game.Command("drag Canvas/Grid 10"), "ok");
}
} // namespace
