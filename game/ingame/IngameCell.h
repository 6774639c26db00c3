// One board cell of the scene: draws a cell of the board model and plays its flash.
#pragma once

#include "game/board/Cell.h"
#include "game/board/Conflicts.h"
#include "game/board/Highlight.h"
#include "game/ingame/ColorSet.h"
#include "game/ingame/IngameView.h"

#include <string>

namespace ingame {

/// The text of a digit 0-9 ("" for 0), kept once, so painting allocates nothing.
const std::string& DigitString(int digit);

/// The view of one of the 81 cells. The cell's state lives in the board model; this draws it.
class IngameCell {
public:
    /// The cell's index 0-80 in row-major order.
    int cellNum = 0;
    /// The nodes of the cell.
    CellView view;

    /// Draws the cell: background from the selection picture, digit by its look (a ring on a wrong digit, a
    /// corner tab on a hinted cell), the notes it shows; the note of `highlightDigit` (0 none) stands out in
    /// `noteHighlight`.
    void Paint(const board::Cell& cell, board::CellBackground background, board::DigitLook look, const ColorSet& colors,
               int highlightDigit, engine::Color noteHighlight);
    /// Repaints the nine note digits in `correctNumColor`.
    void ChangeNoteColor(const ColorSet& colors);
    /// Flashes the cell's effect image after `delayTime` seconds: up to alpha 0.7 and back, 0.1 s each.
    void FlashEffect(float delayTime);
    /// Stops a flash waiting for its delay (the scene is going).
    void StopEffects();

    /// The background colour of a selection state in a theme.
    static engine::Color BackgroundColor(board::CellBackground background, const ColorSet& colors);
    /// The digit colour of a look in a theme.
    static engine::Color DigitColor(board::DigitLook look, const ColorSet& colors);

private:
    int shownDigit = -1;
    int shownHighlight = 0;
};

} // namespace ingame
