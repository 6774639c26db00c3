// The in-game options panel's opening, closing, switches and restart.
#include "game/ingame/panels/IngameOption.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "game/board/BoardString.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/PlayOptions.h"
#include "game/ingame/PlaySource.h"
#include "game/ingame/StageTimer.h"
#include "game/player/UserData.h"

namespace ingame::panels {

// Runs the in-game options panel on nodes that have to be built beforehand, since Awake binds a
// handler to each button through pointers it mostly does not test. A switch handler plays the
// click, changes the stored setting and has UpdateOptionButton repaint the pictures from the
// stored values, so the panel holds no copy of a switch's state. ShowOption and HideOption drive
// the same group and card in opposite directions. A restart passes through the confirmation node
// before RestartConfirmed reloads the scene.
bool SfxOn() { return UserData::Instance ? UserData::Opiton().isSFXOn() : true; }

bool BgmOn() { return UserData::Instance ? UserData::Opiton().isBGMOn() : true; }

void IngameOption::Awake() {
    Instance = this;
    optionCloseButton->onClick = [this] { HideOption(); };
    optionBlackButton->onClick = [this] { HideOption(); };
    sfxButton->onClick = [this] { SfxSoundButtonEvent(); };
    bgmButton->onClick = [this] { BgmSoundButtonEvent(); };
    resetButton->onClick = [this] { ResetButtonEvent(); };
    view.timerButton->onClick = [this] { TimerButtonEvent(); };
    view.statsButton->onClick = [] { Hooks().showStats(); };
    // The keys button is the one optional button here; the others are dereferenced untested, so
    // the layout must supply them.
    if (view.keysButton) view.keysButton->onClick = [] { Hooks().showKeys(); };
    view.adsButton->onClick = [this] { AdsButtonEvent(); };
    view.mistakesButton->onClick = [this] { MistakesButtonEvent(); };
    view.pauseOnFocusLossButton->onClick = [this] {
        Hooks().playButtonSound();
        SetPauseOnFocusLoss(!IsPauseOnFocusLoss());
        UpdateOptionButton();
    };
    view.confirmYesButton->onClick = [this] { RestartConfirmed(); };
    view.confirmNoButton->onClick = [this] { HideRestartConfirm(); };
    // The first paint makes the pictures agree with the stored settings before the panel is ever
    // opened.
    UpdateOptionButton();
}

IngameOption::~IngameOption() {
    // A newer panel may have claimed Instance in its own Awake before this one is destroyed; the
    // test keeps its pointer intact.
    if (Instance == this) Instance = nullptr;
}

void IngameOption::ShowOption() {
    isOptionOpen = true;
    Hooks().playButtonSound();
    UpdateOptionButton();
    // A hide may still be running: reopening 0.2 s after a close meets an unfinished 0.3 s fade,
    // which would go on pulling the alpha to 0 against the new one.
    engine::Tweens::Kill(optionCG);
    engine::Tweens::Kill(optionBoardRT);
    engine::Tweens::Fade(*optionCG, 1, fadeSeconds);
    optionCG->blocksRaycasts = true;
    optionCG->interactable = true;
    engine::Tweens::Scale(*optionBoardRT, 1.f, scaleSeconds).SetEase(engine::Ease::OutBack);
}

void IngameOption::HideOption() {
    isOptionOpen = false;
    // The confirmation goes away with the panel; left active, it would already cover the card at
    // the next opening.
    view.confirmNode->SetActive(false);
    Hooks().playButtonSound();
    engine::Tweens::Kill(optionCG);
    engine::Tweens::Kill(optionBoardRT);
    engine::Tweens::Fade(*optionCG, 0, fadeSeconds);
    // Input is released at once, not when the fade ends, so the vanishing panel does not hold back
    // presses meant for the board.
    optionCG->blocksRaycasts = false;
    optionCG->interactable = false;
    engine::Tweens::Scale(*optionBoardRT, 0.f, scaleSeconds).SetEase(engine::Ease::OutBack);
    Hooks().saveRecords(false);
}

void IngameOption::UpdateOptionButton() {
    const bool sfx = SfxOn();
    sfxOnImage->SetActive(sfx);
    sfxOffImage->SetActive(!sfx);
    const bool bgm = BgmOn();
    bgmOnImage->SetActive(bgm);
    bgmOffImage->SetActive(!bgm);
    const bool timer = IsTimerShown();
    view.timerOnImage->SetActive(timer);
    view.timerOffImage->SetActive(!timer);
    // Without ads the whole row is hidden; its pictures are still set below, which does no harm on
    // an inactive row.
    view.adsButton->GetNode().SetActive(Hooks().adsAvailable());
    // The hook reports a refusal, so the value is inverted: whatever is not a refusal shows as on.
    const bool ads = !Hooks().adsDeclined();
    view.adsOnImage->SetActive(ads);
    view.adsOffImage->SetActive(!ads);
    const bool mistakes = IsMistakesShown();
    view.mistakesOnImage->SetActive(mistakes);
    view.mistakesOffImage->SetActive(!mistakes);
    const bool pauseAway = IsPauseOnFocusLoss();
    view.pauseOnFocusLossOnImage->SetActive(pauseAway);
    view.pauseOnFocusLossOffImage->SetActive(!pauseAway);
}

void IngameOption::AdsButtonEvent() {
    Hooks().playButtonSound();
    // The repaint waits for the hook's callback, because the answer may not be known when this
    // call returns. The callback holds `this`, so the panel has to be alive when it runs.
    Hooks().changeAdsAnswer([this] { UpdateOptionButton(); });
}

void IngameOption::TimerButtonEvent() {
    Hooks().playButtonSound();
    SetTimerShown(!IsTimerShown());
    if (StageTimer::Instance) StageTimer::Instance->ApplyVisibility();
    UpdateOptionButton();
}

void IngameOption::MistakesButtonEvent() {
    Hooks().playButtonSound();
    SetMistakesShown(!IsMistakesShown());
    // Digits already on the board gain or lose their marks at once, not at the next entry.
    if (Ingame::Instance) Ingame::Instance->Repaint();
    UpdateOptionButton();
}

void IngameOption::SfxSoundButtonEvent() {
    Hooks().playButtonSound();
    // Kept at once, with the records: a restart or a quit with the panel still open would otherwise lose it.
    if (UserData::Instance) UserData::SetSwitch(false, !UserData::Opiton().isSFXOn());
    UpdateOptionButton();
}

void IngameOption::BgmSoundButtonEvent() {
    Hooks().playButtonSound();
    // The first argument picks the switch: true is music, false is effects. Without loaded records
    // nothing is stored, and the row goes on showing the default, on.
    if (UserData::Instance) UserData::SetSwitch(true, !UserData::Opiton().isBGMOn());
    UpdateOptionButton();
}

void IngameOption::ResetButtonEvent() {
    Hooks().playButtonSound();
    view.confirmNode->SetActive(true);
}

void IngameOption::HideRestartConfirm() {
    Hooks().playButtonSound();
    view.confirmNode->SetActive(false);
}

void IngameOption::RestartConfirmed() {
    Hooks().playButtonSound();
    view.confirmNode->SetActive(false);
    // The saved board and its time are dropped before the scene is loaded, so that the new scene
    // does not pick up the old progress.
    if (engine::PrefStore::HasInstance()) engine::PrefStore::Instance().DeleteKey(BoardKey());
    if (StageTimer::Instance) StageTimer::Instance->Forget(); // the restarted board starts from zero
    Hooks().loadScene("04.Ingame");
}

} // namespace ingame::panels
