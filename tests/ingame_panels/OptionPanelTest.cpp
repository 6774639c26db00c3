// The in-game options panel in the running scene: opening and closing, the switches, the restart.
#include "PanelHarness.h"

#include "game/ingame/panels/IngameOption.h"

namespace ingame::panels::test {
namespace {

// The tests start a stage, open the panel by a tap on the header or through the hooks, act on it
// and compare three things: the live option flags, the records in the preference store and the
// nodes on screen. Flags and input blocking change at the tap itself, whereas scale and alpha need
// frames to arrive, so checks made right after a tap and checks made after a wait cover different
// promises. A restart takes two taps, the request and its confirmation, and ends in a reload of
// the same scene.
class OptionPanelTest : public PanelSceneTest {
protected:
    // Needs a started scene whose header is uncovered. The wait outlasts the opening animation, so
    // the card is at full size when a test taps its buttons.
    void OpenPanel() {
        Tap("Canvas/Header/Options");
        Run(0.7f);
    }
    /// The "{bgm}_{sfx}" head of the stored options record.
    std::string StoredSwitches() { return Pref("Option").substr(0, 3); }
};

TEST_F(OptionPanelTest, OpensWithScaleAndFadeAndClosesBackToNothing) {
    Start(0, 0);
    EXPECT_FLOAT_EQ(Group("Canvas/OptionPanel").alpha, 0.f);
    EXPECT_FLOAT_EQ(Node("Canvas/OptionPanel/Card").scale.x, 0.f);
    EXPECT_FALSE(Group("Canvas/OptionPanel").blocksRaycasts);
    const int clicks = Count("Button");
    Tap("Canvas/Header/Options");
    EXPECT_TRUE(IngameOption::Instance->isOptionOpen);
    EXPECT_EQ(Count("Button"), clicks + 1);
    // Input is taken at once, while the card is still growing.
    EXPECT_TRUE(Group("Canvas/OptionPanel").blocksRaycasts);
    EXPECT_TRUE(Group("Canvas/OptionPanel").interactable);
    EXPECT_LT(Node("Canvas/OptionPanel/Card").scale.x, 1.f);
    Run(0.7f);
    EXPECT_FLOAT_EQ(Group("Canvas/OptionPanel").alpha, 1.f);
    EXPECT_FLOAT_EQ(Node("Canvas/OptionPanel/Card").scale.x, 1.f);
    // The open panel covers the board.
    Tap(CellPath(40));
    EXPECT_FALSE(Ingame::Instance->selectedCell().has_value());
    Tap("Canvas/OptionPanel/Card/Close");
    EXPECT_FALSE(IngameOption::Instance->isOptionOpen);
    EXPECT_FALSE(Group("Canvas/OptionPanel").blocksRaycasts);
    Run(0.7f);
    EXPECT_FLOAT_EQ(Group("Canvas/OptionPanel").alpha, 0.f);
    EXPECT_FLOAT_EQ(Node("Canvas/OptionPanel/Card").scale.x, 0.f);
    // The same tap now selects the cell, which shows that the open panel, and not a wrong
    // position, swallowed it before.
    Tap(CellPath(40));
    EXPECT_EQ(Ingame::Instance->selectedCell(), std::optional<int>(40));
}

TEST_F(OptionPanelTest, EveryWayOfClosingSavesTheRecords) {
    for (const char* way : {"close", "backdrop", "back"}) {
        TearDown();
        SetUp();
        Start(0, 0);
        OpenPanel();
        UserData::Opiton().gamelevel = 2; // a change only a save writes
        const int clicks = Count("Button");
        // The names are wrapped in std::string because == on two char pointers would compare
        // addresses.
        if (std::string(way) == "close") Tap("Canvas/OptionPanel/Card/Close");
        if (std::string(way) == "backdrop") TapAt({540, 150}); // above the card, over the header
        if (std::string(way) == "back") Back();
        EXPECT_FALSE(IngameOption::Instance->isOptionOpen) << way;
        EXPECT_EQ(Count("Button"), clicks + 1) << way;
        // Takes the character just before the last underscore, which works because the level is a
        // single digit: in a record ending in "_2_0" it is the 2.
        EXPECT_EQ(Pref("Option").substr(Pref("Option").rfind('_') - 1, 1), "2") << way << ": " << Pref("Option");
        EXPECT_EQ(SceneName(), "04.Ingame") << way;
    }
}

struct SwitchCase {
    bool bgmBefore;
    bool sfxBefore;
    std::string tap;
    bool bgmAfter;
    bool sfxAfter;
};

TEST_F(OptionPanelTest, EachSwitchFlipsItsOwnFlagAndShowsItAtOnce) {
    // Each row flips one flag and expects the other untouched: with both on, a tap on BGM gives
    // off and on, stored as "0_1".
    const SwitchCase cases[] = {
        {true, true, "BGM", false, true}, {true, true, "SFX", true, false},   {false, true, "BGM", true, true},
        {true, false, "SFX", true, true}, {false, false, "SFX", false, true}, {false, false, "BGM", true, false},
    };
    for (const SwitchCase& c : cases) {
        TearDown();
        SetUp();
        Start(0, 0);
        // As the main screen's options panel left them.
        UserData::Opiton().SetBGMOn(c.bgmBefore);
        UserData::Opiton().SetSFXOn(c.sfxBefore);
        // The flags changed after the scene was built, so the panel has to pick them up by the
        // time it is open and may not keep showing what it found at the start.
        OpenPanel();
        const std::string card = "Canvas/OptionPanel/Card/";
        EXPECT_EQ(Active(card + "BGM/On"), c.bgmBefore);
        EXPECT_EQ(Active(card + "BGM/Off"), !c.bgmBefore);
        EXPECT_EQ(Active(card + "SFX/On"), c.sfxBefore);
        EXPECT_EQ(Active(card + "SFX/Off"), !c.sfxBefore);
        const int clicks = Count("Button");
        Tap(card + c.tap);
        EXPECT_EQ(Count("Button"), clicks + 1);
        EXPECT_EQ(UserData::Opiton().isBGMOn(), c.bgmAfter) << c.tap;
        EXPECT_EQ(UserData::Opiton().isSFXOn(), c.sfxAfter) << c.tap;
        EXPECT_EQ(Active(card + "BGM/On"), c.bgmAfter);
        EXPECT_EQ(Active(card + "BGM/Off"), !c.bgmAfter);
        EXPECT_EQ(Active(card + "SFX/On"), c.sfxAfter);
        EXPECT_EQ(Active(card + "SFX/Off"), !c.sfxAfter);
        // Stored at once, before the panel closes.
        EXPECT_EQ(StoredSwitches(), std::string(c.bgmAfter ? "1" : "0") + "_" + (c.sfxAfter ? "1" : "0"));
        EXPECT_TRUE(IngameOption::Instance->isOptionOpen);
    }
}

TEST_F(OptionPanelTest, RestartDropsTheBoardInProgressAndOpensTheStageAfresh) {
    for (int level : {0, 2}) {
        TearDown();
        SetUp();
        Start(3, level, "0_5_8");
        // The other key is N3_1 when level 0 is played and N3_0 when level 2 is.
        store->SetString("N3_" + std::to_string(level == 0 ? 1 : 0), "other"); // another difficulty's board stays
        // Ten cells stay open so that the stage is not cleared and a board in progress is stored.
        Solve(level, 3, 10);
        const std::string key = "N3_" + std::to_string(level);
        // Without a stored board the later check for its removal would prove nothing.
        ASSERT_NE(Pref(key), "<none>");
        OpenPanel();
        Tap("Canvas/OptionPanel/Card/Reset");
        EXPECT_NE(Pref(key), "<none>"); // only asked so far
        Tap("Canvas/OptionPanel/Confirm/Card/Yes");
        EXPECT_EQ(Pref(key), "<none>");
        EXPECT_EQ(Pref("N3_" + std::to_string(level == 0 ? 1 : 0)), "other");
        // The record is already gone at the tap on Yes; this frame is there for the scene change.
        Frame();
        EXPECT_EQ(scenes, std::vector<std::string>{"04.Ingame"});
        EXPECT_EQ(SceneName(), "04.Ingame");
        // Only the givens, an empty history (undo dimmed) and the panel closed.
        const board::Puzzle puzzle = Puzzle(level, 3);
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(TextOf(CellPath(i) + "/Digit"), puzzle.IsGiven(i) ? std::to_string(puzzle.SolutionOf(i)) : "");
        EXPECT_FLOAT_EQ(Alpha("Canvas/Controls/Undo/Icon"), 0.25f);
        EXPECT_FALSE(IngameOption::Instance->isOptionOpen);
        EXPECT_EQ(GameManager::Instance->currentStage, 3);
        // A restart leaves the progress alone: 8 was seeded and 8 remains.
        EXPECT_EQ(UserData::Data().clearStage(), 8);
    }
}

TEST_F(OptionPanelTest, RestartWithoutABoardInProgressSimplyReopensTheStage) {
    // No digit is entered, so there is no stored board to delete; the restart must still request
    // the scene exactly once and leave no record behind.
    Start(0, 1);
    OpenPanel();
    Tap("Canvas/OptionPanel/Card/Reset");
    Tap("Canvas/OptionPanel/Confirm/Card/Yes");
    Frame();
    EXPECT_EQ(scenes, std::vector<std::string>{"04.Ingame"});
    EXPECT_EQ(Pref("N0_1"), "<none>");
    EXPECT_EQ(TextOf("Canvas/Header/Stage"), "1");
}

TEST_F(OptionPanelTest, RestartAsksFirstAndTheBoardStaysUnlessConfirmed) {
    for (const char* answer : {"No", "back"}) {
        TearDown();
        SetUp();
        Start(3, 0, "0_5_8");
        Solve(0, 3, 4);
        // Kept as text so that the answer is checked against the whole record and not just its
        // presence.
        const std::string board = Pref("N3_0");
        ASSERT_NE(board, "<none>");
        OpenPanel();
        Tap("Canvas/OptionPanel/Card/Reset");
        EXPECT_TRUE(Active("Canvas/OptionPanel/Confirm")) << answer;
        if (std::string(answer) == "back")
            Back();
        else
            Tap("Canvas/OptionPanel/Confirm/Card/No");
        Frame();
        EXPECT_FALSE(Active("Canvas/OptionPanel/Confirm")) << answer;
        EXPECT_TRUE(IngameOption::Instance->isOptionOpen) << answer; // the back key closed only the question
        EXPECT_EQ(Pref("N3_0"), board) << answer;
        EXPECT_TRUE(scenes.empty()) << answer;
    }
}

TEST_F(OptionPanelTest, TheBackKeyClosesTheOptionsBeforeTheTutorialAndLeavesLast) {
    Start(0, 0);
    Hooks().showTuto();
    // Both are opened through the hooks, since a tap on the header might not reach it under an
    // open panel.
    Hooks().showOption();
    Run(0.7f);
    Back();
    EXPECT_FALSE(Hooks().isOptionOpen());
    EXPECT_TRUE(Hooks().isTutorialOpen());
    Back();
    EXPECT_FALSE(Hooks().isTutorialOpen());
    // Two presses are used up without a scene request; the third one leaves.
    EXPECT_TRUE(scenes.empty());
    Back();
    EXPECT_EQ(scenes, std::vector<std::string>{"02.Main"});
}

} // namespace
} // namespace ingame::panels::test
