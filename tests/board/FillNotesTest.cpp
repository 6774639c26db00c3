// Tests of fill notes: the candidates from the digits on the board, one undo step, and when the button acts.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "game/board/Candidates.h"

namespace board {

using test::Enter;
using test::NotesOf;
using test::PassGate;
using test::PuzzleWithBlanks;
using test::PuzzleWithGivens;
using test::SolutionDigit;

TEST(BoardFillNotes, CandidatesComeFromTheDigitsOnTheBoard) {
    struct Case {
        const char* name;
        std::vector<int> blanks; // every other cell is a given of the pattern grid
        int cell;
        std::string candidates;
    };
    // Cell 0 holds 1 in the pattern grid; row 0 is 1..9, column 0 is 1 4 7 2 5 8 3 6 9.
    const Case cases[] = {
        {"one blank: only its solution", {0}, 0, "1"},
        {"a blank row: its column decides", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, "1"},
        {"row and column blank: the box's givens 5 6 8 9 decide",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 27, 36, 45, 54, 63, 72},
         0,
         "12347"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithBlanks({c.blanks.begin(), c.blanks.end()}));
        ASSERT_TRUE(board.FillNotes().acted);
        EXPECT_EQ(NotesOf(board, c.cell), c.candidates);
    }
}

TEST(BoardFillNotes, APlayersDigitCountsRightOrWrong) {
    Board board(PuzzleWithGivens({}));
    Enter(board, 1, 3); // not the solution of cell 1, but a digit on the board all the same
    PassGate(board);
    board.FillNotes();
    EXPECT_EQ(NotesOf(board, 0), "12456789");
    EXPECT_EQ(NotesOf(board, 40), "123456789"); // not a peer of cell 1
    EXPECT_EQ(board.CellAt(1).textValue, 3);
    EXPECT_EQ(NotesOf(board, 1), ""); // a cell with a digit gets no notes
}

TEST(BoardFillNotes, ReplacesThePlayersNotesAndIsOneUndoStep) {
    Board board(PuzzleWithGivens({0, 1, 2, 9, 10, 11, 18, 19, 20}));
    board.ChangeMode();
    Enter(board, 40, 7);
    Enter(board, 3, 1); // 1 is in row 0: not a candidate
    board.ChangeMode();
    PassGate(board);
    const std::string before = board.BoardString();
    const int snapshots = board.History().Count();
    const MoveResult result = board.FillNotes();
    EXPECT_TRUE(result.acted);
    EXPECT_EQ(result.save, SaveAction::Write);
    EXPECT_EQ(board.History().Count(), snapshots + 1);
    const Values values = board.Cells().CurrentValues();
    for (int i = 0; i < kCellCount; ++i) {
        if (board.CellAt(i).HasDigit()) continue;
        EXPECT_EQ(board.CellAt(i).noteMask, CandidateMask(values, i)) << "cell " << i;
    }
    EXPECT_EQ(NotesOf(board, 3).find('1'), std::string::npos);
    EXPECT_FALSE(board.CanFillNotes()); // nothing left to change
    EXPECT_FALSE(board.FillNotes().acted);
    PassGate(board);
    board.Undo();
    EXPECT_EQ(board.BoardString(), before);
    EXPECT_TRUE(board.CanFillNotes());
}

TEST(BoardFillNotes, RefusedOnAnUnfilledOrSolvedBoard) {
    Board unfilled;
    EXPECT_FALSE(unfilled.CanFillNotes());
    EXPECT_FALSE(unfilled.FillNotes().acted);
    Board board(PuzzleWithBlanks({7}));
    ASSERT_TRUE(Enter(board, 7, SolutionDigit(7)).solved);
    EXPECT_FALSE(board.CanFillNotes());
    EXPECT_FALSE(board.FillNotes().acted);
}

} // namespace board
