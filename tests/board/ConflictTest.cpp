// Tests of the conflict rule, the digit colours, complete units and the solved test.
#include <gtest/gtest.h>

#include <functional>

#include "BoardTestSupport.h"
#include "game/board/Effects.h"

namespace board {

using test::Enter;
using test::PassGate;
using test::PuzzleWithBlanks;
using test::PuzzleWithGivens;
using test::SolutionDigit;

namespace {

// The zeroed array is overwritten for all 81 cells, so a case starts from a full valid grid and
// differs from it only by its own change.
Values PatternValues() {
    Values values{};
    for (int i = 0; i < kCellCount; ++i)
        values[i] = SolutionDigit(i);
    return values;
}

} // namespace

TEST(BoardConflicts, SolvedAndComplete) {
    struct Case {
        const char* name;
        std::function<void(Values&)> change;
        bool solved;
        bool row0Complete;
    };
    // Row 0 of the pattern is 1 to 9. Cell 40 lies in row 4, so emptying it leaves row 0 complete.
    // Writing 7 into cell 0 repeats the 7 of cell 6 and loses the 1. Swapping cells 0 and 1 keeps
    // row 0 and box 0 complete, but column 0 then has a second 2 (cell 27).
    const Case cases[] = {
        {"the pattern grid", [](Values&) {}, true, true},
        {"one empty cell", [](Values& v) { v[40] = 0; }, false, true},
        {"a row with two 7s", [](Values& v) { v[0] = 7; }, false, false},
        {"two digits swapped inside a row keeps rows complete but breaks columns",
         [](Values& v) { std::swap(v[0], v[1]); }, false, true},
        {"a different valid grid (digits 1 and 2 exchanged)",
         [](Values& v) {
             // Both tests of the nested choice read the old value, so one pass exchanges the
             // digits; two separate replacements would merge them.
             for (int& d : v)
                 d = d == 1 ? 2 : d == 2 ? 1 : d;
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Values values = PatternValues();
        c.change(values);
        EXPECT_EQ(IsSolved(values), c.solved);
        EXPECT_EQ(IsUnitComplete(values, {UnitKind::Row, 0}), c.row0Complete);
    }
}

// Digit colours: cell 0 is a given 1. The player's digits are judged by repeats alone.
TEST(BoardConflicts, DigitLooks) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> entries;
        std::vector<std::pair<int, DigitLook>> looks;
    };
    // Cells 0 and 8 share row 0, cells 10 and 73 share column 1, and cells 10 and 20 share box 0
    // but no row or column. The solution of cell 10 is 5, so the 9 in the first case shows that
    // the solution plays no part here.
    const Case cases[] = {
        {"a digit without repeats is correct even if it is not the solution", {{10, 9}}, {{10, DigitLook::Correct}}},
        {"a repeat of a given: the given keeps its look, the player's digit is wrong",
         {{8, 1}},
         {{0, DigitLook::Given}, {8, DigitLook::Wrong}}},
        {"two player digits in a column are both wrong",
         {{10, 9}, {73, 9}},
         {{10, DigitLook::Wrong}, {73, DigitLook::Wrong}}},
        {"removing one turns the other back", {{10, 9}, {73, 9}, {73, 9}}, {{10, DigitLook::Correct}}},
        {"a repeat in the box only", {{10, 4}, {20, 4}}, {{10, DigitLook::Wrong}, {20, DigitLook::Wrong}}},
        {"an empty cell has no digit", {}, {{10, DigitLook::None}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({0}));
        for (auto [cell, digit] : c.entries) {
            // Entering the digit a cell already holds takes it out, which is how the case with 73
            // listed twice removes that 9.
            Enter(board, cell, digit);
            PassGate(board);
        }
        const auto looks = board.DigitLooks();
        for (auto [cell, look] : c.looks)
            EXPECT_EQ(looks[cell], look) << cell;
    }
}

// The units that flash after an entry: those of the entered cell that now hold nine different digits.
TEST(BoardConflicts, CompletedUnitsAfterAnEntry) {
    // Row 0 and column 0 are blank at cells 0 and 1 only; everything else is given except cell 80.
    struct Case {
        const char* name;
        std::set<int> blanks;
        std::vector<std::pair<int, int>> entries; // the last one is the move looked at
        std::vector<Unit> flashed;
    };
    // In the second case cell 1 completes row 0 and column 1, while blank cell 9 keeps box 0 open.
    // In the third, the 1s in cells 0 and 1 spoil both row 0 and box 0, so only column 0 is left.
    const Case cases[] = {
        {"the ninth digit of a row, column and box",
         {0, 80},
         {{0, 1}},
         {{UnitKind::Row, 0}, {UnitKind::Column, 0}, {UnitKind::Box, 0}}},
        {"the row completes, the column still has a blank",
         {0, 1, 9, 80},
         {{0, 1}, {1, 2}},
         {{UnitKind::Row, 0}, {UnitKind::Column, 1}}},
        {"a row with a repeat does not complete, the full column does",
         {0, 1, 80},
         {{1, 1}, {0, 1}},
         {{UnitKind::Column, 0}}},
        {"removing a digit flashes nothing", {0, 80}, {{0, 1}, {0, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithBlanks(c.blanks));
        MoveResult last;
        for (auto [cell, digit] : c.entries) {
            last = Enter(board, cell, digit);
            PassGate(board);
        }
        // Only the result of the last entry is kept. The comparison minds the order too: row, then
        // column, then box.
        EXPECT_EQ(last.completedUnits, c.flashed);
        // Cell 80 is blank in each case and never entered, so the board can't become solved.
        EXPECT_FALSE(last.solved);
    }
}

TEST(BoardConflicts, EffectDelays) {
    struct Case {
        int cell;
        float wave;
    };
    // The expected waves grow by 0.05 for each step of row plus column: cell 40 is row 4, column
    // 4, giving 8 × 0.05 = 0.4.
    const Case cases[] = {{0, 0.0f}, {1, 0.05f}, {9, 0.05f}, {40, 0.4f}, {80, 0.8f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ClearWaveDelay(c.cell), c.wave) << c.cell;
    EXPECT_FLOAT_EQ(LineFlashDelay(0), 0.0f);
    EXPECT_FLOAT_EQ(LineFlashDelay(8), 0.16f);
}

} // namespace board
