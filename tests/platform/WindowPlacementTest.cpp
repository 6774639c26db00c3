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
        WindowState checked = platform::Checked({c.stored, true, false}, areas);
        EXPECT_EQ(checked.rect.x, c.expected.x) << c.stored.x;
        EXPECT_EQ(checked.rect.y, c.expected.y) << c.stored.x;
        EXPECT_EQ(checked.rect.w, c.expected.w) << c.stored.x;
        EXPECT_EQ(checked.rect.h, c.expected.h) << c.stored.x;
    }
}

TEST(WindowPlacementTest, TheStateRoundTripsThroughThePreferenceStore) {
    auto store = engine::MakeMemoryPrefStore();
    EXPECT_FALSE(platform::LoadWindowState(*store));
    platform::SaveWindowState(*store, {{-20, 40, 1280, 800}, true, true});
    auto loaded = platform::LoadWindowState(*store);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rect.x, -20);
    EXPECT_EQ(loaded->rect.w, 1280);
    EXPECT_TRUE(loaded->fullscreen);
    store->SetInt("WindowW", 0); // a broken size is not used
    EXPECT_FALSE(platform::LoadWindowState(*store));
}

} // namespace
