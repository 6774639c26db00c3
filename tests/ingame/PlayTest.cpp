// Play on the board through pointer and keyboard: selection, entry, notes, held numbers, conflicts.
#include "SceneHarness.h"

#include "game/ingame/ColorSet.h"
#include "game/ingame/NumberButtonManager.h"

namespace ingame::test {
namespace {

// Plays on the opened scene and checks what the player sees, which is cell backgrounds, digit
// colours, notes and the dimming of the pad, against the board state and the stored string. A tap
// on a cell selects it and a tap on the pad then writes into it, as a digit or as a note depending
// on the mode. A held number turns this round: the number is chosen first and taps on cells write
// it. Pauses of 0.2 seconds keep entries apart as separate undo steps.
class PlayTest : public SceneTest {
protected:
    engine::Color Background(int cellNum) { return Node(CellPath(cellNum)).Get<engine::Image>()->color; }
    engine::Color DigitColor(int cellNum) { return Node(CellPath(cellNum) + "/Digit").Get<engine::Text>()->color; }
    float PadDigitAlpha(int digit) { return Node(PadPath(digit) + "/Digit").Get<engine::Text>()->color.a; }
};

// Stage 0 row 0: 5 3 . . 7 . . . . ; solution 5 3 4 6 7 8 9 1 2.

TEST_F(PlayTest, TapSelectsAndPaintsRowColumnBox) {
    Open();
    Tap(CellPath(2));
    EXPECT_EQ(Board().board.SelectedCell(), 2);
    EXPECT_TRUE(Background(2) == WhiteSet().selectCellColor);
    EXPECT_TRUE(Background(8) == WhiteSet().selectGroupColor);  // same row
    EXPECT_TRUE(Background(74) == WhiteSet().selectGroupColor); // same column
    EXPECT_TRUE(Background(20) == WhiteSet().selectGroupColor); // same box
    // Cell 40 is row 4, column 4, and shares no row, column or box with cell 2, so it keeps the
    // plain background.
    EXPECT_TRUE(Background(40) == WhiteSet().cellBgColor);
    EXPECT_EQ(calls.Count("CellClick"), 1);
}

TEST_F(PlayTest, TapOnADigitHighlightsTheSameNumberEverywhere) {
    Open();
    Tap(CellPath(0)); // the given 5
    EXPECT_TRUE(Background(0) == WhiteSet().selectCellColor);
    // Another 5 elsewhere: row 4 column 4 (cell 40) is blank, row 7 column 8 (cell 71) is a given 5.
    EXPECT_EQ(Digit(71), "5");
    // Cell 71 shares no row, column or box with cell 0, so this colour can only come from the
    // matching digit.
    EXPECT_TRUE(Background(71) == WhiteSet().selectCorrectNumColor);
}

TEST_F(PlayTest, PadTapEntersDigitAndSavesTheBoard) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(4));
    EXPECT_EQ(Digit(2), "4");
    EXPECT_TRUE(DigitColor(2) == WhiteSet().correctNumColor);
    const std::string saved = Pref("N0_0");
    ASSERT_NE(saved, "<none>");
    EXPECT_EQ(saved.substr(0, 9), "M5_M3_P4_");
    EXPECT_EQ(calls.Count("IngameButton"), 1);
}

TEST_F(PlayTest, EnteringTheSameDigitTakesItOut) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(4));
    Run(0.2f);
    // The pad works as a toggle: the digit the cell already holds empties it, and the save then
    // writes E in place of P4.
    Tap(PadPath(4));
    EXPECT_EQ(Digit(2), "");
    EXPECT_EQ(Pref("N0_0").substr(0, 8), "M5_M3_E_");
}

TEST_F(PlayTest, TapWithoutSelectionEntersNothing) {
    Open();
    Tap(PadPath(4));
    // Givens show their digits from the start, so only the open cells are expected to be empty.
    for (int i = 0; i < 81; ++i)
        if (!Board().board.CellAt(i).isMapValue) {
            EXPECT_EQ(Digit(i), "") << i;
        }
    EXPECT_EQ(Pref("N0_0"), "<none>");
}

TEST_F(PlayTest, GivenSelectedDimsThePadAndTakesNoEntry) {
    Open();
    Tap(CellPath(0));
    for (int d = 1; d <= 9; ++d)
        EXPECT_FLOAT_EQ(PadDigitAlpha(d), 0.25f) << d;
    Tap(PadPath(4));
    EXPECT_EQ(Digit(0), "5");
    Tap(CellPath(2));
    // Row 0 already holds 5, 3 and 7, yet their buttons are at full strength too: the pad dims for
    // a locked cell, not for digits that would conflict.
    for (int d = 1; d <= 9; ++d)
        EXPECT_FLOAT_EQ(PadDigitAlpha(d), 1.f) << d;
}

TEST_F(PlayTest, ConflictingEntryIsDrawnInTheConflictColour) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(5)); // row 0 already holds the given 5
    EXPECT_EQ(Digit(2), "5");
    EXPECT_TRUE(DigitColor(2) == WhiteSet().wrongNumColor);
    EXPECT_TRUE(DigitColor(0) == WhiteSet().firstNumColor); // the given keeps its colour
    Tap(CellPath(2));
    EXPECT_TRUE(Background(0) == WhiteSet().selectWrongNumColor);
    Run(0.2f);
    // The 4 replaces the 5 without an erase in between, and the conflict colour has to go with it.
    Tap(PadPath(4));
    EXPECT_TRUE(DigitColor(2) == WhiteSet().correctNumColor);
}

TEST_F(PlayTest, NoteModeTogglesNotesAndDimsThemOnThePad) {
    Open();
    Tap(CellPath(2));
    Tap("Canvas/Controls/Mode");
    EXPECT_EQ(Node("Canvas/Controls/Mode/Icon").Get<engine::Image>()->sprite, "art/ui/icon-notes-on.svg");
    Tap(PadPath(1));
    Run(0.2f);
    Tap(PadPath(9));
    EXPECT_TRUE(NoteShown(2, 1));
    EXPECT_TRUE(NoteShown(2, 9));
    EXPECT_FALSE(NoteShown(2, 4));
    EXPECT_EQ(Digit(2), "");
    // In note mode a dimmed number means that its note is already set in the selected cell. It can
    // still be tapped, which takes the note out again.
    EXPECT_FLOAT_EQ(PadDigitAlpha(1), 0.25f);
    EXPECT_FLOAT_EQ(PadDigitAlpha(9), 0.25f);
    EXPECT_FLOAT_EQ(PadDigitAlpha(4), 1.f);
    // Notes are stored as zero-based indices after an N, so notes 1 and 9 become N08.
    EXPECT_EQ(Pref("N0_0").substr(0, 10), "M5_M3_N08_");
    Run(0.2f);
    Tap(PadPath(1));
    EXPECT_FALSE(NoteShown(2, 1));
}

TEST_F(PlayTest, ModeRecoloursThePad) {
    Open();
    auto& pad = *NumberButtonManager::Instance;
    // Both sides get alpha 1 because dimming changes the alpha of the pad digits, and only the
    // colour of the mode matters here.
    EXPECT_TRUE(Node(PadPath(3) + "/Digit").Get<engine::Text>()->color.WithAlpha(1) == pad.playColor.WithAlpha(1));
    Tap("Canvas/Controls/Mode");
    EXPECT_FALSE(pad.isPlayMode());
    EXPECT_TRUE(Node(PadPath(3) + "/Digit").Get<engine::Text>()->color.WithAlpha(1) == pad.noteColor.WithAlpha(1));
    EXPECT_TRUE(Node(PadPath(3) + "/Bar").Get<engine::Image>()->color == pad.noteColor);
    Tap("Canvas/Controls/Mode");
    EXPECT_TRUE(pad.isPlayMode());
    EXPECT_EQ(Node("Canvas/Controls/Mode/Icon").Get<engine::Image>()->sprite, "art/ui/icon-notes-off.svg");
}

TEST_F(PlayTest, PlacingADigitRemovesItsNotesAround) {
    Open();
    Tap("Canvas/Controls/Mode");
    // Cell 3 meets cell 2 only through row 0, since it lies in another column and box. Its note
    // therefore goes by the row rule alone.
    Tap(CellPath(3));
    Tap(PadPath(4));
    Run(0.2f);
    Tap(CellPath(40)); // another box, row and column: keeps its note
    Tap(PadPath(4));
    Run(0.2f);
    // Back to play mode, or the tap on 4 below would write a note in cell 2 and remove nothing
    // around it.
    Tap("Canvas/Controls/Mode");
    Tap(CellPath(2));
    Tap(PadPath(4));
    EXPECT_FALSE(NoteShown(3, 4));
    EXPECT_TRUE(NoteShown(40, 4));
}

TEST_F(PlayTest, HoldTakesANumberUpAndStampsItIntoCells) {
    Open();
    Tap(CellPath(2));
    Hold(PadPath(6));
    // The held number is kept as a zero-based index, so 6 reads as 5. That leaves -1 free to mean
    // that no number is held.
    EXPECT_EQ(NumberButtonManager::Instance->isHoldNumber(), 5);
    // The hold drops the selection, so cell 2 is no longer a target and the number goes into the
    // cells tapped next.
    EXPECT_FALSE(Board().board.SelectedCell().has_value());
    EXPECT_FLOAT_EQ(Node(PadPath(6) + "/Bar").scale.x, 1.f);
    EXPECT_FLOAT_EQ(PadDigitAlpha(6), 1.f);
    EXPECT_FLOAT_EQ(PadDigitAlpha(2), 0.25f);
    EXPECT_EQ(Digit(2), ""); // the hold entered nothing
    Tap(CellPath(3));
    Run(0.2f);
    Tap(CellPath(5));
    EXPECT_EQ(Digit(3), "6");
    EXPECT_EQ(Digit(5), "6");
    // No pad tap follows the hold, so cell 3 is highlighted as a match for the held 6.
    EXPECT_TRUE(Background(3) == WhiteSet().selectCorrectNumColor);
    Tap(CellPath(0)); // a given: not changed
    EXPECT_EQ(Digit(0), "5");
}

TEST_F(PlayTest, HeldNumberIsLetGoByATapOnThePad) {
    Open();
    Hold(PadPath(6));
    Tap(CellPath(3));
    Run(0.2f);
    // One tap does two things: it lets the 6 go and enters the 2 in cell 3, which was tapped last.
    Tap(PadPath(2));
    EXPECT_EQ(NumberButtonManager::Instance->isHoldNumber(), -1);
    EXPECT_EQ(Digit(3), "2");
    EXPECT_FLOAT_EQ(Node(PadPath(6) + "/Bar").scale.x, 0.f);
}

TEST_F(PlayTest, ShortPressIsATapNotAHold) {
    Open();
    Tap(CellPath(2));
    Down(PadPath(7));
    // A tenth of a second is too short for a hold. The bar has started to fill, and letting go now
    // counts as a plain tap that enters the digit.
    Run(0.1f);
    EXPECT_GT(Node(PadPath(7) + "/Bar").scale.x, 0.f); // the bar fills while pressed
    Up(PadPath(7));
    EXPECT_EQ(NumberButtonManager::Instance->isHoldNumber(), -1);
    EXPECT_EQ(Digit(2), "7");
    EXPECT_FLOAT_EQ(Node(PadPath(7) + "/Bar").scale.x, 0.f);
}

TEST_F(PlayTest, DigitOnTheBoardNineTimesHidesItsButton) {
    // Stage 1 has five open cells: 1 (3), 2 (4), 40 (5), 79 (7), 80 (9).
    Open(1, 0);
    EXPECT_FALSE(Node(PadPath(1)).IsActiveSelf()); // every 1 is a given
    EXPECT_TRUE(Node(PadPath(5)).IsActiveSelf());
    Tap(CellPath(40));
    Tap(PadPath(5));
    // The pad hides and shows its buttons on a refresh about every 0.2 seconds, so the test waits
    // 0.3. The 5 in cell 40 was the ninth, and erasing it brings the count back to eight and the
    // button back.
    Run(0.3f);
    EXPECT_FALSE(Node(PadPath(5)).IsActiveSelf());
    Tap(CellPath(40));
    Tap("Canvas/Controls/Erase");
    Run(0.3f);
    EXPECT_TRUE(Node(PadPath(5)).IsActiveSelf());
}

} // namespace
} // namespace ingame::test
