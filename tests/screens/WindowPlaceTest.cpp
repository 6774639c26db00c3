// The window's place and limits in a real window under a real window manager (openbox on a private X server of
// 1366x768, as ctest starts it; xdotool plays the player's hand): the place kept at exit opens the window at the same
// spot, a stored window larger than the screen opens whole on it, and the minimum size holds after a fullscreen start.
#include "DriverSession.h"
#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

constexpr int screenW = 1366, screenH = 768; // the X server's screen (tests/screens/CMakeLists.txt)

/// openbox on the test's display, for the length of a test; it says it is ready by running a command.
class WindowManager {
public:
    explicit WindowManager(const std::filesystem::path& folder) {
        auto ready = folder / "wm-ready";
        std::string startup = "touch " + ready.string();
        pid = fork();
        if (pid == 0) {
            execlp("openbox", "openbox", "--startup", startup.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Started once the marker exists (a missing openbox exits with 127 instead).
        for (int i = 0; i < 500 && !std::filesystem::exists(ready); ++i) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                break;
            }
            usleep(20000);
        }
        started = std::filesystem::exists(ready);
    }
    ~WindowManager() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    bool started = false;

private:
    pid_t pid = -1;
};

/// The window keys the game kept in the data folder.
std::map<std::string, int> StoredWindow(const std::filesystem::path& data) {
    auto store = platform::SqlitePrefStore::Open(data / "prefs.db");
    std::map<std::string, int> keys;
    if (!store) return keys;
    for (const char* key : {"WindowX", "WindowY", "WindowW", "WindowH", "WindowFull", "WindowFrameLeft",
                            "WindowFrameTop", "WindowFrameRight", "WindowFrameBottom", "WindowMax"})
        if (store->HasKey(key)) keys[key] = store->GetInt(key);
    return keys;
}

/// One start in a window that shows the first screen and ends as closing the window does.
void StartOnce(const std::filesystem::path& data, const std::vector<std::string>& commands = {}) {
    DriverSession game(data, {}, DriverSession::Output::Window);
    game.Expect("wait 1.5"); // the window shows and the window manager frames it
    for (const auto& command : commands)
        game.Expect(command);
    EXPECT_EQ(game.Finish(), 0);
}

class WindowPlaceTest : public testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "no X display: this test runs under xvfb-run (as ctest starts it)";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LSAN_OPTIONS", "suppressions=" WINDOW_LEAK_SUPPRESSIONS, 1);
        wm = std::make_unique<WindowManager>(folder.Path());
        ASSERT_TRUE(wm->started) << "openbox did not start (it is in tools/apt-packages-test.txt)";
    }
    TempDir folder;
    std::unique_ptr<WindowManager> wm;
};

TEST_F(WindowPlaceTest, TheWindowOpensWhereItWasLeftStartAfterStart) {
    auto data = folder.Path() / "data";
    StartOnce(data);
    auto first = StoredWindow(data);
    ASSERT_TRUE(first.count("WindowX") && first.count("WindowY")) << "no place kept at exit";
    EXPECT_GT(first["WindowFrameTop"], 0) << "the window manager's title bar was not seen";
    for (int start = 2; start <= 3; ++start) {
        StartOnce(data);
        auto again = StoredWindow(data);
        EXPECT_EQ(again["WindowX"], first["WindowX"]) << "start " << start << ": the window moved on its own";
        EXPECT_EQ(again["WindowY"], first["WindowY"]) << "start " << start << ": the window moved on its own";
        EXPECT_EQ(again["WindowW"], first["WindowW"]) << "start " << start;
        EXPECT_EQ(again["WindowH"], first["WindowH"]) << "start " << start;
    }
}

TEST_F(WindowPlaceTest, AStoredWindowLargerThanTheScreenOpensWholeOnItWithItsTitleBar) {
    auto data = folder.Path() / "data";
    testing_support::SeedPrefs(
        data, {{"WindowX", 0}, {"WindowY", 0}, {"WindowW", 3840}, {"WindowH", 2160}, {"WindowFull", 0}});
    StartOnce(data);
    auto kept = StoredWindow(data);
    ASSERT_TRUE(kept.count("WindowW"));
    int outerW = kept["WindowW"] + kept["WindowFrameLeft"] + kept["WindowFrameRight"];
    int outerH = kept["WindowH"] + kept["WindowFrameTop"] + kept["WindowFrameBottom"];
    EXPECT_GT(kept["WindowFrameTop"], 0) << "the window manager's title bar was not seen";
    EXPECT_GE(kept["WindowX"], 0);
    EXPECT_GE(kept["WindowY"], 0) << "the title bar is above the screen";
    EXPECT_LE(kept["WindowX"] + outerW, screenW) << "the frame runs off the right edge";
    EXPECT_LE(kept["WindowY"] + outerH, screenH) << "the frame runs off the bottom edge";
}

TEST_F(WindowPlaceTest, TheMinimumSizeHoldsAfterAFullscreenStart) {
    auto data = folder.Path() / "data";
    testing_support::SeedPrefs(
        data, {{"WindowX", 100}, {"WindowY", 100}, {"WindowW", 900}, {"WindowH", 600}, {"WindowFull", 1}});
    DriverSession game(data, {}, DriverSession::Output::Window);
    game.Expect("wait 1.5");
    game.Expect("key f11"); // back to a window
    game.Expect("wait 1");
    // The player drags the window's edge: the window manager alone decides, by the limits it was given.
    ASSERT_EQ(std::system("xdotool search --name 'Sudoku: Towards the Moon' windowsize 100 80"), 0)
        << "xdotool cannot resize the window (it is in tools/apt-packages-test.txt)";
    game.Expect("wait 1");
    auto dump = game.Dump();
    auto* canvas = DriverSession::FindNode(dump, "LoadingOverlay");
    ASSERT_TRUE(canvas) << "no loading overlay canvas to read the window's size from";
    EXPECT_GE((*canvas)["rect"][2].get<float>(), 360.f) << "the window shrank below its minimum width";
    EXPECT_GE((*canvas)["rect"][3].get<float>(), 360.f) << "the window shrank below its minimum height";
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(WindowPlaceTest, AMaximisedWindowOpensMaximisedAgainAndKeepsItsWindowedSize) {
    auto data = folder.Path() / "data";
    testing_support::SeedPrefs(
        data,
        {{"WindowX", 100}, {"WindowY", 80}, {"WindowW", 700}, {"WindowH", 500}, {"WindowFull", 0}, {"WindowMax", 1}});
    {
        DriverSession game(data, {}, DriverSession::Output::Window);
        game.Expect("wait 1.5");
        auto dump = game.Dump();
        auto* canvas = DriverSession::FindNode(dump, "LoadingOverlay");
        ASSERT_TRUE(canvas) << "no loading overlay canvas to read the window's size from";
        // Maximised on the 1366x768 screen, far wider than the kept 700.
        EXPECT_GT((*canvas)["rect"][2].get<float>(), 1200.f) << "the window did not open maximised";
        EXPECT_EQ(game.Finish(), 0);
    }
    // Closed maximised: the state is kept, and under it the windowed size it comes back to.
    auto kept = StoredWindow(data);
    EXPECT_EQ(kept["WindowMax"], 1);
    EXPECT_EQ(kept["WindowW"], 700);
    EXPECT_EQ(kept["WindowH"], 500);
    // Without the state, the kept windowed size opens as it was.
    testing_support::SeedPrefs(data, {{"WindowMax", 0}});
    DriverSession windowed(data, {}, DriverSession::Output::Window);
    windowed.Expect("wait 1.5");
    auto dump = windowed.Dump();
    auto* canvas = DriverSession::FindNode(dump, "LoadingOverlay");
    ASSERT_TRUE(canvas);
    EXPECT_EQ((*canvas)["rect"][2].get<float>(), 700.f);
    EXPECT_EQ(windowed.Finish(), 0);
}

} // namespace
} // namespace screens::test
