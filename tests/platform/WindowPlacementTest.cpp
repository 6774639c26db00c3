// Where the window opens: the first size on landscape and portrait displays, and remembered places checked
// against the displays there are now.
#include "platform/WindowPlacement.h"
#include "engine/core/PrefStore.h"

#include <gtest/gtest.h>

namespace {

using platform::WindowRect;
using platform::WindowState;

bool Within(const WindowRect& inner, const WindowRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(WindowPlacementTest, TheFirstWindowIsLandscapeOnALandscapeDisplayAndFitsItsUsableArea) {
    const WindowRect displays[] = {{0, 0, 1366, 736}, {0, 27, 1920, 1053}, {0, 0, 2560, 1400}, {1920, 0, 1080, 1880}};
    for (const auto& usable : displays) {
        WindowRect first = platform::FirstWindow(usable);
        EXPECT_TRUE(Within(first, usable)) << usable.w << "x" << usable.h;
        EXPECT_LE(first.h, int(usable.h * 0.9f) + 1);
        EXPECT_LE(first.w, int(usable.w * 0.9f) + 1);
        if (usable.w > usable.h) {
            EXPECT_NEAR(float(first.w) / float(first.h), 1.6f, 0.01f);
        } else {
            EXPECT_LT(first.w, first.h);
        }
    }
}

TEST(WindowPlacementTest, AnAskedSizeTallerThanTheDisplayShrinksAtItsAspectAndStaysOnScreen) {
    WindowRect usable{0, 0, 1366, 736};
    WindowRect window = platform::FittedWindow(540, 960, usable);
    EXPECT_TRUE(Within(window, usable));
    EXPECT_GE(window.y, 0);
    EXPECT_NEAR(float(window.w) / float(window.h), 540.f / 960.f, 0.01f);
}

TEST(WindowPlacementTest, RememberedPlacesAreKeptOnTheirDisplayOrDropped) {
    const std::vector<WindowRect> areas = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowRect stored;
        WindowRect expected;
    };
    const Case cases[] = {
        {{100, 50, 1200, 750}, {100, 50, 1200, 750}},     // on the first display: as kept
        {{2000, 40, 1000, 700}, {2000, 40, 1000, 700}},   // on the second display: as kept
        {{5000, 3000, 1200, 750}, {360, 150, 1200, 750}}, // off every display: centred on the first
        {{1800, 900, 1200, 750}, {1920, 274, 1200, 750}}, // across both: pulled whole onto the one it mostly lies on
        {{0, 0, 3000, 2000}, {0, 0, 1920, 1050}},         // larger than the display: fitted
    };
    for (const auto& c : cases) {
        WindowState checked = platform::Checked({c.stored, true, false, {}}, areas);
        EXPECT_EQ(checked.rect.x, c.expected.x) << c.stored.x;
        EXPECT_EQ(checked.rect.y, c.expected.y) << c.stored.x;
        EXPECT_EQ(checked.rect.w, c.expected.w) << c.stored.x;
        EXPECT_EQ(checked.rect.h, c.expected.h) << c.stored.x;
    }
}

TEST(WindowPlacementTest, TheFrameCountsWhenAStoredWindowIsFittedOnItsDisplay) {
    // A laptop screen with a panel at the bottom; the window manager's frame: 1 px sides, a 22 px title bar, a
    // 5 px bottom edge.
    const std::vector<WindowRect> areas = {{0, 0, 1366, 740}};
    const platform::FrameMargins frame{1, 22, 1, 5};
    struct Case {
        const char* what;
        WindowRect stored;
        WindowRect expected;
    };
    const Case cases[] = {
        {"inside with its frame: as kept", {100, 60, 900, 600}, {100, 60, 900, 600}},
        {"a size kept from a larger screen: shrunk so the frame fits", {0, 0, 3840, 2160}, {0, 0, 1364, 713}},
        {"maximised size kept: the title bar stays on screen", {0, 0, 1366, 740}, {0, 0, 1364, 713}},
        {"bottom edge past the panel: lifted by the frame", {100, 200, 900, 600}, {100, 113, 900, 600}},
        {"right edge past the screen: pulled in by the frame", {600, 60, 900, 600}, {464, 60, 900, 600}},
        {"frame corner above the screen: moved down", {100, -10, 900, 600}, {100, 0, 900, 600}},
    };
    for (const auto& c : cases) {
        WindowState stored{c.stored, true, false, frame};
        WindowState checked = platform::Checked(stored, areas);
        EXPECT_EQ(checked.rect.x, c.expected.x) << c.what;
        EXPECT_EQ(checked.rect.y, c.expected.y) << c.what;
        EXPECT_EQ(checked.rect.w, c.expected.w) << c.what;
        EXPECT_EQ(checked.rect.h, c.expected.h) << c.what;
        EXPECT_TRUE(Within(platform::OuterRect(checked), areas.front())) << c.what;
    }
}

TEST(WindowPlacementTest, TheKeptPlaceIsTheFrameCornerSoTheNextStartOpensAtTheSameSpot) {
    // The system reports the game's area; the window manager puts the frame's corner where a window is asked to
    // open. Kept as the frame's corner, the area comes back where it was.
    const platform::FrameMargins frames[] = {{0, 0, 0, 0}, {1, 22, 1, 5}, {4, 30, 4, 4}};
    for (const auto& frame : frames) {
        WindowState kept = platform::Observed(137, 99, 900, 600, frame, false);
        int reopenedX = kept.rect.x + frame.left, reopenedY = kept.rect.y + frame.top;
        EXPECT_EQ(reopenedX, 137) << "title bar " << frame.top;
        EXPECT_EQ(reopenedY, 99) << "title bar " << frame.top;
        WindowState checked = platform::Checked(kept, {{0, 0, 1920, 1050}});
        EXPECT_EQ(checked.rect.x, kept.rect.x) << "a window well inside is not moved";
        EXPECT_EQ(checked.rect.y, kept.rect.y);
    }
}

TEST(WindowPlacementTest, ADamagedFrameRecordIsNotTrusted) {
    WindowState stored{{100, 60, 900, 600}, true, false, {-5, 5000, 0, 0}};
    WindowState checked = platform::Checked(stored, {{0, 0, 1366, 740}});
    EXPECT_EQ(checked.rect.w, 900);
    EXPECT_EQ(checked.rect.h, 600);
    EXPECT_EQ(checked.frame.top, 0);
}

TEST(WindowPlacementTest, TheStateRoundTripsThroughThePreferenceStore) {
    auto store = engine::MakeMemoryPrefStore();
    EXPECT_FALSE(platform::LoadWindowState(*store));
    platform::SaveWindowState(*store, {{-20, 40, 1280, 800}, true, true, {1, 22, 1, 5}});
    auto loaded = platform::LoadWindowState(*store);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rect.x, -20);
    EXPECT_EQ(loaded->rect.w, 1280);
    EXPECT_TRUE(loaded->fullscreen);
    EXPECT_EQ(loaded->frame.top, 22);
    EXPECT_EQ(loaded->frame.bottom, 5);
    store->SetInt("WindowW", 0); // a broken size is not used
    EXPECT_FALSE(platform::LoadWindowState(*store));
}

} // namespace
