// The main screen's behaviour.
#include "game/screens/main/MainManager.h"
#include "game/screens/freeplay/FreePlayChooser.h"

#include "game/screens/learn/LearnBook.h"

#include "engine/anim/Tweens.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Focus.h"
#include "game/DebugX.h"
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/gallery/IllustManager.h"
#include "game/screens/main/DataEditor.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/StageButtonManager.h"
#include "game/screens/main/StageFaces.h"
#include "game/screens/options/MainOption.h"
#include "game/screens/stats/StatsScreen.h"
#include "game/text/TextIds.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace {
// Runs the main screen from a copy of the built view. Awake binds the buttons and texts, Start
// shows the stored difficulty, and Update handles the hint hand, the back key and the arrow keys
// each frame. A difficulty choice goes through SetLevel into the user data in memory, and closing
// the board then refreshes the stage grid and saves. Other screens' managers are looked up through
// their Instance at the moment of use and tested for null, so the order in which they are created
// does not matter here.
constexpr std::string_view levelIds[3] = {game::TextIds::LevelEasy, game::TextIds::LevelNormal,
                                          game::TextIds::LevelHard};
// Gives the stored value unchecked, or 0 when there is no user data. Callers have to bring it into
// 0..2 before using it as an index, which they do with LevelIndex or std::clamp.
int GameLevel() { return UserData::Instance ? UserData::Opiton().gamelevel : 0; }
} // namespace

// In the initialisers `view` means the parameter; the member of that name is a copy. The
// difficulty board must already be built when this runs, because its pointers are copied here and
// used unchecked in Awake.
MainManager::MainManager(const MainView& view)
    : backButton(view.backButton), optionButton(view.optionButton), levelButton(view.levelButton),
      storyButton(view.storyButton), levelBoardRT(view.level.board), levelBoardCG(view.level.group),
      levelBackButtons(view.level.backButtons), levelEasyButton(view.level.levelButtons[0]),
      levelNormalButton(view.level.levelButtons[1]), levelHardButton(view.level.levelButtons[2]),
      levelSelectImgae(view.level.selectImages), levelText(view.level.texts), mainLevelImage(view.mainLevelImage),
      levelBoardImage(view.level.picture), MainCanvas(view.canvas), levelHand(view.levelHand), view(view) {}

// The handlers that capture `this` stay on the buttons, so the manager has to live as long as they
// can be clicked. The options and statistics handlers capture nothing and find their screen at
// click time.
void MainManager::Awake() {
    backButton->onClick = [this] { BackButtonEvent(); };
    levelButton->onClick = [this] { ShowLevelButtonEvent(); };
    storyButton->onClick = [this] { StoryButtonEvent(); };
    view.learnButton->onClick = [] { LearnBook::Show(); };
    view.statsButton->onClick = [] {
        if (StatsScreen::Instance) StatsScreen::Instance->Open();
    };
    optionButton->onClick = [] {
        if (MainOption::Instance) MainOption::Instance->ShowOptionUI();
    };
    for (auto* button : levelBackButtons)
        button->onClick = [this] { HideLevel(); };
    levelEasyButton->onClick = [this] { SetLevel(0); };
    levelNormalButton->onClick = [this] { SetLevel(1); };
    levelHardButton->onClick = [this] { SetLevel(2); };
    labels.Add(*view.storyText, std::string(game::TextIds::MainStory));
    labels.Add(*view.level.title, std::string(game::TextIds::LevelTitle));
    for (size_t i = 0; i < levelText.size(); ++i)
        labels.Add(*levelText[i], std::string(levelIds[i]));
    // Update adds its offset to this resting position rather than to the current one, so the
    // bobbing can't drift.
    handRest = levelHand->rect.position;
}

void MainManager::Start() {
    if (auto& play = Hooks().playBgm) play("Main");
    int level = GameLevel();
    // An out-of-range value is only logged, not corrected in the user data; the picture and text
    // below use the index from LevelIndex.
    if (level != LevelIndex(level)) DebugX::LogWarning("difficulty " + std::to_string(level) + " out of range");
    mainLevelImage->sprite = mainLevelSprtie[size_t(LevelIndex(level))];
    view.mainLevelText->SetText(style::Localized(levelIds[LevelIndex(level)]));
    auto& store = engine::PrefStore::Instance();
    // The presence of the key marks the first visit, not its value, so storing 0 is enough to keep
    // the hand hidden next time.
    if (!store.HasKey("Hand")) {
        store.SetInt("Hand", 0);
        levelHand->SetActive(true);
        handShownAt = engine::Time::Now();
    }
    if (GameManager::reloadAchievements) GameManager::reloadAchievements();
    if (auto& load = Hooks().loadReward) load();
}

void MainManager::Update() {
    if (levelHand->IsActiveSelf()) {
        // The hint bobs a few times at 30 steps a second, then rests: an idle screen sleeps.
        constexpr double stepsPerSecond = 30, pace = 5, bobs = 5;
        // Five full sine waves at pace 5 take 5 * 2π / 5, about 6.28 seconds. Ending on a whole
        // wave brings the offset back to about zero, so the hand doesn't jump when it comes to
        // rest.
        constexpr double bobbing = bobs * 2 * 3.14159265358979 / pace;
        double shown = engine::Time::Now() - handShownAt;
        float bob = 0;
        if (shown < bobbing) {
            // Time is rounded down to a thirtieth of a second. At 0.05 s the step is 0.033, the
            // offset is sin(0.167) * 14, about 2.3 units, and the next wake is due in 0.017 s,
            // exactly when the following step begins.
            double step = std::floor(shown * stepsPerSecond) / stepsPerSecond;
            bob = float(std::sin(step * pace)) * 14;
            engine::FrameLoop::WakeIn(step + 1 / stepsPerSecond - shown);
        }
        levelHand->rect.position = {handRest.x, handRest.y + bob};
    }
    // One press closes at most one panel, the first open one in this order, and leaves for the
    // title when none of them is open. The return keeps the arrow keys from acting in the same
    // frame.
    if (engine::Input::GetButtonDown("Cancel")) {
        if (isLevelOpen)
            HideLevel();
        else if (MainOption::Instance && MainOption::Instance->isOptionOpen)
            MainOption::Instance->HideOptionUI();
        else if (IllustManager::Instance && IllustManager::Instance->isShowDetail)
            IllustManager::Instance->HideIllustDetail();
        else if (DataEditor::Instance && DataEditor::Instance->IsOpen())
            DataEditor::Instance->HideEditor();
        else
            BackButtonEvent();
        return;
    }
    bool panelOpen = isLevelOpen || (MainOption::Instance && MainOption::Instance->isOptionOpen) ||
                     (FreePlayChooser::Instance && FreePlayChooser::Instance->IsOpen()) ||
                     (IllustManager::Instance && IllustManager::Instance->isShowDetail) ||
                     (DataEditor::Instance && DataEditor::Instance->IsOpen());
    auto* grid = StageButtonManager::Instance ? StageButtonManager::Instance->scrollSnap : nullptr;
    if (!panelOpen && grid) {
        // Right gives 1, Left gives -1, and both in one frame cancel to 0, which leaves the page
        // alone.
        int step =
            int(engine::Input::GetKeyDown(engine::Key::Right)) - int(engine::Input::GetKeyDown(engine::Key::Left));
        // The page is remembered before turning, so that at the first or last page, where nothing
        // turns, the focus isn't moved either.
        int page = grid->CurrentPage();
        if (step < 0) grid->PreviousPage();
        if (step > 0) grid->NextPage();
        if (grid->CurrentPage() != page) FocusAcrossPage(page, step);
    }
}

// Finds the focused stage by comparing nodes. When the focus is on some other control the loop
// ends without a match and the focus stays there.
void MainManager::FocusAcrossPage(int fromPage, int step) {
    auto* stages = StageButtonManager::Instance;
    engine::Node* focused = engine::Focus::Current();
    if (!stages || !focused) return;
    for (const auto& stage : stages->stageButtonList) {
        if (!stage.buttonImage || &stage.buttonImage->GetNode() != focused) continue;
        // Only a stage on the page that was shown: a focus left on another page stays where it is.
        if (PageOfStage(stage.buttonIndex) != fromPage) return;
        // The result is used as an index into the stage list, so a target before its start or past
        // its end is dropped and the focus is left as it was.
        int target = StageAcrossPage(stage.buttonIndex, step);
        if (target < 0 || target >= int(stages->stageButtonList.size())) return;
        // The new page slides in: the stage takes the focus as soon as it can be reached.
        if (auto* image = stages->stageButtonList[size_t(target)].buttonImage)
            engine::Focus::SetStart(&image->GetNode());
        return;
    }
}

void MainManager::ShowLevelButtonEvent() {
    PlayButtonSound();
    ShowLevel();
}

void MainManager::ShowLevel() {
    isLevelOpen = true;
    PlayButtonSound();
    levelHand->SetActive(false);
    levelBoardRT->Parent()->SetActive(true);
    // A closing that is still running would switch the container off when it completes. Reopening
    // within that half second therefore has to stop it first, or the board would vanish while
    // open.
    engine::Tweens::Kill(levelBoardRT);
    engine::Tweens::Kill(levelBoardCG);
    engine::Tweens::Fade(*levelBoardCG, 1, 0.3f);
    engine::Tweens::Scale(*levelBoardRT, 1, 0.5f).SetEase(engine::Ease::OutBack);
    levelBoardCG->interactable = true;
    levelBoardCG->blocksRaycasts = true;
    UpdateLevelButton(GameLevel());
    // The stored difficulty is clamped to a button index, so a stored 5 would select button 2.
    if (view.level.focus)
        view.level.focus->mainAction = &view.level.levelButtons[size_t(std::clamp(GameLevel(), 0, 2))]->GetNode();
}

// Input is cut at once while the board is still fading, so a second press can't reach its buttons.
// The container stays active until the longer scale tween, 0.5 s against the fade's 0.3 s, has
// finished.
void MainManager::HideLevel() {
    isLevelOpen = false;
    PlayButtonSound();
    engine::Tweens::Kill(levelBoardRT);
    engine::Tweens::Kill(levelBoardCG);
    engine::Tweens::Fade(*levelBoardCG, 0, 0.3f);
    levelBoardCG->interactable = false;
    levelBoardCG->blocksRaycasts = false;
    engine::Node* container = levelBoardRT->Parent();
    engine::Tweens::Scale(*levelBoardRT, 0, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([container] {
        container->SetActive(false);
    });
    // SetLevel changes the difficulty without touching the grid, so the grid catches up here,
    // before the save. Both happen even if the choice didn't change.
    if (StageButtonManager::Instance) StageButtonManager::Instance->FirstUpdate();
    UserData::Save(false);
}

// The board stays open, so several difficulties can be tried before closing. The value is stored
// as given; the three buttons pass 0, 1 and 2.
void MainManager::SetLevel(int levelValue) {
    PlayButtonSound();
    if (UserData::Instance) UserData::Opiton().gamelevel = levelValue;
    UpdateLevelButton(levelValue);
}

// Clears all three marks before setting one, so it needs no knowledge of the previous choice. The
// board and the main screen's difficulty button are updated together from the same index.
void MainManager::UpdateLevelButton(int levelValue) {
    for (size_t i = 0; i < levelSelectImgae.size(); ++i) {
        levelSelectImgae[i]->GetNode().SetActive(false);
        levelText[i]->color = levelNormalColor;
    }
    size_t at = size_t(LevelIndex(levelValue));
    levelSelectImgae[at]->GetNode().SetActive(true);
    levelText[at]->color = levelSelectColor;
    levelBoardImage->sprite = levelPuzzleSprtie[at];
    mainLevelImage->sprite = mainLevelSprtie[at];
    view.mainLevelText->SetText(style::Localized(levelIds[at]));
}

void MainManager::StoryButtonEvent() {
    PlayButtonSound();
    Marlowen::SceneLoadingManager::LoadScene("03.Story");
}

void MainManager::BackButtonEvent() {
    PlayButtonSound();
    Marlowen::SceneLoadingManager::LoadScene("01.Title");
}

// The stage has to be written before the scene load is requested. Without a GameManager the scene
// is still loaded, with no stage recorded.
void MainManager::GotoIngame(int ingameStage) {
    PlayButtonSound();
    if (GameManager::Instance) {
        GameManager::Instance->currentStage = ingameStage;
        GameManager::Instance->freePlayBand = -1; // a stage, not a free-play board
    }
    Marlowen::SceneLoadingManager::LoadScene("04.Ingame");
}

void MainManager::RefreshTexts() {
    labels.Refresh();
    // This text isn't in the label set, because its id depends on the current difficulty while the
    // set keeps one fixed id per text.
    view.mainLevelText->SetText(style::Localized(levelIds[LevelIndex(GameLevel())]));
}

} // namespace screens
