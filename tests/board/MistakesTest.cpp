// Tests of the digit looks with mistakes shown: digits that differ from the solution, givens and hinted cells.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"

namespace board {

using test::Enter;
using test::PuzzleWithGivens;
using test::SolutionDigit;

TEST(BoardMistakes, ADigitThatDiffersFromTheSolutionIsWrongOnlyWithMistakesShown) {
    struct Case {
        const char* name;
        int cell;
        int digit;
        DigitLook hidden; // mistakes not shown
        DigitLook shown;
    };
    // Cell 10's solution is 5; cell 12's is 7; cells 0 and 1 are givens 1 and 2.
    const Case cases[] = {
        {"the solution", 10, 5, DigitLook::Correct, DigitLook::Correct},
        {"a wrong digit that conflicts with nothing", 10, 3, DigitLook::Correct, DigitLook::Wrong},
        {"a wrong digit that conflicts as well", 10, 1, DigitLook::Wrong, DigitLook::Wrong},
        {"another cell's right digit", 12, 7, DigitLook::Correct, DigitLook::Correct},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(SolutionDigit(10), 5);
        Board board(PuzzleWithGivens({0, 1}));
        Enter(board, c.cell, c.digit);
        EXPECT_EQ(board.DigitLooks(false)[c.cell], c.hidden);
        EXPECT_EQ(board.DigitLooks(true)[c.cell], c.shown);
        EXPECT_EQ(board.DigitLooks(true)[0], DigitLook::Given);
    }
}

TEST(BoardMistakes, ACellWithoutAKnownSolutionIsJudgedByConflictsAlone) {
    Puzzle puzzle = PuzzleWithGivens({});
    puzzle.boardValue[10] = 0; // a blank whose solution the puzzle does not know
    Board board(puzzle);
    Enter(board, 10, 3);
    EXPECT_EQ(board.DigitLooks(true)[10], DigitLook::Correct);
}

TEST(BoardMistakes, HintedCellsAreToldApartFromGivensAndSurviveARestore) {
    Board board(PuzzleWithGivens({0}));
    board.TapCell(10);
    ASSERT_TRUE(board.Hint().hintSpent);
    EXPECT_EQ(board.DigitLooks()[0], DigitLook::Given);
    EXPECT_EQ(board.DigitLooks()[10], DigitLook::Hinted);
    EXPECT_TRUE(board.IsHinted(10));
    EXPECT_FALSE(board.IsHinted(0));
    EXPECT_TRUE(board.HasHintedCell());
    Board restored(PuzzleWithGivens({0}));
    ASSERT_TRUE(restored.Restore(board.BoardString()).restored);
    EXPECT_EQ(restored.DigitLooks()[10], DigitLook::Hinted);
    EXPECT_FALSE(Board(PuzzleWithGivens({0})).HasHintedCell());
}

} // namespace board
