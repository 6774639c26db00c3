// The consent popup's handlers.
#include "game/screens/terms/TermsOfServicePopup.h"
#include "game/screens/boot/TermsVersion.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Node.h"
#include "game/player/UserData.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/terms/DocumentViewer.h"
#include "game/text/TextIds.h"

namespace screens {

namespace {

// Runs the consent popup: the constructor copies the widget pointers out of the TermsView, and
// Awake fills the labels and connects each widget to a handler. The toggle handlers decide whether
// the start button takes presses. Accept and start both record the shipped terms version, then go
// through Leave to the title scene.
void SetLabel(engine::Text* text, std::string_view id) {
    if (text) text->SetText(style::Localized(id));
}
} // namespace

TermsOfServicePopup::TermsOfServicePopup(const TermsView& view)
    : boardCanvasGroup(view.boardCanvasGroup), serviceToggle(view.serviceToggle),
      serviceLinkButton(view.serviceLinkButton), serviceText(view.serviceText), privacyToggle(view.privacyToggle),
      privacyLinkButton(view.privacyLinkButton), privacyText(view.privacyText), acceptButton(view.acceptButton),
      acceptButtonText(view.acceptButtonText), gamestartButton(view.gamestartButton),
      gamestartButtonText(view.gamestartButtonText), fade(view.fade), heading(view.heading) {
    // Gives null when the button or its "Label" child is missing; SetLabel later skips such an
    // entry.
    auto labelOf = [](CustomButton* button) {
        engine::Node* label = button ? button->GetNode().Child("Label") : nullptr;
        return label ? label->Get<engine::Text>() : nullptr;
    };
    linkLabels[0] = labelOf(serviceLinkButton);
    linkLabels[1] = labelOf(privacyLinkButton);
}

void TermsOfServicePopup::Awake() {
    SetLabel(serviceText, game::TextIds::Service);
    SetLabel(privacyText, game::TextIds::Privacy);
    SetLabel(acceptButtonText, game::TextIds::Accept);
    SetLabel(gamestartButtonText, game::TextIds::Gamestart);
    SetLabel(heading, game::TextIds::TermsTitle);
    for (auto* label : linkLabels)
        SetLabel(label, game::TextIds::TermsView);
    // Both label and handler setup differ here: SetLabel tolerates null texts, but the toggles and
    // buttons are dereferenced unchecked, so the view must supply them.
    gamestartButton->SetInteractable(false);
    serviceToggle->onValueChanged = [this](bool b) { ServiceToggleEvent(b); };
    privacyToggle->onValueChanged = [this](bool b) { PrivacyToggleEvent(b); };
    serviceLinkButton->onClick = [this] { ServiceLinkButtonEvent(); };
    privacyLinkButton->onClick = [this] { PrivacyLinkButtonEvent(); };
    acceptButton->onClick = [this] { AcceptButtonEvent(); };
    gamestartButton->onClick = [this] { StartButtonEvent(); };
    engine::Focus::SetStart(&acceptButton->GetNode()); // Return accepts all
}

void TermsOfServicePopup::ServiceToggleEvent(bool b) {
    PlayButtonSound();
    // Unticking either box is enough to disable start. Ticking enables it only if the other box is
    // already on: with privacy off, ticking service changes nothing, and ticking privacy
    // afterwards enables the button.
    if (!b)
        gamestartButton->SetInteractable(false);
    else if (privacyToggle->isOn)
        gamestartButton->SetInteractable(true);
}

void TermsOfServicePopup::PrivacyToggleEvent(bool b) {
    PlayButtonSound();
    if (!b)
        gamestartButton->SetInteractable(false);
    else if (serviceToggle->isOn)
        gamestartButton->SetInteractable(true);
}

void TermsOfServicePopup::ServiceLinkButtonEvent() {
    PlayButtonSound();
    DocumentViewer::Show(LegalDocument::Terms);
}

void TermsOfServicePopup::PrivacyLinkButtonEvent() {
    PlayButtonSound();
    DocumentViewer::Show(LegalDocument::Privacy);
}

void TermsOfServicePopup::AcceptButtonEvent() {
    PlayButtonSound();
    // Consent is recorded directly here, so it doesn't depend on the toggles' callbacks or on the
    // start button becoming interactable.
    boot::RecordTermsAccepted(engine::PrefStore::Instance(), boot::ShippedTermsVersion());
    serviceToggle->SetIsOn(true);
    privacyToggle->SetIsOn(true);
    Leave();
}

// Doesn't check the boxes itself; the toggle handlers keep the button disabled until both are on.
void TermsOfServicePopup::StartButtonEvent() {
    PlayButtonSound();
    boot::RecordTermsAccepted(engine::PrefStore::Instance(), boot::ShippedTermsVersion());
    Leave();
}

void TermsOfServicePopup::Leave() {
    // Ends any tween still running on the group, so that it can't compete with the fade-out for
    // the alpha.
    engine::Tweens::Kill(boardCanvasGroup);
    engine::Tweens::Fade(*boardCanvasGroup, 0, 0.25f).SetEase(engine::Ease::Linear);
    // Requested right after the fade is started, without waiting for its 0.25 seconds to finish.
    Marlowen::SceneLoadingManager::LoadScene("01.Title");
}

} // namespace screens
