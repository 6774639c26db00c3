// Opening the in-game scene: the stage's puzzle, the header, the stored theme, a bad stored board.
#include "SceneHarness.h"

#include "game/ingame/ColorManager.h"
#include "game/ingame/ColorSet.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/ThemeChrome.h"

namespace ingame::test {
namespace {

class SceneStartTest : public SceneTest {};

TEST_F(SceneStartTest, ShowsTheGivensOfTheStageAndNothingElse) {
    Open(0, 0);
    // Row 0 of the first puzzle: 5 3 . . 7 . . . .
    EXPECT_EQ(Digit(0), "5");
    EXPECT_EQ(Digit(1), "3");
    EXPECT_EQ(Digit(2), "");
    EXPECT_EQ(Digit(4), "7");
    EXPECT_FALSE(Board().board.SelectedCell().has_value());
    // The key is N, the stage index and the level. Opening a stage without making a move must not
    // create a record.
    EXPECT_EQ(Pref("N0_0"), "<none>");
}

TEST_F(SceneStartTest, HeaderShowsStageNumberAndDifficulty) {
    struct Case {
        int stage, level;
        const char* stageText;
        const char* levelText;
    };
    const Case cases[] = {{0, 0, "1", "Easy"}, {0, 1, "1", "Normal"}, {0, 2, "1", "Hard"}};
    for (const Case& c : cases) {
        // Each pass loads a new scene over the last one within the same test, so the store and the
        // recorded calls carry over.
        Open(c.stage, c.level);
        EXPECT_EQ(Node("Canvas/Header/Stage").Get<engine::Text>()->text, c.stageText);
        EXPECT_EQ(Node("Canvas/Header/StageLabel").Get<engine::Text>()->text, "STAGE");
        EXPECT_EQ(Node("Canvas/Level/Text").Get<engine::Text>()->text, c.levelText);
    }
}

TEST_F(SceneStartTest, StageTextIsTheIndexPlusOne) {
    // Stage 2 exists in the fixture; the header counts from one.
    Open(2, 0);
    EXPECT_EQ(Node("Canvas/Header/Stage").Get<engine::Text>()->text, "3");
}

TEST_F(SceneStartTest, LevelNamesAndCanvasMatch) {
    EXPECT_STREQ(IngameManager::LevelName(0), "Easy");
    EXPECT_STREQ(IngameManager::LevelName(1), "Normal");
    EXPECT_STREQ(IngameManager::LevelName(2), "Hard");
    // A level past the last name falls back to the hardest one.
    EXPECT_STREQ(IngameManager::LevelName(7), "Hard");
    // Orientation does not matter: 768 by 1024 has a ratio of 0.75 either way and matches, while
    // 1080 by 1920, about 0.56, does not.
    EXPECT_TRUE(IngameManager::MatchesHeight(768, 1024));
    EXPECT_TRUE(IngameManager::MatchesHeight(1024, 768));
    EXPECT_FALSE(IngameManager::MatchesHeight(1080, 1920));
}

TEST_F(SceneStartTest, TabletScreenScalesByHeight) {
    // The size has to change before the load, since the scene picks its canvas match as it starts.
    engine::Screen::width = 768;
    engine::Screen::height = 1024;
    calls.level = 0;
    engine::SceneManager::LoadScene("04.Ingame");
    Frame();
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Find("Canvas")->Get<engine::Canvas>()->match, 1.f);
}

TEST_F(SceneStartTest, PortraitScreenKeepsTheLayoutMatch) {
    Open();
    // At 0.5 width and height weigh equally in the scaling; the tablet case above moves it fully
    // to height, 1.
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Find("Canvas")->Get<engine::Canvas>()->match, 0.5f);
}

TEST_F(SceneStartTest, MissingColourIsStoredAsWhite) {
    Open();
    EXPECT_TRUE(store->HasKey("Color"));
    // The default of -5 is not a theme index, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(store->GetInt("Color", -5), 0);
    EXPECT_TRUE(Node("Canvas/Board/Cell0").Get<engine::Image>()->color == WhiteSet().cellBgColor);
}

TEST_F(SceneStartTest, StoredThemeIsAppliedAndMarked) {
    struct Case {
        int stored;
        const ColorSet* set;
        int markedButton;
    };
    // Indexes 5 and -3 name no theme, and both show and mark black. Index 3, the contrast theme,
    // is left to ThemeSceneTest.
    const Case cases[] = {
        {0, &WhiteSet(), 0}, {1, &GraySet(), 1}, {2, &BlackSet(), 2}, {5, &BlackSet(), 2}, {-3, &BlackSet(), 2}};
    const char* buttons[] = {"White", "Gray", "Black"};
    for (const Case& c : cases) {
        // Stored before Open because the scene reads the theme while loading.
        store->SetInt("Color", c.stored);
        Open();
        // Gives the button marks time to settle, as their alphas are compared with exactly 1 and
        // 0.
        Run(0.5f);
        // Cell 2 is empty and shows the plain background; cell 0 holds a given, which has its own
        // digit colour.
        EXPECT_TRUE(Node("Canvas/Board/Cell2").Get<engine::Image>()->color == c.set->cellBgColor) << c.stored;
        EXPECT_TRUE(Node("Canvas/Board/Cell0/Digit").Get<engine::Text>()->color == c.set->firstNumColor) << c.stored;
        // The fallback is for display only: a stored 5 is still 5 afterwards and is not rewritten
        // as 2.
        EXPECT_EQ(store->GetInt("Color", -9), c.stored);
        for (int b = 0; b < 3; ++b)
            EXPECT_FLOAT_EQ(Node(std::string("Canvas/ColorPanel/Card/") + buttons[b]).Get<engine::Image>()->color.a,
                            b == c.markedButton ? 1.f : 0.f)
                << "stored " << c.stored << " button " << b;
    }
}

TEST_F(SceneStartTest, BadStoredBoardKeepsTheFreshPuzzle) {
    const char* records[] = {"garbage", "", "E_E_E", "X1_P2", "P0"};
    for (const char* record : records) {
        // The record must be in place before the load. A rejected one may leave no trace, so a
        // given, an open cell and the clear state are all checked.
        store->SetString("N0_0", record);
        Open();
        EXPECT_EQ(Digit(0), "5") << record;
        EXPECT_EQ(Digit(2), "") << record;
        EXPECT_FALSE(Board().isClear()) << record;
    }
}

TEST_F(SceneStartTest, MissingStageLeavesAnEmptyBoardThatRefusesPlay) {
    // The fixture has no stage 250. Selecting a cell and pressing 4 would normally enter it; here
    // the cell stays blank and no record appears under N250_0.
    Open(250, 0);
    EXPECT_EQ(Digit(0), "");
    Tap(CellPath(3));
    Tap(PadPath(4));
    EXPECT_EQ(Digit(3), "");
    EXPECT_EQ(Pref("N250_0"), "<none>");
}

} // namespace
} // namespace ingame::test
