// The colour panel: three theme buttons and a close button; choosing a theme repaints the scene and stores it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ingame/IngameView.h"

namespace ingame {

/// The colour panel, one per in-game scene.
class ColorManager : public engine::Behaviour {
public:
    /// The scene's colour panel while the scene lives.
    static inline ColorManager* Instance = nullptr;

    explicit ColorManager(IngameView& view)
        : colorCG(view.colorCG), colorRT(view.colorRT), colorButtonList(view.colorButtonList),
          closeButton(view.colorCloseButton), view(view) {}

    /// The panel's group, its card, the four theme buttons (theme order) and the close button.
    engine::CanvasGroup* colorCG;
    engine::Node* colorRT;
    std::array<engine::Button*, kThemeCount> colorButtonList;
    engine::Button* closeButton;

    /// Whether the panel is open.
    bool isColorOpen = false;

    void Awake() override;
    ~ColorManager() override;

    /// Opens the panel (header colour button).
    void ShowColorUI();
    /// Closes the panel (its close button, the back key, the solved board); plays the click every time.
    void HideColorUI();
    /// Applies theme `colorNum` (0 white, 1 gray, 3 high contrast, anything else black), stores it under "Color",
    /// repaints.
    void SetColor(int colorNum);
    /// The theme button marked as chosen (0-3).
    int markedButton = 0;

private:
    void ApplyChrome();
    IngameView& view;
};

} // namespace ingame
