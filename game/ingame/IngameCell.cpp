// Drawing of one cell from the board model, and its flash.
#include "game/ingame/IngameCell.h"

#include "engine/anim/Tweens.h"
#include "game/board/Effects.h"

namespace ingame {

namespace {
// Digit texts without building strings each time (no allocation on repaint).
const std::string& DigitString(int digit) {
    static const std::string digits[10] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return digits[digit >= 0 && digit <= 9 ? digit : 0];
}
} // namespace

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
    return colors.cellBgColor;
}

engine::Color IngameCell::DigitColor(board::DigitLook look, const ColorSet& colors) {
    switch (look) {
    case board::DigitLook::Given:
    case board::DigitLook::Hinted:
        return colors.firstNumColor;
    case board::DigitLook::Wrong:
        return colors.wrongNumColor;
    case board::DigitLook::None:
    case board::DigitLook::Correct:
        return colors.correctNumColor;
    }
    return colors.correctNumColor;
}

void IngameCell::Paint(const board::Cell& cell, board::CellBackground background, board::DigitLook look,
                       const ColorSet& colors) {
    view.boardImage->color = BackgroundColor(background, colors);
    if (shownDigit != cell.textValue) {
        view.mainText->SetText(DigitString(cell.textValue));
        shownDigit = cell.textValue;
    }
    view.mainText->color = DigitColor(look, colors);
    view.mainText->bold = look == board::DigitLook::Given;
    for (int k = 0; k < 9; ++k)
        view.noteList[k]->GetNode().SetActive(cell.HasNote(k + 1));
}

void IngameCell::ChangeNoteColor(const ColorSet& colors) {
    for (auto* note : view.noteList)
        note->color = colors.correctNumColor;
}

void IngameCell::FlashEffect(float delayTime) {
    engine::Image* image = view.effectImage;
    engine::Tweens::Delay(
        delayTime,
        [image] {
            engine::Tweens::Kill(image);
            engine::Tweens::Fade(*image, board::kFlashAlpha, board::kFlashFadeSeconds).OnComplete([image] {
                engine::Tweens::Fade(*image, 0, board::kFlashFadeSeconds);
            });
        },
        this);
}

void IngameCell::StopEffects() { engine::Tweens::Kill(this); }

} // namespace ingame
