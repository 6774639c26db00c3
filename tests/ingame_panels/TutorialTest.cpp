// The tutorial overlay in the running scene: the first-time opening, the pages, the texts and the navigation.
#include "PanelHarness.h"

#include "game/ingame/panels/IngameTutorial.h"

namespace ingame::panels::test {
namespace {

// Drives the tutorial by taps, keys, wheel events and direct UIUpdate calls, then compares the
// page index it stores with what the scene nodes show. The two are read separately because they
// can differ: an out-of-range request moves the stored index but leaves the picture alone. Tests
// call Start before touching the tutorial, and let 0.6 s of frames pass before checking a finished
// fade or picture animation.
class TutorialTest : public PanelSceneTest {
protected:
    // Looks the instance up on each call instead of keeping a reference, since the first-visit
    // test reloads the scene midway. It dereferences the pointer unchecked, so a scene with a
    // tutorial has to be running.
    IngameTutorial& Tutorial() { return *IngameTutorial::Instance; }
    /// The index of the one page shown, or -1 when none or several are.
    int ShownPage() {
        int shown = -1;
        for (int p = 0; p < TutorialView::pageCount; ++p) {
            if (!Node("Canvas/Tutorial/Page" + std::to_string(p)).IsActiveSelf()) continue;
            if (shown >= 0) return -1;
            shown = p;
        }
        return shown;
    }
    // Checks every dot, not just the lit one, so a dot left on from the previous page fails too.
    // Prev has the off alpha on page 0 and Next on lastPage; on pages between, both have the on
    // alpha.
    void ExpectPage(int page) {
        EXPECT_EQ(Tutorial().tutoPage(), page);
        EXPECT_EQ(ShownPage(), page);
        for (int p = 0; p < TutorialView::pageCount; ++p)
            EXPECT_EQ(Node("Canvas/Tutorial/Dots/Dot" + std::to_string(p)).Get<engine::Image>()->sprite,
                      p == page ? "art/ui/page-dot-on.svg" : "art/ui/page-dot-off.svg")
                << "dot " << p << " on page " << page;
        EXPECT_EQ(Node("Canvas/Tutorial/ZeroText").IsActiveSelf(), page == 0);
        const engine::Color prev = Node("Canvas/Tutorial/Prev/Icon").Get<engine::Image>()->color;
        const engine::Color next = Node("Canvas/Tutorial/Next/Icon").Get<engine::Image>()->color;
        EXPECT_FLOAT_EQ(prev.a, page == 0 ? Tutorial().offButtonColor.a : Tutorial().onButtonColor.a);
        EXPECT_FLOAT_EQ(next.a,
                        page == IngameTutorial::lastPage ? Tutorial().offButtonColor.a : Tutorial().onButtonColor.a);
    }
};

// One starting state and its outcome. With user "0_5_0" the tutorial opens if no record exists and
// stays shut if one does; "0_5_1" and "0_9_42" keep it shut even without a record.
struct FirstVisitCase {
    bool hasRecord;
    std::string user;
    bool opens;
};

TEST_F(TutorialTest, OpensByItselfOnlyOnANewPlayersFirstVisit) {
    const FirstVisitCase cases[] = {
        {false, "0_5_0", true}, {true, "0_5_0", false}, {false, "0_5_1", false}, {false, "0_9_42", false}};
    for (const FirstVisitCase& c : cases) {
        // The fixture is already set up when the body starts, so each case tears it down first and
        // builds a new one. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        Start(0, 0, c.user, c.hasRecord);
        EXPECT_EQ(Tutorial().isIngameTutorialOpen, c.opens) << c.user << " record " << c.hasRecord;
        EXPECT_EQ(Group("Canvas/Tutorial").blocksRaycasts, c.opens);
        // A player with progress gets no record written.
        EXPECT_EQ(Pref("Tuto"), c.hasRecord || c.opens ? "0" : "<none>") << c.user;
        if (!c.opens) continue;
        ExpectPage(0);
        Run(0.6f);
        EXPECT_FLOAT_EQ(Group("Canvas/Tutorial").alpha, 1.f);
        // The next visit (here: the next stage) does not open it again.
        GameManager::Instance->currentStage = 1;
        engine::SceneManager::LoadScene("04.Ingame");
        Frame();
        Frame();
        EXPECT_FALSE(Tutorial().isIngameTutorialOpen);
        EXPECT_FLOAT_EQ(Group("Canvas/Tutorial").alpha, 0.f);
    }
}

TEST_F(TutorialTest, PagesTurnAndClampAtBothEndsWithOnlyTheClick) {
    Start(0, 0);
    Tap("Canvas/Header/Tutorial");
    Run(0.6f);
    ExpectPage(0);
    int clicks = Count("Button");
    Tap("Canvas/Tutorial/Prev");
    // The macro evaluates its arguments once, so each check raises the expected count by exactly
    // one. A press that cannot turn the page still counts.
    EXPECT_EQ(Count("Button"), ++clicks);
    ExpectPage(0);
    for (int page = 1; page <= IngameTutorial::lastPage; ++page) {
        Tap("Canvas/Tutorial/Next");
        EXPECT_EQ(Count("Button"), ++clicks);
        ExpectPage(page);
    }
    Tap("Canvas/Tutorial/Next");
    EXPECT_EQ(Count("Button"), ++clicks);
    ExpectPage(IngameTutorial::lastPage);
    // Shows that the press past the end was not stored: had the index gone to lastPage + 1, this
    // tap would land on lastPage instead of the page before it.
    Tap("Canvas/Tutorial/Prev");
    ExpectPage(IngameTutorial::lastPage - 1);
}

TEST_F(TutorialTest, TheArrowKeysPageKeysAndTheWheelTurnThePagesAsTheCardSays) {
    Start(0, 0);
    Tap("Canvas/Tutorial/Close"); // the first visit opened it: closed, then opened from the header
    Run(0.6f);
    Tap("Canvas/Header/Tutorial");
    Run(0.6f);
    ExpectPage(0);
    auto key = [this](engine::Key k) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = k;
        Frame({e});
    };
    // The pointer is placed over the page area, using Page0's bounds even while another page is
    // shown. Negative notches go forward, positive ones back.
    auto wheel = [this](float notches) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Wheel;
        e.position = Node("Canvas/Tutorial/Page0").WorldBounds().Center();
        e.wheel = notches;
        Frame({e});
    };
    key(engine::Key::Right);
    ExpectPage(1);
    key(engine::Key::PageDown);
    ExpectPage(2);
    key(engine::Key::Left);
    ExpectPage(1);
    key(engine::Key::PageUp);
    ExpectPage(0);
    key(engine::Key::Left); // the first page stays
    ExpectPage(0);
    wheel(-1); // towards the player: on
    ExpectPage(1);
    wheel(-1);
    ExpectPage(2);
    wheel(1);
    ExpectPage(1);
    // Starting from page 1, lastPage - 1 presses reach the end, and the remaining three push
    // against it.
    for (int i = 0; i < IngameTutorial::lastPage + 2; ++i)
        key(engine::Key::Right);
    ExpectPage(IngameTutorial::lastPage); // the last page stays
}

TEST_F(TutorialTest, OutOfRangePagesClampAndChangeNothingOnScreen) {
    const int requests[] = {-1, -7, IngameTutorial::lastPage + 1, 40};
    Start(0, 0);
    Hooks().showTuto();
    Tutorial().UIUpdate(3);
    for (int request : requests) {
        // Puts index and picture back on page 3, because the previous request left the index
        // clamped. For example, -7 then gives index 0 and 40 gives lastPage, with page 3 still
        // showing. ExpectPage would fail here, as it wants both equal.
        Tutorial().UIUpdate(3);
        Tutorial().UIUpdate(request);
        EXPECT_EQ(Tutorial().tutoPage(), request < 0 ? 0 : IngameTutorial::lastPage) << request;
        EXPECT_EQ(ShownPage(), 3) << request;
    }
}

TEST_F(TutorialTest, EveryOpeningStartsAtPageZeroWithTheTextsOfTheTable) {
    Start(0, 0);
    Tap("Canvas/Header/Tutorial");
    Run(0.6f);
    for (int k = 0; k < 3; ++k)
        Tap("Canvas/Tutorial/Next");
    ExpectPage(3);
    Tap("Canvas/Tutorial/Close");
    // Checked before any frame runs: closing clears the flag and stops blocking input at once,
    // while the alpha is only checked after 0.6 s.
    EXPECT_FALSE(Tutorial().isIngameTutorialOpen);
    EXPECT_FALSE(Group("Canvas/Tutorial").blocksRaycasts);
    EXPECT_EQ(Tutorial().tutoPage(), 3); // closing keeps the page
    Run(0.6f);
    EXPECT_FLOAT_EQ(Group("Canvas/Tutorial").alpha, 0.f);
    Tap("Canvas/Header/Tutorial");
    ExpectPage(0);
#if defined(PANELS_TEST_HAS_TEXT)
    for (int p = 0; p < TutorialView::pageCount; ++p) {
        // Text keys count from one, so page 0 reads "tuto01".
        auto expected = game::TextDataResource::GetTextData("tuto0" + std::to_string(p + 1));
        ASSERT_TRUE(expected.has_value());
        EXPECT_FALSE(expected->empty());
        EXPECT_EQ(TextOf("Canvas/Tutorial/Page" + std::to_string(p) + "/Text"), *expected) << "page " << p;
    }
    // A language change shows at the next opening.
    game::TextDataResource::SetLanguageSource([] { return 23; });
    Hooks().hideTuto();
    Hooks().showTuto();
    EXPECT_EQ(TextOf("Canvas/Tutorial/Page0/Text"), *game::TextDataResource::GetTextData("tuto01"));
    EXPECT_NE(TextOf("Canvas/Tutorial/Page0/Text"), "");
    // The source is set through a static call and would otherwise outlast this test.
    game::TextDataResource::SetLanguageSource({});
#endif
}

TEST_F(TutorialTest, EachPageChangeRestartsThatPagesAnimation) {
    Start(0, 0);
    Hooks().showTuto();
    Run(0.6f);
    for (int page = 1; page <= IngameTutorial::lastPage; ++page) {
        Tap("Canvas/Tutorial/Next");
        const std::string picture = "Canvas/Tutorial/Page" + std::to_string(page) + "/Picture";
        // Has to be read right after the tap, while the picture is still below full size; after
        // 0.6 s it is back at 1.
        EXPECT_LT(Node(picture).scale.x, 1.f) << "page " << page;
        Run(0.6f);
        EXPECT_FLOAT_EQ(Node(picture).scale.x, 1.f) << "page " << page;
    }
    // Back to a page already seen: its animation plays again from the start.
    Tap("Canvas/Tutorial/Prev");
    // This page had settled at scale 1 in the loop, so a smaller value can only come from a new
    // start.
    EXPECT_LT(Node("Canvas/Tutorial/Page" + std::to_string(IngameTutorial::lastPage - 1) + "/Picture").scale.x, 1.f);
}

TEST_F(TutorialTest, TheOpenTutorialCoversTheBoardAndTheBackKeyClosesIt) {
    Start(0, 0, "0_5_0", false);
    ASSERT_TRUE(Tutorial().isIngameTutorialOpen);
    Tap(CellPath(40));
    EXPECT_FALSE(Ingame::Instance->selectedCell().has_value());
    Back();
    EXPECT_FALSE(Tutorial().isIngameTutorialOpen);
    EXPECT_TRUE(scenes.empty());
    Run(0.6f);
    // The same tap now selects the cell, which proves that the open tutorial stopped the first
    // one, not a wrong path.
    Tap(CellPath(40));
    EXPECT_EQ(Ingame::Instance->selectedCell(), std::optional<int>(40));
}

} // namespace
} // namespace ingame::panels::test
