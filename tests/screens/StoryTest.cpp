// The story viewer in-process: pages locked and unlocked by progress, arrows, keys and drags, back to the main screen.
#include "ScreenHarness.h"

#include "game/screens/main/ScreenStyle.h"
#include "game/screens/story/StoryManager.h"

namespace screens::test {
namespace {

// Drives the story viewer in-process: a test sets how far the story is open, moves by taps, keys
// or drags, lets frames run and compares the scene's nodes with the expected page. The fixture
// reads the current page from independent places, namely the title and body texts, the offset of
// the scrolled content and the lit dot, so a disagreement between them shows up. OpenStory boots
// first, then writes the progress into the game manager's instance, and opens the scene last, so
// the viewer starts with that progress in place.
class StoryTest : public ScreenTest {
protected:
    void OpenStory(int openStory) {
        Boot();
        GameManager::Instance->openStory = openStory;
        Open("03.Story");
        ASSERT_EQ(SceneName(), "03.Story");
    }
    std::string Page(int i) { return "Canvas/Pages/Content/Page" + std::to_string(i); }
    std::string Title() { return TextOf("Canvas/Text/Title"); }
    std::string Body() { return TextOf("Canvas/Text/Story"); }
    std::string Text(const std::string& id) { return game::TextDataResource::GetTextData(id).value_or("<none>"); }
    // Each page shifts the content 1080 units to the left. Adding 0.5 before the cut to int rounds
    // to the nearest page: an x of -1070 gives 1.49, so page 1.
    int ShownPage() { return int(-Node("Canvas/Pages/Content").rect.position.x / 1080 + 0.5f); }
    // Returns -1 when no dot is lit; if several were, the highest index would win.
    int LitDot() {
        int lit = -1;
        for (int p = 0; p < 12; ++p)
            if (SpriteOf("Canvas/Dots/Dot" + std::to_string(p)) == "art/ui/page-dot-on") lit = p;
        return lit;
    }
    engine::Color Arrow(const char* name) {
        return Node(std::string("Canvas/Pages/") + name).Get<engine::Image>()->color;
    }
};

TEST_F(StoryTest, OnlyTheFirstPageIsOpenAtTheStart) {
    OpenStory(0);
    EXPECT_EQ(Title(), Text("title0"));
    EXPECT_EQ(Body(), Text("story0"));
    EXPECT_TRUE(ActiveAt(Page(0) + "/Illust"));
    EXPECT_FALSE(ActiveAt(Page(0) + "/Lock"));
    Tap("Canvas/Pages/Next");
    Run(0.4f);
    EXPECT_TRUE(ActiveAt(Page(1) + "/Lock"));
    EXPECT_FALSE(ActiveAt(Page(1) + "/Illust"));
    EXPECT_EQ(Title(), "STAGE 2");
    EXPECT_EQ(Body(), Text("buttonLock"));
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_EQ(LitDot(), 1);
}

// `lockedTitle` is compared only when `unlocked` is false, so rows for open pages leave it empty.
// A page is open while its index is at most `openStory`: with 1, page 1 is open and page 2 is
// locked.
struct OpenCase {
    int openStory;
    int page;
    bool unlocked;
    const char* lockedTitle;
};

TEST_F(StoryTest, PagesFollowTheOpenStory) {
    const OpenCase cases[] = {{0, 1, false, "STAGE 2"},     {1, 1, true, ""},
                              {1, 2, false, "STAGE 10"},    {4, 5, false, "STAGE 40"},
                              {10, 11, false, "STAGE 300"}, {11, 11, true, ""}};
    for (const auto& c : cases) {
        // Rebuilds the fixture for every row. The framework's own SetUp and TearDown pair up with
        // these two calls, so the order must stay TearDown, then SetUp.
        TearDown();
        SetUp();
        OpenStory(c.openStory);
        for (int i = 0; i < c.page; ++i)
            Key(engine::Key::Right);
        Run(0.4f);
        EXPECT_EQ(ActiveAt(Page(c.page) + "/Illust"), c.unlocked) << c.openStory << " page " << c.page;
        EXPECT_EQ(Title(), c.unlocked ? Text("title" + std::to_string(c.page)) : std::string(c.lockedTitle));
    }
}

TEST_F(StoryTest, ArrowsStopAtTheEndsAndChangeColour) {
    OpenStory(11);
    auto on = style::arrowOn, off = style::arrowOff;
    EXPECT_EQ(Arrow("Prev"), off);
    EXPECT_EQ(Arrow("Next"), on);
    Tap("Canvas/Pages/Prev");
    EXPECT_EQ(LitDot(), 0);
    // Eleven presses lead from page 0 to page 11; the three extra ones check that the last page
    // holds.
    for (int i = 0; i < 14; ++i)
        Tap("Canvas/Pages/Next");
    Run(0.4f);
    EXPECT_EQ(LitDot(), 11);
    EXPECT_EQ(ShownPage(), 11);
    EXPECT_EQ(Arrow("Next"), off);
    EXPECT_EQ(Arrow("Prev"), on);
    EXPECT_EQ(Title(), Text("title11"));
    Key(engine::Key::Left);
    Run(0.4f);
    EXPECT_EQ(LitDot(), 10);
    EXPECT_EQ(Title(), Text("title10"));
}

TEST_F(StoryTest, DragsTurnThePages) {
    OpenStory(11);
    Drag("Canvas/Pages", -700);
    Run(0.5f);
    EXPECT_EQ(LitDot(), 1);
    EXPECT_EQ(Title(), Text("title1"));
    Drag("Canvas/Pages", -700);
    // Starts from page 2 without a Run in between, so the opposite drag has to bring the viewer
    // back to page 1.
    Drag("Canvas/Pages", 700);
    Run(0.5f);
    EXPECT_EQ(LitDot(), 1);
    EXPECT_EQ(ShownPage(), 1);
}

TEST_F(StoryTest, BackButtonAndKeyReturnToTheMainScreenAndTheNextVisitOpensOnPageZero) {
    OpenStory(11);
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    Key(engine::Key::Escape);
    EXPECT_TRUE(WaitFor("02.Main"));
    GameManager::Instance->openStory = 11;
    Tap("Canvas/Story");
    ASSERT_TRUE(WaitFor("03.Story"));
    // The previous visit was left on page 2 with all pages open, so page 0 here means that the
    // position was not carried over.
    EXPECT_EQ(LitDot(), 0);
    EXPECT_EQ(ShownPage(), 0);
    Tap("Canvas/Header/Back");
    EXPECT_TRUE(WaitFor("02.Main"));
}

} // namespace
} // namespace screens::test
