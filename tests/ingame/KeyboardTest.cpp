// Keyboard play: every key takes the path of the tap it stands for, behind the same blocking.
#include "SceneHarness.h"

#include "game/ingame/IngameKeyboard.h"
#include "game/ingame/NumberButtonManager.h"

namespace ingame::test {
namespace {

// Sends keys to the opened scene and checks that they change the selection, digits, notes, stored
// board and sound counters as a tap would. The arrow arithmetic is also checked alone, without a
// scene. For the option and tutorial panels, hooks set after Open record the calls in local
// counters. Pauses of 0.2 seconds between entries keep them apart as undo steps.
class KeyboardTest : public SceneTest {};

TEST(ArrowTargetTest, MovesAndStopsAtTheEdges) {
    struct Case {
        int from, dRow, dColumn, to;
    };
    // A start of -1 means no selection and leads to the centre, cell 40. Otherwise a column step
    // adds or subtracts 1 and a row step 9, so up from 40 gives 31. At an edge the cell stays:
    // right from 8 must not wrap to 9, the start of the next row.
    const Case cases[] = {{-1, 0, 1, 40}, {40, 0, 1, 41}, {40, 0, -1, 39}, {40, -1, 0, 31}, {40, 1, 0, 49},
                          {0, -1, 0, 0},  {0, 0, -1, 0},  {8, 0, 1, 8},    {80, 1, 0, 80},  {72, 1, 0, 72}};
    for (const Case& c : cases)
        EXPECT_EQ(IngameKeyboard::ArrowTarget(c.from, c.dRow, c.dColumn), c.to) << c.from;
}

TEST_F(KeyboardTest, ArrowsMoveTheSelectionLikeTaps) {
    Open();
    // With nothing selected the first arrow only picks cell 40. It still counts as a cell click,
    // which makes four clicks for four keys.
    Key(engine::Key::Right);
    EXPECT_EQ(Board().board.SelectedCell(), 40);
    Key(engine::Key::Up);
    EXPECT_EQ(Board().board.SelectedCell(), 31);
    Key(engine::Key::Left);
    EXPECT_EQ(Board().board.SelectedCell(), 30);
    Key(engine::Key::Down);
    EXPECT_EQ(Board().board.SelectedCell(), 39);
    EXPECT_EQ(calls.Count("CellClick"), 4);
}

TEST_F(KeyboardTest, DigitKeysEnterLikeAPadTap) {
    Open();
    Tap(CellPath(2));
    Key(engine::Key::Digit4);
    EXPECT_EQ(Digit(2), "4");
    EXPECT_EQ(calls.Count("IngameButton"), 1); // the pad's own click
    EXPECT_EQ(Pref("N0_0").substr(0, 9), "M5_M3_P4_");
    Run(0.2f);
    Key(engine::Key::N);
    EXPECT_FALSE(NumberButtonManager::Instance->isPlayMode());
    Key(engine::Key::Digit7); // a note: the digit goes first
    EXPECT_EQ(Digit(2), "");
    EXPECT_TRUE(NoteShown(2, 7));
}

TEST_F(KeyboardTest, DigitKeyLetsAHeldNumberGo) {
    Open();
    Hold(PadPath(6));
    Tap(CellPath(3));
    Run(0.2f);
    // Cell 3 got a 6 from the held number. This one key both drops the held number and replaces
    // the 6 with a 2.
    Key(engine::Key::Digit2);
    EXPECT_EQ(NumberButtonManager::Instance->isHoldNumber(), -1);
    EXPECT_EQ(Digit(3), "2");
}

// The first empty cell of the puzzle with a given right of it and an empty cell after that: the way an arrow
// with a held number has to cross a given.
int EmptyGivenEmpty(const board::Board& board) {
    for (int cell = 0; cell < 81; ++cell) {
        if (cell % 9 > 6) continue;
        const auto &a = board.CellAt(cell), &b = board.CellAt(cell + 1), &c = board.CellAt(cell + 2);
        if (!a.isMapValue && !a.HasDigit() && b.isMapValue && !c.isMapValue && !c.HasDigit()) return cell;
    }
    return -1;
}

TEST_F(KeyboardTest, ArrowsWithAHeldNumberGoOnFromThePlayersCellAcrossGivensAndStampOnlyEmptyCells) {
    for (bool byPointer : {false, true}) {
        SCOPED_TRACE(byPointer ? "taken up by a press and hold" : "taken up by Shift+digit");
        Open();
        const int start = EmptyGivenEmpty(Board().board);
        ASSERT_GE(start, 0) << "the first puzzle has no empty, given, empty run in a row";
        Tap(CellPath(start));
        if (byPointer) {
            Hold(PadPath(3));
        } else {
            engine::InputEvent e;
            e.type = engine::InputEvent::Type::KeyDown;
            e.key = engine::Key::Digit3;
            e.shift = true;
            Frame({e});
        }
        ASSERT_EQ(NumberButtonManager::Instance->isHoldNumber(), 2) << "3 is not held";
        EXPECT_FALSE(Board().board.SelectedCell()) << "taking a number up drops the selection";
        const std::string given = Digit(start + 1);
        Key(engine::Key::Right); // onto the given: the cursor passes, nothing changes
        EXPECT_EQ(Board().board.SelectedCell(), start + 1) << "the arrow did not start from the player's cell";
        EXPECT_EQ(Digit(start + 1), given);
        EXPECT_EQ(Digit(start), "") << "the player's own cell was stamped by moving away";
        Key(engine::Key::Right); // onto the empty cell after it: stamped
        EXPECT_EQ(Digit(start + 2), "3") << "the empty cell past the given was not stamped";
        EXPECT_EQ(NumberButtonManager::Instance->isHoldNumber(), 2) << "the number is still held";
        Key(engine::Key::Left); // back over the given: no change
        Key(engine::Key::Left); // the first cell, empty: stamped
        EXPECT_EQ(Digit(start + 1), given);
        EXPECT_EQ(Digit(start), "3");
        Key(engine::Key::Right);
        Key(engine::Key::Right); // onto a filled cell of the player's: it keeps its digit (no toggling off)
        EXPECT_EQ(Digit(start + 2), "3");
    }
}

TEST_F(KeyboardTest, EraseUndoAndHintKeys) {
    Open();
    Tap(CellPath(2));
    Key(engine::Key::Digit9);
    Run(0.2f);
    Key(engine::Key::Backspace);
    EXPECT_EQ(Digit(2), "");
    Run(0.2f);
    Key(engine::Key::Digit8);
    Run(0.2f);
    Key(engine::Key::Delete);
    EXPECT_EQ(Digit(2), "");
    Run(0.2f);
    // The second argument is the Ctrl key. The last action was the Delete, so its undo brings back
    // the 8 and not the earlier 9.
    Key(engine::Key::Z, true);
    EXPECT_EQ(Digit(2), "8");
    Run(0.2f);
    // The history still holds earlier steps at this point, so an unchanged 8 shows that the key
    // was ignored and not that there was nothing to undo.
    Key(engine::Key::Z); // without Ctrl: nothing
    EXPECT_EQ(Digit(2), "8");
    Key(engine::Key::H);
    EXPECT_EQ(Digit(2), "4");
    EXPECT_EQ(calls.hints, 2);
}

TEST_F(KeyboardTest, HiddenPadNumberTakesNoKey) {
    Open(1, 0); // every 1 is on the board: its button is hidden
    // Cell 40 is open in this stage, so the key fails because of the hidden button and not because
    // of the cell.
    Tap(CellPath(40));
    Key(engine::Key::Digit1);
    EXPECT_EQ(Digit(40), "");
}

TEST_F(KeyboardTest, KeysDoNothingBehindAnOverlay) {
    Open();
    Tap(CellPath(2));
    // An overlay over everything, like the loading fade: a later canvas that takes the pointer.
    engine::Node& overlay = engine::SceneManager::AddPersistentCanvas("Overlay", 1000);
    overlay.Add<engine::Image>("", engine::Color{0, 0, 0, 0.5f});
    Frame();
    // Without the overlay all three keys would act: 4 would go into cell 2, the selection would
    // move to cell 3 and a hint would be spent.
    Key(engine::Key::Digit4);
    Key(engine::Key::Right);
    Key(engine::Key::H);
    EXPECT_EQ(Digit(2), "");
    EXPECT_EQ(Board().board.SelectedCell(), 2);
    EXPECT_EQ(calls.hints, 3);
}

TEST_F(KeyboardTest, EscapeLeavesForTheMainScreen) {
    Open();
    Key(engine::Key::Escape);
    // The size is asserted first, since reading element 0 of an empty vector is undefined.
    ASSERT_EQ(calls.scenes.size(), 1u);
    EXPECT_EQ(calls.scenes[0], "02.Main");
    EXPECT_EQ(calls.Count("Button"), 2); // the theme applied at start, then the back button
}

TEST_F(KeyboardTest, OtherPanelsCloseFirst) {
    bool optionOpen = true, tutorialOpen = true;
    int optionHides = 0, tutorialHides = 0;
    Open();
    // The hide hooks clear the flags that these open checks read. Otherwise the second Escape
    // would find the options still open and never get to the tutorial.
    Hooks().isOptionOpen = [&] { return optionOpen; };
    Hooks().hideOption = [&] {
        ++optionHides;
        optionOpen = false;
    };
    Hooks().isTutorialOpen = [&] { return tutorialOpen; };
    Hooks().hideTuto = [&] {
        ++tutorialHides;
        tutorialOpen = false;
    };
    Key(engine::Key::Escape);
    EXPECT_EQ(optionHides, 1);
    EXPECT_EQ(tutorialHides, 0);
    Key(engine::Key::Escape);
    EXPECT_EQ(tutorialHides, 1);
    EXPECT_TRUE(calls.scenes.empty());
    Key(engine::Key::Escape);
    EXPECT_EQ(calls.scenes.size(), 1u);
}

TEST_F(KeyboardTest, HeaderButtonsCallTheirPanels) {
    int options = 0, tutorials = 0;
    Open();
    Hooks().showOption = [&] { ++options; };
    Hooks().showTuto = [&] { ++tutorials; };
    Tap("Canvas/Header/Options");
    Tap("Canvas/Header/Tutorial");
    EXPECT_EQ(options, 1);
    EXPECT_EQ(tutorials, 1);
    Tap("Canvas/Header/Back");
    ASSERT_EQ(calls.scenes.size(), 1u);
    EXPECT_EQ(calls.scenes[0], "02.Main");
}

} // namespace
} // namespace ingame::test
