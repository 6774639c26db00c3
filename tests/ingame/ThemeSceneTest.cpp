// The colour panel in the scene: opening and closing, choosing a theme, what a theme change keeps.
#include "SceneHarness.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ingame/ColorManager.h"
#include "game/ingame/ColorSet.h"
#include "game/ingame/NumberButtonManager.h"

namespace ingame::test {
namespace {

class ThemeSceneTest : public SceneTest {
protected:
    engine::Color Background(int cellNum) { return Node(CellPath(cellNum)).Get<engine::Image>()->color; }
    engine::Color DigitColor(int cellNum) { return Node(CellPath(cellNum) + "/Digit").Get<engine::Text>()->color; }
    // Expects the panel closed and leaves it closed. The waits let it open fully before a button
    // is tapped, let the repaint finish, and let it close before the next tap aims at the board.
    // About 1.9 s of scene time pass.
    void Choose(const std::string& theme) {
        Tap("Canvas/Header/Color");
        Run(0.7f);
        Tap("Canvas/ColorPanel/Card/" + theme);
        Run(0.5f);
        Tap("Canvas/ColorPanel/Card/Close");
        Run(0.7f);
    }
};

TEST_F(ThemeSceneTest, PanelOpensAndClosesWithItsAnimation) {
    Open();
    auto* group = Node("Canvas/ColorPanel").Get<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(group->blocksRaycasts);
    // Taken as a baseline, so only the clicks of this test's own steps are counted.
    const size_t clicks = calls.Count("Button");
    Tap("Canvas/Header/Color");
    // The state flips with the tap itself; alpha and scale only catch up during the 0.7 s that
    // follow.
    EXPECT_TRUE(ColorManager::Instance->isColorOpen);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts); // at once, before the fade ends
    Run(0.7f);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_FLOAT_EQ(Node("Canvas/ColorPanel/Card").scale.x, 1.f);
    Tap("Canvas/ColorPanel/Card/Close");
    EXPECT_FALSE(ColorManager::Instance->isColorOpen);
    EXPECT_FALSE(group->blocksRaycasts);
    Run(0.7f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_NEAR(Node("Canvas/ColorPanel/Card").scale.x, 0.f, 1e-4f);
    // One click for opening and one for closing.
    EXPECT_EQ(calls.Count("Button"), clicks + 2);
    // Closing an already closed panel clicks again and leaves it closed.
    ColorManager::Instance->HideColorUI();
    EXPECT_EQ(calls.Count("Button"), clicks + 3);
    EXPECT_FALSE(ColorManager::Instance->isColorOpen);
}

TEST_F(ThemeSceneTest, ChoosingAThemeRepaintsAndStoresIt) {
    Open();
    Choose("Gray");
    // The stored number is the theme's index: white 0, gray 1, black 2, contrast 3.
    EXPECT_EQ(store->GetInt("Color", -1), 1);
    EXPECT_TRUE(Background(2) == GraySet().cellBgColor);
    EXPECT_TRUE(DigitColor(0) == GraySet().firstNumColor);
    // A fresh scene has only the store to go by, so this shows that the choice was saved and not
    // just painted.
    Reopen();
    EXPECT_TRUE(Background(2) == GraySet().cellBgColor);
    Choose("Black");
    EXPECT_EQ(store->GetInt("Color", -1), 2);
    EXPECT_TRUE(Background(2) == BlackSet().cellBgColor);
    Choose("Contrast");
    EXPECT_EQ(store->GetInt("Color", -1), 3);
    EXPECT_TRUE(Background(2) == ContrastSet().cellBgColor);
    Reopen();
    EXPECT_TRUE(Background(2) == ContrastSet().cellBgColor);
    EXPECT_EQ(ColorManager::Instance->markedButton, 3);
}

TEST_F(ThemeSceneTest, WrongDigitsAreRingedAndTheChosenDigitsNotesStandOut) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(5)); // conflicts with the given 5 of row 0
    Run(0.2f);
    EXPECT_TRUE(Node(CellPath(2) + "/WrongMark").IsActiveSelf());
    EXPECT_FALSE(Node(CellPath(0) + "/WrongMark").IsActiveSelf()); // a given is never marked
    // Mode is a toggle: this tap turns note entry on, and the same tap below turns it off again
    // before cell 2 is selected.
    Tap("Canvas/Controls/Mode");
    // Cell 30 is row 3, column 3, outside the row, column and box of cell 2, so the wrong 5 there
    // does not touch its notes.
    Tap(CellPath(30));
    Tap(PadPath(5));
    Tap(PadPath(6));
    Tap("Canvas/Controls/Mode");
    Run(0.2f);
    auto note = [this](int digit) { return Node(CellPath(30) + "/Note" + std::to_string(digit)).Get<engine::Text>(); };
    // The selected cell 30 holds notes but no digit, so there is no digit to stand out yet.
    EXPECT_FALSE(note(5)->bold);
    Tap(CellPath(2)); // holds a 5: the 5 notes stand out everywhere, the 6 notes do not
    EXPECT_TRUE(note(5)->bold);
    EXPECT_FALSE(note(6)->bold);
    EXPECT_GT(note(5)->fontSize, note(6)->fontSize);
    Tap(CellPath(40)); // an empty cell: nothing stands out
    EXPECT_FALSE(note(5)->bold);
    EXPECT_FLOAT_EQ(note(5)->fontSize, note(6)->fontSize);
}

TEST_F(ThemeSceneTest, ThemeChangeKeepsSelectionValuesNotesAndConflicts) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(5)); // conflicts with the given 5 of row 0
    Run(0.2f);
    Tap("Canvas/Controls/Mode");
    Tap(CellPath(3));
    Tap(PadPath(1));
    Run(0.2f);
    // Taken with a wrong digit and a note on the board, so the later comparison covers both.
    const std::string board = Board().board.BoardString();
    Choose("Black");
    EXPECT_EQ(Board().board.BoardString(), board);
    EXPECT_EQ(Board().board.SelectedCell(), 3);
    EXPECT_TRUE(Background(3) == BlackSet().selectCellColor);
    // Cell 4 shares row 0 with the selected cell 3, so it takes the group colour and not the plain
    // background.
    EXPECT_TRUE(Background(4) == BlackSet().selectGroupColor);
    // The 5 still clashes with the given in cell 0, and must be repainted in the new theme's wrong
    // colour.
    EXPECT_TRUE(DigitColor(2) == BlackSet().wrongNumColor);
    EXPECT_TRUE(Node(CellPath(3) + "/Note1").Get<engine::Text>()->color == BlackSet().correctNumColor);
}

TEST_F(ThemeSceneTest, ThemeChangeWithoutSelectionSelectsNothing) {
    Open();
    Choose("Gray");
    EXPECT_FALSE(Board().board.SelectedCell().has_value());
    // Every cell is checked because a selection would also tint its row, column and box.
    for (int i = 0; i < 81; ++i)
        EXPECT_TRUE(Background(i) == GraySet().cellBgColor) << i;
}

TEST_F(ThemeSceneTest, ThemeChangeWhileHoldingANumberEntersNothing) {
    Open();
    // A long press keeps 6 held, so each cell tapped afterwards receives it. A theme change that
    // selected the cell again could enter the number a second time.
    Hold(PadPath(6));
    Tap(CellPath(3));
    Run(0.2f);
    const std::string board = Board().board.BoardString();
    Choose("Gray");
    EXPECT_EQ(Board().board.BoardString(), board);
    // The held number is reported from zero: 5 stands for the digit 6.
    EXPECT_EQ(NumberButtonManager::Instance->isHoldNumber(), 5);
    EXPECT_TRUE(Background(3) == GraySet().selectCorrectNumColor);
}

TEST_F(ThemeSceneTest, OpenPanelBlocksTheBoardAndTheKeys) {
    Open();
    Tap(CellPath(2));
    Tap("Canvas/Header/Color");
    Run(0.7f);
    // Keys carry no position, so the panel's raycast block alone would not stop them. One key of
    // each kind is tried: a digit, a move and the note toggle.
    Key(engine::Key::Digit4);
    Key(engine::Key::Right);
    Key(engine::Key::N);
    EXPECT_EQ(Digit(2), "");
    // Had the Right key got through, the selection would be on cell 3.
    EXPECT_EQ(Board().board.SelectedCell(), 2);
    EXPECT_TRUE(NumberButtonManager::Instance->isPlayMode());
}

TEST_F(ThemeSceneTest, BackKeyClosesThePanelBeforeLeaving) {
    Open();
    Tap("Canvas/Header/Color");
    Run(0.7f);
    Key(engine::Key::Escape);
    // The first Escape is used up by the panel, so no scene has been requested yet.
    EXPECT_FALSE(ColorManager::Instance->isColorOpen);
    EXPECT_TRUE(calls.scenes.empty());
    Run(0.7f);
    Key(engine::Key::Escape);
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(calls.scenes.size(), 1u);
    EXPECT_EQ(calls.scenes[0], "02.Main");
}

} // namespace
} // namespace ingame::test
