// Helpers for the board tests: a known solved grid, puzzles made from it, and short ways to play moves.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "game/board/Board.h"

namespace board::test {

/// The digit of a cell in the solved pattern grid used by the tests (row 0 is 1..9, row 1 is 4..9 1 2 3, ...).
inline int SolutionDigit(int cellNum) { return (cellNum / 9 * 3 + cellNum / 27 + cellNum % 9) % 9 + 1; }

/// A puzzle over the pattern grid: the listed cells are givens, every other cell a blank with its solution.
inline Puzzle PuzzleWithGivens(const std::set<int>& givens) {
    Puzzle puzzle;
    for (int i = 0; i < kCellCount; ++i)
        puzzle.boardValue[i] = givens.count(i) ? SolutionDigit(i) : -SolutionDigit(i);
    return puzzle;
}

/// A puzzle over the pattern grid in which every cell is a given except the listed blanks.
inline Puzzle PuzzleWithBlanks(const std::set<int>& blanks) {
    Puzzle puzzle;
    for (int i = 0; i < kCellCount; ++i)
        puzzle.boardValue[i] = blanks.count(i) ? -SolutionDigit(i) : SolutionDigit(i);
    return puzzle;
}

/// Selects `cellNum` and taps `digit` on the pad: a digit entry in play mode, a note toggle in note mode.
inline MoveResult Enter(Board& board, int cellNum, int digit) {
    board.TapCell(cellNum);
    return board.TapNumber(digit);
}

/// Lets more than the snapshot gate's spacing pass, as frames would.
inline void PassGate(Board& board) {
    board.Advance(0.06f);
    board.Advance(0.06f);
}

/// The digits 1-9 whose notes the cell shows, as a string such as "159".
inline std::string NotesOf(const Board& board, int cellNum) {
    std::string notes;
    for (int digit = 1; digit <= 9; ++digit)
        if (board.CellAt(cellNum).HasNote(digit)) notes += static_cast<char>('0' + digit);
    return notes;
}

} // namespace board::test
