// The stage grid's behaviour.
#include "game/screens/main/StageButtonManager.h"

#include "engine/core/PrefStore.h"
#include "engine/ui/Focus.h"
#include "engine/ui/UiRuntime.h"
#include "game/player/UserData.h"
#include "game/screens/gallery/IllustManager.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/main/StageFaces.h"
#include "game/text/StoryChapters.h"

#include <algorithm>

namespace screens {

namespace {
// Without player data the progress counts as 0, so the first stage is the one to play and the
// later ones are locked.
int ClearStage() { return UserData::Instance ? UserData::Data().clearStage() : 0; }
int GameLevel() { return UserData::Instance ? UserData::Opiton().gamelevel : 0; }
} // namespace

StageButtonManager::StageButtonManager(const StageGridView& view)
    : illustIndex(game::illustIndex.begin(), game::illustIndex.end()), scrollSnap(view.scroll), view(view) {
    // `FirstUpdate` takes its cleared pictures from here by `n % playSprites.size()`, so the list
    // must be filled before it runs.
    for (int i = 0; i < 15; ++i)
        playSprites.push_back(FaceSprite(StageFace::Cleared, i));
    // Keeps the order of `view.buttons`: `Awake` uses one index for both lists.
    for (auto& b : view.buttons) {
        StageButton button;
        button.buttonImage = b.buttonImage;
        button.buttonStageText = b.buttonStageText;
        stageButtonList.push_back(button);
    }
    bottomPage.pageIcon = view.pageIcons;
    bottomPage.prevButtonImage = view.prevButtonImage;
    bottomPage.nextButtonImage = view.nextButtonImage;
    bottomPage.buttonOnColor = style::arrowOn;
    bottomPage.buttonOffColor = style::arrowOff;
}

// Clears `Instance` only if it still points here, so a newer manager that has already published
// itself stays reachable.
StageButtonManager::~StageButtonManager() {
    if (Instance == this) Instance = nullptr;
}

void StageButtonManager::Awake() {
    Instance = this;
    // The handler looks its entry up by index at press time. Until `FirstUpdate` has numbered the
    // entries, each `buttonIndex` is still 0.
    for (size_t i = 0; i < view.buttons.size(); ++i)
        view.buttons[i].button->onClick = [this, i] { stageButtonList[i].PlayStage(); };
    scrollSnap->onPageChanged = [this](int page) { bottomPage.UpdatePage(page); };
    view.prevButton->onClick = [this] {
        PlayButtonSound();
        scrollSnap->PreviousPage();
    };
    view.nextButton->onClick = [this] {
        PlayButtonSound();
        scrollSnap->NextPage();
    };
}

void StageButtonManager::Start() {
    FirstUpdate();
    if (IllustManager::Instance) IllustManager::Instance->UpdateIllustImage(GetIllustIndex());
    // The grid and its indicator both open on the page of the next stage (the last page once all are cleared).
    int page = PageOfStage(ClearStage());
    engine::UiRuntime::LayoutAll(); // the scroll's page width comes from the laid-out grid
    scrollSnap->GoToPage(page, false);
    // Set directly, so the indicator is right even if the jump above reports no page change.
    bottomPage.UpdatePage(page);
    // The keyboard starts on the next stage to play.
    if (size_t next = size_t(std::max(0, ClearStage())); next < stageButtonList.size())
        engine::Focus::SetStart(&stageButtonList[next].buttonImage->GetNode());
}

// Can run again after progress or difficulty changed, since each face is worked out afresh. With 7
// stages cleared, indices 0 to 6 are cleared, 7 is next and 8 onwards are locked; a stored board
// turns any of 0 to 7 into `Saved`.
void StageButtonManager::FirstUpdate() {
    int c = ClearStage();
    int level = GameLevel();
    auto& store = engine::PrefStore::Instance();
    for (size_t n = 0; n < stageButtonList.size(); ++n) {
        auto& button = stageButtonList[n];
        int i = int(n);
        button.buttonIndex = i;
        // The key holds the difficulty, so a board left on one level does not mark the stage on
        // another. Locked stages skip the lookup.
        bool hasBoard = i <= c && store.HasKey(BoardKey(i, level));
        // The list is one-based and the grid zero-based: index 9 searches for 10. Open stages skip
        // the search because `FaceFor` ignores its result for them.
        bool unlocks = i > c && std::find(illustIndex.begin(), illustIndex.end(), i + 1) != illustIndex.end();
        StageFace face = FaceFor(i, c, hasBoard, unlocks);
        switch (face) {
        case StageFace::Cleared:
            button.buttonImage->sprite = playSprites[n % playSprites.size()];
            break;
        case StageFace::Next:
            button.buttonImage->sprite = playSprite;
            break;
        case StageFace::Saved:
            button.buttonImage->sprite = saveSprite;
            break;
        case StageFace::IllustLock:
            button.buttonImage->sprite = illustSprite;
            break;
        case StageFace::Locked:
            button.buttonImage->sprite = lockSprite;
            break;
        }
        // The text is set only for faces that show it; a hidden label keeps its old text until it
        // is shown again.
        button.buttonStageText->GetNode().SetActive(ShowsNumber(face));
        if (ShowsNumber(face)) button.buttonStageText->SetText(std::to_string(i + 1));
    }
}

int StageButtonManager::GetIllustIndex() const { return game::LastUnlockedChapter(illustIndex, ClearStage()); }

} // namespace screens
