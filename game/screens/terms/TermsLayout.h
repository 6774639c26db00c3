// The look of the terms scene: the night background, the safe-area panel and the consent popup.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/screens/terms/CustomButton.h"

namespace screens {

/// The parts of the terms scene that its scripts drive.
struct TermsView {
    engine::Node* canvasRoot = nullptr;
    engine::Node* safeArea = nullptr;
    engine::CanvasGroup* boardCanvasGroup = nullptr;
    engine::Text* heading = nullptr;
    engine::Toggle* serviceToggle = nullptr;
    CustomButton* serviceLinkButton = nullptr;
    engine::Text* serviceText = nullptr;
    engine::Toggle* privacyToggle = nullptr;
    CustomButton* privacyLinkButton = nullptr;
    engine::Text* privacyText = nullptr;
    CustomButton* acceptButton = nullptr;
    engine::Text* acceptButtonText = nullptr;
    CustomButton* gamestartButton = nullptr;
    engine::Text* gamestartButtonText = nullptr;
    /// A fade picture of the scene, clear at rest; no script uses it.
    engine::Image* fade = nullptr;
};

/// Builds the scene's nodes under the root canvas "Canvas" (popup at "Canvas/SafeArea/Popup").
TermsView BuildTermsLayout(engine::Scene& scene);

} // namespace screens
