// The look of the options panel: the main column, the language sub-panel and the reset confirmation.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace screens {

/// Anchored positions of the sliding parts of the panel.
namespace optionpos {
inline constexpr engine::Vec2 columnRest{0, -60};
inline constexpr engine::Vec2 columnOut{-600, -60};
inline constexpr engine::Vec2 subRest{600, -60};
inline constexpr engine::Vec2 subIn{0, -60};
} // namespace optionpos

/// The parts of the options panel that `MainOption` drives.
struct OptionsView {
    engine::CanvasGroup* optionCG = nullptr;
    engine::Node* optionRT = nullptr;
    engine::Node* optionButtonRT = nullptr;
    engine::Button* dim = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* keysButton = nullptr; ///< opens the "Keys" page
    engine::Node* sfxOnButtonImage = nullptr;
    engine::Node* sfxOffButtonImage = nullptr;
    engine::Node* bgmOnButtonImage = nullptr;
    engine::Node* bgmOffButtonImage = nullptr;
    engine::Button* sfxButton = nullptr;
    engine::Button* bgmButton = nullptr;
    engine::Text* sfxState = nullptr;
    engine::Text* bgmState = nullptr;
    engine::CanvasGroup* achieveCG = nullptr;
    engine::CanvasGroup* googleLoginCG = nullptr;
    engine::Node* achieveRT = nullptr;
    engine::Node* googleRT = nullptr;
    engine::Button* achieveButton = nullptr;
    engine::Button* googleButton = nullptr;
    engine::Node* langUI = nullptr;
    engine::Button* langButton = nullptr;
    engine::Button* langBackButton = nullptr;
    engine::Button* resetButton = nullptr;
    engine::Node* resetUI = nullptr;
    engine::Text* resetUIText = nullptr;
    engine::Button* resetYesButton = nullptr;
    engine::Button* resetNoButton = nullptr;
    engine::Node* resetAnimObject = nullptr;
    engine::CanvasGroup* gdprCG = nullptr;
    engine::Button* gdprButton = nullptr;
    engine::Text* gdprText = nullptr;
    engine::Node* gdprLine = nullptr; ///< the terms link's underline, as wide as its text
    std::array<engine::Button*, 7> languageButtonList{};
    std::array<engine::Node*, 7> languageSelectImage{};
    std::array<engine::Text*, 7> languageTextList{};
    /// Fixed labels and the text identifiers they show.
    std::vector<std::pair<engine::Text*, std::string>> labels;
};

/// Builds the closed panel "Option" under `canvas`.
OptionsView BuildOptionsLayout(engine::Node& canvas);

/// Spaces the main column's rows evenly around its middle, with or without the sign-in row, so that a hidden
/// sign-in button leaves no empty slot.
void StackMenuRows(const OptionsView& view, bool signInShown);

} // namespace screens
