// The nodes and components of the in-game panels that their managers drive, as the layout built them.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace ingame::panels {

/// The clear panel ("Canvas/ClearPanel").
struct ClearPanelView {
    engine::Node* panel = nullptr;
    engine::CanvasGroup* clearCG = nullptr;
    engine::Node* clearBoard = nullptr;
    engine::Text* clearStage = nullptr;
    engine::Text* clearLevel = nullptr;
    engine::Image* levelBadge = nullptr;
    engine::Button* clearMainButton = nullptr;
    engine::Button* clearNextButton = nullptr;
    /// The stage's time ("Time 3:45") and the new-best line.
    engine::Text* clearTime = nullptr;
    engine::Text* clearSolvedWith = nullptr;
    engine::Text* clearNewBest = nullptr;
};

/// The in-game options panel ("Canvas/OptionPanel").
struct OptionPanelView {
    engine::Node* panel = nullptr;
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
    /// The play aids' switches: the header timer and the marking of mistakes.
    engine::Button* timerButton = nullptr;
    engine::Node* timerOnImage = nullptr;
    engine::Node* timerOffImage = nullptr;
    engine::Button* mistakesButton = nullptr;
    engine::Node* mistakesOnImage = nullptr;
    engine::Node* mistakesOffImage = nullptr;
    /// Whether a lost window focus covers the board.
    engine::Button* pauseOnFocusLossButton = nullptr;
    engine::Node* pauseOnFocusLossOnImage = nullptr;
    engine::Node* pauseOnFocusLossOffImage = nullptr;
    /// The ads answer as a switch (on: ads for hints allowed); hidden in a build without ads.
    engine::Button* adsButton = nullptr;
    engine::Node* adsOnImage = nullptr;
    engine::Node* adsOffImage = nullptr;
    /// Opens the statistics screen.
    engine::Button* statsButton = nullptr;
    /// Opens the "Keys" page.
    engine::Button* keysButton = nullptr;
    /// The restart confirmation over the card ("Confirm", inactive until asked), its two answers.
    engine::Node* confirmNode = nullptr;
    engine::Button* confirmYesButton = nullptr;
    engine::Button* confirmNoButton = nullptr;
};

/// One tutorial page: its node and the node its animation moves.
struct TutoPageView {
    engine::Node* page = nullptr;
    engine::Node* picture = nullptr;
    engine::Text* text = nullptr;
};

/// The tutorial overlay ("Canvas/Tutorial").
struct TutorialView {
    /// Number of pages.
    static constexpr int pageCount = 7;
    engine::Node* panel = nullptr;
    engine::CanvasGroup* tutorialCG = nullptr;
    std::array<TutoPageView, pageCount> pages{};
    /// The page texts, in page order (page i shows the text "tuto0{i+1}").
    std::vector<engine::Text*> tutoTextList;
    engine::Node* tutoZeroTextObject = nullptr;
    std::array<engine::Image*, pageCount> dotList{};
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Image* tutoPrevButtonImage = nullptr;
    engine::Image* tutoNextButtonImage = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* keysButton = nullptr;
};

/// Every panel of the scene.
struct PanelsView {
    ClearPanelView clear;
    OptionPanelView option;
    TutorialView tutorial;
};

} // namespace ingame::panels
