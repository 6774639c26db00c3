// Parts of the screens on their own: the page indicator, the tinting button, the safe-area canvas.
#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "game/screens/main/BottomPageImage.h"
#include "game/screens/terms/CanvasManager.h"
#include "game/screens/terms/CustomButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace screens {
namespace {

// Builds three screen widgets from bare nodes, calls them directly and reads back the colours,
// states and rectangles they leave. The page test and the first canvas test run a table of cases
// with new objects for each row, so no row sees what the one before it left. Tweens and the
// engine::Screen fields are static and outlive a test: the button test clears the tweens before
// and after itself, and the canvas tests put the screen size back to 540 x 960 at their end.
constexpr engine::Color on{1, 0.8f, 0.4f, 1};
constexpr engine::Color off{0.3f, 0.3f, 0.4f, 0.5f};

struct Indicator {
    // Owns the icons; the page gets plain pointers to them. Each icon is its own heap object, so
    // those pointers stay good while the vector grows.
    std::vector<std::unique_ptr<engine::Image>> icons;
    // The arrows are buttons on nodes, as on the main screen, so that the dimmed state can be checked too.
    engine::Node prevNode{"Previous"}, nextNode{"Next"};
    // References are bound in order of declaration, so the two nodes must stay declared above
    // them.
    engine::Image& prev = prevNode.Add<engine::Image>();
    engine::Image& next = nextNode.Add<engine::Image>();
    engine::Button& prevButton = prevNode.Add<engine::Button>();
    engine::Button& nextButton = nextNode.Add<engine::Button>();
    BottomPageImage page;
    explicit Indicator(int count) {
        for (int i = 0; i < count; ++i) {
            icons.push_back(std::make_unique<engine::Image>());
            page.pageIcon.push_back(icons.back().get());
        }
        page.prevButtonImage = &prev;
        page.nextButtonImage = &next;
        page.buttonOnColor = on;
        page.buttonOffColor = off;
    }
    // Gives the index of the lit icon only if exactly one is lit. Otherwise the result is -100
    // minus the count (-100 for none, -102 for two), which no expected index can equal.
    int Lit() const {
        int lit = -1, count = 0;
        for (size_t i = 0; i < icons.size(); ++i)
            if (icons[i]->sprite == page.pageOnSprite) lit = int(i), ++count;
        return count == 1 ? lit : -100 - count;
    }
};

struct PageCase {
    int page, lit;
    bool prevOn, nextOn;
};

TEST(BottomPageImageTest, MarksOnePageAndDimsTheEndArrows) {
    // With 20 icons the valid pages are 0 to 19. The last two rows ask for pages outside that
    // range and expect the nearest end: 20 marks 19, -2 marks 0.
    const PageCase cases[] = {{0, 0, false, true},   {1, 1, true, true},    {10, 10, true, true},
                              {19, 19, true, false}, {20, 19, true, false}, {-2, 0, false, true}};
    for (const auto& c : cases) {
        Indicator indicator(20);
        indicator.page.UpdatePage(c.page);
        EXPECT_EQ(indicator.Lit(), c.lit) << c.page;
        EXPECT_EQ(indicator.prev.color, c.prevOn ? on : off) << c.page;
        EXPECT_EQ(indicator.next.color, c.nextOn ? on : off) << c.page;
        EXPECT_EQ(indicator.prevButton.dimmed, !c.prevOn) << c.page;
        EXPECT_EQ(indicator.nextButton.dimmed, !c.nextOn) << c.page;
        // MarkedPage reports the page after limiting, not the one asked for: 19 for a request of
        // 20.
        EXPECT_EQ(indicator.page.MarkedPage(), c.lit);
    }
}

TEST(CustomButtonTest, TintsEveryTargetWhilePressed) {
    engine::Tweens::KillAll();
    engine::Node node("Button");
    node.Add<engine::Image>("art/ui/button");
    auto& button = node.Add<CustomButton>();
    auto& icon = node.AddChild("Icon").Add<engine::Image>("art/ui/icon-check", engine::Color{1, 1, 1, 1});
    auto& badge = node.AddChild("Badge").Add<engine::Image>("", engine::Color{0.5f, 1, 1, 1});
    button.targetGraphics = {&icon, &badge};
    button.colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    button.OnPointerDown({});
    // One second has to outlast the colour fade, because the checks below expect its end values.
    engine::Tweens::Update(1);
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    EXPECT_FLOAT_EQ(icon.color.r, 0.5f);
    // The tint multiplies each target's own colour instead of replacing it: red 0.5 x 0.5 = 0.25,
    // green 1 x 0.5 = 0.5.
    EXPECT_FLOAT_EQ(badge.color.r, 0.25f);
    EXPECT_FLOAT_EQ(badge.color.g, 0.5f);
    button.OnPointerUp({});
    engine::Tweens::Update(1);
    EXPECT_EQ(button.State(), SelectionState::Normal);
    EXPECT_FLOAT_EQ(icon.color.r, 1);
    // Back to the badge's own 0.5, not to white, so the base colour must survive a press.
    EXPECT_FLOAT_EQ(badge.color.r, 0.5f);
    button.SetInteractable(false);
    // No tween update comes before this check: the disabled tint has to apply at once.
    EXPECT_FLOAT_EQ(icon.color.a, button.colors.disabled.a);
    EXPECT_FLOAT_EQ(badge.color.a, button.colors.disabled.a);
    engine::Tweens::KillAll();
}

// Anchors the node to its parent's opposite corners with no extra size, so it fills the parent.
engine::Node& Stretch(engine::Node& node) {
    node.rect.anchorMin = {0, 0};
    node.rect.anchorMax = {1, 1};
    node.rect.size = {0, 0};
    return node;
}

struct ScreenCase {
    int width, height;
    float match;
    float panelRatio; ///< height / width of the panel in canvas units after fitting
    // Whether the panel still spans the canvas in that direction, to within half a unit.
    bool fullHeight, fullWidth;
};

TEST(CanvasManagerTest, MatchAndRatioLimitsByScreenShape) {
    // The panel's height / width is kept between 1.2 and 2.4. 2640 / 1080 is 2.44, so height is
    // cut; 1536 / 2048 is 0.75, so width is cut; the other rows lie between the limits and stay
    // whole.
    const ScreenCase cases[] = {
        {1080, 2400, 0, 2400.f / 1080, true, true}, // tall phone: match width, full height
        {1080, 2640, 0, 2.4f, false, true},         // taller than 2.4: height trimmed to 2.4 x width
        {1080, 1920, 0, 1920.f / 1080, true, true}, // the reference shape
        {1536, 2048, 1, 2048.f / 1536, true, true}, // tablet: match height
        {2048, 1536, 1, 1.2f, true, false},         // landscape: width trimmed to height / 1.2
    };
    for (const auto& c : cases) {
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        // The safe area is the whole screen, so only the ratio limits can shape the panel.
        engine::Screen::safeArea = {0, 0, float(c.width), float(c.height)};
        engine::Node root("Canvas");
        Stretch(root);
        auto& canvas = root.Add<engine::Canvas>();
        // Starts at a value no row expects, so the check on match passes only if the manager has
        // set it.
        canvas.match = 0.5f;
        auto& panel = Stretch(root.AddChild("SafeArea"));
        CanvasManager manager(root, panel);
        manager.Awake();
        manager.Start();
        // The rectangles read below must be laid out after the manager has set the match and the
        // panel.
        canvas.Layout();
        EXPECT_FLOAT_EQ(canvas.match, c.match) << c.width << "x" << c.height;
        const auto& rect = panel.LocalRect();
        ASSERT_GT(rect.w, 0);
        EXPECT_NEAR(rect.h / rect.w, c.panelRatio, 1e-3) << c.width << "x" << c.height;
        auto size = canvas.Size();
        EXPECT_EQ(std::fabs(rect.h - size.y) < 0.5f, c.fullHeight) << c.width << "x" << c.height;
        EXPECT_EQ(std::fabs(rect.w - size.x) < 0.5f, c.fullWidth) << c.width << "x" << c.height;
        EXPECT_NEAR(manager.anchorScaleY, 1, 1e-6);
    }
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    engine::Screen::safeArea = {0, 0, 540, 960};
}

TEST(CanvasManagerTest, AnchorsOnTheSafeArea) {
    engine::Screen::width = 1080;
    engine::Screen::height = 2400;
    engine::Node root("Canvas");
    root.Add<engine::Canvas>();
    auto& panel = root.AddChild("SafeArea");
    CanvasManager manager(root, panel);
    manager.Awake();
    manager.SetSafeArea({0, 120, 1080, 2160});
    // Of 2400 pixels, 120 are left free at each end: 120 / 2400 = 0.05, (120 + 2160) / 2400 =
    // 0.95, and the span between them is 0.9.
    EXPECT_FLOAT_EQ(panel.rect.anchorMin.y, 0.05f);
    EXPECT_FLOAT_EQ(panel.rect.anchorMax.y, 0.95f);
    EXPECT_FLOAT_EQ(manager.anchorScaleY, 0.9f);
    engine::Screen::width = 540;
    engine::Screen::height = 960;
}

} // namespace
} // namespace screens
