// The clear panel in the running scene: the progress, the entrance, the buttons and where they lead.
#include "PanelHarness.h"

#include "game/ingame/panels/ClearPanelManager.h"

namespace ingame::panels::test {
namespace {

// The tests open a stage through Start, play it with simulated taps where a solved board is
// needed, step the clock frame by frame and then read the records, the node tree and the recorded
// sounds and scene requests. Tests that walk a table rebuild the whole world for each row, so no
// row sees what an earlier one left. After the last digit about two and a half seconds must pass
// before a panel button works, because the panel appears late and refuses input while it fades in.
class ClearPanelTest : public PanelSceneTest {};

// The stage is the zero-based index that gets solved; before and after are the last field of the
// "User" record around it.
struct ProgressCase {
    int stage;
    int before;
    int after;
};

TEST_F(ClearPanelTest, SolvingTheFurthestOpenStageAdvancesTheProgressAndStoresIt) {
    // Progress moves only when the solved index equals it: 4 with 4 gives 5, while replaying 2
    // with 7 leaves 7.
    const ProgressCase cases[] = {{0, 0, 1}, {4, 4, 5}, {2, 7, 7}, {0, 300, 300}, {9, 9, 10}};
    for (const ProgressCase& c : cases) {
        // The test framework has already called SetUp once, so each row tears down first, and the
        // framework's own TearDown closes the last row.
        TearDown();
        SetUp();
        Start(c.stage, 0, "0_5_" + std::to_string(c.before));
        Solve(0, c.stage);
        ASSERT_TRUE(Ingame::Instance->isClear()) << "stage " << c.stage;
        EXPECT_EQ(UserData::Data().clearStage(), c.after) << "stage " << c.stage << " from " << c.before;
        EXPECT_EQ(Pref("User"), "0_5_" + std::to_string(c.after)) << "stage " << c.stage << " from " << c.before;
    }
}

TEST_F(ClearPanelTest, ThePanelComesAfterTheWaveAndTakesInputOnlyOnceItsFadeIsOver) {
    Start(0, 0);
    Solve(0, 0);
    ASSERT_TRUE(Ingame::Instance->isClear());
    EXPECT_FALSE(Active("Canvas/ClearPanel"));
    // Together with the next step this brackets the appearance: still hidden about 1.3 s after the
    // last digit, shown by about 1.6 s.
    Run(1.3f);
    EXPECT_FALSE(Active("Canvas/ClearPanel"));
    EXPECT_EQ(Count("GameClear"), 0);
    Run(0.3f);
    ASSERT_TRUE(Active("Canvas/ClearPanel"));
    EXPECT_EQ(Count("GameClear"), 1);
    EXPECT_FALSE(Group("Canvas/ClearPanel").interactable);
    EXPECT_FALSE(Group("Canvas/ClearPanel").blocksRaycasts);
    EXPECT_LT(Group("Canvas/ClearPanel").alpha, 1.f);
    // A press on next during the fade does nothing.
    Tap("Canvas/ClearPanel/Card/Next");
    EXPECT_TRUE(scenes.empty());
    Run(0.9f);
    EXPECT_FLOAT_EQ(Group("Canvas/ClearPanel").alpha, 1.f);
    EXPECT_TRUE(Group("Canvas/ClearPanel").interactable);
    EXPECT_TRUE(Group("Canvas/ClearPanel").blocksRaycasts);
    EXPECT_FLOAT_EQ(Node("Canvas/ClearPanel/Card").scale.x, 1.f);
    EXPECT_EQ(Pref("N0_0"), "<none>");
    // Solving has already filled the list, so its old size is the index of the first sound this
    // tap adds; the size check below keeps that index in range.
    const size_t before = sounds.size();
    Tap("Canvas/ClearPanel/Card/Next");
    ASSERT_GT(sounds.size(), before);
    EXPECT_EQ(sounds[before], "Button"); // the click first, then the change
    ASSERT_EQ(scenes, std::vector<std::string>{"04.Ingame"});
}

TEST_F(ClearPanelTest, ThePanelShowsTheStageNumberAndTheDifficultyName) {
    const char* names[3] = {"Easy", "Normal", "Hard"};
    const char* badges[3] = {"art/ui/level-easy.svg", "art/ui/level-normal.svg", "art/ui/level-hard.svg"};
    for (int level = 0; level < 3; ++level) {
        TearDown();
        SetUp();
        // Nothing is solved here: the texts and the badge must be in place once the scene is open,
        // before the panel is shown. Index 41 reads as stage 42.
        Start(41, level);
        EXPECT_EQ(TextOf("Canvas/ClearPanel/Card/Stage"), "42");
        EXPECT_EQ(TextOf("Canvas/ClearPanel/Card/Level/Text"), names[level]);
        EXPECT_EQ(Node("Canvas/ClearPanel/Card/Level/Badge").Get<engine::Image>()->sprite, badges[level]);
    }
}

struct NextCase {
    int stage;
    std::string user;
    std::string scene;
    int stageAfter;
    bool storyEvent;
};

TEST_F(ClearPanelTest, NextLeadsToTheNextStageOrToTheMainScreenAtAMilestone) {
    // The progress after solving decides, not the stage played: 9 becomes 10 and leads to the main
    // screen, and so does stage 3 when the progress already stands at 10. Stage 5 with 57 goes on
    // to stage 6. On the way to the main screen the current stage stays as it was and the story
    // flag is set.
    const NextCase cases[] = {
        {0, "0_5_0", "04.Ingame", 1, false},       {9, "0_5_9", "02.Main", 9, true},
        {1, "0_5_1", "02.Main", 1, true},          {5, "0_5_57", "04.Ingame", 6, false},
        {3, "0_5_10", "02.Main", 3, true},         {299, "0_5_300", "02.Main", 299, true},
        {298, "0_5_298", "04.Ingame", 299, false}, {24, "0_5_24", "02.Main", 24, true},
    };
    for (const NextCase& c : cases) {
        TearDown();
        SetUp();
        Start(c.stage, 0, c.user);
        Solve(0, c.stage);
        Run(2.5f);
        Tap("Canvas/ClearPanel/Card/Next");
        Frame();
        EXPECT_EQ(scenes, std::vector<std::string>{c.scene}) << "stage " << c.stage << " with " << c.user;
        EXPECT_EQ(SceneName(), c.scene) << "stage " << c.stage;
        EXPECT_EQ(GameManager::Instance->currentStage, c.stageAfter) << "stage " << c.stage;
        EXPECT_EQ(GameManager::Instance->isStoryEvent, c.storyEvent) << "stage " << c.stage;
        if (c.scene == "04.Ingame") {
            // A fresh scene with the next stage's puzzle: its givens and nothing else.
            EXPECT_EQ(TextOf("Canvas/Header/Stage"), std::to_string(c.stageAfter + 1));
            EXPECT_FALSE(Ingame::Instance->isClear());
            const board::Puzzle next = Puzzle(0, c.stageAfter);
            for (int i = 0; i < 81; ++i)
                EXPECT_EQ(TextOf(CellPath(i) + "/Digit"), next.IsGiven(i) ? std::to_string(next.SolutionOf(i)) : "")
                    << "cell " << i;
            EXPECT_FALSE(Active("Canvas/ClearPanel"));
        }
    }
}

TEST_F(ClearPanelTest, MainAndTheBackKeyLeaveForTheMainScreen) {
    for (bool useKey : {false, true}) {
        TearDown();
        SetUp();
        Start(6, 0, "0_5_6");
        Solve(0, 6);
        Run(2.5f);
        const int clicks = Count("Button");
        if (useKey)
            Back();
        else
            Tap("Canvas/ClearPanel/Card/Main");
        Frame();
        EXPECT_EQ(Count("Button"), clicks + 1);
        EXPECT_EQ(scenes, std::vector<std::string>{"02.Main"}) << (useKey ? "back key" : "main button");
        EXPECT_FALSE(GameManager::Instance->isStoryEvent);
        EXPECT_EQ(GameManager::Instance->currentStage, 6);
    }
}

TEST_F(ClearPanelTest, SolvingWithTheOptionsPanelOpenClosesIt) {
    Start(0, 0);
    Solve(0, 0, 1);
    Hooks().showOption();
    Run(0.7f);
    ASSERT_TRUE(Group("Canvas/OptionPanel").blocksRaycasts);
    // The last digit through the board model, as a key press would while the panel covers the pad.
    const board::Puzzle puzzle = Puzzle(0, 0);
    int last = -1;
    for (int i = 0; i < 81; ++i)
        if (!puzzle.IsGiven(i) && TextOf(CellPath(i) + "/Digit").empty()) last = i;
    // A failed search leaves -1, which is no cell index, so the test stops before using it.
    ASSERT_GE(last, 0);
    Ingame::Instance->ApplyMove(Ingame::Instance->board.TapCell(last));
    Ingame::Instance->ApplyMove(Ingame::Instance->board.TapNumber(puzzle.SolutionOf(last)));
    ASSERT_TRUE(Ingame::Instance->isClear());
    EXPECT_FALSE(Hooks().isOptionOpen());
    // Input is released at once, while the card and the fade get the following 0.7 s to reach
    // zero.
    EXPECT_FALSE(Group("Canvas/OptionPanel").blocksRaycasts);
    Run(0.7f);
    EXPECT_FLOAT_EQ(Group("Canvas/OptionPanel").alpha, 0.f);
    EXPECT_FLOAT_EQ(Node("Canvas/OptionPanel/Card").scale.x, 0.f);
}

} // namespace
} // namespace ingame::panels::test
