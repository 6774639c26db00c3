// Pointer hit-testing front to back, groups that block or pass the pointer, clicks, drags and the back key.
#include "EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroll.h"
#include "engine/ui/Pointer.h"

namespace {
// Drives pointer and key events through whole frames against a small scene: a button with a
// full-canvas cover in front of it. SetUp builds the scene and runs one frame, then each fixture
// test changes the cover's or the button's state and reads clicks, hover or the hit node. As the
// cover takes the pointer by default, tests that want to reach the button first switch off its
// blocksRaycasts. The page scroll test builds its own scene and does its own clean-up, because it
// does not use the fixture.
class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine::SceneManager::Register("S", [this](engine::Scene& s) {
            auto& canvas = s.AddCanvas("Canvas");
            auto& button = canvas.AddChild("Button");
            button.rect.size = {400, 200};
            button.Add<engine::Image>();
            button.Add<engine::Button>().onClick = [this] { ++clicks; };
            // Added after the button, so it lies in front. Anchors from 0 to 1 with a size of zero
            // stretch it over the whole canvas.
            auto& cover = canvas.AddChild("Cover");
            cover.rect.anchorMin = {0, 0};
            cover.rect.anchorMax = {1, 1};
            cover.rect.size = {0, 0};
            cover.Add<engine::Image>();
            // Points into the loaded scene, so it is valid only while that scene lives.
            coverGroup = &cover.Add<engine::CanvasGroup>();
        });
        engine::SceneManager::LoadScene("S");
        Frames(1);
    }
    // Press and release go in separate frames, so a tap always takes two frames.
    void Tap(engine::Vec2 p) {
        Frame({{engine::InputEvent::Type::PointerDown, p}});
        Frame({{engine::InputEvent::Type::PointerUp, p}});
    }
    // Half of the 540 by 960 screen, in pixels; the button lies under this point.
    engine::Vec2 centre{270, 480};
    int clicks = 0;
    engine::CanvasGroup* coverGroup = nullptr;
};

TEST_F(InputTest, TheFrontmostNodeTakesThePointer) {
    auto* hit = engine::EventSystem::HitTest(centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "Cover");
    Tap(centre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, AGroupThatDoesNotBlockLetsThePointerThrough) {
    coverGroup->blocksRaycasts = false;
    EXPECT_EQ(engine::EventSystem::HitTest(centre)->name, "Button");
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ReleaseOutsideTheButtonIsNoClick) {
    coverGroup->blocksRaycasts = false;
    Frame({{engine::InputEvent::Type::PointerDown, centre}});
    // The press landed on the button, but (10, 10) is near a screen corner, far from it.
    Frame({{engine::InputEvent::Type::PointerUp, {10, 10}}});
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ANonInteractableGroupDisablesItsButtons) {
    coverGroup->blocksRaycasts = false;
    auto* button = engine::SceneManager::ActiveScene()->Find("Canvas/Button");
    auto& group = button->Add<engine::CanvasGroup>();
    group.interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    // The same group is switched back without reloading the scene, so the second tap proves that
    // the flag is what held back the first one.
    group.interactable = true;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, EscapeIsTheCancelButtonForOneFrame) {
    engine::InputEvent escape{engine::InputEvent::Type::KeyDown, {}, engine::Key::Escape};
    // Input is fed directly, without the frame loop; the second, empty BeginFrame must clear the
    // pressed state.
    engine::Input::BeginFrame({escape});
    EXPECT_TRUE(engine::Input::GetButtonDown("Cancel"));
    engine::Input::BeginFrame({});
    EXPECT_FALSE(engine::Input::GetButtonDown("Cancel"));
}

TEST(PageScrollTest, DragSnapsToTheNearestPageAndGoToPageClamps) {
    engine::SceneManager::Shutdown();
    engine::Time::Reset();
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    engine::PageScroll* scroll = nullptr;
    std::vector<int> pages;
    engine::SceneManager::Register("P", [&](engine::Scene& s) {
        auto& canvas = s.AddCanvas("Canvas");
        auto& view = canvas.AddChild("View");
        view.rect.size = {1000, 1000};
        view.Add<engine::Image>();
        view.Add<engine::Mask>();
        scroll = &view.Add<engine::PageScroll>();
        auto& content = view.AddChild("Content");
        content.rect.anchorMin = content.rect.anchorMax = {0, 0};
        content.rect.pivot = {0, 0};
        scroll->content = &content;
        scroll->pageCount = 3;
        scroll->onPageChanged = [&](int page) { pages.push_back(page); };
    });
    engine::SceneManager::LoadScene("P");
    engine::FrameLoop::Step(1.f / 60, {});
    // 1000 canvas units are about 500 pixels here; drag left by 350 pixels slowly.
    using T = engine::InputEvent::Type;
    engine::FrameLoop::Step(1.f / 60, {{T::PointerDown, {400, 480}}});
    // 35 moves of 10 pixels, one per frame, take the pointer from 400 to 50. That is about 700
    // canvas units, or 0.7 of a 1000-unit page, so page 1 is nearer than page 0.
    for (int i = 1; i <= 35; ++i)
        engine::FrameLoop::Step(1.f / 60, {{T::PointerMove, {400.f - float(i) * 10, 480}}});
    engine::FrameLoop::Step(1.f / 60, {{T::PointerUp, {50, 480}}});
    // Half a second for the snap to finish before the position is read.
    for (int i = 0; i < 30; ++i)
        engine::FrameLoop::Step(1.f / 60, {});
    EXPECT_EQ(scroll->CurrentPage(), 1);
    EXPECT_NEAR(scroll->content->rect.position.x, -1000, 0.5);
    // With three pages the last index is 2, so 20 is clamped to 2.
    scroll->GoToPage(20, false);
    EXPECT_EQ(scroll->CurrentPage(), 2);
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
    // The scene's callback refers to the local pages, and no fixture cleans up here, so the scene
    // is torn down before the locals go.
    engine::SceneManager::Shutdown();
}
} // namespace

TEST_F(InputTest, TheMouseOverAButtonShowsItsHoverStateUntilItLeaves) {
    coverGroup->blocksRaycasts = false;
    auto* button = engine::SceneManager::ActiveScene()->Find("Canvas/Button")->Get<engine::Button>();
    Frame({{engine::InputEvent::Type::Hover, centre}});
    EXPECT_TRUE(button->isHovered);
    EXPECT_EQ(clicks, 0); // hovering presses nothing
    // Leaving first matters for the last step too: the disabled button is then tested with a fresh
    // entry of the pointer.
    Frame({{engine::InputEvent::Type::Hover, {10, 10}}});
    EXPECT_FALSE(button->isHovered);
    button->interactable = false; // a disabled button shows no hover
    Frame({{engine::InputEvent::Type::Hover, centre}});
    EXPECT_FALSE(button->isHovered);
}
