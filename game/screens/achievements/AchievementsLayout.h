// The look of the achievements screen: a night-sky card with a heading, eleven rows and a close button.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <array>

namespace screens {

/// One row's parts.
struct AchievementRowView {
    engine::Node* node = nullptr;
    engine::Image* background = nullptr;
    engine::Image* picture = nullptr;
    engine::Node* check = nullptr; // shown when unlocked
    engine::Node* lock = nullptr;  // shown when locked
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Text* state = nullptr; // the unlock date, or the locked label
};

/// The screen's parts.
struct AchievementsView {
    engine::Node* panel = nullptr; // everything; inactive while the screen is closed
    engine::CanvasGroup* group = nullptr;
    engine::Node* card = nullptr; // scales on opening and closing
    engine::Text* heading = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* closeLabel = nullptr;
    std::array<AchievementRowView, 11> rows{};
};

/// Colours of a row in its two states.
namespace achievementstyle {
inline constexpr engine::Color unlockedRow = engine::Color::Hex(0x2e4486, 1.0f);
inline constexpr engine::Color lockedRow = engine::Color::Hex(0x0f1a3c, 0.9f);
inline constexpr engine::Color unlockedTitle = engine::Color::Hex(0xffe69a);
inline constexpr engine::Color lockedTitle = engine::Color::Hex(0xc4cad8);
inline constexpr engine::Color unlockedText = engine::Color::Hex(0xfff4dc);
inline constexpr engine::Color lockedText = engine::Color::Hex(0x8f98ad);
inline constexpr engine::Color unlockedPicture = engine::Color::Hex(0xffffff);
inline constexpr engine::Color lockedPicture = engine::Color::Hex(0xffffff, 0.55f);
} // namespace achievementstyle

/// Builds the screen under `canvas` ("Panel", closed: inactive, alpha 0, taking no input).
AchievementsView BuildAchievementsLayout(engine::Node& canvas);

} // namespace screens
