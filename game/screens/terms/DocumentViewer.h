// The in-game reader of the terms of use and the privacy notice: offline, scrolling, in the player's language.
#pragma once

#include "engine/scene/Behaviour.h"

#include <cstddef>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Node;
class Text;
} // namespace engine

namespace screens {

class DocumentScroll;

/// The two texts the player accepts.
enum class LegalDocument { Terms, Privacy };

/// The asset that holds `document` in the language of `languageCode` ("text/legal/terms-en.txt", ...); every
/// code outside the seven languages reads the English one.
std::string LegalDocumentAsset(LegalDocument document, int languageCode);

/// A persistent overlay above every scene (sort order `sortOrder`): a card with the document's title, the text in a
/// scroll view (drag, wheel, arrow keys, Page Up/Down, Home/End), a button to the other document, Contact (the
/// project's issue tracker, through engine::UrlLauncher) and Close. The
/// back key closes it before the screen below sees the press.
class DocumentViewer : public engine::Behaviour {
public:
    static inline DocumentViewer* Instance = nullptr;
    static constexpr int sortOrder = 905;
    /// Where the texts send questions and deletion requests; the Contact button opens it in the browser.
    static constexpr const char* contactAddress = "https://github.com/sudokustory/sudoku-story/issues";

    DocumentViewer();
    ~DocumentViewer() override;

    /// Opens `document` in the current language, creating the viewer on first use.
    static void Show(LegalDocument document);
    /// Whether the viewer is open.
    static bool IsOpen();

    void Awake() override;
    void Update() override;
    /// Shows `document` from its top.
    void Open(LegalDocument document);
    void Close();
    LegalDocument Current() const { return current; }

private:
    float FitScale() const;
    /// Sizes the text's node to its wrapped height at the current scale (again when the scale or text changes).
    void FitContent();
    static constexpr float bottomMargin = 60;

    engine::Node* root = nullptr;
    engine::Node* card = nullptr;
    engine::Text* title = nullptr;
    engine::Text* body = nullptr;
    engine::Text* otherLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    engine::Text* contactLabel = nullptr;
    DocumentScroll* scroll = nullptr;
    LegalDocument current = LegalDocument::Terms;
    bool open = false;
    float fittedScale = 0;
    size_t fittedLength = 0;
};

} // namespace screens
