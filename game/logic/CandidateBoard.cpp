// Placing digits and removing candidates on the grader's board.
#include "game/logic/CandidateBoard.h"

namespace logic {

CandidateBoard::CandidateBoard() { candidates.fill(kAllDigits); }

CandidateBoard CandidateBoard::FromPuzzle(const Values& puzzle) {
    CandidateBoard board;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (puzzle[cell] != 0) board.Place(cell, puzzle[cell]);
    }
    return board;
}

void CandidateBoard::Place(int cell, int digit) {
    values[cell] = digit;
    // An empty mask makes Has false for a filled cell, so searches that test candidates skip it
    // without looking at its value.
    candidates[cell] = 0;
    const auto keep = static_cast<DigitMask>(~MaskOf(digit));
    for (int peer : Peers()[cell])
        candidates[peer] &= keep;
}

// Leaves a cell unfilled even when one candidate remains; only Place writes a digit.
bool CandidateBoard::Eliminate(int cell, int digit) {
    if (!Has(cell, digit)) return false;
    candidates[cell] &= static_cast<DigitMask>(~MaskOf(digit));
    return true;
}

// Intersects the masks, so a candidate already removed cannot come back and a filled cell stays at
// 0.
void CandidateBoard::Restrict(int cell, DigitMask allowed) { candidates[cell] &= allowed; }

bool CandidateBoard::IsSolved() const {
    for (int value : values) {
        if (value == 0) return false;
    }
    return true;
}

bool CandidateBoard::HasDeadCell() const {
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Filled cells also have mask 0, so the value test keeps them from counting as dead.
        if (values[cell] == 0 && candidates[cell] == 0) return true;
    }
    return false;
}

} // namespace logic
