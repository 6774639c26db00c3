// The options panel of the main screen: sound switches, language, sign-in, achievements, terms link, data reset.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/options/OptionsLayout.h"

#include <functional>
#include <memory>

namespace screens {

/// The panel (published as `Instance`). Closed at start; open, it shows the main column, the language
/// sub-panel or the reset confirmation.
class MainOption : public engine::Behaviour {
public:
    explicit MainOption(const OptionsView& view);
    ~MainOption() override;

    static inline MainOption* Instance = nullptr;

    bool isOptionOpen = false;
    engine::CanvasGroup* optionCG = nullptr;
    engine::Node* optionRT = nullptr;
    engine::Node* optionButtonRT = nullptr;
    engine::Node* sfxOnButtonImage = nullptr;
    engine::Node* sfxOffButtonImage = nullptr;
    engine::Node* bgmOnButtonImage = nullptr;
    engine::Node* bgmOffButtonImage = nullptr;
    engine::CanvasGroup* achieveCG = nullptr;
    engine::CanvasGroup* googleLoginCG = nullptr;
    engine::Node* achieveRT = nullptr;
    engine::Node* googleRT = nullptr;
    engine::Node* langUI = nullptr;
    engine::Button* resetButton = nullptr;
    engine::Node* resetUI = nullptr;
    engine::Text* resetUIText = nullptr;
    engine::Button* resetYesButton = nullptr;
    engine::Button* resetNoButton = nullptr;
    engine::Node* resetAnimObject = nullptr;
    engine::CanvasGroup* gdprCG = nullptr;
    engine::Button* gdprButton = nullptr;
    engine::Text* gdprText = nullptr;
    std::string underlinedText; ///< the terms link's text the underline was last sized for
    std::array<engine::Button*, 7> languageButtonList{};
    std::array<engine::Node*, 7> languageSelectImage{};
    std::array<engine::Text*, 7> languageTextList{};
    engine::Color langOnColor = style::ink;
    engine::Color langOffColor = style::cream;

    /// Called after the language changed, so that the rest of the screen fetches its texts again.
    std::function<void()> onLanguageChanged;

    /// Publishes `Instance`, binds the controls and fetches the panel's texts.
    void Awake() override;
    /// Attaches the language buttons' handlers (`LanguageButtonSetting`).
    void Start() override;
    /// The reset confirmation's decoration sways while it is shown.
    void Update() override;
    /// Sizes the terms link's underline to its text's width whenever the text changed.
    void FitUnderline();

    /// Opens the panel on its main column.
    void ShowOptionUI();
    /// Closes the panel and saves the options locally.
    void HideOptionUI();
    /// Shows the switches, the sign-in button and asks the games service about the achievements button.
    void UpdateUI();
    /// Switches the sound effects.
    void sfxSoundButtonEvent();
    /// Switches the music.
    void bgmSoundButtonEvent();
    /// Slides the language sub-panel in.
    void ShowLangUI();
    /// Slides the language sub-panel out.
    void HideLangUI();
    /// Slides the reset confirmation in.
    void ShowResetUI();
    /// Slides the reset confirmation out.
    void HideResetUI();
    /// Resets all of the player's data and goes to the title.
    void ResetButtonEvent();
    /// Opens the terms-of-service page for the language.
    void GDPREvent();
    /// Forgets the sign-in choice and goes to the title.
    void GoogleLoginEvent();
    /// Opens the games service's achievements screen.
    void ShowAchieve();
    /// Attaches to each language button a handler that calls `SetLanguage` with its code.
    void LanguageButtonSetting();
    /// Marks and stores `language` (an unknown code becomes English) and refetches the texts.
    void SetLanguage(int language);
    /// Sets the confirmation question.
    void InitResetUI();
    /// Fades the terms link in and fetches its label.
    void ShowGDPR();
    /// Fades the terms link out.
    void HideGDPR();

private:
    void Slide(engine::Node& panel, engine::Vec2 panelTo, engine::Vec2 columnTo);

    OptionsView view;
    LabelSet labels;
    /// Dropped with the panel: answers of the games service that arrive later are ignored.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

/// The language button position and the stored code for a language code (unknown codes: English, 10).
struct LanguageChoice {
    int position = 0;
    int code = 10;
    friend bool operator==(const LanguageChoice&, const LanguageChoice&) = default;
};
/// The choice `SetLanguage` makes for `language`.
LanguageChoice ChooseLanguage(int language);
/// The code stored by the language button at `position` (0 English … 6 Japanese).
int LanguageCodeAt(int position);

} // namespace screens
