// Carrying out explained steps on the board model: each is one undo step, and refused where it cannot act.
#include "game/board/Board.h"

#include <gtest/gtest.h>

namespace board {
namespace {

// The classic puzzle: cell 2 is open (solution 4), cell 0 a given 5.
Puzzle Classic() {
    auto parsed = ParseProblem("5,3,-4,-6,7,-8,-9,-1,-2,6,-7,-2,1,9,5,-3,-4,-8,-1,9,8,-3,-4,-2,-5,6,-7,8,-5,-9,-7,6,-1,"
                               "-4,-2,3,4,-2,-6,8,-5,3,-7,-9,1,7,-1,-3,-9,2,-4,-8,-5,6,-9,6,-1,-5,-3,-7,2,8,-4,-2,-8,"
                               "-7,4,1,9,-6,-3,5,-3,-4,-5,-2,8,-6,-1,7,9");
    EXPECT_TRUE(parsed.Ok());
    return parsed.Value();
}

TEST(BoardStepsTest, EnteringADigitIsOneUndoStepAndLeavesTheCellEditable) {
    Board board(Classic());
    const MoveResult result = board.EnterDigit(2, 4);
    EXPECT_TRUE(result.acted);
    EXPECT_EQ(result.save, SaveAction::Write);
    EXPECT_EQ(board.CellAt(2).textValue, 4);
    EXPECT_FALSE(board.CellAt(2).isMapValue);
    EXPECT_EQ(board.History().Count(), 1);
    board.Undo();
    EXPECT_EQ(board.CellAt(2).textValue, 0);
}

TEST(BoardStepsTest, StepsAreRefusedWhereTheyCannotAct) {
    Board board(Classic());
    EXPECT_FALSE(board.EnterDigit(0, 4).acted) << "a given";
    EXPECT_FALSE(board.TakeOutDigit(2).acted) << "an empty cell";
    EXPECT_FALSE(board.HideNotes({{2, 4}}).acted) << "no such note";
    board.EnterDigit(2, 1);
    EXPECT_FALSE(board.EnterDigit(2, 4).acted) << "a cell with a digit";
    EXPECT_EQ(board.CellAt(2).textValue, 1);
}

TEST(BoardStepsTest, HidingNotesIsOneUndoStepAndTouchesOnlyTheListedNotes) {
    Board board(Classic());
    board.ChangeMode();
    board.TapCell(2);
    for (int digit : {1, 2, 4}) {
        board.TapNumber(digit);
        board.Advance(0.2f);
    }
    board.TapCell(3);
    board.TapNumber(1);
    board.Advance(0.2f);
    const int snapshots = board.History().Count();
    const MoveResult result = board.HideNotes({{2, 1}, {2, 2}, {3, 1}, {3, 9}});
    EXPECT_TRUE(result.acted);
    EXPECT_EQ(board.History().Count(), snapshots + 1);
    EXPECT_EQ(board.CellAt(2).noteMask, 1U << 3) << "the 4 stays";
    EXPECT_EQ(board.CellAt(3).noteMask, 0U);
    board.Undo();
    EXPECT_TRUE(board.CellAt(2).HasNote(1));
    EXPECT_TRUE(board.CellAt(3).HasNote(1));
}

TEST(BoardStepsTest, TakingOutAWrongDigit) {
    Board board(Classic());
    board.EnterDigit(2, 1);
    board.Advance(0.2f);
    EXPECT_TRUE(board.TakeOutDigit(2).acted);
    EXPECT_EQ(board.CellAt(2).textValue, 0);
}

} // namespace
} // namespace board
