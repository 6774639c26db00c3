// The options panel's behaviour.
#include "game/screens/options/MainOption.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/UiRuntime.h"
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/gallery/IllustManager.h"
#include "game/screens/keys/KeysPage.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/terms/DocumentViewer.h"
#include "game/text/Language.h"
#include "game/text/TextIds.h"

#include <cmath>
#include <memory>

namespace screens {

namespace {
// Indexed by button position: entry i is the code that language button i stores. `LanguageCodeAt`
// reads it forwards and `ChooseLanguage` searches it backwards, so the two stay inverse: position
// 6 gives 22, and 22 gives position 6. The order must match the order of the language buttons.
constexpr int codes[7] = {10, 23, 30, 15, 14, 34, 22};
constexpr float slideSeconds = 0.5f;

// Visibility and input change together, because a group at alpha 0 that still blocked raycasts
// would swallow presses meant for what lies under it.
void SetGroup(engine::CanvasGroup& group, float alpha, bool takesPresses) {
    group.alpha = alpha;
    group.interactable = takesPresses;
    group.blocksRaycasts = takesPresses;
}
} // namespace

int LanguageCodeAt(int position) { return position >= 0 && position < 7 ? codes[position] : 10; }

// An unknown code falls back to the first entry, so `position` is a valid index into the
// seven-element button arrays whatever was stored: 23 gives {1, 23}, while 99 gives {0, 10}.
LanguageChoice ChooseLanguage(int language) {
    for (int position = 0; position < 7; ++position)
        if (codes[position] == language) return {position, language};
    return {0, 10};
}

// The initialisers read the parameter `view`, which hides the member of the same name. That member
// is declared after these fields, so it is not yet built when they are set. It keeps the controls
// that have no field of their own, such as `sfxButton` and `dim`.
MainOption::MainOption(const OptionsView& view)
    : optionCG(view.optionCG), optionRT(view.optionRT), optionButtonRT(view.optionButtonRT),
      sfxOnButtonImage(view.sfxOnButtonImage), sfxOffButtonImage(view.sfxOffButtonImage),
      bgmOnButtonImage(view.bgmOnButtonImage), bgmOffButtonImage(view.bgmOffButtonImage), achieveCG(view.achieveCG),
      googleLoginCG(view.googleLoginCG), achieveRT(view.achieveRT), googleRT(view.googleRT), langUI(view.langUI),
      resetButton(view.resetButton), resetUI(view.resetUI), resetUIText(view.resetUIText),
      resetYesButton(view.resetYesButton), resetNoButton(view.resetNoButton), resetAnimObject(view.resetAnimObject),
      gdprCG(view.gdprCG), gdprButton(view.gdprButton), gdprText(view.gdprText),
      languageButtonList(view.languageButtonList), languageSelectImage(view.languageSelectImage),
      languageTextList(view.languageTextList), view(view) {}

// A newer panel may already have published itself in `Awake`; the check keeps this destructor from
// clearing that one's `Instance`.
MainOption::~MainOption() {
    if (Instance == this) Instance = nullptr;
}

void MainOption::Awake() {
    Instance = this;
    for (auto& [text, id] : view.labels)
        labels.Add(*text, id);
    view.dim->onClick = [this] { HideOptionUI(); };
    view.closeButton->onClick = [this] { HideOptionUI(); };
    if (view.keysButton) view.keysButton->onClick = [] { KeysPage::Show(); };
    view.sfxButton->onClick = [this] { sfxSoundButtonEvent(); };
    view.bgmButton->onClick = [this] { bgmSoundButtonEvent(); };
    view.langButton->onClick = [this] { ShowLangUI(); };
    view.langBackButton->onClick = [this] { HideLangUI(); };
    resetButton->onClick = [this] { ShowResetUI(); };
    resetYesButton->onClick = [this] { ResetButtonEvent(); };
    resetNoButton->onClick = [this] { HideResetUI(); };
    gdprButton->onClick = [this] { GDPREvent(); };
    view.googleButton->onClick = [this] { GoogleLoginEvent(); };
    view.achieveButton->onClick = [this] { ShowAchieve(); };
    // The terms link and the reset question are not in `view.labels`, so `labels.Refresh` does not
    // reach them. They are fetched here and again each time `ShowGDPR` or `InitResetUI` runs.
    gdprText->SetText(style::Localized(game::TextIds::Service));
    InitResetUI();
}

void MainOption::Start() { LanguageButtonSetting(); }

void MainOption::Update() {
    if (resetAnimObject->IsActiveInHierarchy())
        resetAnimObject->rotation = float(std::sin(engine::Time::Now() * 4.0)) * 8;
    FitUnderline();
}

void MainOption::FitUnderline() {
    // Runs every frame from `Update`, so it measures only when the text differs from the one last
    // fitted.
    if (!view.gdprLine || gdprText->text == underlinedText) return;
    engine::Vec2 size = engine::UiRuntime::PreferredTextSize(*gdprText);
    if (size.x <= 0) return; // not measurable yet (no renderer): try again next frame
    underlinedText = gdprText->text;
    // The text wraps or shrinks inside its box, so its preferred width can exceed what is drawn: a
    // preferred 500 in a box 440 wide gives a line of 440.
    float width = std::min(size.x, gdprText->GetNode().LocalRect().w);
    view.gdprLine->rect.size.x = width; // placed by its centre: it stays centred under the text
}

void MainOption::LanguageButtonSetting() {
    for (size_t i = 0; i < languageButtonList.size(); ++i) {
        int code = LanguageCodeAt(int(i));
        languageButtonList[i]->onClick = [this, code] { SetLanguage(code); };
    }
}

void MainOption::ShowOptionUI() {
    isOptionOpen = true;
    PlayButtonSound();
    UpdateUI();
    // A close may still be running; its tweens are stopped so that they don't pull alpha and scale
    // back to 0 against the new ones.
    engine::Tweens::Kill(optionCG);
    engine::Tweens::Kill(optionRT);
    engine::Tweens::Fade(*optionCG, 1, 0.3f);
    optionCG->blocksRaycasts = true;
    optionCG->interactable = true;
    engine::Tweens::Scale(*optionRT, 1, 0.5f).SetEase(engine::Ease::OutBack);
    // `HideOptionUI` leaves a slid-in sub-panel where it is, so the three columns are put back
    // here. Their slides are killed first, or a running one would move them off again.
    for (engine::Node* node : {langUI, optionButtonRT, resetUI})
        engine::Tweens::Kill(node);
    langUI->rect.position = optionpos::subRest;
    optionButtonRT->rect.position = optionpos::columnRest;
    resetUI->rect.position = optionpos::subRest;
    ShowGDPR();
    InitResetUI();
    if (GameManager::reloadAchievements) GameManager::reloadAchievements();
}

void MainOption::HideOptionUI() {
    isOptionOpen = false;
    PlayButtonSound();
    engine::Tweens::Kill(optionCG);
    engine::Tweens::Kill(optionRT);
    engine::Tweens::Fade(*optionCG, 0, 0.3f);
    // Input is cut at once, not at the end of the fade, so the vanishing panel takes no more
    // presses.
    optionCG->blocksRaycasts = false;
    optionCG->interactable = false;
    engine::Tweens::Scale(*optionRT, 0, 0.5f).SetEase(engine::Ease::OutBack);
    // `SetLanguage` only assigns the chosen language; this is the call that saves it when the
    // panel closes.
    UserData::Save(false);
}

void MainOption::UpdateUI() {
    // With no user data, both switches show as on.
    bool sfx = UserData::Instance ? UserData::Opiton().isSFXOn() : true;
    bool bgm = UserData::Instance ? UserData::Opiton().isBGMOn() : true;
    sfxOnButtonImage->SetActive(sfx);
    sfxOffButtonImage->SetActive(!sfx);
    bgmOnButtonImage->SetActive(bgm);
    bgmOffButtonImage->SetActive(!bgm);
    view.sfxState->SetText(style::Localized(sfx ? game::TextIds::OptionOn : game::TextIds::OptionOff));
    view.bgmState->SetText(style::Localized(bgm ? game::TextIds::OptionOn : game::TextIds::OptionOff));
    // "Login" 1 alone is not enough: where the sign-in is not kept between runs, nobody may be signed in now,
    // and the player must still find the way back.
    bool signedIn = engine::PrefStore::Instance().GetInt("Login", 0) == 1 &&
                    (!Hooks().isCloudSignedIn || Hooks().isCloudSignedIn());
    // Sign-in is offered only where a cloud project is configured.
    bool offered = Hooks().isCloudSignInOffered && Hooks().isCloudSignInOffered();
    if (signedIn || !offered) {
        googleRT->SetActive(false);
        SetGroup(*googleLoginCG, 0, false);
    } else {
        googleRT->SetActive(true);
        SetGroup(*googleLoginCG, 1, true);
    }
    // The second argument is the exact opposite of the condition above, so the rows close up over
    // a hidden sign-in button. Six rows start at -30 - 140 * 5 / 2 = -380, five at -30 - 140 * 4 /
    // 2 = -310.
    StackMenuRows(view, offered && !signedIn);
    if (auto& check = Hooks().checkSignIn) {
        // The answer may come after the scene is gone: it only reaches a panel that is still the one in use.
        std::weak_ptr<int> token = alive;
        MainOption* self = this;
        // Status 0 enables the achievements button and 1 dims it and stops its input; another
        // status leaves it as it was. `self` is a bare pointer, so the token must be tested before
        // it is used.
        check([self, token](int status) {
            if (token.expired()) return;
            if (status == 0) SetGroup(*self->achieveCG, 1, true);
            if (status == 1) {
                self->achieveCG->alpha = 0.5f;
                self->achieveCG->interactable = false;
                self->achieveCG->blocksRaycasts = false;
            }
        });
    }
}

void MainOption::sfxSoundButtonEvent() {
    PlayButtonSound();
    // The first argument picks the switch: false for the effects, true for the music.
    if (UserData::Instance) UserData::SetSwitch(false, !UserData::Opiton().isSFXOn());
    UpdateUI();
}

void MainOption::bgmSoundButtonEvent() {
    PlayButtonSound();
    if (UserData::Instance) UserData::SetSwitch(true, !UserData::Opiton().isBGMOn());
    UpdateUI();
}

// The sub-panel and the main column move as a pair over the same time. Killing both first keeps a
// quick open and back from leaving two moves fighting over one node.
void MainOption::Slide(engine::Node& panel, engine::Vec2 panelTo, engine::Vec2 columnTo) {
    engine::Tweens::Kill(&panel);
    engine::Tweens::Kill(optionButtonRT);
    engine::Tweens::Move(panel, panelTo, slideSeconds);
    engine::Tweens::Move(*optionButtonRT, columnTo, slideSeconds);
}

void MainOption::ShowLangUI() {
    int language = UserData::Instance ? UserData::Opiton().language : 10;
    // Choosing the stored language again marks its row and plays the click, which is why no sound
    // is played here. A stored code that is not in the table is replaced by 10 at this point.
    SetLanguage(language);
    // The focus enters the list on the language in use.
    if (auto* panel = langUI->Get<engine::FocusPanel>())
        panel->mainAction = &languageButtonList[size_t(ChooseLanguage(language).position)]->GetNode();
    Slide(*langUI, optionpos::subIn, optionpos::columnOut);
    HideGDPR();
}

void MainOption::HideLangUI() {
    PlayButtonSound();
    Slide(*langUI, optionpos::subRest, optionpos::columnRest);
    ShowGDPR();
}

void MainOption::SetLanguage(int language) {
    PlayButtonSound();
    // Every row is unmarked before one is marked, so exactly one stays selected.
    for (size_t i = 0; i < languageButtonList.size(); ++i) {
        languageSelectImage[i]->SetActive(false);
        languageTextList[i]->color = langOffColor;
    }
    LanguageChoice choice = ChooseLanguage(language);
    languageSelectImage[size_t(choice.position)]->SetActive(true);
    languageTextList[size_t(choice.position)]->color = langOnColor;
    // Compared before the store below, which would make the two codes equal and hide the change.
    bool changed = !UserData::Instance || UserData::Opiton().language != choice.code;
    if (UserData::Instance) UserData::Opiton().language = choice.code;
    if (IllustManager::Instance) IllustManager::Instance->ReloadEvent();
    if (changed) {
        // Everything on screen follows the new language at once, not only the gallery.
        labels.Refresh();
        // The on and off words are chosen by state and are not in `labels`, so they are fetched
        // here, after the new language is stored.
        UpdateUI();
        if (onLanguageChanged) onLanguageChanged();
    }
}

void MainOption::InitResetUI() { resetUIText->SetText(style::Localized(game::TextIds::OptionReset)); }

void MainOption::ShowResetUI() {
    PlayButtonSound();
    InitResetUI();
    resetAnimObject->SetActive(true);
    Slide(*resetUI, optionpos::subIn, optionpos::columnOut);
    HideGDPR();
}

void MainOption::HideResetUI() {
    PlayButtonSound();
    resetAnimObject->SetActive(false);
    Slide(*resetUI, optionpos::subRest, optionpos::columnRest);
    ShowGDPR();
}

void MainOption::ResetButtonEvent() {
    PlayButtonSound();
    // The data is reset before the load, so the title scene starts from the reset state.
    UserData::Reset();
    Marlowen::SceneLoadingManager::LoadScene("01.Title");
}

void MainOption::ShowGDPR() {
    engine::Tweens::Kill(gdprCG);
    engine::Tweens::Fade(*gdprCG, 1, 0.5f);
    gdprText->SetText(style::Localized(game::TextIds::Service));
    gdprCG->interactable = true;
    gdprCG->blocksRaycasts = true;
}

void MainOption::HideGDPR() {
    engine::Tweens::Kill(gdprCG);
    engine::Tweens::Fade(*gdprCG, 0, 0.5f);
    gdprCG->interactable = false;
    gdprCG->blocksRaycasts = false;
}

void MainOption::GDPREvent() {
    PlayButtonSound();
    DocumentViewer::Show(LegalDocument::Terms);
}

void MainOption::GoogleLoginEvent() {
    PlayButtonSound();
    // A missing key reads as 0 in `UpdateUI`, so the player no longer counts as signed in.
    engine::PrefStore::Instance().DeleteKey("Login");
    Marlowen::SceneLoadingManager::LoadScene("01.Title");
}

void MainOption::ShowAchieve() {
    PlayButtonSound();
    Hooks().showAchievements();
}

} // namespace screens
