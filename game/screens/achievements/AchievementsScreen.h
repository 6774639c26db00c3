// The in-game achievements screen: a persistent overlay listing the eleven achievements, locked or unlocked.
#pragma once

#include "engine/anim/Tweens.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "game/screens/achievements/AchievementRows.h"
#include "game/screens/achievements/AchievementsLayout.h"
#include "services/social/AchievementStore.h"

#include <functional>
#include <vector>

namespace screens {

/// Kept for the whole run; owns the persistent canvas "Achievements" (sort order 800, under the ads and loading
/// overlays). While open it covers the scene and takes every press; the back key closes it.
class AchievementsScreen : public engine::Behaviour {
public:
    /// Where the unlocked set comes from (the games service's `UnlockedAchievements`).
    using UnlockedSource = std::function<std::vector<social::UnlockedAchievement>()>;

    /// A screen reading the unlocked set from `unlocked`; `beforeOpen` runs first on each opening (the app
    /// re-checks the achievements there, so the list is current).
    explicit AchievementsScreen(UnlockedSource unlocked, std::function<void()> beforeOpen = {});
    ~AchievementsScreen() override;
    AchievementsScreen(const AchievementsScreen&) = delete;
    AchievementsScreen& operator=(const AchievementsScreen&) = delete;

    /// The screen in use, or null.
    static inline AchievementsScreen* Instance = nullptr;
    /// Whether the screen is open, counting the frame in which the back key closed it, so that a scene reading
    /// the same key press later in that frame leaves it alone. False when there is no screen.
    static bool IsOpen();

    /// Seconds of the fade and of the card's scale.
    static constexpr float fadeSeconds = 0.3f;
    /// The card's scale when closed (it grows from there to 1 on opening).
    static constexpr float closedScale = 0.8f;
    /// Sort order of the canvas.
    static constexpr int sortOrder = 800;

    /// Builds the canvas (closed).
    void Awake() override;
    /// The back key closes the open screen.
    void Update() override;

    /// Fills the rows from the unlocked set in the player's language and shows the screen.
    void Open();
    /// Hides the screen; it stops taking presses at once.
    void Close();
    /// The card's open scale: 1, or less when the window's shape leaves less room than the 1080x1920 design.
    float FitScale() const;
    /// The rows last shown.
    const std::array<AchievementRow, achievementRowCount>& Rows() const { return rows; }

private:
    void Refresh();
    void ShowRow(const AchievementRow& row, AchievementRowView& view) const;

    UnlockedSource unlocked;
    std::function<void()> beforeOpen;
    AchievementsView view;
    engine::Canvas* canvas = nullptr;
    engine::Tween cardTween; // the card's running scale, if any
    std::array<AchievementRow, achievementRowCount> rows{};
    bool open = false;
    long backClosedFrame = -1;
};

} // namespace screens
