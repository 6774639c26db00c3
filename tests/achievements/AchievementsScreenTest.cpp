// The achievements screen in the engine: rows from the unlocked set in each language, opening and closing,
// presses and the back key kept from the scene below, and the wiring to the desktop games service.
#include "../engine/EngineFixture.h"

#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/player/AchieveChecker.h"
#include "game/screens/achievements/AchievementsScreen.h"
#include "game/screens/achievements/InstallAchievementsScreen.h"
#include "game/text/TextDataResource.h"
#include "services/social/DesktopSocialService.h"

#include <cstdlib>
#include <filesystem>
#include <random>

using screens::AchievementsScreen;
using social::UnlockedAchievement;

namespace {

/// The checker's reports, passed on to `service` as the game passes them to its games service.
AchieveChecker::Report ReportTo(social::SocialService& service) {
    // The report's answer is dropped by the empty callback, so a refused report goes unnoticed
    // here. The lambda holds `service` by reference, so no report may come after the service is
    // gone.
    return [&service](const std::string& id, double percent) { service.ReportProgress(id, percent, [](bool) {}); };
}

// These live at namespace scope so that the scene's button and behaviour can reach them without a
// pointer to the fixture; SetUp resets them because they outlast a single test.
int belowClicks = 0;
int belowBackPresses = 0;
bool screenOpenAtBack = false;

// A scene behaviour that reads the back key after the persistent managers, as the main screen does.
class BackReader : public engine::Behaviour {
public:
    // Samples IsOpen only in a frame where it sees the press, so `screenOpenAtBack` tells how
    // things stood at the last press that got through.
    void Update() override {
        if (!engine::Input::GetButtonDown("Cancel")) return;
        ++belowBackPresses;
        screenOpenAtBack = AchievementsScreen::IsOpen();
    }
};

// `i` is an unchecked index into the threshold table. The tests rely on the rows standing in the
// same order, so Id(3) belongs to Row3.
std::string Id(int i) { return std::string(player::AchievementThresholds()[size_t(i)].id); }

class AchievementsScreenTest : public EngineFixture {
protected:
    // Fixes everything the rows depend on (time zone, window size, assets, language) before a test
    // builds the screen. The scene "Below" must be registered here because MakeScreen loads it by
    // name.
    void SetUp() override {
        EngineFixture::SetUp();
        belowClicks = 0;
        belowBackPresses = 0;
        screenOpenAtBack = false;
        // The test times are midnight UTC: 1703289600000 ms is 2023-12-23 00:00, which would read
        // 2023-12-22 in a zone west of Greenwich. tzset makes the C library take up the new value.
        setenv("TZ", "UTC0", 1);
        tzset();
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine::Resources::SetRoots({SUDOKU_ASSET_DIR});
        game::TextDataResource::SetInstance(nullptr);
        // The source reads the `language` member when it is called, so a test switches language by
        // assigning to it. It captures the fixture, which is why TearDown must replace it.
        game::TextDataResource::SetLanguageSource([this] { return language; });
        engine::SceneManager::Register("Below", [](engine::Scene& scene) {
            auto& canvas = scene.AddCanvas("Canvas");
            auto& button = canvas.AddChild("Button");
            // Anchors at opposite corners with no extra size stretch the button over the whole
            // canvas, so a tap anywhere counts unless something above takes it.
            button.rect.anchorMin = {0, 0};
            button.rect.anchorMax = {1, 1};
            button.rect.size = {0, 0};
            button.Add<engine::Image>();
            button.Add<engine::Button>().onClick = [] { ++belowClicks; };
            scene.AddBehaviour<BackReader>();
        });
    }
    void TearDown() override {
        // The engine goes first, while the language source still points at a live fixture; the
        // source is cleared after that.
        EngineFixture::TearDown();
        game::TextDataResource::SetLanguageSource({});
        game::TextDataResource::SetInstance(nullptr);
    }

    // The screen gets a function, not a list: each call returns a copy of `unlocked` as it is
    // then, so a test may add entries after this returns. The screen is made before the scene, as
    // a persistent manager.
    AchievementsScreen& MakeScreen() {
        auto& screen = engine::SceneManager::AddPersistent<AchievementsScreen>([this] { return unlocked; });
        engine::SceneManager::LoadScene("Below");
        Frames(2);
        return screen;
    }
    // Press and release go in separate frames. The default pixel is the centre of the 540 by 960
    // window.
    void Tap(engine::Vec2 pixel = {270, 480}) {
        Frame({{engine::InputEvent::Type::PointerDown, pixel}});
        Frame({{engine::InputEvent::Type::PointerUp, pixel}});
    }
    void Back() { Frame({{engine::InputEvent::Type::KeyDown, {}, engine::Key::Escape}}); }
    // A wrong path fails the test with its name, then yields a shared placeholder so that the
    // caller still has a node to read. Paths are relative to the "Achievements" canvas.
    static engine::Node& Node(const std::string& path) {
        auto* node = engine::SceneManager::FindPersistent("Achievements/" + path);
        EXPECT_NE(node, nullptr) << path;
        static engine::Node missing("missing");
        return node ? *node : missing;
    }
    // A node without text gives a marker string, so a comparison fails readably.
    static std::string TextOf(const std::string& path) {
        auto* text = Node(path).Get<engine::Text>();
        return text ? text->text : "<no text>";
    }
    // Row(3, "Check") gives "Panel/Card/Rows/Row3/Check".
    static std::string Row(int i, const std::string& part) {
        return "Panel/Card/Rows/Row" + std::to_string(i) + "/" + part;
    }
    // The group sits on the panel, not the card, so its alpha and its blocking of presses cover
    // everything the screen shows.
    static engine::CanvasGroup& Group() { return *Node("Panel").Get<engine::CanvasGroup>(); }

    int language = 10;
    std::vector<UnlockedAchievement> unlocked;
};

// The panel is found by path even though it is inactive: it is built up front and merely hidden.
TEST_F(AchievementsScreenTest, StartsClosedAndLetsPressesThrough) {
    MakeScreen();
    EXPECT_FALSE(AchievementsScreen::IsOpen());
    EXPECT_FALSE(Node("Panel").IsActiveInHierarchy());
    Tap();
    EXPECT_EQ(belowClicks, 1);
}

// One language's expected texts: the first three row texts are for row 0, `locked` is for row 6.
// `unlockedOn` is a whole sentence because the date stands first in some languages and last in
// others.
struct LanguageCase {
    int code;
    const char* heading;
    const char* firstTitle;
    const char* firstDescription;
    const char* unlockedOn;
    const char* locked;
    const char* close;
};

TEST_F(AchievementsScreenTest, RowsShowTheUnlockedSetInThePlayersLanguage) {
    const LanguageCase cases[] = {
        {10, "Achievements", "Towards the Moon", "Begin the wolf cub’s journey.", "Unlocked on 2023-12-23", "Locked",
         "Close"},
        {23, "업적", "달을 향하여", "아기 늑대의 여행을 시작하세요.", "2023-12-23 달성", "잠김", "닫기"},
        {22, "実績", "月をめざして", "子オオカミの旅を始めよう。", "2023-12-23に解除", "未解除", "閉じる"},
        {30, "Достижения", "Навстречу луне", "Начните путешествие волчонка.", "Получено 2023-12-23", "Не получено",
         "Закрыть"},
    };
    auto& screen = MakeScreen();
    // 86400000 ms is one day, so row 0 gets 2023-12-23 and row 5 gets 2023-12-28. Filling the set
    // after MakeScreen works because it is read on opening.
    for (int i = 0; i < 6; ++i)
        unlocked.push_back({"g1", Id(i), 1703289600000 + 86400000LL * i});
    for (const auto& c : cases) {
        // The language changes while the screen is closed, and the next Open must fill the rows
        // anew. The 30 frames after Open and Close let each animation finish.
        language = c.code;
        screen.Open();
        Frames(30);
        EXPECT_EQ(TextOf("Panel/Card/Heading"), c.heading) << c.code;
        EXPECT_EQ(TextOf(Row(0, "Title")), c.firstTitle) << c.code;
        EXPECT_EQ(TextOf(Row(0, "Description")), c.firstDescription) << c.code;
        EXPECT_EQ(TextOf(Row(0, "State")), c.unlockedOn) << c.code;
        EXPECT_EQ(TextOf(Row(6, "State")), c.locked) << c.code;
        EXPECT_EQ(TextOf("Panel/Card/Close/Label"), c.close) << c.code;
        screen.Close();
        Frames(30);
    }
    // The date of each unlocked row is its own; every row names its own achievement.
    language = 10;
    screen.Open();
    const char* dates[] = {"2023-12-23", "2023-12-24", "2023-12-25", "2023-12-26", "2023-12-27", "2023-12-28"};
    const char* titles[] = {"Towards the Moon",   "The Moon on the Lake", "A Small New Friend",
                            "The Crying Wolf",    "The Cub’s Struggle",   "Together Towards the Moon",
                            "An Ominous Feeling", "The Starving Bear",    "The Cub’s Courage",
                            "Into the Dark Cave", "The Path to the Top"};
    // Rows 0 to 5 are unlocked, 6 to 10 locked. Check and Lock must be opposites, and every locked
    // row shows the same picture; row 3 shows "art/illust/illust03".
    for (int i = 0; i < 11; ++i) {
        bool open = i < 6;
        EXPECT_EQ(TextOf(Row(i, "Title")), titles[i]) << i;
        EXPECT_EQ(Node(Row(i, "Check")).IsActiveSelf(), open) << i;
        EXPECT_EQ(Node(Row(i, "Lock")).IsActiveSelf(), !open) << i;
        EXPECT_EQ(TextOf(Row(i, "State")), open ? std::string("Unlocked on ") + dates[i] : "Locked") << i;
        EXPECT_EQ(Node(Row(i, "Picture")).Get<engine::Image>()->sprite,
                  open ? "art/illust/illust0" + std::to_string(i) : "art/illust/locked")
            << i;
    }
    EXPECT_EQ(TextOf(Row(10, "Description")), "Clear 250 stages.");
}

TEST_F(AchievementsScreenTest, EachOpeningReadsTheSetAgain) {
    auto& screen = MakeScreen();
    screen.Open();
    Frames(2);
    EXPECT_FALSE(Node(Row(3, "Check")).IsActiveSelf());
    screen.Close();
    Frames(30);
    // Only the fourth achievement is added, without the three before it, so its row has to be
    // found by id and not by how many are unlocked.
    unlocked.push_back({"g1", Id(3), 1703289600000});
    screen.Open();
    Frames(2);
    EXPECT_TRUE(Node(Row(3, "Check")).IsActiveSelf());
    EXPECT_EQ(TextOf(Row(3, "State")), "Unlocked on 2023-12-23");
}

TEST_F(AchievementsScreenTest, OpeningFadesInAndTheCardGrowsPastItsSizeBeforeSettling) {
    auto& screen = MakeScreen();
    screen.Open();
    engine::Node& card = Node("Panel/Card");
    EXPECT_TRUE(Node("Panel").IsActiveInHierarchy());
    // No frame has run since Open: the starting alpha and scale must be set inside the call, or
    // the first frame drawn could show the card at full size.
    EXPECT_FLOAT_EQ(Group().alpha, 0);
    EXPECT_FLOAT_EQ(card.scale.x, AchievementsScreen::closedScale);
    // The overshoot is passed through and gone by the end, so the scale is sampled after every
    // frame and the largest kept.
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        largest = std::max(largest, card.scale.x);
    }
    EXPECT_GT(largest, 1.01f); // out-back easing overshoots
    EXPECT_FLOAT_EQ(card.scale.x, 1);
    EXPECT_FLOAT_EQ(Group().alpha, 1);
    EXPECT_TRUE(Group().blocksRaycasts);
    EXPECT_TRUE(AchievementsScreen::IsOpen());
}

TEST_F(AchievementsScreenTest, WhileOpenPressesDoNotReachTheSceneBelow) {
    auto& screen = MakeScreen();
    screen.Open();
    Frames(30);
    Tap();         // on the card
    Tap({3, 957}); // in the corner beside it
    EXPECT_EQ(belowClicks, 0);
    screen.Close();
    // Blocking ends inside Close itself, though the panel stays active until the fade is over; the
    // scene below need not wait for the animation.
    EXPECT_FALSE(Group().blocksRaycasts); // at once, while it fades
    Frames(30);
    EXPECT_FALSE(Node("Panel").IsActiveInHierarchy());
    Tap();
    Tap({3, 957});
    EXPECT_EQ(belowClicks, 2);
}

TEST_F(AchievementsScreenTest, TheCloseButtonClosesIt) {
    auto& screen = MakeScreen();
    screen.Open();
    Frames(30);
    auto* close = Node("Panel/Card/Close").Get<engine::Button>();
    ASSERT_NE(close, nullptr);
    engine::Vec2 pixel = Node("Panel/Card/Close").WorldBounds().Center(); // the canvas lays out in pixels
    // Checks that the button is the topmost target at that pixel; otherwise the taps below would
    // test some other node.
    ASSERT_EQ(engine::EventSystem::HitTest(pixel), &Node("Panel/Card/Close"));
    Frame({{engine::InputEvent::Type::PointerDown, pixel}});
    Frame({{engine::InputEvent::Type::PointerUp, pixel}});
    EXPECT_FALSE(AchievementsScreen::IsOpen());
    Frames(30);
    EXPECT_FALSE(Node("Panel").IsActiveInHierarchy());
    EXPECT_EQ(belowClicks, 0);
}

TEST_F(AchievementsScreenTest, TheBackKeyClosesItAndTheSceneBelowNeverSeesThatPress) {
    auto& screen = MakeScreen();
    screen.Open();
    Frames(30);
    Back();
    // One frame has run, and the scene's behaviour was updated in it without seeing the key.
    EXPECT_EQ(belowBackPresses, 0); // the screen took the press
    Frames(1);
    EXPECT_FALSE(AchievementsScreen::IsOpen());
    Frames(30);
    EXPECT_FALSE(Node("Panel").IsActiveInHierarchy());
    // The second press proves that the key was withheld only while the screen was open, and that
    // BackReader does count presses.
    Back(); // closed: the key is the scene's again
    EXPECT_EQ(belowBackPresses, 1);
    EXPECT_FALSE(screenOpenAtBack);
}

TEST_F(AchievementsScreenTest, ReopeningDuringTheCloseStaysOpen) {
    auto& screen = MakeScreen();
    screen.Open();
    Frames(30);
    screen.Close();
    // Five frames leave the close unfinished. If its ending still ran after the reopening, it
    // would hide the panel; the 40 frames that follow are longer than a whole close.
    Frames(5);
    screen.Open();
    Frames(40);
    EXPECT_TRUE(Node("Panel").IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(Group().alpha, 1);
    EXPECT_FLOAT_EQ(Node("Panel/Card").scale.x, 1);
}

struct WindowCase {
    int width;
    int height;
};

TEST_F(AchievementsScreenTest, TheCardFitsWindowsOfOtherShapes) {
    // From tall and narrow (600 by 1400) through square to wide (1280 by 720), so both width and
    // height get to be the tight side.
    const WindowCase cases[] = {{540, 960}, {1080, 1920}, {900, 1200}, {720, 720}, {1280, 720}, {600, 1400}};
    auto& screen = MakeScreen();
    for (const auto& c : cases) {
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        screen.Open();
        Frames(30);
        // Heading, close button and last row are checked besides the card, since a child can stick
        // out of a card that fits. Half a pixel is allowed for rounding.
        for (const char* part : {"Panel/Card", "Panel/Card/Heading", "Panel/Card/Close", "Panel/Card/Rows/Row10"}) {
            engine::Rect bounds = Node(part).WorldBounds();
            EXPECT_GE(bounds.x, -0.5f) << part << " at " << c.width << "x" << c.height;
            EXPECT_GE(bounds.y, -0.5f) << part << " at " << c.width << "x" << c.height;
            EXPECT_LE(bounds.x + bounds.w, float(c.width) + 0.5f) << part << " at " << c.width << "x" << c.height;
            EXPECT_LE(bounds.y + bounds.h, float(c.height) + 0.5f) << part << " at " << c.width << "x" << c.height;
        }
        screen.Close();
        Frames(30);
    }
    // A window resized while the screen is open: the card follows.
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    screen.Open();
    Frames(30);
    engine::Screen::width = 900;
    engine::Screen::height = 1200;
    // The screen is not reopened: the layout has to follow the new size by itself.
    Frames(2);
    EXPECT_LE(Node("Panel/Card").WorldBounds().y + Node("Panel/Card").WorldBounds().h, 1200.5f);
}

// The static query must answer without any screen having been made.
TEST_F(AchievementsScreenTest, NoScreenMeansNotOpen) { EXPECT_FALSE(AchievementsScreen::IsOpen()); }

// A data folder for the desktop games service, removed afterwards.
class TempFolder {
public:
    // The random number keeps test runs at the same time out of each other's folders.
    TempFolder() {
        std::random_device random;
        path = std::filesystem::temp_directory_path() / ("achievements-test-" + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST_F(AchievementsScreenTest, TheGamesServiceOpensTheInstalledScreenWithTheProgressRecheckedFirst) {
    // Declared before the service, so it is destroyed after it and the folder outlives its user.
    TempFolder folder;
    social::DesktopSocialSettings settings;
    settings.dataFolder = folder.path;
    // A fixed clock: 2024-02-29 00:00 UTC, the date the unlocked rows must show.
    settings.nowUnixMs = [] { return std::int64_t(1709164800000); };
    social::DesktopSocialService service(settings);
    // The checker's first report comes before any sign-in, so the service refuses it.
    engine::SceneManager::AddPersistent<AchieveChecker>(ReportTo(service), [] { return 40; });
    screens::InstallAchievementsScreen(service);
    engine::SceneManager::LoadScene("Below");
    Frames(2);
    // Shows that the early report was refused, so the six unlocked rows below must come from a
    // later one.
    EXPECT_TRUE(service.UnlockedAchievements().empty());
    service.Authenticate(true, {});
    service.ShowAchievementsUI();               // what SocialManager::ShowAchievements asks once signed in
    EXPECT_FALSE(AchievementsScreen::IsOpen()); // the answer comes on a later frame
    Frames(30);
    ASSERT_TRUE(AchievementsScreen::IsOpen());
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(Node(Row(i, "Check")).IsActiveSelf(), i < 6) << i;
        EXPECT_EQ(TextOf(Row(i, "State")), i < 6 ? "Unlocked on 2024-02-29" : "Locked") << i;
    }
    // Exactly six: the recheck adds no achievement twice and none beyond those reached at 40.
    EXPECT_EQ(service.UnlockedAchievements().size(), 6u);
}

} // namespace
