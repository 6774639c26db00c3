// Tests of completion: when the board is solved, what the solving move asks for, and that nothing moves after it.
#include <gtest/gtest.h>

#include <functional>

#include "BoardTestSupport.h"

namespace board {

using test::Enter;
using test::PassGate;
using test::PuzzleWithBlanks;
using test::SolutionDigit;

namespace {

/// The board string of the pattern grid with every cell fixed except the listed ones, which are the player's.
std::string SolvedString(const std::set<int>& placed) {
    std::string text;
    for (int i = 0; i < kCellCount; ++i) {
        if (i) text += '_';
        text += placed.count(i) ? 'P' : 'M';
        text += static_cast<char>('0' + SolutionDigit(i));
    }
    return text;
}

} // namespace

// Cells 0 (solution 1) and 6 (solution 7) are blank; everything else is given.
TEST(BoardCompletion, TheMoveThatSolves) {
    struct Case {
        const char* name;
        std::function<MoveResult(Board&)> finish;
        bool hintSpent;
    };
    const Case cases[] = {
        {"the last digit entered", [](Board& b) { return Enter(b, 6, 7); }, false},
        {"a hint on the last open cell",
         [](Board& b) {
             b.TapCell(6);
             return b.Hint();
         },
         true},
        {"the last digit placed with a held number",
         [](Board& b) {
             b.HoldNumber(7);
             return b.TapCell(6);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithBlanks({0, 6}));
        ASSERT_EQ(Enter(board, 0, 1).save, SaveAction::Write);
        EXPECT_FALSE(board.IsClear());
        PassGate(board);
        const MoveResult result = c.finish(board);
        EXPECT_TRUE(result.solved);
        EXPECT_EQ(result.save, SaveAction::Delete); // and never a write after it
        EXPECT_EQ(result.hintSpent, c.hintSpent);
        EXPECT_EQ(result.completedUnits,
                  (std::vector<Unit>{{UnitKind::Row, 0}, {UnitKind::Column, 6}, {UnitKind::Box, 2}}));
        EXPECT_TRUE(board.IsClear());
    }
}

// After completion every move is refused and asks for no save.
TEST(BoardCompletion, NothingMovesAfterwards) {
    struct Case {
        const char* name;
        std::function<MoveResult(Board&)> move;
    };
    const Case cases[] = {
        {"tap on a cell", [](Board& b) { return b.TapCell(0); }},
        {"tap on the pad", [](Board& b) { return b.TapNumber(3); }},
        {"hold on the pad", [](Board& b) { return b.HoldNumber(3); }},
        {"undo", [](Board& b) { return b.Undo(); }},
        {"erase", [](Board& b) { return b.Erase(); }},
        {"delete all notes", [](Board& b) { return b.DeleteAllNotes(); }},
        {"hint", [](Board& b) { return b.Hint(); }},
        {"restore", [](Board& b) { return b.Restore(SolvedString({0})).move; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithBlanks({0}));
        board.ChangeMode();
        Enter(board, 0, 4); // a note, so that delete-all would have something to do
        board.ChangeMode();
        PassGate(board);
        ASSERT_TRUE(Enter(board, 0, 1).solved);
        PassGate(board);
        const std::string solved = board.BoardString();
        const MoveResult result = c.move(board);
        EXPECT_FALSE(result.acted);
        EXPECT_FALSE(result.solved);
        EXPECT_EQ(result.save, SaveAction::None);
        EXPECT_EQ(board.BoardString(), solved);
        EXPECT_FALSE(board.CanUndo());
        EXPECT_FALSE(board.CanErase());
        EXPECT_FALSE(board.CanHint());
        EXPECT_EQ(board.DecideHintPress(3), HintPress::Ignore);
    }
}

TEST(BoardCompletion, JudgedByRepeatsAlone) {
    struct Case {
        const char* name;
        int storedSolutionOfCell0;
        std::vector<std::pair<int, int>> entries; // into blanks 0 and 6
        bool solved;
    };
    const Case cases[] = {
        {"a full board with two 7s in a row is not solved", -1, {{0, 7}, {6, 1}}, false},
        {"a full board without repeats is solved even against a wrong stored solution", -5, {{6, 7}, {0, 1}}, true},
        {"putting the repeat right solves it", -1, {{0, 7}, {6, 1}, {0, 1}, {6, 7}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle puzzle = PuzzleWithBlanks({0, 6});
        puzzle.boardValue[0] = c.storedSolutionOfCell0;
        Board board(puzzle);
        bool solved = false;
        for (auto [cell, digit] : c.entries) {
            solved = Enter(board, cell, digit).solved || solved;
            PassGate(board);
        }
        EXPECT_EQ(solved, c.solved);
        EXPECT_EQ(board.IsClear(), c.solved);
        if (!c.solved) {
            EXPECT_EQ(board.DigitLooks()[0], DigitLook::Wrong);
            EXPECT_EQ(board.DigitLooks()[6], DigitLook::Wrong);
        }
    }
}

TEST(BoardCompletion, ARestoredSolvedBoardCompletesAgain) {
    Board board(PuzzleWithBlanks({0, 40}));
    const RestoreResult result = board.Restore(SolvedString({0, 40}));
    ASSERT_TRUE(result.restored) << result.reason;
    EXPECT_TRUE(result.move.solved);
    EXPECT_EQ(result.move.save, SaveAction::Delete);
    EXPECT_TRUE(board.IsClear());
    EXPECT_FALSE(board.TapCell(0).acted);
}

} // namespace board
