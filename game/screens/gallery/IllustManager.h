// The gallery: one illustration at a time with its texts, arrows, the detail view and the unlock greeting.
#pragma once

#include "engine/anim/Coroutine.h"
#include "engine/scene/Behaviour.h"
#include "game/screens/gallery/GalleryLayout.h"

namespace screens {

/// The main screen's gallery (published as `Instance`). Illustration `i` is unlocked when `i <= openIllustIndex`.
class IllustManager : public engine::Behaviour {
public:
    explicit IllustManager(const GalleryView& view);
    ~IllustManager() override;

    static inline IllustManager* Instance = nullptr;

    std::vector<Illust> illustImages;
    Illust lockImage;
    int openIllustIndex = 0;
    int currentIllustIndex = 0;
    engine::Color buttonOnColor;
    engine::Color buttonOffColor;
    engine::Image* prevButtonImage = nullptr;
    engine::Image* nextButtonImage = nullptr;
    engine::CanvasGroup* detailBlack = nullptr;
    bool isShowDetail = false;
    engine::Node* detailIconObject = nullptr;
    engine::Text* illustTitleText = nullptr;
    engine::Text* illustContextText = nullptr;
    engine::Image* flashImage = nullptr;
    /// Index of the last illustration whose unlock has been greeted; −1 when none.
    int flashValue = -1;
    engine::Node* textICon = nullptr;

    /// Creates "Flash" (−1) when missing, reads it, publishes `Instance` and binds the controls.
    void Awake() override;

    /// Called once by the grid when the scene starts with the last unlocked illustration: greets a new one.
    void UpdateIllustImage(int currentIllustIndex);
    /// Shows illustration `targetIllustIndex`; out-of-range requests are ignored.
    void ShowIllust(int targetIllustIndex);
    /// Shows the current illustration again (after a language change), without a sound.
    void ReloadEvent();
    /// Previous illustration.
    void PrevButtonEvent();
    /// Next illustration.
    void NextButtonEvent();
    /// Opens or closes the detail view.
    void DetailButtonEvent();
    /// The unlock greeting: sound, flash, then the badge bounces.
    void FlashEffect();
    /// Puts the flash over the card's picture, and keeps it there while it shows.
    void PlaceFlashOnPicture();
    engine::Routine KeepFlashOnPicture();
    /// Seconds the unlock flash takes to rise and to fade.
    static constexpr float flashRise = 0.12f;
    static constexpr float flashFall = 0.45f;
    /// Opens the full-screen view of the current illustration.
    void ShowIllustDetail();
    /// Closes the detail view (also the main screen's back key).
    void HideIllustDetail();
    /// Sets the title and story texts of unlocked illustration `illustIndex`.
    engine::Routine UpdateStoryText(int illustIndex);
    /// Sets the title "STAGE {n}" and the lock text of locked illustration `illustIndex`.
    engine::Routine UpdateLockStoryText(int illustIndex);

private:
    void BounceBadge();
    void SetTexts(std::string title, std::string story);

    GalleryView view;
};

/// The stage number that unlocks illustration `index` (from the grid's list), 0 outside it.
int UnlockStageOf(int index);

} // namespace screens
