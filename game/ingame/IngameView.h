// The nodes and components of the in-game scene that the managers drive, as the layout built them.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/ingame/ColorSet.h"
#include "game/ingame/explain/ExplainView.h"

#include <array>

namespace ingame {

/// One board cell on screen.
struct CellView {
    engine::Node* node = nullptr;
    engine::PointerHandler* press = nullptr;
    engine::Image* boardImage = nullptr;
    engine::Text* mainText = nullptr;
    std::array<engine::Text*, 9> noteList{};
    engine::Image* effectImage = nullptr;
    /// The wrong mark (a ring around the digit) and the hinted mark (a corner tab); inactive unless they apply.
    engine::Image* wrongMark = nullptr;
    engine::Image* hintMark = nullptr;
};

/// One number pad button on screen.
struct NumberButtonView {
    engine::Node* node = nullptr;
    engine::Button* button = nullptr;
    engine::Image* face = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Node* barNode = nullptr;
    engine::Image* buttonBar = nullptr;
    /// How many of the digit are still to place.
    engine::Text* leftText = nullptr;
};

/// One control button: the press target, its picture and its label.
struct ControlView {
    engine::Node* node = nullptr;
    engine::Button* button = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* label = nullptr;
};

/// A header icon button.
struct HeaderButtonView {
    engine::Node* node = nullptr;
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
};

/// Everything the managers of the scene touch.
struct IngameView {
    engine::Node* canvasNode = nullptr;
    engine::Canvas* mainCanvas = nullptr;
    engine::Image* page = nullptr;

    // Header.
    HeaderButtonView back, tutorial, color, options;
    /// The pause button ("Canvas/Header/Pause").
    HeaderButtonView pause;
    engine::Text* stageLabel = nullptr;
    engine::Text* stageText = nullptr;
    engine::Image* levelPill = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* timerText = nullptr;

    // Board.
    engine::Node* boardNode = nullptr;
    engine::Image* boardFrame = nullptr;
    std::array<engine::Image*, 9> boxImages{};
    std::array<CellView, 81> cells{};
    engine::Image* clearBoardEffectImage = nullptr;
    engine::Node* clearBlockObject = nullptr;
    engine::Node* hintEffectObject = nullptr;
    engine::Image* hintEffectImage = nullptr;

    // Controls.
    ControlView undo, redo, erase, mode, deleteNotes, fillNotes, hint;
    /// Free play only: another puzzle of the band ("Canvas/Controls/NewPuzzle"; null on a stage).
    ControlView newPuzzle;
    /// While the player's own puzzle is typed: paste one ("Canvas/Controls/Paste"), play the typed one ("UsePuzzle").
    ControlView paste, usePuzzle;
    /// The message over the board's lower part ("Canvas/Board/OwnMessage/Text").
    engine::Text* ownMessage = nullptr;
    /// The Explain control ("Canvas/Controls/Explain") and its panel.
    ControlView explainControl;
    explain::ExplainView explain;
    engine::CanvasGroup* hintCG = nullptr;
    engine::Node* hintCountImage = nullptr;
    engine::Text* hintCountText = nullptr;
    engine::Node* hintShowImage = nullptr;

    // Number pad.
    std::array<NumberButtonView, 9> numberButtons{};

    // The prompt when the hints are gone and ads are declined ("Canvas/NoHints", inactive until shown).
    engine::Node* noHintsPanel = nullptr;
    engine::Button* noHintsAllowButton = nullptr;
    engine::Button* noHintsCloseButton = nullptr;

    // The pause cover over the whole board ("Canvas/Pause", inactive until paused): a press anywhere resumes.
    engine::Node* pauseNode = nullptr;
    engine::Image* pauseFace = nullptr;
    engine::Button* pauseCoverButton = nullptr;
    engine::Text* pauseTitle = nullptr;
    engine::Text* pauseTime = nullptr;
    engine::Button* resumeButton = nullptr;

    // The cover over the board while a free-play puzzle is being made ("Canvas/Making"), with its spinner.
    engine::Node* makingNode = nullptr;
    engine::Image* spinner = nullptr;
    engine::Text* makingText = nullptr;

    // Colour panel.
    engine::Node* colorPanel = nullptr;
    engine::CanvasGroup* colorCG = nullptr;
    engine::Node* colorRT = nullptr;
    engine::Image* colorCard = nullptr;
    engine::Text* colorTitle = nullptr;
    std::array<engine::Button*, kThemeCount> colorButtonList{};
    std::array<engine::Image*, kThemeCount> colorMarks{};
    std::array<engine::Text*, kThemeCount> colorNames{};
    engine::Button* colorCloseButton = nullptr;
    engine::Text* colorCloseText = nullptr;
};

} // namespace ingame
