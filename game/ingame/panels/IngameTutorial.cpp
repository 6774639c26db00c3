// The tutorial's first-time opening, its pages and its navigation.
#include "game/ingame/panels/IngameTutorial.h"

#include "engine/input/Input.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/panels/PanelWidgets.h"
#include "game/player/UserData.h"

namespace ingame::panels {

// Runs the tutorial overlay, which Start opens by itself for a new player. Buttons, wheel and keys
// all end in PrevTutoEvent or NextTutoEvent, and these in UIUpdate, the one place that changes the
// page number and paints page, dots and arrows. ShowTuto fills the texts and begins at page 0, and
// isIngameTutorialOpen decides whether wheel and keys are heeded. Each page shown replays the pop
// of its picture from the starting scale.
void IngameTutoScene::PlayAnimtaion() {
    if (!tutoAnimation) return;
    engine::Tweens::Kill(tutoAnimation);
    tutoAnimation->scale = {animationStartScale, animationStartScale};
    engine::Tweens::Scale(*tutoAnimation, 1.f, animationSeconds).SetEase(engine::Ease::OutBack);
}

IngameTutorial::IngameTutorial(const TutorialView& view)
    : tutorialCG(view.tutorialCG), tutoTextList(view.tutoTextList), tutoZeroTextObject(view.tutoZeroTextObject),
      dotList(view.dotList.begin(), view.dotList.end()), tutoPrevButtonImage(view.tutoPrevButtonImage),
      tutoNextButtonImage(view.tutoNextButtonImage), prevButton(view.prevButton), nextButton(view.nextButton),
      closeButton(view.closeButton), keysButton(view.keysButton) {
    // The order of the views becomes the page number: seven views give indices 0 to 6, matching
    // lastPage.
    for (const TutoPageView& page : view.pages)
        tutorialSceneList.push_back({page.page, page.picture});
}

void IngameTutorial::Awake() {
    Instance = this;
    prevButton->onClick = [this] { PrevTutoEvent(); };
    nextButton->onClick = [this] { NextTutoEvent(); };
    closeButton->onClick = [this] { HideTuto(); };
    if (keysButton) keysButton->onClick = [] { Hooks().showKeys(); };
    // The wheel anywhere over the open tutorial turns its pages, as its arrows do.
    tutorialCG->GetNode().Add<engine::PointerHandler>().onWheel = [this](float notches) {
        if (!isIngameTutorialOpen) return false;
        // At an end the wheel is silent, unlike the buttons, whose handlers play the click before
        // UIUpdate clamps the page.
        if (notches > 0 && _tutoPage > 0) PrevTutoEvent();
        if (notches < 0 && _tutoPage < lastPage) NextTutoEvent();
        return true;
    };
}

void IngameTutorial::Update() {
    if (!isIngameTutorialOpen || !tutorialCG->interactable) return;
    using engine::Input;
    using engine::Key;
    // "Use the arrows": the arrow keys and Page Up/Down turn the pages.
    for (Key key : {Key::Left, Key::PageUp})
        if (Input::GetKeyDown(key)) {
            // The key is consumed even at an end, where no page turns, so that the press does not
            // go on to act elsewhere.
            Input::ConsumeKey(key);
            if (_tutoPage > 0) PrevTutoEvent();
        }
    for (Key key : {Key::Right, Key::PageDown})
        if (Input::GetKeyDown(key)) {
            Input::ConsumeKey(key);
            if (_tutoPage < lastPage) NextTutoEvent();
        }
}

void IngameTutorial::Start() {
    // Without a store the opening could not be remembered, so the tutorial does not open by itself
    // at all.
    if (!engine::PrefStore::HasInstance()) return;
    auto& store = engine::PrefStore::Instance();
    const int progress = UserData::Instance ? UserData::Data().clearStage() : 0;
    if (!OpensByItself(store.HasKey("Tuto"), progress)) return;
    // Only the presence of the record counts, so the stored 0 already means "shown".
    store.SetInt("Tuto", 0);
    ShowTuto();
}

IngameTutorial::~IngameTutorial() {
    if (Instance == this) Instance = nullptr;
}

// With no record, clearStage 0 opens the tutorial and clearStage 3 does not; in the latter case
// Start writes no record either.
bool IngameTutorial::OpensByItself(bool hasTutoRecord, int clearStage) { return !hasTutoRecord && clearStage == 0; }

void IngameTutorial::ShowTuto() {
    isIngameTutorialOpen = true;
    Hooks().playButtonSound();
    engine::Tweens::Kill(tutorialCG);
    engine::Tweens::Fade(*tutorialCG, 1, fadeSeconds);
    tutorialCG->interactable = true;
    tutorialCG->blocksRaycasts = true;
    for (size_t i = 0; i < tutoTextList.size(); ++i) {
        // Ids count from 1: i = 0 gives "tuto01" and i = 6 gives "tuto07". The fixed "0" suits up
        // to nine texts, as a tenth would become "tuto010". Filling them at each opening picks up
        // a changed language.
        const std::string id = "tuto0" + std::to_string(i + 1);
        tutoTextList[i]->SetText(LocalText(id, id));
    }
    UIUpdate(0);
}

void IngameTutorial::HideTuto() {
    isIngameTutorialOpen = false;
    Hooks().playButtonSound();
    engine::Tweens::Kill(tutorialCG);
    engine::Tweens::Fade(*tutorialCG, 0, fadeSeconds);
    tutorialCG->interactable = false;
    tutorialCG->blocksRaycasts = false;
}

void IngameTutorial::PrevTutoEvent() {
    Hooks().playButtonSound();
    UIUpdate(_tutoPage - 1);
}

void IngameTutorial::NextTutoEvent() {
    Hooks().playButtonSound();
    UIUpdate(_tutoPage + 1);
}

void IngameTutorial::UIUpdate(int page) {
    _tutoPage = page;
    if (page < 0 || page > lastPage) {
        // Stepping on from page 6 asks for 7, which sets the number back to 6 and returns with the
        // screen untouched; -1 likewise becomes 0.
        _tutoPage = page < 0 ? 0 : lastPage;
        return;
    }
    for (size_t i = 0; i < tutorialSceneList.size(); ++i) {
        // All pages and dots are switched off before one is switched on, so the result does not
        // depend on which page was showing.
        tutorialSceneList[i].node->SetActive(false);
        if (i < dotList.size()) dotList[i]->sprite = offPageDotSprite;
    }
    tutoZeroTextObject->SetActive(false);
    // Both arrows start in the active tint and only an end page overrides one, so leaving page 0
    // brings the previous arrow back.
    tutoPrevButtonImage->color = onButtonColor;
    tutoNextButtonImage->color = onButtonColor;
    if (page == lastPage) tutoNextButtonImage->color = offButtonColor;
    prevButton->dimmed = page == 0; // an arrow at an end: the keyboard's focus passes it by
    nextButton->dimmed = page == lastPage;
    if (page == 0) {
        tutoPrevButtonImage->color = offButtonColor;
        tutoZeroTextObject->SetActive(true);
    }
    IngameTutoScene& shown = tutorialSceneList[static_cast<size_t>(page)];
    shown.node->SetActive(true);
    if (static_cast<size_t>(page) < dotList.size()) dotList[static_cast<size_t>(page)]->sprite = onPageDotSprite;
    // The page number has passed the range check above, which keeps the index valid, and the page
    // is active before its picture starts to move.
    shown.PlayAnimtaion();
}

} // namespace ingame::panels
