// The story viewer's behaviour.
#include "game/screens/story/StoryManager.h"

#include "engine/input/Input.h"
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/gallery/IllustManager.h"
#include "game/screens/main/PageArrows.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/story/StoryPages.h"
#include "game/text/StoryChapters.h"
#include "game/text/TextIds.h"

#include <algorithm>

namespace screens {

namespace {
// The last open page: what the main screen's gallery set, and what the records themselves say, so that the viewer
// opened on its own (`--scene 03.Story`) shows the pages the player has reached.
int OpenStory() {
    int open = GameManager::Instance ? GameManager::Instance->openStory : 0;
    if (UserData::Instance) open = std::max(open, game::LastUnlockedChapter(UserData::Data().clearStage()));
    return open;
}
} // namespace

StoryManager::StoryManager(const StoryView& view)
    : backButton(view.backButton), illustImages(view.illustImages), nextPageButton(view.nextPageButton),
      prevPageButton(view.prevPageButton), buttonOnColor(style::arrowOn), buttonOffColor(style::arrowOff),
      prevButtonImage(view.prevButtonImage), nextButtonImage(view.nextButtonImage), pageDotImages(view.pageDotImages),
      illustTitle(view.illustTitle), illustContent(view.illustContent), pageScroll(view.scroll),
      MainCanvas(view.canvas), view(view) {}

void StoryManager::SetCurrentPage(int value) {
    _currentPage = value;
    ShowPage(value);
}

void StoryManager::Awake() {
    backButton->onClick = [this] { BackButtonEvent(); };
    nextPageButton->onClick = [this] { NextPageButtonEvent(); };
    prevPageButton->onClick = [this] { PrevPageButtonEvent(); };
    // A drag that settles on another page shows it like the arrows do.
    pageScroll->onPageChanged = [this](int page) {
        // A scroll started by ShowPage reports a page that is already current, so this check keeps
        // it from being shown twice.
        if (page != _currentPage) ShowPage(page);
    };
    view.heading->SetText(style::Localized(game::TextIds::MainStory));
}

void StoryManager::Start() {
    _currentPage = 0;
    ShowPage(0);
}

void StoryManager::Update() {
    if (engine::Input::GetButtonDown("Cancel")) {
        BackButtonEvent();
        // Leaving ends the handling here, so an arrow key in the same frame does not turn the page
        // as well.
        return;
    }
    if (engine::Input::GetKeyDown(engine::Key::Left)) PrevPageButtonEvent();
    if (engine::Input::GetKeyDown(engine::Key::Right)) NextPageButtonEvent();
}

void StoryManager::ShowPage(int pageIndex) {
    UpdatePageDot(pageIndex);
    ShowIllust(pageIndex);
    // Must follow ShowIllust, which stores a valid page in _currentPage. After a drag the two then
    // agree and no scroll starts; after an arrow they differ and the scroll moves.
    if (pageScroll->CurrentPage() != _currentPage) pageScroll->GoToPage(_currentPage);
}

void StoryManager::UpdatePageDot(int pageIndex) {
    // Clearing all dots first means the previous page need not be known. An index out of range
    // leaves them all off.
    for (auto* dot : pageDotImages)
        dot->sprite = offDotSprtie;
    if (pageIndex >= 0 && pageIndex < int(pageDotImages.size())) pageDotImages[size_t(pageIndex)]->sprite = onDotSprtie;
}

void StoryManager::ShowIllust(int t) {
    int last = int(illustImages.size()) - 1;
    if (t < 0 || t > last) return;
    ArrowStates arrows = PageArrows(t, last + 1);
    ShowArrow(prevButtonImage, arrows.previous, buttonOnColor, buttonOffColor);
    ShowArrow(nextButtonImage, arrows.next, buttonOnColor, buttonOffColor);
    int open = OpenStory();
    // Every page shows its own picture or its lock, so that a drag reveals the neighbours as they are.
    for (size_t i = 0; i < illustImages.size(); ++i) {
        bool unlocked = int(i) <= open;
        illustImages[i].SetActive(unlocked);
        view.lockImages[i].SetActive(!unlocked);
    }
    lockImage = view.lockImages[size_t(t)];
    // Every page shares one type size in the player's language (measured again only when the language changes).
    illustContent->SetFitGroup(StoryPageTexts(last + 1));
    if (open < t) {
        illustTitle->SetText("STAGE " + std::to_string(UnlockStageOf(t)));
        illustContent->SetText(style::Localized(game::TextIds::ButtonLock));
    } else {
        illustImages[size_t(t)].PlayAnimation();
        illustTitle->SetText(style::Localized(game::TextIds::TitleId(t)));
        illustContent->SetText(style::Localized(game::TextIds::StoryId(t)));
    }
    _currentPage = t;
}

void StoryManager::NextPageButtonEvent() {
    PlayButtonSound();
    // The size is made an int before subtracting, so an empty list gives -2 and not a huge
    // unsigned number. With 12 pages the last step goes from 10 to 11; on page 11 only the sound
    // plays.
    if (_currentPage <= int(illustImages.size()) - 2) {
        ++_currentPage;
        ShowPage(_currentPage);
    }
}

void StoryManager::PrevPageButtonEvent() {
    PlayButtonSound();
    if (_currentPage > 0) {
        --_currentPage;
        ShowPage(_currentPage);
    }
}

void StoryManager::BackButtonEvent() {
    PlayButtonSound();
    Marlowen::SceneLoadingManager::LoadScene("02.Main");
}

} // namespace screens
