// The controller around the board: theme in force, header, back key routing and the start of the clear panel.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ingame/ColorSet.h"
#include "game/ingame/IngameView.h"

namespace ingame {

/// The in-game scene's controller, one per scene.
class IngameManager : public engine::Behaviour {
public:
    /// The scene's controller while the scene lives.
    static inline IngameManager* Instance = nullptr;

    explicit IngameManager(IngameView& view)
        : stageText(view.stageText), backButton(view.back.button), settingButton(view.options.button),
          colorButton(view.color.button), tutorialButton(view.tutorial.button), MainCanvas(view.mainCanvas),
          view(view) {}

    /// The header's stage number and buttons, and the canvas scaler.
    engine::Text* stageText;
    engine::Button* backButton;
    engine::Button* settingButton;
    engine::Button* colorButton;
    engine::Button* tutorialButton;
    engine::Canvas* MainCanvas;

    /// The four themes and the one in force.
    ColorSet whiteSet = WhiteSet();
    ColorSet graySet = GraySet();
    ColorSet blackSet = BlackSet();
    ColorSet contrastSet = ContrastSet();
    ColorSet currentColorSet = WhiteSet();

    void Awake() override;
    void Start() override;
    void Update() override;
    ~IngameManager() override;

    /// Back to the main screen (header back button, back key).
    void BackButtonEvent();
    /// Header buttons: the tutorial, the colour panel and the in-game options.
    void TutorialButtonEvent();
    void ColorButtonEvent();
    void SettingButtonEvent();
    /// The board was solved 1.5 s ago: deletes the stored board and shows the clear panel.
    void ShowClear();
    /// The difficulty name shown in the header and on the clear panel: "Easy", "Normal" or "Hard".
    static const char* LevelName(int gamelevel);
    /// True when a screen of this size scales the canvas by its height (no taller than 4:3).
    static bool MatchesHeight(int width, int height);

    /// The theme in force (white when no scene is running).
    static const ColorSet& CurrentColorSet();
    static ThemeIndex CurrentTheme();
    static void SetCurrentTheme(ThemeIndex theme);

private:
    IngameView& view;
    ThemeIndex theme = ThemeIndex::White;
};

} // namespace ingame
