// The gallery in-process: the unlock greeting once per new illustration, locked pages, arrows, the detail view.
#include "ScreenHarness.h"

#include "game/screens/gallery/GalleryLayout.h"
#include "game/screens/gallery/IllustManager.h"

#include <algorithm>

namespace screens::test {
namespace {

// Drives the main screen's gallery inside the test process, frame by frame, and reads the results
// from the scene nodes, the stored preferences and the recorded sound calls. Two inputs decide
// each scenario: the cleared stage, which sets the newest open illustration, and the stored
// "Flash" index, the last one greeted. A greeting is expected just when the newest index is above
// the stored one. Both must be seeded before the scene opens, so tests set "Flash" ahead of
// OpenMain.
class GalleryTest : public ScreenTest {
protected:
    void OpenMain(int clearStage) {
        Seed("TermsOfService", 0);
        Seed("Hand", 0);
        // The cleared stage goes in as the last field of the record: OpenMain(20) stores "0_5_20".
        Seed("User", "0_5_" + std::to_string(clearStage));
        Open("02.Main");
    }
    IllustManager& Gallery() { return *IllustManager::Instance; }
    float FlashAlpha() { return Node("Canvas/Flash").Get<engine::Image>()->color.a; }
    engine::Vec2 Badge() { return Node("Canvas/Gallery/Title/Badge").rect.position; }
    std::string Title() { return TextOf("Canvas/Gallery/Title"); }
    std::string Story() { return TextOf("Canvas/Gallery/Story"); }
};

TEST_F(GalleryTest, FirstVisitGreetsTheFirstIllustrationOnce) {
    OpenMain(0);
    EXPECT_EQ(calls.Count("SFX:IllustUnlock"), 1);
    // The fallback of -5 tells a missing key from a stored 0, which is the value expected here.
    EXPECT_EQ(store->GetInt("Flash", -5), 0);
    EXPECT_EQ(GameManager::Instance->openStory, 0);
    // Brief and bright: at full strength within a fifth of a second, over the new picture, gone before a second.
    float peak = 0;
    // Samples every frame and keeps the maximum, because the flash may already be fading when the
    // 0.2 seconds end.
    for (float t = 0; t < 0.2f; t += kFrame) {
        Frame();
        peak = std::max(peak, FlashAlpha());
    }
    EXPECT_FLOAT_EQ(peak, 1);
    const engine::Rect flashBox = Node("Canvas/Flash").WorldBounds();
    const engine::Rect pictureBox = Node("Canvas/Gallery/Pictures").WorldBounds();
    EXPECT_NEAR(flashBox.Center().x, pictureBox.Center().x, 2);
    EXPECT_NEAR(flashBox.Center().y, pictureBox.Center().y, 2);
    EXPECT_LT(flashBox.w, 2.5f * pictureBox.h) << "a burst on the picture, not over the whole screen";
    EXPECT_GE(flashBox.x, -0.5f) << "inside the window";
    Run(0.6f);
    EXPECT_FLOAT_EQ(FlashAlpha(), 0);
    // The flash is the round burst of light, not a flat fill of the whole screen.
    const engine::Image& flash = *Node("Canvas/Flash").Get<engine::Image>();
    EXPECT_EQ(flash.sprite, "art/ui/fx-flash");
    EXPECT_TRUE(flash.preserveAspect);
    bool raised = false;
    // The badge moves and returns within these three seconds, so its rise is latched as it
    // happens; the position afterwards shows only the rest.
    for (float t = 0; t < 3; t += kFrame) {
        Frame();
        raised = raised || Badge().y > badgeRest.y + 20;
    }
    EXPECT_FLOAT_EQ(FlashAlpha(), 0);
    EXPECT_TRUE(raised);
    EXPECT_EQ(Badge(), badgeRest);
    // The next visit plays nothing.
    engine::SceneManager::LoadScene("02.Main");
    Run(2);
    // The count runs over both visits, so staying at 1 means the second one was silent.
    EXPECT_EQ(calls.Count("SFX:IllustUnlock"), 1);
    EXPECT_FLOAT_EQ(FlashAlpha(), 0);
}

TEST_F(GalleryTest, ANewUnlockIsGreetedAndShown) {
    Seed("Flash", 2);
    // Stage 20 opens index 3, one above the stored 2, so the greeting plays, 3 is stored and the
    // gallery turns to that picture.
    OpenMain(20);
    EXPECT_EQ(calls.Count("SFX:IllustUnlock"), 1);
    EXPECT_EQ(store->GetInt("Flash"), 3);
    EXPECT_EQ(Gallery().currentIllustIndex, 3);
    EXPECT_TRUE(ActiveAt("Canvas/Gallery/Pictures/Illust3"));
    EXPECT_EQ(Title(), *game::TextDataResource::GetTextData("title3"));
}

TEST_F(GalleryTest, ProgressFallingBackKeepsTheHigherGreeting) {
    Seed("Flash", 5);
    // Stage 10 opens just index 2, below the stored 5. The gallery and openStory follow the
    // present progress, while "Flash" stays at 5 so that illustrations already greeted are not
    // greeted again.
    OpenMain(10);
    EXPECT_EQ(calls.Count("SFX:IllustUnlock"), 0);
    EXPECT_EQ(store->GetInt("Flash"), 5);
    EXPECT_EQ(Gallery().currentIllustIndex, 2);
    EXPECT_EQ(GameManager::Instance->openStory, 2);
}

TEST_F(GalleryTest, LockedIllustrationsShowTheirStageAndNoDetailControl) {
    // Matches the newest index open at stage 2, so no greeting is due and the gallery starts on
    // the last open picture, one press from a locked one.
    Seed("Flash", 1);
    OpenMain(2);
    ASSERT_EQ(Gallery().currentIllustIndex, 1);
    EXPECT_TRUE(ActiveAt("Canvas/Gallery/Detail"));
    Tap("Canvas/Gallery/Next");
    EXPECT_EQ(Gallery().currentIllustIndex, 2);
    EXPECT_TRUE(ActiveAt("Canvas/Gallery/Pictures/Lock"));
    EXPECT_FALSE(ActiveAt("Canvas/Gallery/Pictures/Illust2"));
    EXPECT_FALSE(ActiveAt("Canvas/Gallery/Detail"));
    // A locked page puts the stage that opens it in place of the title: 10 for index 2, then 20
    // for index 3.
    EXPECT_EQ(Title(), "STAGE 10");
    EXPECT_EQ(Story(), *game::TextDataResource::GetTextData("buttonLock"));
    Tap("Canvas/Gallery/Next");
    EXPECT_EQ(Title(), "STAGE 20");
}

TEST_F(GalleryTest, ArrowsStopAtTheEnds) {
    Seed("Flash", 0);
    OpenMain(0);
    const auto& off = Gallery().buttonOffColor;
    const auto& on = Gallery().buttonOnColor;
    EXPECT_EQ(Node("Canvas/Gallery/Prev").Get<engine::Image>()->color, off);
    EXPECT_EQ(Node("Canvas/Gallery/Next").Get<engine::Image>()->color, on);
    Tap("Canvas/Gallery/Prev");
    EXPECT_EQ(Gallery().currentIllustIndex, 0);
    // Eleven presses reach the last index from 0; the three beyond that must leave it at 11. The
    // counter shows the index plus one, hence "12 / 12".
    for (int i = 0; i < 14; ++i)
        Tap("Canvas/Gallery/Next");
    EXPECT_EQ(Gallery().currentIllustIndex, 11);
    EXPECT_EQ(Node("Canvas/Gallery/Next").Get<engine::Image>()->color, off);
    EXPECT_EQ(Node("Canvas/Gallery/Prev").Get<engine::Image>()->color, on);
    EXPECT_EQ(TextOf("Canvas/Gallery/Counter"), "12 / 12");
}

TEST_F(GalleryTest, DetailViewOpensAndCloses) {
    Seed("Flash", 0);
    OpenMain(0);
    Tap("Canvas/Gallery/Detail");
    // Gives the view's fade time to finish before its alpha is compared with exactly 1, and
    // likewise with 0 after closing.
    Run(0.6f);
    EXPECT_TRUE(Gallery().isShowDetail);
    EXPECT_FALSE(ActiveAt("Canvas/Gallery/Detail"));
    EXPECT_FLOAT_EQ(engine::UiRuntime::GroupAlpha(Node("Canvas/GalleryDetail")), 1);
    EXPECT_EQ(TextOf("Canvas/GalleryDetail/Title"), Title());
    Tap("Canvas/GalleryDetail/Close");
    Run(0.6f);
    EXPECT_FALSE(Gallery().isShowDetail);
    EXPECT_TRUE(ActiveAt("Canvas/Gallery/Detail"));
    EXPECT_FLOAT_EQ(engine::UiRuntime::GroupAlpha(Node("Canvas/GalleryDetail")), 0);
    // While closed the view lets presses through to the screen.
    Tap("Canvas/Gallery/Next");
    // Moving from 0 to 1 proves that the press reached the arrow and was not swallowed by the
    // faded-out view.
    EXPECT_EQ(Gallery().currentIllustIndex, 1);
}

} // namespace
} // namespace screens::test
