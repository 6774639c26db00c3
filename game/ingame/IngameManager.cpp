// The in-game controller: theme on creation, header texts, the back key, the header buttons, the clear panel.
#include "game/ingame/IngameManager.h"

#include "engine/core/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/ingame/BoardSaveData.h"
#include "game/ingame/ColorManager.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameButton.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/explain/ExplainPanel.h"

#include <string>

namespace ingame {

// Routes the header buttons and the Cancel key, holds the theme in force and passes leaving,
// options, tutorial and clear panel on to the hooks. Awake claims the static Instance, binds the
// clicks and then has ColorManager apply the stored colour, so ColorManager has to be created and
// awake before this. Update gives a Cancel press to the first open panel in a fixed order, then to
// a held number, and leaves the stage when neither is there.
void IngameManager::Awake() {
    Instance = this;
    backButton->onClick = [this] { BackButtonEvent(); };
    tutorialButton->onClick = [this] { TutorialButtonEvent(); };
    colorButton->onClick = [this] { ColorButtonEvent(); };
    settingButton->onClick = [this] { SettingButtonEvent(); };
    int stored = 0;
    if (engine::PrefStore::HasInstance()) {
        auto& store = engine::PrefStore::Instance();
        if (!store.HasKey("Color")) store.SetInt("Color", 0);
        stored = store.GetInt("Color", 0);
    }
    // Runs without a preference store too, then with colour 0.
    if (ColorManager::Instance) ColorManager::Instance->SetColor(stored);
    // The stage index counts from 0, so index 0 is shown as "1".
    stageText->SetText(std::to_string(Hooks().currentStage() + 1));
}

void IngameManager::Start() {
    Hooks().playBgm("Ingame");
    view.levelText->SetText(LevelText(Hooks().gameLevel()));
}

void IngameManager::Update() {
    if (!engine::Input::GetButtonDown("Cancel")) return;
    // One press closes one thing: the first matching branch uses it up, even when its manager is
    // absent and nothing closes.
    if (view.noHintsPanel->IsActiveSelf()) {
        if (IngameButton::Instance) IngameButton::Instance->ShowNoHints(false);
    } else if (Hooks().isOptionOpen()) {
        Hooks().backOption();
    } else if (ColorManager::Instance && ColorManager::Instance->isColorOpen) {
        ColorManager::Instance->HideColorUI();
    } else if (Hooks().isTutorialOpen()) {
        Hooks().hideTuto();
    } else if (explain::ExplainPanel::Instance && explain::ExplainPanel::Instance->IsOpen()) {
        explain::ExplainPanel::Instance->Close();
    } else if (Ingame::Instance && Ingame::Instance->board.Pad().HoldNumber() != -1) {
        // A held number is let go before the back key leaves the stage.
        Ingame::Instance->ApplyMove(Ingame::Instance->board.ReleaseNumber());
    } else {
        BackButtonEvent();
    }
}

IngameManager::~IngameManager() {
    // Another manager may have claimed Instance by now; clearing it unchecked would cut that one
    // off.
    if (Instance == this) Instance = nullptr;
}

void IngameManager::BackButtonEvent() {
    Hooks().playButtonSound();
    Hooks().loadScene("02.Main");
}

void IngameManager::TutorialButtonEvent() { Hooks().showTuto(); }

void IngameManager::ColorButtonEvent() {
    // From the solve on (the clear wave, then the clear panel) the board is finished: no panel opens over it.
    if (Ingame::Instance && Ingame::Instance->isClear()) return;
    if (ColorManager::Instance) ColorManager::Instance->ShowColorUI();
}

void IngameManager::SettingButtonEvent() {
    if (Ingame::Instance && Ingame::Instance->isClear()) return;
    Hooks().showOption();
}

void IngameManager::ShowClear() {
    if (BoardSaveData::Instance) BoardSaveData::Instance->DeleteLocalData();
    Hooks().showClearPanel();
}

const char* IngameManager::LevelName(int gamelevel) {
    if (gamelevel == 0) return "Easy";
    if (gamelevel == 1) return "Normal";
    // Every value other than 0 and 1 ends here, negative ones included.
    return "Hard";
}

bool IngameManager::MatchesHeight(int width, int height) {
    // The width test comes first and keeps the division from a zero width. 1536x2048 gives
    // 1.3333334 and still counts, 1080x1920 gives 1.78 and does not.
    return width > 0 && float(height) / float(width) <= 1.3333334f;
}

const ColorSet& IngameManager::CurrentColorSet() { return Instance ? Instance->currentColorSet : WhiteSet(); }

ThemeIndex IngameManager::CurrentTheme() { return Instance ? Instance->theme : ThemeIndex::White; }

void IngameManager::SetCurrentTheme(ThemeIndex theme) {
    if (!Instance) return;
    Instance->theme = theme;
    // The chosen set is copied, so a later change to one of the four sets shows up after the next
    // call here.
    Instance->currentColorSet = theme == ThemeIndex::White      ? Instance->whiteSet
                                : theme == ThemeIndex::Gray     ? Instance->graySet
                                : theme == ThemeIndex::Contrast ? Instance->contrastSet
                                                                : Instance->blackSet;
}

} // namespace ingame
