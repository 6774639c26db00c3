// Drawing of one cell from the board model, and its flash.
#include "game/ingame/IngameCell.h"

#include "engine/anim/Tweens.h"
#include "game/board/Effects.h"

namespace ingame {

namespace {
// Note sizes: plain, and the chosen digit's.
constexpr float kNoteSize = 27;
constexpr float kNoteHighlightSize = 33;
} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and callers need no copy.
const std::string& DigitString(int digit) {
    static const std::string digits[10] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Out-of-range digits fall back to entry 0: both -1 and 12 give the same text as an empty
    // cell.
    return digits[digit >= 0 && digit <= 9 ? digit : 0];
}

engine::Color IngameCell::BackgroundColor(board::CellBackground background, const ColorSet& colors) {
    switch (background) {
    case board::CellBackground::Neutral:
        return colors.cellBgColor;
    case board::CellBackground::Group:
        return colors.selectGroupColor;
    case board::CellBackground::TargetNumber:
        return colors.selectCorrectNumColor;
    case board::CellBackground::RepeatedNumber:
        return colors.selectWrongNumColor;
    case board::CellBackground::Selected:
        return colors.selectCellColor;
    }
    // Reached only by a value that matches no case; it is then painted like a neutral cell.
    return colors.cellBgColor;
}

engine::Color IngameCell::DigitColor(board::DigitLook look, const ColorSet& colors) {
    switch (look) {
    case board::DigitLook::Given:
        return colors.firstNumColor;
    case board::DigitLook::Hinted:
        return colors.hintNumColor;
    case board::DigitLook::Wrong:
        return colors.wrongNumColor;
    // A cell without a digit has nothing to colour, so `None` shares the colour of a correct
    // entry.
    case board::DigitLook::None:
    case board::DigitLook::Correct:
        return colors.correctNumColor;
    }
    return colors.correctNumColor;
}

void IngameCell::Paint(const board::Cell& cell, board::CellBackground background, board::DigitLook look,
                       const ColorSet& colors, int highlightDigit, engine::Color noteHighlight) {
    view.boardImage->color = BackgroundColor(background, colors);
    // `shownDigit` starts at -1, which differs from the 0 of an empty cell, so the first paint
    // sets the text even there. Later paints touch the text only when the digit changes.
    if (shownDigit != cell.textValue) {
        view.mainText->SetText(DigitString(cell.textValue));
        shownDigit = cell.textValue;
    }
    // Set on every paint, outside the check above: the look or the theme can change while the
    // digit stays the same.
    view.mainText->color = DigitColor(look, colors);
    view.mainText->bold = look == board::DigitLook::Given || look == board::DigitLook::Hinted;
    view.wrongMark->GetNode().SetActive(look == board::DigitLook::Wrong);
    view.wrongMark->color = colors.wrongNumColor;
    view.hintMark->GetNode().SetActive(look == board::DigitLook::Hinted);
    view.hintMark->color = colors.hintNumColor;
    for (int k = 0; k < 9; ++k)
        view.noteList[k]->GetNode().SetActive(cell.HasNote(k + 1));
    // The notes of the chosen digit: bold, larger and in the highlight colour, wherever they are.
    if (shownHighlight >= 1 && shownHighlight <= 9 && shownHighlight != highlightDigit) {
        // When the highlight goes from 4 to 7, note 4 (index 3) turns plain here and note 7 (index
        // 6) stands out below. Going from 4 to 0 runs this step alone.
        engine::Text& note = *view.noteList[shownHighlight - 1];
        note.bold = false;
        note.fontSize = kNoteSize;
        note.color = colors.correctNumColor;
    }
    // Runs even when the digit is unchanged, so a new `noteHighlight` still reaches the note.
    if (highlightDigit >= 1 && highlightDigit <= 9) {
        engine::Text& note = *view.noteList[highlightDigit - 1];
        note.bold = true;
        note.fontSize = kNoteHighlightSize;
        note.color = noteHighlight;
    }
    shownHighlight = highlightDigit;
}

// `Paint` restyles at most two notes, so a change of theme needs this call for the others.
void IngameCell::ChangeNoteColor(const ColorSet& colors) {
    for (auto* note : view.noteList) {
        note->color = colors.correctNumColor;
        note->bold = false;
        note->fontSize = kNoteSize;
    }
    shownHighlight = 0; // every note is plain now; the next paint sets the highlight again
}

void IngameCell::FlashEffect(float delayTime) {
    engine::Image* image = view.effectImage;
    // The callback holds the image pointer, while the wait itself is registered under `this`, the
    // key that `StopEffects` cancels by.
    engine::Tweens::Delay(
        delayTime,
        [image] {
            // Ends a fade left from an earlier flash, so that two fades don't pull at the same
            // alpha.
            engine::Tweens::Kill(image);
            // The way back to alpha 0 starts only once the way up has completed.
            engine::Tweens::Fade(*image, board::kFlashAlpha, board::kFlashFadeSeconds).OnComplete([image] {
                engine::Tweens::Fade(*image, 0, board::kFlashFadeSeconds);
            });
        },
        this);
}

void IngameCell::StopEffects() { engine::Tweens::Kill(this); }

} // namespace ingame
