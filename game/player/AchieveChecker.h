// Reports every achievement whose progress threshold the player's stage count has reached.
#pragma once

#include "services/social/SocialService.h"

#include <array>
#include <functional>
#include <string_view>

namespace game {

/// One achievement and the stage count from which it is reported.
struct AchievementThreshold {
    std::string_view id;
    int minClearStage = 0;
};

/// The eleven achievements in the order they are tested.
const std::array<AchievementThreshold, 11>& AchievementThresholds();

/// Derives the achievements from the progress counter alone; keeps no record of what it has reported.
class AchieveChecker {
public:
    /// The checker in use, or null.
    static AchieveChecker* Instance();
    /// Runs `UpdateAchieve` on `Instance` (nothing when there is none).
    static void ReLoadAchieve();

    /// A checker that reads the stage count through `clearStage` and reports through `service`.
    AchieveChecker(services::SocialService& service, std::function<int()> clearStage);
    ~AchieveChecker();
    AchieveChecker(const AchieveChecker&) = delete;
    AchieveChecker& operator=(const AchieveChecker&) = delete;

    /// The object's start step: one check.
    void Start();
    /// Reports 100 percent for every achievement whose threshold the stage count reaches, in table order.
    void UpdateAchieve();

private:
    services::SocialService& service;
    std::function<int()> clearStage;
};

} // namespace game
