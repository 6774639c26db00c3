// The story viewer: twelve pages of pictures and texts, locked until their stage is cleared.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/screens/story/StoryLayout.h"

namespace screens {

/// Runs "03.Story". Page `i` is unlocked when `i <= GameManager.openStory`.
class StoryManager : public engine::Behaviour {
public:
    explicit StoryManager(const StoryView& view);

    engine::Button* backButton = nullptr;
    std::vector<Illust> illustImages;
    /// The lock picture of the page shown (each page has its own, so that a drag shows its neighbours).
    Illust lockImage;
    engine::Button* nextPageButton = nullptr;
    engine::Button* prevPageButton = nullptr;
    engine::Color buttonOnColor;
    engine::Color buttonOffColor;
    engine::Image* prevButtonImage = nullptr;
    engine::Image* nextButtonImage = nullptr;
    std::vector<engine::Image*> pageDotImages;
    engine::Text* illustTitle = nullptr;
    engine::Text* illustContent = nullptr;
    std::string onDotSprtie = "art/ui/page-dot-on";
    std::string offDotSprtie = "art/ui/page-dot-off";
    /// The page-snapping scroll that holds the page pictures (drags turn the pages).
    engine::PageScroll* pageScroll = nullptr;
    engine::Canvas* MainCanvas = nullptr;

    /// The page shown.
    int currentPage() const { return _currentPage; }
    /// Shows page `value`.
    void SetCurrentPage(int value);

    /// Binds the controls and fetches the heading.
    void Awake() override;
    /// Canvas match by the screen's shape, then page 0.
    void Start() override;
    /// The back key and the arrow keys.
    void Update() override;

    /// Shows page `pageIndex` with its dot.
    void ShowPage(int pageIndex);
    /// Marks the dot of `pageIndex`.
    void UpdatePageDot(int pageIndex);
    /// Shows the picture and texts of page `targetIllustIndex` (locked or not); out of range does nothing.
    void ShowIllust(int targetIllustIndex);
    /// The next page (nothing more on the last).
    void NextPageButtonEvent();
    /// The previous page (nothing more on the first).
    void PrevPageButtonEvent();
    /// Back to the main screen.
    void BackButtonEvent();

private:
    StoryView view;
    int _currentPage = 0;
};

} // namespace screens
