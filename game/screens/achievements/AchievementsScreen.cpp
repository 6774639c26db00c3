// Opening, filling and closing the achievements screen.
#include "game/screens/achievements/AchievementsScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/text/TextFormat.h"
#include "game/text/TextIds.h"

#include <algorithm>

namespace screens {

namespace ids = game::TextIds;
namespace look = achievementstyle;

// Fills, shows and hides a persistent overlay from a list of unlocked achievements that a callback
// supplies. Awake builds the nodes once and keeps pointers to them in the view, so it must run
// before Open, which writes through them. Open reads the list, then starts a fade and a scale
// together; Close runs both back and deactivates the panel when the fade ends. They share the open
// flag, which the closing fade checks again before it hides anything.
AchievementsScreen::AchievementsScreen(UnlockedSource unlocked, std::function<void()> beforeOpen)
    : unlocked(std::move(unlocked)), beforeOpen(std::move(beforeOpen)) {
    Instance = this;
}

AchievementsScreen::~AchievementsScreen() {
    // A newer screen may have taken over the pointer; destroying the older one must not clear it.
    if (Instance == this) Instance = nullptr;
}

bool AchievementsScreen::IsOpen() {
    if (!Instance) return false;
    // A back press in frame 500 stores 500, so the answer stays true for the rest of frame 500 and
    // turns false in 501. Closing by the button stores no frame and counts at once.
    return Instance->open || Instance->backClosedFrame == engine::Time::FrameCount();
}

void AchievementsScreen::Awake() {
    auto& root = engine::SceneManager::AddPersistentCanvas("Achievements", sortOrder);
    canvas = root.Get<engine::Canvas>();
    view = BuildAchievementsLayout(root);
    view.card->scale = {closedScale, closedScale};
    view.closeButton->onClick = [this] { Close(); };
}

void AchievementsScreen::Update() {
    if (!open) return;
    if (engine::Input::GetButtonDown("Cancel")) {
        backClosedFrame = engine::Time::FrameCount();
        engine::Input::ConsumeButton("Cancel"); // the screen below must not also act on this press
        Close();
        return;
    }
    // A window resized while the screen is open: the settled card follows.
    if (!cardTween.IsActive()) view.card->scale = {FitScale(), FitScale()};
}

float AchievementsScreen::FitScale() const {
    if (!canvas) return 1;
    engine::Vec2 size = canvas->Size();
    // The tighter side decides: a canvas of 1080x1440 units gives min(1, 0.75) = 0.75.
    float fit = std::min(size.x / 1080.f, size.y / 1920.f);
    return fit > 0.999f ? 1.f : fit;
}

void AchievementsScreen::Open() {
    if (beforeOpen) beforeOpen();
    Refresh();
    // Only a closed card jumps to its starting size, 0.8 * 0.75 = 0.6 in a window that fits at
    // 0.75. Opening an already open screen refreshes the rows without a jump.
    if (!open) view.card->scale = {closedScale * FitScale(), closedScale * FitScale()};
    open = true;
    view.panel->SetActive(true);
    // A closing fade may still be running; left alive, it would pull against the new tweens.
    engine::Tweens::Kill(view.group);
    engine::Tweens::Kill(view.card);
    view.group->blocksRaycasts = true;
    view.group->interactable = true;
    engine::Tweens::Fade(*view.group, 1, fadeSeconds);
    cardTween = engine::Tweens::Scale(*view.card, FitScale(), fadeSeconds);
    cardTween.SetEase(engine::Ease::OutBack);
}

void AchievementsScreen::Close() {
    if (!open) return;
    open = false;
    PlayButtonSound();
    engine::Tweens::Kill(view.group);
    engine::Tweens::Kill(view.card);
    view.group->blocksRaycasts = false;
    view.group->interactable = false;
    engine::Tweens::Fade(*view.group, 0, fadeSeconds).OnComplete([this] {
        // The screen may have been opened again since this fade began.
        if (!open) view.panel->SetActive(false);
    });
    cardTween = engine::Tweens::Scale(*view.card, closedScale * FitScale(), fadeSeconds);
    cardTween.SetEase(engine::Ease::InQuad);
}

void AchievementsScreen::Refresh() {
    rows = BuildAchievementRows(unlocked ? unlocked() : std::vector<social::UnlockedAchievement>{});
    view.heading->SetText(style::Localized(ids::AchieveTitle));
    view.closeLabel->SetText(style::Localized(ids::AchieveClose));
    // The loop is bounded by the data rows, so the view needs at least as many row slots.
    for (size_t i = 0; i < rows.size(); ++i)
        ShowRow(rows[i], view.rows[i]);
}

void AchievementsScreen::ShowRow(const AchievementRow& row, AchievementRowView& rowView) const {
    rowView.background->color = row.unlocked ? look::unlockedRow : look::lockedRow;
    rowView.picture->sprite = RowPicture(row);
    rowView.picture->color = row.unlocked ? look::unlockedPicture : look::lockedPicture;
    rowView.check->SetActive(row.unlocked);
    rowView.lock->SetActive(!row.unlocked);
    rowView.title->SetText(style::Localized(RowTitleId(row)));
    rowView.title->color = row.unlocked ? look::unlockedTitle : look::lockedTitle;
    rowView.description->SetText(style::Localized(RowDescriptionId(row)));
    rowView.description->color = row.unlocked ? look::unlockedText : look::lockedText;
    if (row.unlocked) {
        std::string date = FormatUnlockDate(row.unlockedUnixMs);
        rowView.state->SetText(game::FormatText(style::Localized(ids::AchieveUnlockedOn), {date}));
        rowView.state->color = look::unlockedTitle;
    } else {
        rowView.state->SetText(style::Localized(ids::AchieveLocked));
        rowView.state->color = look::lockedText;
    }
}

} // namespace screens
