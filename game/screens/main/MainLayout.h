// The look of the main screen: header, difficulty button and board, stage grid, page indicator, story button.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroll.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace screens {

/// One stage button's parts.
struct StageButtonView {
    engine::Node* node = nullptr;
    engine::Button* button = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::Text* buttonStageText = nullptr;
};

/// The difficulty board's parts.
struct LevelBoardView {
    engine::Node* container = nullptr;
    engine::Node* board = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::vector<engine::Button*> backButtons;
    std::array<engine::Button*, 3> levelButtons{};
    std::array<engine::Image*, 3> selectImages{};
    std::array<engine::Text*, 3> texts{};
    engine::Image* picture = nullptr;
    engine::Text* title = nullptr;
};

/// The stage grid and its page indicator.
struct StageGridView {
    engine::PageScroll* scroll = nullptr;
    std::vector<StageButtonView> buttons;
    std::vector<engine::Image*> pageIcons;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Image* prevButtonImage = nullptr;
    engine::Image* nextButtonImage = nullptr;
};

/// The main screen's own parts (the gallery and the options panel build theirs).
struct MainView {
    engine::Node* canvasRoot = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* optionButton = nullptr;
    /// The statistics screen's button beside the options.
    engine::Button* statsButton = nullptr;
    engine::Button* levelButton = nullptr;
    engine::Button* storyButton = nullptr;
    engine::Image* mainLevelImage = nullptr;
    engine::Text* mainLevelText = nullptr;
    engine::Text* storyText = nullptr;
    engine::Node* levelHand = nullptr;
    LevelBoardView level;
    StageGridView grid;
};

/// Builds the root canvas "Canvas" with the background, header, grid, page bar and story button.
MainView BuildMainLayout(engine::Scene& scene);
/// Builds the hand hint and the difficulty board "LevelBoard" (closed) above what exists under the canvas.
void BuildLevelBoard(MainView& view);

} // namespace screens
