// The clear panel: shown after the board's clear wave, with the stage, the difficulty and two ways on.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ingame/panels/PanelViews.h"

namespace ingame::panels {

/// The clear panel of the in-game scene, one per scene.
class ClearPanelManager : public engine::Behaviour {
public:
    /// The scene's clear panel while the scene lives.
    static inline ClearPanelManager* Instance = nullptr;

    explicit ClearPanelManager(const ClearPanelView& view)
        : clearCG(view.clearCG), clearBoard(view.clearBoard), clearMainButton(view.clearMainButton),
          clearNextButton(view.clearNextButton), clearStage(view.clearStage), clearLevel(view.clearLevel), view(view) {}

    /// The panel's group, its card, its two buttons and its stage and difficulty texts.
    engine::CanvasGroup* clearCG = nullptr;
    engine::Node* clearBoard = nullptr;
    engine::Button* clearMainButton = nullptr;
    engine::Button* clearNextButton = nullptr;
    engine::Text* clearStage = nullptr;
    engine::Text* clearLevel = nullptr;

    /// Seconds of the card's scale and the group's fade when the panel is shown.
    static constexpr float showSeconds = 0.8f;

    void Awake() override;
    void Start() override;
    ~ClearPanelManager() override;

    /// Shows the panel: card scale and fade over 0.8 s with the clear sound; input only once the fade is over.
    void ShowClear();
    /// Main button: back to the main screen.
    void ClearMainButtonEvent();
    /// Next button: the next stage, or the main screen at a story milestone or after the last stage.
    void ClearNextButtonEvent();
    /// Whether the panel has been shown in this scene.
    bool isShown = false;

private:
    ClearPanelView view;
};

} // namespace ingame::panels
