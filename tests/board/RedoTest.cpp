// Tests of redo: each undo redone in order, a new move forgetting what could be redone, hints, and the solve.
#include <gtest/gtest.h>

#include <functional>

#include "BoardTestSupport.h"

namespace board {

using test::Enter;
using test::NotesOf;
using test::PassGate;
using test::PuzzleWithBlanks;
using test::PuzzleWithGivens;
using test::SolutionDigit;

// These tests drive a Board through entries, undos and redos and compare its BoardString with
// copies kept along the way. Enter places a digit or a note, depending on the mode ChangeMode last
// switched to, and PassGate lets enough frame time go by for the next entry to become a step of
// its own. Undo opens the way for Redo, and a new move closes it again, while selecting a cell or
// switching mode does not. The returned MoveResult tells whether anything happened, whether the
// board has to be saved and whether a hint was spent.
TEST(BoardRedo, EachUndoIsRedoneInOrder) {
    Board board(PuzzleWithGivens({}));
    // Boards after each of four moves: digits, a note, a replacement.
    std::vector<std::string> boards{board.BoardString()};
    Enter(board, 10, 4);
    PassGate(board);
    boards.push_back(board.BoardString());
    Enter(board, 11, 5);
    PassGate(board);
    boards.push_back(board.BoardString());
    board.ChangeMode();
    Enter(board, 12, 7);
    board.ChangeMode();
    PassGate(board);
    boards.push_back(board.BoardString());
    Enter(board, 10, 6);
    PassGate(board);
    boards.push_back(board.BoardString());

    // Five boards are kept, 0 to 4, and the present one is number 4, so the first undo has to give
    // number 3 and the last the starting board.
    for (int k = 3; k >= 0; --k) {
        ASSERT_TRUE(board.Undo().acted);
        EXPECT_EQ(board.BoardString(), boards[k]);
    }
    EXPECT_FALSE(board.CanUndo());
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(board.CanRedo());
        const MoveResult redo = board.Redo();
        EXPECT_TRUE(redo.acted);
        EXPECT_EQ(redo.save, SaveAction::Write);
        EXPECT_EQ(board.BoardString(), boards[k]);
    }
    EXPECT_FALSE(board.CanRedo());
    EXPECT_FALSE(board.Redo().acted);
    // Everything redone can be undone again, in order.
    for (int k = 3; k >= 0; --k) {
        ASSERT_TRUE(board.Undo().acted);
        EXPECT_EQ(board.BoardString(), boards[k]);
    }
}

TEST(BoardRedo, ANewMoveForgetsWhatCouldBeRedone) {
    struct Case {
        const char* name;
        std::function<void(Board&)> move;
    };
    const Case cases[] = {
        {"a digit", [](Board& b) { Enter(b, 30, 2); }},
        {"a digit within the gate's 0.1 s", [](Board& b) { Enter(b, 30, 2); }},
        {"a note",
         [](Board& b) {
             b.ChangeMode();
             Enter(b, 30, 2);
         }},
        {"an erase",
         [](Board& b) {
             // Only the 5 in cell 11 was undone, so cell 10 still holds its 4 and there is
             // something to erase.
             b.TapCell(10);
             b.Erase();
         }},
        {"a hint",
         [](Board& b) {
             b.TapCell(30);
             b.Hint();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({}));
        Enter(board, 10, 4);
        PassGate(board);
        Enter(board, 11, 5);
        PassGate(board);
        board.Undo();
        ASSERT_TRUE(board.CanRedo());
        // The case's name picks the timing: a name containing "gate" makes its move straight after
        // the undo, with no frame between. Rewording that name would turn it into a repeat of the
        // first case.
        if (std::string(c.name).find("gate") == std::string::npos) PassGate(board);
        c.move(board);
        EXPECT_FALSE(board.CanRedo());
        EXPECT_FALSE(board.Redo().acted);
    }
}

TEST(BoardRedo, SelectingAndSwitchingModeKeepWhatCanBeRedone) {
    Board board(PuzzleWithGivens({}));
    Enter(board, 10, 4);
    PassGate(board);
    board.Undo();
    board.TapCell(40);
    board.ChangeMode();
    // The number is held last because a tap with a held number places it, and that would be a
    // move.
    board.HoldNumber(3);
    EXPECT_TRUE(board.CanRedo());
}

TEST(BoardRedo, AHintUndoneAndRedoneIsFixedAgainWithItsDigit) {
    Board board(PuzzleWithGivens({}));
    board.TapCell(10);
    ASSERT_TRUE(board.Hint().hintSpent);
    PassGate(board);
    board.Undo();
    // The cell was empty before the hint, so undoing frees it for editing; redo must then fix it
    // again.
    ASSERT_FALSE(board.CellAt(10).isMapValue);
    const MoveResult redo = board.Redo();
    EXPECT_FALSE(redo.hintSpent); // the hint was paid once
    EXPECT_TRUE(board.CellAt(10).isMapValue);
    EXPECT_EQ(board.CellAt(10).textValue, SolutionDigit(10));
    EXPECT_EQ(NotesOf(board, 10), "");
}

TEST(BoardRedo, TheSolvingMoveLeavesNothingToRedo) {
    Board board(PuzzleWithBlanks({5, 60}));
    Enter(board, 5, SolutionDigit(5));
    PassGate(board);
    board.Undo();
    ASSERT_TRUE(board.CanRedo());
    // Entering the digit by hand instead of redoing it is a new move, which leaves cell 60 as the
    // only blank.
    Enter(board, 5, SolutionDigit(5));
    PassGate(board);
    ASSERT_TRUE(Enter(board, 60, SolutionDigit(60)).solved);
    EXPECT_FALSE(board.CanRedo());
    const MoveResult redo = board.Redo();
    EXPECT_FALSE(redo.acted);
    EXPECT_EQ(redo.save, SaveAction::None);
}

TEST(BoardRedo, AnUnfilledBoardRefusesRedo) {
    Board board;
    EXPECT_FALSE(board.CanRedo());
    EXPECT_FALSE(board.Redo().acted);
}

} // namespace board
