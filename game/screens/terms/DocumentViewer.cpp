// Building, filling, scrolling and closing the reader of the terms of use and the privacy notice.
#include "game/screens/terms/DocumentViewer.h"
#include "engine/ui/Focus.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/UrlLauncher.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRuntime.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/terms/DocumentScroll.h"
#include "game/text/Language.h"
#include "game/text/TextDataResource.h"
#include "game/text/TextIds.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace {
// Shows one of two legal texts on a card that lives across scenes and is hidden rather than
// destroyed when closed. The static entry creates the single instance if needed and passes the
// document on. Opening loads the asset for the current language, splits the heading from the body,
// refreshes the labels, measures the text and scrolls to the top. While open, each update handles
// the keys and then fits the card and text to the window again. The nodes are built once in Awake,
// which must have run before a document is opened.
const char* TitleId(LegalDocument document) { return document == LegalDocument::Terms ? "Service" : "Privacy"; }
LegalDocument Other(LegalDocument document) {
    return document == LegalDocument::Terms ? LegalDocument::Privacy : LegalDocument::Terms;
}
} // namespace

std::string LegalDocumentAsset(LegalDocument document, int languageCode) {
    std::string column(game::LanguageColumn(game::LanguageFromCode(languageCode)));
    return std::string("text/legal/") + (document == LegalDocument::Terms ? "terms-" : "privacy-") + column + ".txt";
}

DocumentViewer::DocumentViewer() { Instance = this; }

// Clears the pointer only if it still names this object, so a viewer created later stays
// registered.
DocumentViewer::~DocumentViewer() {
    if (Instance == this) Instance = nullptr;
}

// The constructor sets Instance, which is why it can be used right after the viewer is added.
void DocumentViewer::Show(LegalDocument document) {
    if (!Instance) engine::SceneManager::AddPersistent<DocumentViewer>();
    Instance->Open(document);
}

bool DocumentViewer::IsOpen() { return Instance && Instance->open; }

void DocumentViewer::Awake() {
    root = &engine::SceneManager::AddPersistentCanvas("DocumentViewer", sortOrder);
    style::Dim(*root, "Dim", 0.8f).onClick = [] {}; // takes every press outside the card
    auto& focusPanel = root->Add<engine::FocusPanel>();
    card = &style::Anchor(root->AddChild("Card"), {0.5f, 0.5f}, {0, 0}, {1000, 1760});
    auto& picture = card->Add<engine::Image>("art/ui/panel-cream");
    picture.slice = 56;
    title = &style::Label(*card, "Title", "", {0, -800}, {880, 100}, style::headingSize, style::ink);
    title->bold = true;

    auto& viewport = style::Anchor(card->AddChild("Viewport"), {0.5f, 0.5f}, {0, -10}, {900, 1400});
    viewport.Add<engine::Mask>();
    viewport.Add<engine::Image>("", engine::Color{1, 1, 1, 0}); // takes the pointer for dragging and the wheel
    scroll = &viewport.Add<DocumentScroll>();
    auto& content = viewport.AddChild("Content");
    // Anchor and pivot both sit at the top, so the text grows downwards when its height is set.
    content.rect.anchorMin = content.rect.anchorMax = {0.5f, 0};
    content.rect.pivot = {0.5f, 0};
    // The height stays 0 until FitContent has measured the text.
    content.rect.size = {860, 0};
    body = &content.Add<engine::Text>("", style::bodySize, style::ink);
    body->hAlign = engine::HAlign::Left;
    body->vAlign = engine::VAlign::Top;
    // The text keeps its set size, which is the size FitContent measures with. Shrinking to fit
    // would make the measured height wrong.
    body->bestFit = false;
    scroll->content = &content;
    scroll->lineStep = style::bodySize * 3;

    auto& other = style::PillButton(*card, "Other", "", {-255, 790}, {410, 110}, "art/ui/button-white");
    // Open plays no sound of its own, so the button does. Close plays its own, so the Close button
    // only calls it.
    other.onClick = [this] {
        PlayButtonSound();
        Open(Other(current));
    };
    otherLabel = other.GetNode().Child("Label")->Get<engine::Text>();
    // The one web address of the texts: where to ask questions or ask for the cloud copy to be deleted.
    auto& contact = style::PillButton(*card, "Contact", "", {85, 790}, {250, 110}, "art/ui/button-white");
    contact.onClick = [] {
        PlayButtonSound();
        engine::UrlLauncher::Open(contactAddress);
    };
    contactLabel = contact.GetNode().Child("Label")->Get<engine::Text>();
    auto& close = style::PillButton(*card, "Close", "", {335, 790}, {230, 110});
    close.onClick = [this] { Close(); };
    closeLabel = close.GetNode().Child("Label")->Get<engine::Text>();
    focusPanel.mainAction = &close.GetNode(); // the arrows scroll the text; Return closes it
    root->SetActive(false);
}

// Shrinks the card when the canvas is smaller than 1080 by 1920 units and never enlarges it. A
// 1080 by 1440 canvas gives min(1, 0.75) = 0.75.
float DocumentViewer::FitScale() const {
    auto* canvas = root ? root->Get<engine::Canvas>() : nullptr;
    if (!canvas) return 1;
    engine::Vec2 size = canvas->Size();
    float fit = std::min(size.x / 1080.f, size.y / 1920.f);
    return fit > 0.999f ? 1.f : fit;
}

void DocumentViewer::FitContent() {
    auto* canvas = root->Get<engine::Canvas>();
    auto* renderer = engine::UiRuntime::GetRenderer();
    // Output pixels per unit of the card's content: the canvas factor times the card's own shrink.
    const float scale = canvas ? canvas->ScaleFactor() * FitScale() : 1.f;
    // Update calls this every frame, so an unchanged scale and text length skip the measuring.
    // Length alone can't tell two texts of equal size apart, which is why Open resets fittedScale.
    if (!renderer || scale <= 0 || (scale == fittedScale && body->text.size() == fittedLength)) return;
    engine::TextStyle look;
    look.pixelSize = std::max(4, int(std::lround(body->fontSize * scale)));
    look.wrapWidth = int(std::lround(body->GetNode().rect.size.x * scale));
    look.face = engine::UiRuntime::TextFace();
    // Measured in pixels, stored in units: 2400 pixels at scale 0.5 make 4800 units, and the
    // margin brings the node to 4860.
    const float height = renderer->MeasureText(body->text, look).y / scale;
    body->GetNode().rect.size.y = height + bottomMargin;
    fittedScale = scale;
    fittedLength = body->text.size();
    scroll->ScrollBy(0); // within the new ends
}

void DocumentViewer::Open(LegalDocument document) {
    current = document;
    const int language = game::TextDataResource::CurrentLanguageCode();
    const std::string asset = LegalDocumentAsset(document, language);
    auto text = engine::Resources::LoadText(asset);
    // A failed load is logged, and the card still opens with an empty body and the localized
    // title.
    if (!text) engine::Log::Error("document viewer: cannot read " + asset);
    // The first line is the heading, shown on the card above the scrolling text.
    std::string whole = text.value_or("");
    // Without a line break, find gives npos, and the clamp makes the whole text the heading.
    const size_t lineEnd = std::min(whole.find('\n'), whole.size());
    std::string heading = whole.substr(0, lineEnd);
    // Skips blank lines after the heading: "Terms\n\nText" has lineEnd 5 and bodyStart 7. The
    // clamp matters when nothing follows, since substr throws for a start beyond the end.
    const size_t bodyStart = std::min(whole.find_first_not_of('\n', lineEnd), whole.size());
    body->SetText(whole.substr(bodyStart));
    title->SetText(heading.empty() ? style::Localized(TitleId(document)) : heading);
    otherLabel->SetText(style::Localized(TitleId(Other(document))));
    closeLabel->SetText(style::Localized(game::TextIds::TutoClose));
    contactLabel->SetText(style::Localized(game::TextIds::LegalContact));
    card->scale = {FitScale(), FitScale()};
    // No valid scale is 0, so this forces a new measurement for the new text.
    fittedScale = 0;
    FitContent();
    // Comes after the fit, because the scroll limits depend on the content's new height.
    scroll->ScrollTo(0);
    root->SetActive(true);
    open = true;
}

void DocumentViewer::Close() {
    // A repeated call must not play the sound again.
    if (!open) return;
    PlayButtonSound();
    open = false;
    root->SetActive(false);
}

void DocumentViewer::Update() {
    if (!open) return;
    if (engine::Input::GetButtonDown("Cancel")) {
        engine::Input::ConsumeButton("Cancel"); // the screen below must not also act on this press
        Close();
        return;
    }
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::Down)) scroll->ScrollBy(scroll->lineStep);
    if (Input::GetKeyDown(Key::Up)) scroll->ScrollBy(-scroll->lineStep);
    if (Input::GetKeyDown(Key::PageDown)) scroll->ScrollBy(scroll->PageStep());
    if (Input::GetKeyDown(Key::PageUp)) scroll->ScrollBy(-scroll->PageStep());
    if (Input::GetKeyDown(Key::Home)) scroll->ScrollTo(0);
    if (Input::GetKeyDown(Key::End)) scroll->ScrollTo(scroll->MaxOffset());
    card->scale = {FitScale(), FitScale()}; // a window resized while the viewer is open
    FitContent();
}

} // namespace screens
