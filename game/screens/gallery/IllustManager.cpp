// The gallery's behaviour.
#include "game/screens/gallery/IllustManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "engine/ui/Canvas.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/main/PageArrows.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/main/StageButtonManager.h"
#include "game/screens/story/StoryPages.h"
#include "game/text/StoryChapters.h"
#include "game/text/TextIds.h"

#include <algorithm>

namespace screens {

// Pages through the illustrations on the gallery card and shows either an unlocked picture with
// its story or the lock picture with its stage number. `Awake` loads `flashValue` and binds the
// controls, so it has to run before `UpdateIllustImage`, which sets the unlock limit and may start
// the flash. Page changes meet in `ShowIllust`, which compares the wanted page with
// `openIllustIndex` and records it in `currentIllustIndex`. `isShowDetail` tells the detail view's
// toggle which way to go.
int UnlockStageOf(int index) {
    const auto* list = StageButtonManager::Instance ? &StageButtonManager::Instance->illustIndex : nullptr;
    // While the grid exists its list alone decides: an index outside it gives 0 and does not fall
    // back to the built-in table.
    if (list) return index >= 0 && index < int(list->size()) ? (*list)[size_t(index)] : 0;
    return index >= 0 && index < game::StoryChapterCount ? game::illustIndex[size_t(index)] : 0;
}

IllustManager::IllustManager(const GalleryView& view)
    : illustImages(view.illustImages), lockImage(view.lockImage), buttonOnColor(style::arrowOn),
      buttonOffColor(style::arrowOff), prevButtonImage(view.prevButtonImage), nextButtonImage(view.nextButtonImage),
      detailBlack(view.detailBlack), detailIconObject(view.detailIconObject), illustTitleText(view.illustTitleText),
      illustContextText(view.illustContextText), flashImage(view.flashImage), textICon(view.textICon), view(view) {}

// A newer manager may already have published itself, so only the manager's own pointer is cleared.
IllustManager::~IllustManager() {
    if (Instance == this) Instance = nullptr;
}

void IllustManager::Awake() {
    auto& store = engine::PrefStore::Instance();
    // −1 lies below index 0, so on a fresh store even the first illustration is greeted.
    if (!store.HasKey("Flash")) store.SetInt("Flash", -1);
    flashValue = store.GetInt("Flash", -1);
    Instance = this;
    if (view.heading) view.heading->SetText(style::Localized(game::TextIds::MainGallery));
    view.prevButton->onClick = [this] { PrevButtonEvent(); };
    view.nextButton->onClick = [this] { NextButtonEvent(); };
    // The wheel over the card turns its pages as the arrows do.
    engine::Node& card = *view.prevButton->GetNode().Parent();
    if (auto* face = card.Get<engine::Image>()) face->raycastTarget = true;
    // One wheel event turns one page however many notches it reports; zero turns none.
    card.Add<engine::PointerHandler>().onWheel = [this](float notches) {
        if (notches > 0) PrevButtonEvent();
        if (notches < 0) NextButtonEvent();
        return true;
    };
    view.detailButton->onClick = [this] { DetailButtonEvent(); };
    view.detailClose->onClick = [this] { DetailButtonEvent(); };
    view.detailBackdrop->onClick = [this] { DetailButtonEvent(); };
}

// The unlock limit is set before `ShowIllust` runs, because that call uses it to choose between
// the picture and the lock.
void IllustManager::UpdateIllustImage(int n) {
    openIllustIndex = n;
    if (GameManager::Instance) GameManager::Instance->openStory = n;
    // With 3 stored and `n` = 5 there is one flash and 5 is saved, so illustration 4 gets no flash
    // of its own. An `n` of 3 or less stays quiet.
    if (flashValue < n) {
        FlashEffect();
        flashValue = n;
        engine::PrefStore::Instance().SetInt("Flash", n);
    }
    ShowIllust(n);
    isShowDetail = false;
}

void IllustManager::FlashEffect() {
    if (auto& play = Hooks().playSfx) play("IllustUnlock");
    StartRoutine(KeepFlashOnPicture());
    // Brief and bright: up in a blink, then gone in under half a second, leaving the new picture to be seen.
    engine::Tweens::Kill(flashImage);
    // A restarted flash begins clear, wherever the stopped one had got to.
    flashImage->color.a = 0;
    // The fall is created only when the rise completes, and the badge waits for both: 0.12 + 0.45
    // = 0.57 seconds.
    engine::Tweens::Fade(*flashImage, 1, flashRise).OnComplete([this] {
        engine::Tweens::Fade(*flashImage, 0, flashFall).OnComplete([this] { BounceBadge(); });
    });
}

// The first three frames run regardless of alpha, since the flash starts clear and the loop would
// otherwise end at once. After that it lasts until the flash has faded out.
engine::Routine IllustManager::KeepFlashOnPicture() {
    // The card may still be settling into its layout when a scene opens with a greeting: follow it while lit.
    for (int frame = 0; frame < 3 || flashImage->color.a > 0.001f; ++frame) {
        PlaceFlashOnPicture();
        co_await engine::NextFrame();
    }
}

void IllustManager::PlaceFlashOnPicture() {
    // The burst sits on the card's picture (a little larger than it, kept round), wherever the layout put it.
    engine::Node& flash = flashImage->GetNode();
    engine::Node* canvasRoot = flash.Parent();
    // Found by path from the flash's parent, so the flash must sit directly under the canvas that
    // holds "Gallery", and these node names must stay.
    engine::Node* pictures = canvasRoot ? canvasRoot->Find("Gallery/Pictures") : nullptr;
    auto* canvas = canvasRoot ? canvasRoot->Get<engine::Canvas>() : nullptr;
    if (!pictures || !canvas || canvas->ScaleFactor() <= 0) return;
    const engine::Rect picture = pictures->WorldBounds();
    const engine::Rect whole = canvasRoot->WorldBounds();
    const float scale = canvas->ScaleFactor();
    // With anchors and pivot in the middle, the position is an offset from the canvas centre.
    // World distances are divided by the scale to get canvas units: 480 to the left at scale 0.5
    // becomes −960.
    flash.rect.anchorMin = flash.rect.anchorMax = {0.5f, 0.5f};
    flash.rect.pivot = {0.5f, 0.5f};
    flash.rect.position = {(picture.Center().x - whole.Center().x) / scale,
                           (picture.Center().y - whole.Center().y) / scale};
    // As large as one and a half times the picture, but never past the window's edges.
    const engine::Vec2 centre = picture.Center();
    // Twice the distance to the nearest window edge is the largest centred square that fits. A 300
    // by 400 picture asks for 600, but with its centre 250 from the left edge it gets 500.
    const float room = 2 * std::min({centre.x - whole.x, whole.x + whole.w - centre.x, centre.y - whole.y,
                                     whole.y + whole.h - centre.y});
    // A centre outside the window makes `room` negative; the size then stops at 0.
    const float side = std::max(0.f, std::min(std::max(picture.w, picture.h) * 1.5f, room)) / scale;
    flash.rect.size = {side, side};
}

void IllustManager::BounceBadge() {
    engine::Tweens::Kill(textICon);
    // Each delay equals the time of the moves before it, so the four run one after another and end
    // at rest after 1.2 seconds.
    engine::Tweens::Move(*textICon, badgeRaised, 0.3f);
    engine::Tweens::Move(*textICon, badgeRest, 0.3f).SetDelay(0.3f);
    engine::Tweens::Move(*textICon, badgeRaised, 0.3f).SetDelay(0.6f);
    engine::Tweens::Move(*textICon, badgeRest, 0.3f).SetDelay(0.9f);
}

void IllustManager::ShowIllust(int t) {
    // The arrows and the wheel rely on this check: a step past either end leaves the page as it
    // is.
    if (t < 0 || t >= int(illustImages.size())) return;
    ArrowStates arrows = PageArrows(t, int(illustImages.size()));
    ShowArrow(prevButtonImage, arrows.previous, buttonOnColor, buttonOffColor);
    ShowArrow(nextButtonImage, arrows.next, buttonOnColor, buttonOffColor);
    for (auto& illust : illustImages)
        illust.SetActive(false);
    lockImage.SetActive(false);
    // With `openIllustIndex` at 4, page 4 shows its picture and page 5 the lock.
    if (openIllustIndex < t) {
        lockImage.SetActive(true);
        detailIconObject->SetActive(false);
        StartRoutine(UpdateLockStoryText(t));
    } else {
        illustImages[size_t(t)].SetActive(true);
        illustImages[size_t(t)].PlayAnimation();
        detailIconObject->SetActive(!isShowDetail);
        StartRoutine(UpdateStoryText(t));
    }
    currentIllustIndex = t;
    if (view.counter) view.counter->SetText(std::to_string(t + 1) + " / " + std::to_string(int(illustImages.size())));
    if (view.detailPicture) view.detailPicture->sprite = IllustSprite(t);
}

void IllustManager::SetTexts(std::string title, std::string story) {
    // Every page shares one type size in the player's language (measured again only when the language changes).
    auto pages = StoryPageTexts(int(illustImages.size()));
    if (view.detailText) view.detailText->SetFitGroup(pages);
    // The detail view has taken its copy by now, so the list can be moved here. The title and
    // story below follow the same order: copies first, the move last.
    illustContextText->SetFitGroup(std::move(pages));
    if (view.detailTitle) view.detailTitle->SetText(title);
    if (view.detailText) view.detailText->SetText(story);
    illustTitleText->SetText(std::move(title));
    illustContextText->SetText(std::move(story));
}

engine::Routine IllustManager::UpdateStoryText(int illustIndex) {
    SetTexts(style::Localized(game::TextIds::TitleId(illustIndex)),
             style::Localized(game::TextIds::StoryId(illustIndex)));
    // The boxes take the size of the new texts at the next layout pass.
    co_await engine::Wait(0.1);
}

engine::Routine IllustManager::UpdateLockStoryText(int illustIndex) {
    // The title is the plain word with the number, such as "STAGE 12"; only the lock line comes
    // from the text table.
    SetTexts("STAGE " + std::to_string(UnlockStageOf(illustIndex)), style::Localized(game::TextIds::ButtonLock));
    co_await engine::Wait(0.1);
}

void IllustManager::ReloadEvent() {
    if (view.heading) view.heading->SetText(style::Localized(game::TextIds::MainGallery));
    ShowIllust(currentIllustIndex);
}

void IllustManager::PrevButtonEvent() {
    // The sound comes before the range check, so a press on the first page still clicks.
    PlayButtonSound();
    ShowIllust(currentIllustIndex - 1);
}

void IllustManager::NextButtonEvent() {
    PlayButtonSound();
    ShowIllust(currentIllustIndex + 1);
}

void IllustManager::DetailButtonEvent() {
    PlayButtonSound();
    if (isShowDetail)
        HideIllustDetail();
    else
        ShowIllustDetail();
}

void IllustManager::ShowIllustDetail() {
    isShowDetail = true;
    engine::Tweens::Kill(detailBlack);
    engine::Tweens::Fade(*detailBlack, 1, 0.5f);
    detailBlack->interactable = true;
    detailBlack->blocksRaycasts = true;
    // `isShowDetail` was set above, so this hides the icon whichever page is current.
    detailIconObject->SetActive(openIllustIndex >= currentIllustIndex && !isShowDetail);
}

void IllustManager::HideIllustDetail() {
    isShowDetail = false;
    engine::Tweens::Kill(detailBlack);
    engine::Tweens::Fade(*detailBlack, 0, 0.5f);
    // Input is released at once, while the picture still takes half a second to fade.
    detailBlack->interactable = false;
    detailBlack->blocksRaycasts = false;
    detailIconObject->SetActive(openIllustIndex >= currentIllustIndex);
}

} // namespace screens
