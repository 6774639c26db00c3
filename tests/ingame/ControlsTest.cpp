// The play controls: undo, erase, delete all notes, hint and the video offer, their dimming and silence.
#include "SceneHarness.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRuntime.h"
#include "game/ingame/IngameButton.h"

namespace ingame::test {
namespace {

class ControlsTest : public SceneTest {
protected:
    float IconAlpha(const std::string& control) {
        return Node("Canvas/Controls/" + control + "/Icon").Get<engine::Image>()->color.a;
    }
    /// How strongly the hint button is drawn: its icon's alpha (the badge stays at full strength).
    float HintAlpha() {
        return Node("Canvas/Controls/Hint/Icon").Get<engine::Image>()->color.a *
               Node("Canvas/Controls/Hint").Get<engine::CanvasGroup>()->alpha;
    }
    int IngameClicks() { return calls.Count("IngameButton"); }
};

TEST_F(ControlsTest, DimmedLooksFollowWhatEachControlWouldDo) {
    Open();
    // Nothing selected, nothing done yet.
    EXPECT_FLOAT_EQ(IconAlpha("Undo"), 0.25f);
    EXPECT_FLOAT_EQ(IconAlpha("Erase"), 0.25f);
    EXPECT_FLOAT_EQ(IconAlpha("DeleteNotes"), 0.25f);
    EXPECT_FLOAT_EQ(HintAlpha(), 0.25f);
    // The dimmed hint button's badge keeps its full strength: its count reads on the dark themes too.
    EXPECT_FLOAT_EQ(engine::UiRuntime::EffectiveAlpha(Node("Canvas/Controls/Hint/Count/Text")), 1.f);
    EXPECT_FLOAT_EQ(engine::UiRuntime::EffectiveAlpha(Node("Canvas/Controls/Hint/Count")), 1.f);
    EXPECT_FLOAT_EQ(IconAlpha("Mode"), 1.f);
    // A given selected: erase and hint stay dimmed.
    Tap(CellPath(0));
    EXPECT_FLOAT_EQ(IconAlpha("Erase"), 0.25f);
    EXPECT_FLOAT_EQ(HintAlpha(), 0.25f);
    // An empty editable cell: hint full, erase dimmed.
    Tap(CellPath(2));
    EXPECT_FLOAT_EQ(IconAlpha("Erase"), 0.25f);
    EXPECT_FLOAT_EQ(HintAlpha(), 1.f);
    // After an entry: erase and undo full.
    Tap(PadPath(4));
    EXPECT_FLOAT_EQ(IconAlpha("Erase"), 1.f);
    EXPECT_FLOAT_EQ(IconAlpha("Undo"), 1.f);
    EXPECT_FLOAT_EQ(Alpha("Canvas/Controls/Undo/Label"), 1.f);
}

TEST_F(ControlsTest, DimmedControlsIgnorePressesSilently) {
    Open();
    // Counted after Open, so that clicks played while the scene starts do not enter the
    // comparison.
    const int before = IngameClicks();
    Tap("Canvas/Controls/Undo");
    Tap("Canvas/Controls/Erase");
    Tap("Canvas/Controls/DeleteNotes");
    Tap("Canvas/Controls/Hint");
    EXPECT_EQ(IngameClicks(), before);
    EXPECT_EQ(calls.Count("HintClick"), 0);
    EXPECT_EQ(calls.hints, 3);
    EXPECT_EQ(Pref("N0_0"), "<none>");
}

TEST_F(ControlsTest, UndoTakesTheLastActionBackAndDimsWhenEmpty) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(4));
    Run(0.2f);
    Tap(CellPath(3));
    Tap(PadPath(6));
    Run(0.2f);
    Tap("Canvas/Controls/Undo");
    EXPECT_EQ(Digit(3), "");
    EXPECT_EQ(Digit(2), "4");
    // The string holds one token per cell from cell 0, joined by underscores: M for a fixed cell,
    // P for an entered digit, E for an empty one. With only cell 3 taken back it begins M5, M3,
    // P4, E, which is 11 characters with the separators.
    EXPECT_EQ(Pref("N0_0").substr(0, 11), "M5_M3_P4_E_");
    EXPECT_FLOAT_EQ(IconAlpha("Undo"), 1.f);
    Run(0.2f);
    Tap("Canvas/Controls/Undo");
    EXPECT_EQ(Digit(2), "");
    EXPECT_FLOAT_EQ(IconAlpha("Undo"), 0.25f); // at once, before the next refresh
}

TEST_F(ControlsTest, TwoEntriesWithinATenthOfASecondAreOneUndoStep) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(4));
    Tap(PadPath(8)); // two frames later
    EXPECT_EQ(Digit(2), "8");
    Run(0.2f);
    Tap("Canvas/Controls/Undo");
    // Two separate steps would have left the 4 here. An empty cell shows that one undo went back
    // to before the first entry.
    EXPECT_EQ(Digit(2), "");
}

TEST_F(ControlsTest, EraseEmptiesTheSelectedCell) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(4));
    Run(0.2f);
    Tap("Canvas/Controls/Erase");
    EXPECT_EQ(Digit(2), "");
    EXPECT_FLOAT_EQ(IconAlpha("Erase"), 0.25f);
    EXPECT_EQ(Pref("N0_0").substr(0, 8), "M5_M3_E_");
}

TEST_F(ControlsTest, DeleteAllNotesIsOneUndoStep) {
    Open();
    Tap("Canvas/Controls/Mode");
    // The cells lie in three different boxes and cell 40 is the last one selected, so deleting
    // only around the selection would leave notes behind.
    const int cells[] = {2, 3, 5, 40};
    for (int cell : cells) {
        Tap(CellPath(cell));
        Tap(PadPath(1));
        // The pause also separates the last note from the deletion. Merged with it, the undo below
        // would go back to before that note, and cell 40 would come back without its 1.
        Run(0.2f);
    }
    EXPECT_FLOAT_EQ(IconAlpha("DeleteNotes"), 1.f);
    Tap("Canvas/Controls/DeleteNotes");
    for (int cell : cells)
        EXPECT_FALSE(NoteShown(cell, 1)) << cell;
    EXPECT_FLOAT_EQ(IconAlpha("DeleteNotes"), 0.25f);
    Run(0.2f);
    Tap("Canvas/Controls/Undo");
    for (int cell : cells)
        EXPECT_TRUE(NoteShown(cell, 1)) << cell;
}

TEST_F(ControlsTest, HintRevealsTheSolutionAndSpendsOne) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(9)); // a wrong digit first
    Run(0.2f);
    Tap("Canvas/Controls/Hint");
    EXPECT_EQ(Digit(2), "4");
    // The hint sets the same flag that givens carry, which is what locks the cell for the presses
    // further down.
    EXPECT_TRUE(Board().board.CellAt(2).isMapValue);
    EXPECT_EQ(calls.hints, 2);
    EXPECT_EQ(calls.Count("HintClick"), 1);
    EXPECT_GE(calls.saves, 1);
    EXPECT_EQ(Pref("N0_0").substr(0, 9), "M5_M3_M4_");
    // The effect sits over the cell, rotated and enlarged, then fades out.
    Frame();
    Frame();
    auto& effect = Node("Canvas/Board/HintEffect");
    EXPECT_EQ(effect.rect.position, Node(CellPath(2)).rect.position);
    EXPECT_FLOAT_EQ(Alpha("Canvas/Board/HintEffect"), 1.f);
    Run(1.f);
    EXPECT_FLOAT_EQ(Alpha("Canvas/Board/HintEffect"), 0.f);
    EXPECT_FLOAT_EQ(effect.rotation, 0.f);
    // A hinted cell is fixed: pad, erase and hint leave it alone.
    Tap(CellPath(2));
    Tap(PadPath(7));
    Tap("Canvas/Controls/Erase");
    Tap("Canvas/Controls/Hint");
    EXPECT_EQ(Digit(2), "4");
    EXPECT_EQ(calls.hints, 2);
}

TEST_F(ControlsTest, HintBadgeFollowsTheStock) {
    calls.hints = 1;
    Open();
    EXPECT_TRUE(Node("Canvas/Controls/Hint/Count").IsActiveSelf());
    EXPECT_EQ(Node("Canvas/Controls/Hint/Count/Text").Get<engine::Text>()->text, "1");
    Tap(CellPath(2));
    Tap("Canvas/Controls/Hint");
    // The badge is refreshed on a timer about every 0.2 seconds, so 0.3 seconds covers at least
    // one refresh.
    Run(0.3f);
    EXPECT_EQ(calls.hints, 0);
    EXPECT_FALSE(Node("Canvas/Controls/Hint/Count").IsActiveSelf());
    EXPECT_TRUE(Node("Canvas/Controls/Hint/Video").IsActiveSelf());
}

TEST_F(ControlsTest, EmptyStockOffersTheVideoWhateverIsSelected) {
    calls.hints = 0;
    Open();
    EXPECT_FLOAT_EQ(HintAlpha(), 1.f); // the press would offer the video
    Tap("Canvas/Controls/Hint");
    EXPECT_EQ(calls.rewards, 1);
    // A failed check has to end the test here, because the callback is called next.
    ASSERT_TRUE(calls.lastReward);
    // The argument tells whether the reward was earned: false leaves the stock at 0, true raises
    // it to 3.
    calls.lastReward(false);
    EXPECT_EQ(calls.hints, 0);
    calls.lastReward(true);
    EXPECT_EQ(calls.hints, 3);
    Run(0.3f);
    EXPECT_EQ(Node("Canvas/Controls/Hint/Count/Text").Get<engine::Text>()->text, "3");
}

TEST_F(ControlsTest, HintOnACellWithoutKnownSolutionDoesNothing) {
    // Stage 2: cell 40 is open and its solution is unknown (entry 0).
    Open(2, 0);
    Tap(CellPath(40));
    // The cell is empty and three hints are in stock, so only the unknown solution can be the
    // cause of the dimming.
    EXPECT_FLOAT_EQ(HintAlpha(), 0.25f);
    Tap("Canvas/Controls/Hint");
    EXPECT_EQ(Digit(40), "");
    EXPECT_FALSE(Board().board.CellAt(40).isMapValue);
    EXPECT_EQ(calls.hints, 3);
    EXPECT_EQ(calls.Count("HintClick"), 0);
    // The cell still takes the player's digit.
    Tap(PadPath(5));
    EXPECT_EQ(Digit(40), "5");
}

} // namespace
} // namespace ingame::test
