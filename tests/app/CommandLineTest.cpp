// The game's --version and --help: what a packager and a new player run first.
#include "DriverSession.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs the game with `args` under the environment settings `env` (by default SDL's off-screen video driver, so no
/// window opens); collects its standard output and error apart.
GameRun RunGame(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=offscreen") {
    testing_support::TempDir tmp;
    const auto errFile = tmp.Path() / "stderr";
    std::string command = "env " + env + " XDG_DATA_HOME=" + (tmp.Path() / "data").string() +
                          " XDG_STATE_HOME=" + (tmp.Path() / "state").string() + " " + testing_support::GameBinary() +
                          " " + args + " 2>" + errFile.string();
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk{};
    while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe))
        run.out.append(chunk.data(), n);
    run.status = pclose(pipe);
    if (FILE* err = fopen(errFile.c_str(), "r")) {
        while (size_t n = fread(chunk.data(), 1, chunk.size(), err))
            run.err.append(chunk.data(), n);
        fclose(err);
    }
    return run;
}

TEST(CommandLineTest, VersionPrintsTheNameAndTheProjectVersion) {
    GameRun run = RunGame("--version");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    EXPECT_EQ(run.out, std::string("sudoku-story ") + SUDOKU_EXPECTED_VERSION + "\n");
    EXPECT_EQ(run.err, "");
}

TEST(CommandLineTest, HelpNamesEveryOptionTheFoldersAndTheKeys) {
    GameRun run = RunGame("--help");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    for (const char* part : {"--data-dir DIR", "--headless", "--script FILE|-", "--stats FILE", "--scene NAME",
                             "--stage N", "--level 0|1|2", "--size WxH", "--realtime", "--developer", "--help",
                             "--version", "$XDG_DATA_HOME/sudoku-story/", "$XDG_STATE_HOME/sudoku-story/",
                             "$XDG_CONFIG_HOME/sudoku-story/", "Ctrl+Z", "Escape", "arrow keys"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    // The page is only printed: no data folder is made, no window opened.
    EXPECT_EQ(run.err, "");
}

TEST(CommandLineTest, TheHelpedOptionsAreAccepted) {
    // Each synopsis from the page, as a player would copy it, starts the game headless and ends cleanly.
    for (const char* args : {"--headless --size 1280x720", "--headless --scene 02.Main --level 2",
                             "--headless --realtime", "--headless --developer"}) {
        GameRun run = RunGame(args);
        ASSERT_TRUE(WIFEXITED(run.status)) << args;
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << args << "\n" << run.err;
    }
}

TEST(CommandLineTest, AMistakeShowsTheSynopsisOnTheErrorStream) {
    GameRun run = RunGame("--versoin");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 64);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("unknown option --versoin"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[--version]"), std::string::npos) << run.err;
}

// On a machine without a desktop session the game must not sit there windowless, looking hung.
TEST(CommandLineTest, WithoutADisplayItSaysSoInOneLineNamingHeadlessAndExits) {
    GameRun run = RunGame("", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
    EXPECT_NE(WEXITSTATUS(run.status), 0);
    EXPECT_EQ(run.out, "");
    // The one line that says it (after the start's log line) names the way out.
    const size_t at = run.err.find("no display");
    ASSERT_NE(at, std::string::npos) << run.err;
    const size_t lineStart = run.err.rfind('\n', at) + 1, lineEnd = run.err.find('\n', at);
    EXPECT_NE(run.err.substr(lineStart, lineEnd - lineStart).find("--headless"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("no display", at + 1), std::string::npos) << run.err;
}

} // namespace
