// Building, showing and answering the consent dialog.
#include "services/ads/ConsentDialog.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Focus.h"
#include "services/ads/AdsUi.h"

namespace ads {

// Builds the dialog once and afterwards only switches its root node on and off. Show stores the
// caller's handler and activates the root; either button goes through Answer, which hides the
// dialog and passes the choice to that handler. The root's active flag is the only record of being
// open, so there is no second flag to keep in step.
void ConsentDialog::Build() {
    root = &engine::SceneManager::AddPersistentCanvas("AdConsent", sortOrder);
    auto& backdrop = ui::Fill(root->AddChild("Backdrop"));
    backdrop.Add<engine::Image>("", ui::colours::night.WithAlpha(0.82f)); // takes the pointer: nothing below
    auto& panel = ui::Place(root->AddChild("Panel"), {0, 0}, {900, 960});
    panel.Add<engine::Image>("art/ui/panel", engine::Color{});
    ui::Picture(panel, "Icon", "art/ui/icon-video", {0, -330}, {130, 130}, ui::colours::moon);
    ui::Label(panel, "Title", texts.title, {0, -210}, {780, 80}, 58, ui::colours::moon).bold = true;
    ui::Label(panel, "Message", texts.message, {0, -40}, {760, 240}, 44);
    auto& agree = ui::TextButton(panel, "Agree", texts.agree, {0, 170}, {520, 120}, "art/ui/button", ui::colours::moon,
                                 [this] { Answer(true); });
    root->Add<engine::FocusPanel>().mainAction = &agree.GetNode(); // the first button
    ui::TextButton(panel, "Decline", texts.decline, {0, 320}, {520, 110}, "art/ui/button-white", ui::colours::white,
                   [this] { Answer(false); });
}

void ConsentDialog::Show(std::function<void(bool)> onAnswer) {
    if (!root) Build();
    pending = std::move(onAnswer);
    root->SetActive(true);
}

bool ConsentDialog::IsOpen() const { return root && root->IsActiveSelf(); }

void ConsentDialog::Answer(bool agreed) {
    // A press that arrives once the dialog is hidden is dropped, so one Show gives at most one
    // answer.
    if (!IsOpen()) return;
    root->SetActive(false);
    // Moved out before the call, so a handler that calls Show again does not have its new
    // `pending` wiped.
    auto answer = std::move(pending);
    pending = nullptr;
    if (answer) answer(agreed);
}

} // namespace ads
