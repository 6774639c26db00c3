// The in-game options panel: music, effect, timer and mistake switches, the restart of the stage (confirmed first),
// open and close.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ingame/panels/PanelViews.h"

namespace ingame::panels {

/// The in-game options panel, one per scene.
class IngameOption : public engine::Behaviour {
public:
    /// The scene's options panel while the scene lives.
    static inline IngameOption* Instance = nullptr;

    explicit IngameOption(const OptionPanelView& view)
        : optionCG(view.optionCG), optionBoardRT(view.optionBoardRT), optionCloseButton(view.optionCloseButton),
          optionBlackButton(view.optionBlackButton), sfxButton(view.sfxButton), sfxOnImage(view.sfxOnImage),
          sfxOffImage(view.sfxOffImage), bgmButton(view.bgmButton), bgmOnImage(view.bgmOnImage),
          bgmOffImage(view.bgmOffImage), resetButton(view.resetButton), view(view) {}

    /// Whether the panel is open (read by the back key's routing).
    bool isOptionOpen = false;
    /// The panel's group and card, its close button and backdrop, the two switches with their pictures and
    /// the restart button.
    engine::CanvasGroup* optionCG = nullptr;
    engine::Node* optionBoardRT = nullptr;
    engine::Button* optionCloseButton = nullptr;
    engine::Button* optionBlackButton = nullptr;
    engine::Button* sfxButton = nullptr;
    engine::Node* sfxOnImage = nullptr;
    engine::Node* sfxOffImage = nullptr;
    engine::Button* bgmButton = nullptr;
    engine::Node* bgmOnImage = nullptr;
    engine::Node* bgmOffImage = nullptr;
    engine::Button* resetButton = nullptr;

    /// Seconds of the group's fade and of the card's scale.
    static constexpr float fadeSeconds = 0.3f;
    static constexpr float scaleSeconds = 0.6f;

    void Awake() override;
    ~IngameOption() override;

    /// Opens the panel (header settings button).
    void ShowOption();
    /// Closes the panel and saves the records; runs whole even when the panel is already closed.
    void HideOption();
    /// Shows the on or off picture of each switch from the options record.
    void UpdateOptionButton();
    /// The effects switch: inverts `isSFXOn`.
    void SfxSoundButtonEvent();
    /// The music switch: inverts `isBGMOn` (the music keeps playing, silenced or heard again at once).
    void BgmSoundButtonEvent();
    /// The restart button: asks for confirmation over the card.
    void ResetButtonEvent();
    /// The confirmed restart: drops the board in progress of this stage and difficulty and its time, and opens
    /// the stage afresh.
    void RestartConfirmed();
    /// Closes the restart confirmation without restarting.
    void HideRestartConfirm();
    /// True while the restart confirmation is shown.
    bool IsRestartConfirmOpen() const { return view.confirmNode->IsActiveSelf(); }
    /// The ads switch: asks the consent question again, so that ads for hints can be allowed or declined.
    void AdsButtonEvent();
    /// The timer switch: shows or hides the header timer.
    void TimerButtonEvent();
    /// The mistakes switch: marks digits that differ from the solution, or stops marking them.
    void MistakesButtonEvent();

private:
    OptionPanelView view;
};

/// Effects switch of the options record (on when the records are not loaded).
bool SfxOn();
/// Music switch of the options record (on when the records are not loaded).
bool BgmOn();

} // namespace ingame::panels
