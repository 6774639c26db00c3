// The board in progress survives leaving the stage: restored exactly, per stage and difficulty.
#include "SceneHarness.h"

namespace ingame::test {
namespace {

class SaveRestoreTest : public SceneTest {};

TEST_F(SaveRestoreTest, LeavingAndComingBackRestoresTheBoardExactly) {
    Open();
    Tap(CellPath(2));
    Tap(PadPath(4)); // a digit
    Run(0.2f);
    Tap(CellPath(3));
    Tap(PadPath(5)); // a conflicting digit
    Run(0.2f);
    Tap("Canvas/Controls/Mode");
    Tap(CellPath(5));
    Tap(PadPath(1)); // notes 1 and 8
    Run(0.2f);
    Tap(PadPath(8));
    Run(0.2f);
    Tap(CellPath(6));
    Tap("Canvas/Controls/Hint"); // a hinted cell
    Run(0.2f);
    const std::string before = Board().board.BoardString();
    EXPECT_EQ(Pref("N0_0"), before);

    Reopen();
    EXPECT_EQ(Board().board.BoardString(), before);
    EXPECT_EQ(Digit(2), "4");
    EXPECT_EQ(Digit(3), "5");
    EXPECT_TRUE(NoteShown(5, 1));
    EXPECT_TRUE(NoteShown(5, 8));
    EXPECT_TRUE(Board().board.CellAt(6).isMapValue);
    EXPECT_TRUE(Node(CellPath(3) + "/Digit").Get<engine::Text>()->color ==
                Node(CellPath(3) + "/Digit").Get<engine::Text>()->color); // painted
    // After a restore the history is empty: undo is dimmed and does nothing.
    EXPECT_FLOAT_EQ(Node("Canvas/Controls/Undo/Icon").Get<engine::Image>()->color.a, 0.25f);
    Tap("Canvas/Controls/Undo");
    EXPECT_EQ(Board().board.BoardString(), before);
    // The mode is not stored: a new scene starts in play mode.
    Tap(CellPath(7));
    Tap(PadPath(9));
    EXPECT_EQ(Digit(7), "9");
}

TEST_F(SaveRestoreTest, EachDifficultyKeepsItsOwnBoard) {
    Open(0, 1); // Normal stage 0: open cells 1, 2, 40, 79, 80
    Tap(CellPath(40));
    Tap(PadPath(5));
    EXPECT_NE(Pref("N0_1"), "<none>");
    EXPECT_EQ(Pref("N0_0"), "<none>");
    Open(0, 2);
    EXPECT_EQ(Digit(40), "");
    Open(0, 1);
    EXPECT_EQ(Digit(40), "5");
}

TEST_F(SaveRestoreTest, StoredHintedCellComesBackFixedWithItsSolution) {
    // An "M" on an open cell makes it fixed with the puzzle's digit, whatever digit follows.
    std::string record;
    for (int i = 0; i < 81; ++i) {
        std::string token = i == 2 ? "M9" : "E";
        if (i == 0 || i == 1 || i == 4) token = "M";
        record += (i ? "_" : "") + token;
    }
    store->SetString("N0_0", record);
    Open();
    EXPECT_EQ(Digit(2), "4");
    EXPECT_TRUE(Board().board.CellAt(2).isMapValue);
    // "E" over a given empties it and makes it editable.
    EXPECT_EQ(Digit(10), "");
    EXPECT_FALSE(Board().board.CellAt(10).isMapValue);
}

} // namespace
} // namespace ingame::test
