// The tutorial overlay: seven illustrated pages with page dots, previous and next, opened by itself once.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "game/ingame/panels/PanelViews.h"
#include "game/ingame/panels/PanelWidgets.h"

#include <string>
#include <vector>

namespace ingame::panels {

/// One tutorial page and its short animation (a gentle pop of its picture).
class IngameTutoScene {
public:
    engine::Node* node = nullptr;
    /// The node the page's animation moves, or nullptr for a page without one.
    engine::Node* tutoAnimation = nullptr;
    /// Seconds of the animation.
    static constexpr float animationSeconds = 0.45f;
    /// Scale the picture starts from.
    static constexpr float animationStartScale = 0.9f;
    /// Stops the page's animation and plays it from the start.
    void PlayAnimtaion();
};

/// The tutorial overlay, one per scene.
class IngameTutorial : public engine::Behaviour {
public:
    /// The scene's tutorial while the scene lives.
    static inline IngameTutorial* Instance = nullptr;

    explicit IngameTutorial(const TutorialView& view);

    /// The overlay's group and whether it is open (read by the back key's routing).
    engine::CanvasGroup* tutorialCG = nullptr;
    bool isIngameTutorialOpen = false;
    /// The pages in order, the text fields filled at each opening, the page-0 extra text and the page dots.
    std::vector<IngameTutoScene> tutorialSceneList;
    std::vector<engine::Text*> tutoTextList;
    engine::Node* tutoZeroTextObject = nullptr;
    std::vector<engine::Image*> dotList;
    std::string onPageDotSprite = "art/ui/page-dot-on.svg";
    std::string offPageDotSprite = "art/ui/page-dot-off.svg";
    /// The navigation buttons' pictures and their tints: one that can move, one at the end of the pages.
    engine::Image* tutoPrevButtonImage = nullptr;
    engine::Image* tutoNextButtonImage = nullptr;
    engine::Color onButtonColor = look::ink;
    engine::Color offButtonColor = look::ink.WithAlpha(0.25f);

    /// Seconds of the overlay's fade.
    static constexpr float fadeSeconds = 0.5f;
    /// The last page's index.
    static constexpr int lastPage = TutorialView::pageCount - 1;

    void Awake() override;
    void Start() override;
    /// While open: the arrow keys and Page Up/Down turn the pages.
    void Update() override;
    ~IngameTutorial() override;

    /// Opens the overlay at page 0 with the texts in the player's language.
    void ShowTuto();
    /// Closes the overlay (close button, back key); the page number stays.
    void HideTuto();
    /// Page buttons: one page back, one page on (clamped; at an end only the click plays).
    void PrevTutoEvent();
    void NextTutoEvent();
    /// Shows page `page`; a page outside 0-6 clamps the page number and changes nothing on screen.
    void UIUpdate(int page);
    /// The current page.
    int tutoPage() const { return _tutoPage; }
    /// Shows page `page` (as `UIUpdate`).
    void SetTutoPage(int page) { UIUpdate(page); }

    /// Whether the tutorial opens by itself: no "Tuto" record yet and no stage cleared.
    static bool OpensByItself(bool hasTutoRecord, int clearStage);

private:
    int _tutoPage = 0;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* keysButton = nullptr;
};

} // namespace ingame::panels
