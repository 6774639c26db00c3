// `shot` in a real window (an X display, Xvfb under ctest): the PNG holds what the window shows, the same picture
// in broad terms as an off-screen shot of the same screen, not a blank or white buffer.
#include "DriverSession.h"
#include "PngPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::PngPicture;
using testing_support::TempDir;

constexpr int width = 960, height = 600;
constexpr int cells = 4; // the pictures are compared as 4 x 4 blocks of average colour

/// Shoots the terms popup of a first start into `file`, headless or in a window.
void ShootTerms(const std::filesystem::path& data, const std::filesystem::path& file, DriverSession::Output output) {
    DriverSession game(data, {"--size", std::to_string(width) + "x" + std::to_string(height)}, output);
    game.Expect("waitfor +GDPR");
    game.Expect("wait 1");
    game.Expect("shot " + file.string());
    EXPECT_EQ(game.Finish(), 0);
}

TEST(WindowShotTest, AShotInAWindowSavesWhatTheWindowShows) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "no X display: this test runs under xvfb-run (as ctest starts it)";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The system's D-Bus library keeps one buffer to the end of a windowed run; the game's own leaks still count.
    setenv("LSAN_OPTIONS", "suppressions=" WINDOW_LEAK_SUPPRESSIONS, 1);
    TempDir folder;
    auto offScreen = folder.Path() / "headless.png", inWindow = folder.Path() / "window.png";
    ShootTerms(folder.Path() / "headless", offScreen, DriverSession::Output::Headless);
    ShootTerms(folder.Path() / "window", inWindow, DriverSession::Output::Window);

    PngPicture expected(offScreen), shown(inWindow);
    ASSERT_EQ(expected.Width(), width) << "the off-screen shot";
    ASSERT_EQ(shown.Width(), width) << "the window's shot has another size";
    ASSERT_EQ(shown.Height(), height);
    EXPECT_LT(shown.ShareAtLeast(235), 0.15) << "the window's shot is mostly white";
    EXPECT_GT(shown.Mean(0, 0, width, height).Brightness(), 8.0) << "the window's shot is black";
    EXPECT_LT(shown.Mean(0, 0, width, height).DistanceTo(expected.Mean(0, 0, width, height)), 12.0)
        << "the dominant colours differ";
    std::ostringstream differing;
    int w = width / cells, h = height / cells;
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            double distance = shown.Mean(x * w, y * h, w, h).DistanceTo(expected.Mean(x * w, y * h, w, h));
            if (distance > 30) differing << "  block (" << x << ", " << y << "): " << distance << "\n";
        }
    EXPECT_EQ(differing.str(), "") << "blocks of the window's shot unlike the off-screen one";
}

} // namespace
} // namespace screens::test
