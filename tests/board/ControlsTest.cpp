// Tests of the play controls' "would act" predicates, which the scene shows as full or dimmed buttons.
#include <gtest/gtest.h>

#include <functional>

#include "BoardTestSupport.h"

namespace board {

using test::Enter;
using test::PuzzleWithGivens;

// Each row plays its moves on a new board whose only given is cell 0, compares the predicates with
// the row, then presses the controls that the row says are idle.
TEST(BoardControls, WhichButtonsWouldAct) {
    struct Case {
        const char* name;
        std::function<void(Board&)> play;
        // deleteNotes looks at the whole board, the first two at the selected cell: with a note in
        // cell 20 and cell 21 selected, erase is false but deleteNotes is true.
        bool erase, hint, undo, deleteNotes;
        // The answers to DecideHintPress with one hint left and with none. An empty stock gives
        // OfferVideo in every row, even where a hint could not be used.
        HintPress withStock, withoutStock;
    };
    const Case cases[] = {
        {"fresh board, nothing selected", [](Board&) {}, false, false, false, false, HintPress::Ignore,
         HintPress::OfferVideo},
        {"a given selected", [](Board& b) { b.TapCell(0); }, false, false, false, false, HintPress::Ignore,
         HintPress::OfferVideo},
        {"an empty editable cell without notes", [](Board& b) { b.TapCell(20); }, false, true, false, false,
         HintPress::Reveal, HintPress::OfferVideo},
        {"an editable cell with a digit", [](Board& b) { Enter(b, 20, 3); }, true, true, true, false, HintPress::Reveal,
         HintPress::OfferVideo},
        {"an editable cell with a note",
         [](Board& b) {
             // A new board starts in play mode, so one press makes the 3 a note instead of a
             // digit.
             b.ChangeMode();
             Enter(b, 20, 3);
         },
         true, true, true, true, HintPress::Reveal, HintPress::OfferVideo},
        {"a note elsewhere, an empty cell selected",
         [](Board& b) {
             b.ChangeMode();
             Enter(b, 20, 3);
             b.TapCell(21);
         },
         false, true, true, true, HintPress::Reveal, HintPress::OfferVideo},
        {"a hinted cell selected",
         [](Board& b) {
             b.TapCell(20);
             // The hint fixes cell 20, so it can be neither erased nor hinted again, yet the hint
             // itself can be undone.
             b.Hint();
         },
         false, false, true, false, HintPress::Ignore, HintPress::OfferVideo},
        {"a number held: the selection is gone",
         [](Board& b) {
             Enter(b, 20, 3);
             b.HoldNumber(4);
         },
         false, false, true, false, HintPress::Ignore, HintPress::OfferVideo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({0}));
        c.play(board);
        EXPECT_EQ(board.CanErase(), c.erase);
        EXPECT_EQ(board.CanHint(), c.hint);
        EXPECT_EQ(board.CanUndo(), c.undo);
        EXPECT_EQ(board.CanDeleteAllNotes(), c.deleteNotes);
        EXPECT_EQ(board.DecideHintPress(1), c.withStock);
        EXPECT_EQ(board.DecideHintPress(0), c.withoutStock);
        // A control that would not act does nothing when pressed.
        const std::string before = board.BoardString();
        // Only refused controls are pressed, because one that acts would change the board and
        // break the comparison at the end.
        if (!c.erase) {
            EXPECT_FALSE(board.Erase().acted);
        }
        if (!c.hint) {
            EXPECT_FALSE(board.Hint().acted);
        }
        if (!c.deleteNotes) {
            EXPECT_FALSE(board.DeleteAllNotes().acted);
        }
        EXPECT_EQ(board.BoardString(), before);
    }
}

TEST(BoardControls, ModeSwitchesOnEveryPress) {
    Board board(PuzzleWithGivens({}));
    for (bool expected : {false, true, false}) {
        board.ChangeMode();
        EXPECT_EQ(board.Pad().IsPlayMode(), expected);
    }
}

} // namespace board
