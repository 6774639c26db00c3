// One cell of the board: its index, whether it is fixed, its digit and its pencil notes.
#pragma once

#include <cassert>
#include <cstdint>

#include "game/board/CellIndex.h"

namespace board {

/// One board cell. Invariants kept by the board: a cell showing a digit shows no notes; a fixed cell shows a digit.
struct Cell {
    /// The cell's index 0-80 in row-major order.
    int cellNum = 0;
    /// True for a given of the puzzle or a cell revealed by a hint: it ignores entry.
    bool isMapValue = false;
    /// The digit shown, 1-9, or 0 when the cell shows none.
    int textValue = 0;
    /// The shown notes: bit `d - 1` is the note for digit `d`.
    std::uint16_t noteMask = 0;

    /// True when the note for `digit` (1-9) is shown.
    bool HasNote(int digit) const {
        assert(IsDigit(digit));
        return (noteMask >> (digit - 1)) & 1U;
    }
    /// Shows the note for `digit` (1-9).
    void ShowNote(int digit) {
        assert(IsDigit(digit));
        noteMask = static_cast<std::uint16_t>(noteMask | (1U << (digit - 1)));
    }
    /// Hides the note for `digit` (1-9).
    void HideNote(int digit) {
        assert(IsDigit(digit));
        noteMask = static_cast<std::uint16_t>(noteMask & ~(1U << (digit - 1)));
    }
    /// Hides all nine notes.
    void DeleteNotes() { noteMask = 0; }
    /// True when at least one note is shown.
    bool IsHaveNoteValue() const { return noteMask != 0; }
    /// True when the cell shows a digit.
    bool HasDigit() const { return textValue != 0; }
};

} // namespace board
