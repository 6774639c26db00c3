// Tests of the number pad: taps and holds, the held number, the digit counts and the pad's look.
#include <gtest/gtest.h>

#include <functional>

#include "BoardTestSupport.h"
#include "game/board/NumberButtonPress.h"

namespace board {

using test::Enter;
using test::PuzzleWithBlanks;
using test::PuzzleWithGivens;

// Each row feeds its frame times to one press and then releases it. The hold comes at 0.25 s in
// total, so 0.1 + 0.1 is still a tap and a further 0.05 makes it a hold.
TEST(BoardPad, PressTiming) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        PressEvent duringFrames;
        PressEvent onRelease;
    };
    const Case cases[] = {
        {"released at once: a tap", {}, PressEvent::None, PressEvent::Tap},
        {"released after 0.2 s: a tap", {0.1f, 0.1f}, PressEvent::None, PressEvent::Tap},
        {"held 0.25 s: a hold, and the release does nothing", {0.1f, 0.1f, 0.05f}, PressEvent::Hold, PressEvent::None},
        {"held longer: one hold only", {0.3f, 0.3f}, PressEvent::Hold, PressEvent::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberButtonPress press;
        press.Press();
        PressEvent seen = PressEvent::None;
        int holds = 0;
        for (float frame : c.frames) {
            const PressEvent event = press.Advance(frame);
            // Keeps the last event that is not None. With frames of 0.3 and 0.3 the hold comes in
            // the first, and the None from the second must not overwrite it.
            if (event != PressEvent::None) seen = event;
            holds += event == PressEvent::Hold;
        }
        EXPECT_EQ(seen, c.duringFrames);
        // The event kept in seen cannot tell one hold from two, so the holds are counted apart.
        EXPECT_LE(holds, 1);
        // A press that has already reported a hold must give None here, or one press would both
        // take the number up and enter it.
        EXPECT_EQ(press.Release(), c.onRelease);
    }
    NumberButtonPress press;
    press.Press();
    // 0.125 s is half of the 0.25 s hold time, so the bar is half full.
    press.Advance(0.125f);
    EXPECT_FLOAT_EQ(press.BarFill(), 0.5f);
}

TEST(BoardPad, TapsEnterIntoTheSelectedCell) {
    struct Case {
        const char* name;
        std::function<void(Board&)> play;
        int cell;
        int value;
        const char* notes;
    };
    const Case cases[] = {
        {"play mode puts the digit in", [](Board& b) { Enter(b, 20, 4); }, 20, 4, ""},
        {"note mode toggles the note",
         [](Board& b) {
             b.ChangeMode();
             Enter(b, 20, 4);
         },
         20, 0, "4"},
        {"no cell selected: nothing", [](Board& b) { b.TapNumber(4); }, 20, 0, ""},
        {"holding 6, tapping a cell and then 2: 6 goes and 2 replaces it",
         [](Board& b) {
             // The tap on cell 20 places the held 6 and leaves the cell selected. The tap on 2
             // then lets the 6 go and enters 2 into that same cell.
             b.HoldNumber(6);
             b.TapCell(20);
             b.TapNumber(2);
         },
         20, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({0}));
        c.play(board);
        EXPECT_EQ(board.CellAt(c.cell).textValue, c.value);
        EXPECT_EQ(test::NotesOf(board, c.cell), c.notes);
        // -1 means that no number is held. The row that takes up 6 must end this way too, since
        // its last tap is on another number.
        EXPECT_EQ(board.Pad().HoldNumber(), -1);
    }
}

// The pad's look: which digits are dimmed and whether a bar stays filled. Cell 0 is a given.
TEST(BoardPad, Look) {
    struct Case {
        const char* name;
        std::function<void(Board&)> play;
        // The dimmed digits in ascending order, which is the order the loop below collects them
        // in.
        const char* dimmed;
        // The loop compares this with digits 1 to 9, so 0 matches none of them and expects every
        // bar to be unfilled.
        int barFilled; // digit, or 0
    };
    const Case cases[] = {
        {"play mode, editable cell", [](Board& b) { b.TapCell(20); }, "", 0},
        {"a given selected", [](Board& b) { b.TapCell(0); }, "123456789", 0},
        {"a given selected, then note mode: still dimmed",
         [](Board& b) {
             b.TapCell(0);
             b.ChangeMode();
         },
         "123456789", 0},
        {"note mode, a cell with notes 1 and 9",
         [](Board& b) {
             b.ChangeMode();
             Enter(b, 20, 1);
             Enter(b, 20, 9);
             // Leaving cell 20 and coming back shows that the look follows the notes stored in the
             // cell, not just the latest taps on the pad.
             b.TapCell(30);
             b.TapCell(20);
         },
         "19", 0},
        {"holding 6", [](Board& b) { b.HoldNumber(6); }, "12345789", 6},
        {"holding 6 and placing it: still held",
         [](Board& b) {
             b.HoldNumber(6);
             b.TapCell(20);
         },
         "12345789", 6},
        {"holding 6, then a tap on 2 lets it go",
         [](Board& b) {
             b.HoldNumber(6);
             b.TapCell(20);
             // With the 6 let go, the pad follows the selected cell again. Cell 20 is editable and
             // the mode is play, so no digit is dimmed.
             b.TapNumber(2);
         },
         "", 0},
        {"a hint fixes the selected cell: all dimmed",
         [](Board& b) {
             b.TapCell(20);
             // No cell is tapped after the hint, so the hint itself has to bring the pad's look up
             // to date.
             b.Hint();
         },
         "123456789", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({0}));
        c.play(board);
        std::string dimmed;
        for (int digit = 1; digit <= 9; ++digit) {
            if (board.Pad().IsDigitDimmed(digit)) dimmed += static_cast<char>('0' + digit);
            EXPECT_EQ(board.Pad().IsBarFilled(digit), digit == c.barFilled) << digit;
        }
        EXPECT_EQ(dimmed, c.dimmed);
    }
}

// Counts are refreshed every 0.2 s of frames; a number on the board nine times has its button hidden.
TEST(BoardPad, CountsHideCompleteNumbers) {
    // Every 8 of the pattern grid is given except cell 7 (row 0, column 7).
    std::set<int> givens;
    // A solved grid holds each digit nine times, so leaving out cell 7 gives eight 8s, one short
    // of complete.
    for (int i = 0; i < kCellCount; ++i)
        if (test::SolutionDigit(i) == 8 && i != 7) givens.insert(i);
    Board board(PuzzleWithGivens(givens));
    EXPECT_EQ(board.Pad().ButtonCheckList()[8], 8);
    // Entry 0 counts the empty cells: 81 less the eight givens is 73. Both counts are right before
    // any call to Advance.
    EXPECT_EQ(board.Pad().ButtonCheckList()[0], 81 - 8);
    EXPECT_TRUE(board.Pad().IsNumberButtonShown(8));

    Enter(board, 7, 8);
    EXPECT_TRUE(board.Pad().IsNumberButtonShown(8)); // until the next refresh
    board.Advance(0.1f);
    EXPECT_TRUE(board.Pad().IsNumberButtonShown(8));
    // The two frames of 0.1 s add up to the 0.2 s interval, so the count of nine is seen only now.
    board.Advance(0.1f);
    EXPECT_FALSE(board.Pad().IsNumberButtonShown(8));
    EXPECT_TRUE(board.Pad().IsNumberButtonShown(1));

    // Entering the digit a cell already shows empties it, so the count drops back to eight and the
    // button returns at the next refresh.
    Enter(board, 7, 8); // taken out again
    board.Advance(0.2f);
    EXPECT_TRUE(board.Pad().IsNumberButtonShown(8));
}

// A held number whose count had reached 9 at the last refresh is let go by the next tap on any cell.
TEST(BoardPad, AHeldNumberIsLetGoOnceComplete) {
    // Blanks: cell 4 (solution 5), cell 2 (solution 3), cell 80 (solution 8).
    struct Case {
        const char* name;
        // Whether 0.2 s pass between placing the ninth 5 and the next tap, which decides if the
        // pad knows that the number is complete.
        bool refreshFirst;
        int tappedCell;
        bool held;
        int value; // of the tapped cell after the tap
    };
    const Case cases[] = {
        {"before the refresh the number stays held", false, 2, true, 5},
        {"after it, a tap on an editable cell places the number and lets it go", true, 2, false, 5},
        {"after it, a tap on a given changes nothing and lets it go", true, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithBlanks({2, 4, 80}));
        board.HoldNumber(5);
        // All the other 5s of the grid are givens here, so this one completes the number.
        board.TapCell(4); // the ninth 5
        EXPECT_EQ(board.Pad().HeldDigit(), 5);
        if (c.refreshFirst) board.Advance(0.2f);
        // The tap on cell 2 places a tenth 5 although the cell's solution is 3. The number is let
        // go only after that placement, and a given keeps its own digit.
        board.TapCell(c.tappedCell);
        EXPECT_EQ(board.Pad().HeldDigit().has_value(), c.held);
        EXPECT_EQ(board.CellAt(c.tappedCell).textValue, c.value);
    }
}

} // namespace board
