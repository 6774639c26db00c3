// The Explain panel in the scene: where to look for free, Show by the hint button's rules, Apply as one undo
// step, and the panel closing on the next move, Escape or its close button.
#include "AllocationCounter.h"
#include "SceneHarness.h"

#include "game/ingame/explain/ExplainPanel.h"

namespace ingame::test {
namespace {

using explain::ExplainPanel;

class ExplainPanelTest : public SceneTest {
protected:
    bool PanelOpen() { return ExplainPanel::Instance && ExplainPanel::Instance->IsOpen(); }
    std::string PanelText() { return Node("Canvas/Explain/Text").Get<engine::Text>()->text; }
    std::string PanelTitle() { return Node("Canvas/Explain/Title").Get<engine::Text>()->text; }
    bool Shown(const std::string& path) { return Node(path).IsActiveInHierarchy(); }
    // The tint of cell `cellNum` over the board.
    float MarkAlpha(int cellNum) {
        return Node("Canvas/Board/ExplainMarks/Cell" + std::to_string(cellNum)).Get<engine::Image>()->color.a;
    }
};

TEST_F(ExplainPanelTest, WhereToLookIsFreeShowSpendsAHintAndApplyIsOneUndoStep) {
    Open();
    Tap("Canvas/Controls/Explain");
    ASSERT_TRUE(PanelOpen());
    const logic::Explanation step = ExplainPanel::Instance->Current();
    ASSERT_EQ(step.kind, logic::ExplanationKind::Step);
    ASSERT_EQ(step.placements.size(), 1U);
    const int cell = step.placements[0].cell;
    const int digit = step.placements[0].digit;
    EXPECT_EQ(PanelText().rfind("ExplainLook", 0), 0U) << PanelText();
    EXPECT_EQ(calls.hints, 3);
    EXPECT_TRUE(Shown("Canvas/Explain/Show"));
    EXPECT_FALSE(Shown("Canvas/Explain/Apply"));
    // Stage one lights the units to look at only.
    for (int unit : step.lookUnits)
        EXPECT_GT(MarkAlpha(logic::Units()[unit][0]), 0.f);

    Tap("Canvas/Explain/Show");
    EXPECT_EQ(calls.hints, 2);
    EXPECT_EQ(calls.Count("HintClick"), 1);
    EXPECT_EQ(PanelText().rfind("ExplainShow", 0), 0U) << PanelText();
    EXPECT_FALSE(Shown("Canvas/Explain/Show"));
    EXPECT_TRUE(Shown("Canvas/Explain/Apply"));
    EXPECT_GT(MarkAlpha(cell), 0.f);
    // A second Show spends nothing.
    Tap("Canvas/Explain/Apply");
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Digit(cell), std::to_string(digit));
    EXPECT_FALSE(Board().board.CellAt(cell).isMapValue) << "an applied step is the player's own entry";
    EXPECT_NE(Pref("N0_0"), "<none>");
    EXPECT_EQ(MarkAlpha(cell), 0.f);
    EXPECT_EQ(calls.hints, 2);
    // One undo takes it back.
    Run(0.2f);
    Tap("Canvas/Controls/Undo");
    EXPECT_EQ(Digit(cell), "");
}

TEST_F(ExplainPanelTest, TheKeyEOpensAndEscapeClosesWithoutLeaving) {
    Open();
    Key(engine::Key::E);
    EXPECT_TRUE(PanelOpen());
    Key(engine::Key::Escape);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(calls.scenes.empty()) << "Escape closed the panel and left the scene as well";
    Key(engine::Key::Escape);
    EXPECT_EQ(calls.scenes, std::vector<std::string>{"02.Main"});
}

TEST_F(ExplainPanelTest, TheNextMoveOrTheCloseButtonClosesThePanel) {
    Open();
    Tap("Canvas/Controls/Explain");
    ASSERT_TRUE(PanelOpen());
    // Selecting a cell is no move; the hint on it is.
    Tap(CellPath(2));
    EXPECT_TRUE(PanelOpen());
    Key(engine::Key::H);
    EXPECT_FALSE(PanelOpen());
    Tap("Canvas/Controls/Explain");
    ASSERT_TRUE(PanelOpen());
    Tap("Canvas/Explain/Close");
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Shown("Canvas/Explain"));
}

TEST_F(ExplainPanelTest, WithNoHintLeftShowOffersTheVideo) {
    calls.hints = 0;
    Open();
    Tap("Canvas/Controls/Explain");
    EXPECT_EQ(Node("Canvas/Explain/Show/Text").Get<engine::Text>()->text, "Video");
    Tap("Canvas/Explain/Show");
    EXPECT_EQ(calls.rewards, 1);
    EXPECT_FALSE(ExplainPanel::Instance->IsRevealed());
    EXPECT_FALSE(Shown("Canvas/Explain/Apply"));
    ASSERT_TRUE(calls.lastReward);
    calls.lastReward(true);
    EXPECT_EQ(calls.hints, 3);
    EXPECT_EQ(Node("Canvas/Explain/Show/Text").Get<engine::Text>()->text, "Show");
    Tap("Canvas/Explain/Show");
    EXPECT_TRUE(ExplainPanel::Instance->IsRevealed());
    EXPECT_EQ(calls.hints, 2);
}

TEST_F(ExplainPanelTest, AWrongDigitIsPointedAtAndTakenOut) {
    Open();
    // Cell 2 of the classic puzzle holds 4; a 1 there is wrong.
    Tap(CellPath(2));
    Tap(PadPath(1));
    Run(0.2f);
    Tap("Canvas/Controls/Explain");
    EXPECT_EQ(PanelTitle(), "ExplainTitleMistake");
    EXPECT_EQ(ExplainPanel::Instance->Current().cells, std::vector<int>{2});
    Tap("Canvas/Explain/Show");
    Tap("Canvas/Explain/Apply");
    EXPECT_EQ(Digit(2), "");
}

TEST_F(ExplainPanelTest, ThePanelLeavesTheBoardUncovered) {
    Open();
    Tap("Canvas/Controls/Explain");
    const engine::Rect panel = Node("Canvas/Explain").WorldBounds();
    const engine::Rect board = Node("Canvas/Board").WorldBounds();
    EXPECT_LE(panel.y + panel.h, board.y);
    // Every cell can still be tapped while it is open.
    Tap(CellPath(80));
    EXPECT_EQ(Board().selectedCell(), 80);
}

TEST_F(ExplainPanelTest, InLandscapeThePanelSitsInTheColumnBesideTheBoard) {
    engine::Screen::width = 1920;
    engine::Screen::height = 1080;
    engine::Screen::safeArea = {0, 0, 1920, 1080};
    Open();
    Tap("Canvas/Controls/Explain");
    Frame();
    const engine::Rect panel = Node("Canvas/Explain").WorldBounds();
    const engine::Rect board = Node("Canvas/Board").WorldBounds();
    EXPECT_GE(panel.x, board.x + board.w);
    EXPECT_LE(panel.x + panel.w, 1920.f);
    // Its buttons still take presses at their scaled place.
    Tap("Canvas/Explain/Show");
    EXPECT_TRUE(ExplainPanel::Instance->IsRevealed());
    Tap("Canvas/Explain/Apply");
    EXPECT_FALSE(PanelOpen());
}

TEST_F(ExplainPanelTest, AnIdleFrameWithThePanelOpenAllocatesNothing) {
    // The panel watches the board every frame for the next move; watching must not allocate.
    Open();
    Tap("Canvas/Controls/Explain");
    Tap("Canvas/Explain/Show");
    ASSERT_TRUE(PanelOpen());
    Run(1.5f);
    const long before = testing_support::AllocationCount();
    Run(2.f);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
    EXPECT_TRUE(PanelOpen());
}

} // namespace
} // namespace ingame::test
