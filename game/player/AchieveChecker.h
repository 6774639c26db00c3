// Reports every achievement whose progress threshold the player's stage count has reached.
#pragma once

#include "engine/scene/Behaviour.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace player {

/// One achievement and the stage count from which it is reported.
struct AchievementThreshold {
    std::string_view id;
    int minClearStage = 0;
};

/// The eleven achievements in the order they are tested.
const std::array<AchievementThreshold, 11>& AchievementThresholds();

} // namespace player

/// Derives the achievements from the progress counter alone; keeps no record of what it has reported.
class AchieveChecker : public engine::Behaviour {
public:
    /// The checker in use, or null.
    static inline AchieveChecker* Instance = nullptr;
    /// Runs `UpdateAchieve` on `Instance` (nothing when there is none).
    static void ReLoadAchieve();

    /// Reports an achievement's progress in percent to the games service.
    using Report = std::function<void(const std::string& id, double percent)>;

    /// A checker reporting through `report`; it reads the stage count through `clearStage`, or from
    /// `UserData.Data` when none is given.
    explicit AchieveChecker(Report report, std::function<int()> clearStage = {});
    ~AchieveChecker() override;
    AchieveChecker(const AchieveChecker&) = delete;
    AchieveChecker& operator=(const AchieveChecker&) = delete;

    /// The object's start step: one check.
    void Start() override;
    /// Reports 100 percent for every achievement whose threshold the stage count reaches, in table order.
    void UpdateAchieve();

private:
    int ClearStage() const;

    Report report;
    std::function<int()> clearStage;
};
