// The main screen's script: start-up, back key, the difficulty board and the buttons that leave the screen.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/screens/main/MainLayout.h"
#include "game/screens/main/ScreenStyle.h"

#include <array>
#include <string>

namespace screens {

/// Runs the main screen. The board is closed at start (`isLevelOpen` false).
class MainManager : public engine::Behaviour {
public:
    explicit MainManager(const MainView& view);

    engine::Button* backButton = nullptr;
    engine::Button* optionButton = nullptr;
    engine::Button* levelButton = nullptr;
    engine::Button* storyButton = nullptr;
    engine::Node* levelBoardRT = nullptr;
    engine::CanvasGroup* levelBoardCG = nullptr;
    std::vector<engine::Button*> levelBackButtons;
    engine::Button* levelEasyButton = nullptr;
    engine::Button* levelNormalButton = nullptr;
    engine::Button* levelHardButton = nullptr;
    std::array<engine::Image*, 3> levelSelectImgae{};
    std::array<engine::Text*, 3> levelText{};
    engine::Color levelSelectColor = style::ink;
    engine::Color levelNormalColor = style::cream;
    engine::Image* mainLevelImage = nullptr;
    std::array<std::string, 3> mainLevelSprtie{"art/ui/level-easy", "art/ui/level-normal", "art/ui/level-hard"};
    engine::Image* levelBoardImage = nullptr;
    std::array<std::string, 3> levelPuzzleSprtie{"art/ui/level-easy", "art/ui/level-normal", "art/ui/level-hard"};
    engine::Canvas* MainCanvas = nullptr;
    engine::Node* levelHand = nullptr;
    bool isLevelOpen = false;

    /// Binds the controls and fetches the screen's texts.
    void Awake() override;
    /// Canvas match, music, difficulty picture, the first-visit hand, achievements and a rewarded video.
    void Start() override;
    /// The back key (closes the open panel first) and the arrow keys (grid pages); the hand's bobbing.
    void Update() override;

    /// The difficulty button: click, then `ShowLevel`.
    void ShowLevelButtonEvent();
    /// Opens the difficulty board.
    void ShowLevel();
    /// Closes the difficulty board, rebuilds the grid and saves the records locally.
    void HideLevel();
    /// Chooses difficulty `levelValue` (stored when the board closes).
    void SetLevel(int levelValue);
    /// Marks `levelValue` on the board and shows its pictures.
    void UpdateLevelButton(int levelValue);
    /// Leaves for the story viewer.
    void StoryButtonEvent();
    /// Leaves for the title.
    void BackButtonEvent();
    /// Starts stage `ingameStage` directly (without checking that it is open).
    void GotoIngame(int ingameStage);
    /// Fetches the screen's texts again (after a language change).
    void RefreshTexts();

private:
    /// After an arrow turned the grid's page from `fromPage` by `step`, moves the focus from the stage it was on
    /// (on that page) to the same row's stage at the near edge of the new page.
    void FocusAcrossPage(int fromPage, int step);

    MainView view;
    LabelSet labels;
    engine::Vec2 handRest{};
    double handShownAt = 0; // frame clock when the hint appeared
};

} // namespace screens
