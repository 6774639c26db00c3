// The look of the main screen: header, difficulty button and board, stage grid, page indicator, story button.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Focus.h"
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
    engine::FocusPanel* focus = nullptr;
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
    /// The techniques book (`Canvas/Header/Learn`).
    engine::Button* learnButton = nullptr;
    engine::Button* levelButton = nullptr;
    engine::Button* storyButton = nullptr;
    engine::Image* mainLevelImage = nullptr;
    engine::Text* mainLevelText = nullptr;
    engine::Text* storyText = nullptr;
    engine::Node* levelHand = nullptr;
    LevelBoardView level;
    StageGridView grid;
};

/// The sizes of the stage grid, its page bar and the story button in one layout (canvas units). Each layout has
/// its own, type sizes included, so that their texts are drawn at their final size rather than scaled.
struct MainGridShape {
    engine::Vec2 page;         ///< one page of the grid (the grid's viewport)
    float stageSize;           ///< a stage button, square
    engine::Vec2 stageSpacing; ///< from one stage button's centre to the next, across and down
    float numberFont;          ///< the stage number on a button
    engine::Vec2 bar;          ///< the page bar under the grid
    float arrowSize;           ///< the page bar's arrows
    float arrowX;              ///< from the bar's centre to each arrow's centre
    float dotSize;             ///< one page's dot
    float dotStep;             ///< from one dot's centre to the next
    engine::Vec2 storySize;    ///< the story button (its icon and label keep their place on it)
    float storyFont;           ///< the story button's label
};
/// The portrait main screen's grid, bar and story button.
extern const MainGridShape portraitGrid;
/// The landscape main screen's: larger, for the right half's room.
extern const MainGridShape landscapeGrid;

/// Sizes the stage grid, the page bar and the story button under `canvasRoot` (built by `BuildMainLayout`) and
/// places their children for `shape`; the grid's page width changes with it, so its scroll snaps again after.
void ShapeMainGrid(engine::Node& canvasRoot, const MainGridShape& shape);

/// Builds the root canvas "Canvas" with the background, header, grid, page bar and story button.
MainView BuildMainLayout(engine::Scene& scene);
/// Builds the hand hint and the difficulty board "LevelBoard" (closed) above what exists under the canvas.
void BuildLevelBoard(MainView& view);

} // namespace screens
