// The main screen in-process: stage faces and start page by progress, boards in progress per difficulty, starting
// stages, drags, arrows and keys, the difficulty board, the back key's order, the hand hint and the developer panel.
#include "ScreenHarness.h"

#include "engine/ui/PageScroll.h"
#include "game/screens/gallery/IllustManager.h"
#include "game/screens/main/MainManager.h"
#include "game/screens/main/StageButtonManager.h"
#include "game/screens/options/MainOption.h"

namespace screens::test {
namespace {

// Drives the main screen through the test harness and checks what a player would see and what ends
// up in the store. The usual path is to seed text records, open the scene, send taps, drags or
// keys, let some time run, then read sprites, texts, page numbers and stored strings back. Records
// have to be seeded before the scene opens, because the screen builds its stage faces, start page
// and difficulty from them. Screen state is read partly from the node tree by path and partly from
// the managers' Instance pointers, which belong to the open scene. Tests that loop over cases
// rebuild the fixture by hand for a clean start.
std::string StagePath(int number) { return "Canvas/Grid/Content/Stage" + std::to_string(number); }

// Stages are numbered from 1 in node paths but from 0 in GameManager, so Stage5 is currentStage 4.
// The grid has 300 stages on 20 pages of 15.
class MainSceneTest : public ScreenTest {
protected:
    // The last field of User is the number of cleared stages, and the fifth field of Option is the
    // difficulty. The ASSERT at the end leaves only this helper when it fails; the calling test
    // still runs on.
    void OpenMain(int clearStage, int level = 0) {
        Seed("TermsOfService", 0);
        Seed("User", "0_5_" + std::to_string(clearStage));
        Seed("Option", "1_1_10_0_" + std::to_string(level) + "_0");
        Open("02.Main");
        ASSERT_EQ(SceneName(), "02.Main");
    }
    std::string Face(int number) { return SpriteOf(StagePath(number)); }
    bool NumberShown(int number) { return ActiveAt(StagePath(number) + "/Number"); }
    int GridPage() { return StageButtonManager::Instance->scrollSnap->CurrentPage(); }
    // Gives -1 when no dot is lit. If several were lit, the highest page would win, so this alone
    // does not prove that only one is on.
    int LitDot() {
        int lit = -1;
        for (int p = 0; p < 20; ++p)
            if (SpriteOf("Canvas/PageBar/Dots/Dot" + std::to_string(p)) == "art/ui/page-dot-on") lit = p;
        return lit;
    }
    // Zero-based, one less than the number in the button's path.
    int CurrentStage() { return GameManager::Instance->currentStage; }
};

struct StartCase {
    int clearStage;
    int page;
};

// The next stage has the zero-based index clearStage, so its page is clearStage / 15: 14 gives
// page 0 and 15 gives page 1. With 300 cleared the division gives 20, one past the end, and the
// last page, 19, is expected instead.
TEST_F(MainSceneTest, OpensOnThePageOfTheNextStage) {
    const StartCase cases[] = {{0, 0}, {14, 0}, {15, 1}, {17, 1}, {299, 19}, {300, 19}};
    for (const auto& c : cases) {
        // The framework has already run SetUp once before the body, so the loop tears down first
        // and then builds a fresh fixture. The framework's own TearDown matches the SetUp of the
        // last case.
        TearDown();
        SetUp();
        OpenMain(c.clearStage);
        EXPECT_EQ(GridPage(), c.page) << c.clearStage;
        EXPECT_EQ(LitDot(), c.page) << c.clearStage;
        // The first button of that page lies inside the grid's window.
        auto grid = Node("Canvas/Grid").WorldBounds();
        // Page 1 begins with Stage16 and page 19 with Stage286. Checking world bounds shows that
        // the content really scrolled, not just that the page number changed.
        auto first = Node(StagePath(c.page * 15 + 1)).WorldBounds();
        EXPECT_GE(first.x, grid.x) << c.clearStage;
        EXPECT_LE(first.x + first.w, grid.x + grid.w) << c.clearStage;
    }
}

TEST_F(MainSceneTest, NewPlayerSeesTheFirstStageNextAndTheRestLocked) {
    OpenMain(0);
    EXPECT_EQ(Face(1), "art/ui/stage-next");
    EXPECT_FALSE(NumberShown(1));
    for (int number : {2, 10, 20, 25, 40, 90, 100, 150, 200, 250, 300}) // numbers in the illustration list
        EXPECT_EQ(Face(number), "art/ui/stage-illust") << number;
    for (int number : {3, 4, 11, 21, 299})
        EXPECT_EQ(Face(number), "art/ui/stage-locked") << number;
    // Uses ASSERT so that one broken rule stops at the first stage instead of printing some 300
    // failures.
    for (int number = 2; number <= 300; ++number)
        ASSERT_FALSE(NumberShown(number)) << number;
}

TEST_F(MainSceneTest, SeventeenClearedShowTheirPicturesAndNumbers) {
    OpenMain(17);
    for (int number = 1; number <= 17; ++number) {
        char sprite[32];
        // The fifteen pictures repeat on every page: stage 15 uses 14, stage 16 starts again at 00
        // and stage 17 uses 01.
        std::snprintf(sprite, sizeof sprite, "art/ui/stage-clear-%02d", (number - 1) % 15);
        EXPECT_EQ(Face(number), sprite) << number;
        EXPECT_TRUE(NumberShown(number)) << number;
        EXPECT_EQ(TextOf(StagePath(number) + "/Number"), std::to_string(number));
    }
    EXPECT_EQ(Face(18), "art/ui/stage-next");
    EXPECT_FALSE(NumberShown(18));
    EXPECT_EQ(Face(19), "art/ui/stage-locked");
    // Both 19 and 20 are still closed, but 20 is in the illustration list and so shows that face
    // instead of the lock.
    EXPECT_EQ(Face(20), "art/ui/stage-illust");
}

TEST_F(MainSceneTest, AllClearedHasNoNextStage) {
    OpenMain(300);
    for (int number = 1; number <= 300; ++number) {
        ASSERT_NE(Face(number), "art/ui/stage-next") << number;
        ASSERT_TRUE(NumberShown(number)) << number;
    }
}

TEST_F(MainSceneTest, ABoardInProgressShowsOnlyOnItsDifficulty) {
    // The key holds the zero-based stage and then the difficulty, so N3_1 is a board of stage 4 on
    // difficulty 1. Its presence replaces the cleared face that stage 4 would have with five
    // stages done.
    Seed("N3_1", "0_0_0");
    Seed("Hand", 0);
    OpenMain(5, 1);
    EXPECT_EQ(Face(4), "art/ui/stage-saved");
    EXPECT_FALSE(NumberShown(4));
    // Easy on the board, then close it: the grid is rebuilt for Easy and the difficulty stored.
    Tap("Canvas/Header/Level");
    Run(0.6f);
    Tap("Canvas/LevelBoard/Board/Easy");
    Tap("Canvas/LevelBoard/Board/Close");
    Run(0.6f);
    // N3_1 does not count on difficulty 0, so stage 4 falls back to its cleared picture, (4 - 1) %
    // 15 = 3.
    EXPECT_EQ(Face(4), "art/ui/stage-clear-03");
    EXPECT_TRUE(NumberShown(4));
    EXPECT_EQ(TextOf(StagePath(4) + "/Number"), "4");
    EXPECT_EQ(store->GetString("Option"), "1_1_10_0_0_0");
    EXPECT_FALSE(ActiveAt("Canvas/LevelBoard"));
}

TEST_F(MainSceneTest, ALockedStageOnlyClicks) {
    OpenMain(2);
    Tap(StagePath(4));
    // A full second gives a wrongly started scene change time to show before the scene name is
    // checked.
    Run(1);
    EXPECT_EQ(SceneName(), "02.Main");
    EXPECT_EQ(calls.Count("Button"), 1);
}

struct StartStageCase {
    int clearStage, number;
};

TEST_F(MainSceneTest, AnOpenStageStartsTheGameOnThatStage) {
    // Covers a new player's first stage, the next stage on a later page, and the replay of a
    // cleared one.
    const StartStageCase cases[] = {{0, 1}, {17, 18}, {17, 5}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        OpenMain(c.clearStage);
        // The button must be inside the grid's window to take the tap. Stage 18 is on page (18 -
        // 1) / 15 = 1.
        StageButtonManager::Instance->scrollSnap->GoToPage((c.number - 1) / 15, false);
        Run(0.1f);
        Tap(StagePath(c.number));
        EXPECT_TRUE(WaitFor("04.Ingame")) << c.number;
        EXPECT_EQ(CurrentStage(), c.number - 1);
    }
}

// With ten stages cleared, 3 and 7 are both open, so either press alone would start a game. Only
// the first may decide currentStage.
TEST_F(MainSceneTest, TwoPressesInOneChangeStartTheFirstStage) {
    OpenMain(10);
    // Both centres are taken before any input, while the grid is still at rest.
    auto first = Centre(StagePath(3)), second = Centre(StagePath(7));
    using T = engine::InputEvent::Type;
    // Both presses in one frame: the overlay of the change takes the second one.
    Frame({Pointer(T::PointerDown, first), Pointer(T::PointerUp, first), Pointer(T::PointerDown, second),
           Pointer(T::PointerUp, second)});
    EXPECT_EQ(CurrentStage(), 2);
    // A press that still reaches a stage button while the change runs does not swap the stage.
    StageButtonManager::Instance->stageButtonList[6].PlayStage();
    // Entry 6 of the list is Stage7. Calling PlayStage directly skips the overlay, so this checks
    // the button's own guard: currentStage stays 2, which is Stage3.
    EXPECT_EQ(CurrentStage(), 2);
    EXPECT_TRUE(WaitFor("04.Ingame"));
    EXPECT_EQ(CurrentStage(), 2);
}

// A drag to the left goes to the next page and a drag to the right to the previous one.
TEST_F(MainSceneTest, DragsArrowsAndKeysTurnTheGridPages) {
    OpenMain(0);
    Drag("Canvas/Grid", -700);
    Run(0.5f);
    EXPECT_EQ(GridPage(), 1);
    EXPECT_EQ(LitDot(), 1);
    Drag("Canvas/Grid", 700);
    Run(0.5f);
    EXPECT_EQ(GridPage(), 0);
    Tap("Canvas/PageBar/Next");
    Tap("Canvas/PageBar/Next");
    Run(0.5f);
    // The two taps come without a wait between them, and both must count: the second goes on from
    // the page the first was heading for, 0 to 1 to 2.
    EXPECT_EQ(GridPage(), 2);
    EXPECT_EQ(LitDot(), 2);
    Key(engine::Key::Left);
    Run(0.5f);
    EXPECT_EQ(GridPage(), 1);
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    Run(0.5f);
    EXPECT_EQ(GridPage(), 3);
    // Dragging from a button turns the page and does not start the stage.
    Drag(StagePath(46), -700);
    // Stage46 is the first button of page 3, since (46 - 1) / 15 = 3. The second of waiting covers
    // both the page turn and any scene change a mistaken press would begin.
    Run(1);
    EXPECT_EQ(SceneName(), "02.Main");
    EXPECT_EQ(GridPage(), 4);
}

// Each of the first three Escapes closes the one panel that is open and must leave the scene
// alone. Only the fourth, with nothing open, goes to the title. The waits let the opening and
// closing animations finish.
TEST_F(MainSceneTest, BackKeyClosesTheOpenPanelFirst) {
    OpenMain(3);
    Tap("Canvas/Header/Level");
    Run(0.6f);
    ASSERT_TRUE(ActiveAt("Canvas/LevelBoard"));
    Key(engine::Key::Escape);
    Run(0.7f);
    EXPECT_FALSE(ActiveAt("Canvas/LevelBoard"));
    EXPECT_EQ(SceneName(), "02.Main");
    Tap("Canvas/Header/Options");
    Run(0.6f);
    ASSERT_TRUE(MainOption::Instance->isOptionOpen);
    Key(engine::Key::Escape);
    Run(0.7f);
    EXPECT_FALSE(MainOption::Instance->isOptionOpen);
    EXPECT_EQ(SceneName(), "02.Main");
    Tap("Canvas/Gallery/Detail");
    Run(0.6f);
    ASSERT_TRUE(IllustManager::Instance->isShowDetail);
    Key(engine::Key::Escape);
    Run(0.7f);
    EXPECT_FALSE(IllustManager::Instance->isShowDetail);
    EXPECT_EQ(SceneName(), "02.Main");
    Key(engine::Key::Escape);
    EXPECT_TRUE(WaitFor("01.Title"));
}

TEST_F(MainSceneTest, TheDifficultyBoardMarksTheChoice) {
    OpenMain(0, 2);
    EXPECT_EQ(SpriteOf("Canvas/Header/Level/Emblem"), "art/ui/level-hard");
    Tap("Canvas/Header/Level");
    Run(0.6f);
    EXPECT_TRUE(Node("Canvas/LevelBoard").Get<engine::CanvasGroup>()->interactable);
    EXPECT_FLOAT_EQ(Node("Canvas/LevelBoard/Board").scale.x, 1);
    EXPECT_TRUE(ActiveAt("Canvas/LevelBoard/Board/Hard/Select"));
    EXPECT_FALSE(ActiveAt("Canvas/LevelBoard/Board/Easy/Select"));
    Tap("Canvas/LevelBoard/Board/Normal");
    EXPECT_TRUE(ActiveAt("Canvas/LevelBoard/Board/Normal/Select"));
    EXPECT_FALSE(ActiveAt("Canvas/LevelBoard/Board/Hard/Select"));
    EXPECT_EQ(SpriteOf("Canvas/LevelBoard/Board/Picture"), "art/ui/level-normal");
    EXPECT_EQ(SpriteOf("Canvas/Header/Level/Emblem"), "art/ui/level-normal");
    // The choice reaches the options in memory at once, while the stored record still holds 2
    // until the board closes.
    EXPECT_EQ(UserData::Opiton().gamelevel, 1);
    EXPECT_EQ(store->GetString("Option"), "1_1_10_0_2_0"); // stored only when the board closes
    TapAt({20, 20});                                       // the dim backdrop around the board
    Run(0.6f);
    EXPECT_EQ(store->GetString("Option"), "1_1_10_0_1_0");
}

TEST_F(MainSceneTest, ADifficultyOutOfRangeShowsTheNearestPicture) {
    Seed("User", "0_5_0");
    // OpenMain is not used here because its record would be mended. Boot comes first, so the value
    // set afterwards is what the screen reads.
    Boot();
    UserData::Opiton().gamelevel = 7; // the stored record is mended on load; a value in memory is not
    Open("02.Main");
    EXPECT_EQ(SpriteOf("Canvas/Header/Level/Emblem"), "art/ui/level-hard");
    Tap("Canvas/Header/Level");
    Run(0.6f);
    // 7 is drawn as the highest difficulty, 2, on the header and on the board alike.
    EXPECT_TRUE(ActiveAt("Canvas/LevelBoard/Board/Hard/Select"));
}

TEST_F(MainSceneTest, MusicAndTheHandHintOnTheFirstVisitOnly) {
    OpenMain(0);
    EXPECT_EQ(calls.Count("BGM:Main"), 1);
    EXPECT_EQ(calls.rewards, 1);
    EXPECT_TRUE(ActiveAt("Canvas/Hand"));
    EXPECT_TRUE(store->HasKey("Hand"));
    // Leaving without opening the board still counts as the visit.
    Key(engine::Key::Escape);
    ASSERT_TRUE(WaitFor("01.Title"));
    // The store of the first visit is still in use, so the Hand key written then keeps the hint
    // away now.
    engine::SceneManager::LoadScene("02.Main");
    Run(0.1f);
    EXPECT_FALSE(ActiveAt("Canvas/Hand"));
}

TEST_F(MainSceneTest, OpeningTheBoardHidesTheHand) {
    OpenMain(0);
    Tap("Canvas/Header/Level");
    // Checked without waiting for the opening animation: the hand goes with the press itself.
    EXPECT_FALSE(ActiveAt("Canvas/Hand"));
}

TEST_F(MainSceneTest, StoryButtonOpensTheStory) {
    OpenMain(0);
    Tap("Canvas/Story");
    EXPECT_TRUE(WaitFor("03.Story"));
}

TEST_F(MainSceneTest, DeveloperPanelOnlyInDeveloperMode) {
    OpenMain(4);
    // Find returning null means the nodes do not exist at all, which is stronger than being
    // hidden.
    EXPECT_EQ(Find("Canvas/DevButton"), nullptr);
    EXPECT_EQ(Find("Canvas/DevPanel"), nullptr);
}

TEST_F(MainSceneTest, DeveloperPanelSetsTheProgressFromANumberOnly) {
    // Must be set before the scene opens, as the button and panel are there only in developer
    // mode.
    developerMode = true;
    OpenMain(4);
    Tap("Canvas/DevButton");
    ASSERT_TRUE(ActiveAt("Canvas/DevPanel"));
    Tap("Canvas/DevPanel/Card/Minus");
    Tap("Canvas/DevPanel/Card/Set");
    Run(1);
    // After the minus the field is no plain number, so Set changes neither the progress in memory
    // nor the stored record, and no scene load is started.
    EXPECT_EQ(UserData::Data().clearStage(), 4);
    EXPECT_EQ(store->GetString("User"), "0_5_4");
    EXPECT_FALSE(engine::SceneManager::LoadPending());
    Tap("Canvas/DevPanel/Card/Erase");
    Tap("Canvas/DevPanel/Card/Key3");
    Tap("Canvas/DevPanel/Card/Key0");
    // Exactly 30 shows that Erase left nothing of the earlier input in front of the new digits.
    EXPECT_EQ(TextOf("Canvas/DevPanel/Card/Field"), "30");
    Tap("Canvas/DevPanel/Card/Set");
    EXPECT_EQ(UserData::Data().clearStage(), 30);
    EXPECT_EQ(store->GetString("User"), "0_5_30");
    ASSERT_TRUE(WaitFor("02.Main"));
    Run(0.2f);
    EXPECT_EQ(Face(31), "art/ui/stage-next");
}

} // namespace
} // namespace screens::test

namespace screens::test {
namespace {

struct IllustIndexCase {
    std::vector<int> list;
    int clearStage;
    int expected;
};

// The result is the position of the last entry not above the progress. In {0, 2, 10}, 9 gives 1
// because 2 is reached and 10 is not, 10 gives 2, and 50 stays at 2, the last position.
TEST_F(MainSceneTest, GetIllustIndexReadsTheGridsListAndTheProgress) {
    const IllustIndexCase cases[] = {
        {{0, 2, 10}, 0, 0},
        {{0, 2, 10}, 1, 0},
        {{0, 2, 10}, 2, 1},
        {{0, 2, 10}, 9, 1},
        {{0, 2, 10}, 10, 2},
        {{0, 2, 10}, 50, 2},
        {{0, 5}, 4, 0},
        {{0, 5}, 5, 1},
        {{0, 2, 10, 20, 25, 40, 90, 100, 150, 200, 250, 300}, 17, 2},
        {{0, 2, 10, 20, 25, 40, 90, 100, 150, 200, 250, 300}, 300, 11},
    };
    OpenMain(0);
    auto& grid = *StageButtonManager::Instance;
    for (const auto& c : cases) {
        // List and progress are swapped in the open scene without a reload, so the method must
        // read both afresh on each call.
        grid.illustIndex = c.list;
        UserData::Data().SetClearStage(c.clearStage);
        EXPECT_EQ(grid.GetIllustIndex(), c.expected) << c.clearStage << " of " << c.list.size();
    }
}

TEST_F(MainSceneTest, BackButtonGoesToTheTitle) {
    OpenMain(0);
    Tap("Canvas/Header/Back");
    EXPECT_EQ(calls.Count("Button"), 1);
    EXPECT_TRUE(WaitFor("01.Title"));
}

} // namespace
} // namespace screens::test
