// The number pad's state: play or note mode, the held number, the per-digit counts and which digits are dimmed.
#pragma once

#include <array>
#include <cassert>
#include <optional>

#include "game/board/Cell.h"
#include "game/board/Conflicts.h"

namespace board {

/// The pad's mode, held number and look. The board drives it; the scene draws it.
class NumberPad {
public:
    /// `targetIndex` of AllNumberBarOff meaning "the selected cell is fixed": every digit dimmed.
    static constexpr int kFixedCellSelected = 10;

    /// True in play mode (a digit goes in as the value), false in note mode (a digit toggles a note).
    bool IsPlayMode() const { return isPlayMode; }
    /// The held number minus 1 (0-8), or -1 when no number is held.
    int HoldNumber() const { return isHoldNumber; }
    /// The held digit (1-9), or none.
    std::optional<int> HeldDigit() const {
        return isHoldNumber < 0 ? std::nullopt : std::optional<int>(isHoldNumber + 1);
    }
    /// Count of cells per digit at the last refresh: entry 0 the empty cells, entry d the cells showing d.
    const std::array<int, 10>& ButtonCheckList() const { return buttonCheckList; }
    /// True when the button of `digit` (1-9) is shown: the digit was on the board fewer than 9 times.
    bool IsNumberButtonShown(int digit) const {
        assert(IsDigit(digit));
        return buttonCheckList[digit] < 9;
    }
    /// True when the digit text of `digit` (1-9) is drawn dimmed (alpha 0.25) rather than full.
    bool IsDigitDimmed(int digit) const {
        assert(IsDigit(digit));
        return digitDimmed[digit - 1];
    }
    /// True when the bar of `digit` (1-9) stays filled because the digit is held.
    bool IsBarFilled(int digit) const {
        assert(IsDigit(digit));
        return isHoldNumber == digit - 1;
    }

    /// Sets the held number and the look: -1 nothing held (all full; in note mode the selected cell's notes
    /// dimmed), 0-8 that digit held (only it full), kFixedCellSelected (all dimmed, nothing else changes).
    void AllNumberBarOff(int targetIndex, const Cell* selectedCell);
    /// Adapts the pad to the selected cell, only when a cell is selected and no number is held.
    void ButtonSelectUpdateEvent(const Cell* selectedCell);
    /// Switches play and note mode, then adapts the pad to the selected cell.
    void ChangeMode(const Cell* selectedCell);
    /// Lets the held number go without touching the look.
    void ReleaseHold() { isHoldNumber = -1; }
    /// The count refresh: recounts the digits of the board.
    void CheckNumberButtonEvent(const Values& values);

private:
    bool isPlayMode = true;
    int isHoldNumber = -1;
    std::array<int, 10> buttonCheckList{};
    std::array<bool, 9> digitDimmed{};
};

} // namespace board
