// The grader's working position: placed digits plus the remaining candidates of every empty cell.
#pragma once

#include "game/logic/Grid.h"

namespace logic {

/// A cell and a digit: a placement or an elimination.
struct CellDigit {
    int cell = 0;
    int digit = 0;
    bool operator==(const CellDigit&) const = default;
};

/// Digits and pencil-mark candidates; candidates are kept consistent with placed digits.
class CandidateBoard {
public:
    /// An empty board: every cell may hold every digit.
    CandidateBoard();
    /// The position after placing the puzzle's givens.
    static CandidateBoard FromPuzzle(const Values& puzzle);

    /// Places a digit and removes it from the candidates of the cell's peers.
    void Place(int cell, int digit);
    /// Removes one candidate; true when it was there.
    bool Eliminate(int cell, int digit);
    /// Keeps only the given candidates of a cell (for building positions by hand).
    void Restrict(int cell, DigitMask allowed);

    /// The digit in a cell, 0 when empty.
    int Value(int cell) const { return values[cell]; }
    /// Candidates of a cell (0 for a filled cell).
    DigitMask Candidates(int cell) const { return candidates[cell]; }
    /// True when the cell is empty and still may hold the digit.
    bool Has(int cell, int digit) const { return (candidates[cell] & MaskOf(digit)) != 0; }
    /// True when every cell holds a digit.
    bool IsSolved() const;
    /// True when some empty cell has no candidate left.
    bool HasDeadCell() const;
    /// The placed digits.
    const Values& Digits() const { return values; }

private:
    Values values{};
    std::array<DigitMask, kCellCount> candidates{};
};

} // namespace logic
