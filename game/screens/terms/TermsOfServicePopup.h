// The consent popup: two check boxes with links, accept-all and start; records the consent and leaves.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/screens/terms/TermsLayout.h"

namespace screens {

/// The terms scene's script. The start button takes presses exactly while both boxes are ticked.
class TermsOfServicePopup : public engine::Behaviour {
public:
    explicit TermsOfServicePopup(const TermsView& view);

    engine::CanvasGroup* boardCanvasGroup = nullptr;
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
    engine::Image* fade = nullptr;

    /// Sets the labels from the text table and disables the start button.
    void Awake() override;

    /// The terms box changed: the start button follows both boxes.
    void ServiceToggleEvent(bool b);
    /// The privacy box changed: the start button follows both boxes.
    void PrivacyToggleEvent(bool b);
    /// Opens the terms-of-service page for the player's language.
    void ServiceLinkButtonEvent();
    /// Opens the privacy-policy page for the player's language.
    void PrivacyLinkButtonEvent();
    /// Records the consent, ticks both boxes, fades the popup and goes to the title.
    void AcceptButtonEvent();
    /// Records the consent, fades the popup and goes to the title.
    void StartButtonEvent();

private:
    void Leave();
    engine::Text* heading = nullptr;
    engine::Text* linkLabels[2] = {nullptr, nullptr};
};

} // namespace screens
