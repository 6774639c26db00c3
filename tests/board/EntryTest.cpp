// Tests of cell entry: placing, replacing and removing digits, notes and their clearing, and hints.
#include <gtest/gtest.h>

#include <functional>

#include "BoardTestSupport.h"

namespace board {

using test::Enter;
using test::NotesOf;
using test::PassGate;
using test::PuzzleWithGivens;
using test::SolutionDigit;

// Cell 0 is a given 1; the other cells are blanks. Each row enters a sequence of digits into cell 10 in play mode.
TEST(BoardEntry, DigitsInPlayMode) {
    struct Case {
        const char* name;
        std::vector<int> digits;
        int value;
    };
    const Case cases[] = {
        {"4 shows 4", {4}, 4},
        {"4 again empties the cell", {4, 4}, 0},
        {"7 replaces 4", {4, 7}, 7},
        {"a third 4 shows it again", {4, 4, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({0}));
        for (int digit : c.digits) {
            const MoveResult result = Enter(board, 10, digit);
            EXPECT_TRUE(result.acted);
            EXPECT_EQ(result.save, SaveAction::Write);
        }
        EXPECT_EQ(board.CellAt(10).textValue, c.value);
        EXPECT_FALSE(board.CellAt(10).isMapValue);
        EXPECT_EQ(board.SelectedCell(), 10);
    }
}

TEST(BoardEntry, AFixedCellIgnoresEntry) {
    Board board(PuzzleWithGivens({0}));
    for (bool noteMode : {false, true}) {
        SCOPED_TRACE(noteMode);
        if (noteMode) board.ChangeMode();
        const std::string before = board.BoardString();
        const MoveResult result = Enter(board, 0, 5);
        EXPECT_FALSE(result.acted);
        EXPECT_EQ(result.save, SaveAction::None);
        EXPECT_EQ(board.BoardString(), before);
        EXPECT_FALSE(board.Erase().acted);
        EXPECT_FALSE(board.Hint().acted);
    }
    EXPECT_TRUE(board.History().IsEmpty());
}

// Notes in note mode, and how digits and notes meet in one cell (cell 10).
TEST(BoardEntry, NotesAndDigits) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, int>> steps; // (note mode, digit) entered into cell 10
        int value;
        const char* notes;
    };
    const Case cases[] = {
        {"a note toggles on", {{true, 4}}, 0, "4"},
        {"the same note again hides it", {{true, 4}, {true, 4}}, 0, ""},
        {"notes gather in order", {{true, 9}, {true, 1}, {true, 5}}, 0, "159"},
        {"a digit removes all the cell's notes", {{true, 1}, {true, 5}, {false, 3}}, 3, ""},
        {"a note on a digit removes the digit first", {{false, 3}, {true, 5}}, 0, "5"},
        {"a note equal to the digit removes it and shows the note", {{false, 3}, {true, 3}}, 0, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({}));
        for (auto [noteMode, digit] : c.steps) {
            if (noteMode == board.Pad().IsPlayMode()) board.ChangeMode();
            EXPECT_EQ(Enter(board, 10, digit).save, SaveAction::Write);
            PassGate(board);
        }
        EXPECT_EQ(board.CellAt(10).textValue, c.value);
        EXPECT_EQ(NotesOf(board, 10), c.notes);
    }
}

// Placing 6 in cell 10 removes note 6 from its row (cell 16), column (cell 73) and box (cell 20), not from cell 70.
TEST(BoardEntry, APlacedDigitClearsItsNoteAroundIt) {
    Board board(PuzzleWithGivens({}));
    board.ChangeMode();
    for (int cell : {16, 73, 20, 70}) {
        Enter(board, cell, 6);
        Enter(board, cell, 2);
    }
    board.ChangeMode();
    Enter(board, 10, 6);
    struct Case {
        int cell;
        const char* notes;
    };
    const Case cases[] = {{16, "2"}, {73, "2"}, {20, "2"}, {70, "26"}};
    for (const Case& c : cases)
        EXPECT_EQ(NotesOf(board, c.cell), c.notes) << c.cell;

    Enter(board, 10, 6); // taking the 6 out again does not bring the notes back
    for (const Case& c : cases)
        EXPECT_EQ(NotesOf(board, c.cell), c.notes) << c.cell;
}

// Hints on cell 10 (solution SolutionDigit(10) = 5), whatever it held before.
TEST(BoardEntry, HintRevealsTheSolutionAndFixesTheCell) {
    struct Case {
        const char* name;
        bool noteMode;
        int digit; // 0 for nothing entered first
    };
    const Case cases[] = {
        {"empty cell", false, 0},
        {"a wrong digit", false, 9},
        {"the right digit already", false, 5},
        {"notes", true, 3},
    };
    ASSERT_EQ(SolutionDigit(10), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({}));
        board.ChangeMode(); // a note 5 elsewhere in the row goes when the hint places 5
        Enter(board, 16, 5);
        board.ChangeMode();
        if (c.noteMode) board.ChangeMode();
        if (c.digit) Enter(board, 10, c.digit);
        board.TapCell(10);
        const MoveResult result = board.Hint();
        EXPECT_TRUE(result.acted);
        EXPECT_TRUE(result.hintSpent);
        EXPECT_EQ(result.save, SaveAction::Write);
        EXPECT_TRUE(board.CellAt(10).isMapValue);
        EXPECT_EQ(board.CellAt(10).textValue, 5);
        EXPECT_EQ(NotesOf(board, 10), "");
        EXPECT_EQ(NotesOf(board, 16), "");
        EXPECT_EQ(board.DigitLooks()[10], DigitLook::Hinted);
        // From now on the cell ignores the pad, the erase button and further hints.
        EXPECT_FALSE(board.TapNumber(3).acted);
        EXPECT_FALSE(board.Erase().acted);
        EXPECT_FALSE(board.CanHint());
        EXPECT_FALSE(board.Hint().hintSpent);
        EXPECT_EQ(board.CellAt(10).textValue, 5);
    }
}

// A hint on a cell whose solution the puzzle does not know (entry 0) does nothing and spends no hint.
TEST(BoardEntry, HintWithoutAKnownSolutionDoesNothing) {
    Puzzle puzzle = PuzzleWithGivens({});
    puzzle.boardValue[10] = 0;
    Board board(puzzle);
    Enter(board, 10, 3);
    const std::string before = board.BoardString();
    const int snapshots = board.History().Count();
    EXPECT_FALSE(board.CanHint());
    EXPECT_EQ(board.DecideHintPress(2), HintPress::Ignore);
    const MoveResult result = board.Hint();
    EXPECT_FALSE(result.acted);
    EXPECT_FALSE(result.hintSpent);
    EXPECT_EQ(result.save, SaveAction::None);
    EXPECT_EQ(board.BoardString(), before);
    EXPECT_EQ(board.History().Count(), snapshots);
    EXPECT_FALSE(board.CellAt(10).isMapValue);
}

} // namespace board
