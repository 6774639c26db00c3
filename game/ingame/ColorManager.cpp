// The colour panel's opening, closing and theme choice.
#include "game/ingame/ColorManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "game/ingame/ColorSet.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameButton.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/NumberButtonManager.h"
#include "game/ingame/ThemeChrome.h"

namespace ingame {

// Runs the colour panel and spreads a chosen theme over the scene. Awake wires the buttons;
// showing and hiding animate the panel's group and card. SetColor moves the mark, makes the theme
// current, stores the index, then has ApplyChrome tint the fixed parts and Ingame redraw the
// cells. The theme must be current before those last two steps, because both read it from
// IngameManager.
void ColorManager::Awake() {
    Instance = this;
    for (int t = 0; t < kThemeCount; ++t)
        colorButtonList[t]->onClick = [this, t] { SetColor(t); };
    closeButton->onClick = [this] { HideColorUI(); };
}

ColorManager::~ColorManager() {
    if (Instance == this) Instance = nullptr;
}

void ColorManager::ShowColorUI() {
    isColorOpen = true;
    Hooks().playButtonSound();
    // A closing animation may still be running; it is stopped so that it does not pull against the
    // opening one.
    engine::Tweens::Kill(colorCG);
    engine::Tweens::Kill(colorRT);
    engine::Tweens::Fade(*colorCG, 1, 0.3f);
    colorCG->interactable = true;
    colorCG->blocksRaycasts = true;
    engine::Tweens::Scale(*colorRT, 1.f, 0.6f).SetEase(engine::Ease::OutBack);
}

void ColorManager::HideColorUI() {
    isColorOpen = false;
    Hooks().playButtonSound();
    engine::Tweens::Kill(colorCG);
    engine::Tweens::Kill(colorRT);
    engine::Tweens::Fade(*colorCG, 0, 0.3f);
    // Input is cut off at once, not after the 0.3 second fade, so the vanishing panel takes no
    // further presses.
    colorCG->interactable = false;
    colorCG->blocksRaycasts = false;
    engine::Tweens::Scale(*colorRT, 0.f, 0.6f).SetEase(engine::Ease::OutBack);
}

void ColorManager::SetColor(int colorNum) {
    Hooks().playButtonSound();
    // Every mark is cleared first, so one alone ends up visible; choosing the current theme again
    // just replays its fade.
    for (engine::Image* mark : view.colorMarks) {
        engine::Tweens::Kill(mark);
        mark->SetAlpha(0);
    }
    // A stored index outside 0..3 still names the black theme's button, never a button past the list.
    markedButton = ThemeButtonOfStoredIndex(colorNum);
    engine::Tweens::Fade(*view.colorMarks[markedButton], 1, 0.4f);
    const ThemeIndex theme = ThemeOfStoredIndex(colorNum);
    IngameManager::SetCurrentTheme(theme);
    // The number is stored as it came: 7 marks button 2 but stays 7 in the store, and
    // ThemeOfStoredIndex maps it to black again.
    if (engine::PrefStore::HasInstance()) engine::PrefStore::Instance().SetInt("Color", colorNum);
    ApplyChrome();
    if (Ingame::Instance) {
        Ingame::Instance->ChangeColor();
        // The board keeps its selection picture; it is drawn again in the new colours.
        Ingame::Instance->Repaint();
    }
}

void ColorManager::ApplyChrome() {
    const ThemeChrome& chrome = ChromeOf(IngameManager::CurrentTheme());
    view.page->color = chrome.page;
    view.boardFrame->color = chrome.frame;
    for (engine::Image* box : view.boxImages)
        box->color = chrome.thinLine;
    // Only the tint changes here. Keeping the present alpha lets a flash in progress run on, and
    // an invisible overlay stays invisible.
    for (auto& cell : view.cells)
        cell.effectImage->color = chrome.flash.WithAlpha(cell.effectImage->color.a);
    view.clearBoardEffectImage->color = chrome.clearGlow.WithAlpha(view.clearBoardEffectImage->color.a);
    // The clear wave drives the overlay's own alpha to 1; its group keeps the board readable underneath.
    if (auto* group = view.clearBoardEffectImage->GetNode().Get<engine::CanvasGroup>())
        group->alpha = chrome.clearGlow.a;
    for (HeaderButtonView* button : {&view.back, &view.pause, &view.tutorial, &view.color, &view.options})
        button->icon->color = chrome.ink;
    // The pause cover is the page itself, without the board.
    view.pauseFace->color = chrome.page;
    view.pauseTitle->color = chrome.ink;
    view.pauseTime->color = chrome.ink;
    view.pauseNode->Child("Icon")->Get<engine::Image>()->color = chrome.ink;
    view.stageLabel->color = chrome.ink.WithAlpha(0.7f);
    view.stageText->color = chrome.ink;
    view.timerText->color = chrome.ink;
    view.levelPill->color = chrome.pill;
    view.levelText->color = chrome.pillText;
    for (auto& button : view.numberButtons)
        button.face->color = chrome.padFace;
    // Both managers are optional here, so the rest of the theme is applied even when they do not
    // exist.
    if (IngameButton::Instance) IngameButton::Instance->SetInk(chrome.ink);
    if (NumberButtonManager::Instance) NumberButtonManager::Instance->SetColors(chrome.playColor, chrome.noteColor);
}

} // namespace ingame
