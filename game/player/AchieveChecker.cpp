// The achievement threshold table and the check that walks it.
#include "game/player/AchieveChecker.h"

#include "game/player/GPGSIds.h"
#include "game/player/UserData.h"

#include <string>

namespace {
// Compares the stage count with a table of thresholds and reports each achievement reached as
// complete. A check runs from Start or, through the static instance, from ReLoadAchieve, and
// repeats the reports for rows reached before.
constexpr std::array<player::AchievementThreshold, 11> thresholds{{
    {GPGSIds::achievement_towards_the_moon, 0},
    {GPGSIds::achievement_moon_on_the_lake, 2},
    {GPGSIds::achievement_a_small_new_friend, 10},
    {GPGSIds::achievement_crying_wolf, 20},
    {GPGSIds::achievement_baby_wolfs_struggle, 25},
    {GPGSIds::achievement_together_towards_the_moon, 40},
    {GPGSIds::achievement_ominous_feeling, 90},
    {GPGSIds::achievement_starving_bear, 100},
    {GPGSIds::achievement_baby_wolfs_courage, 150},
    {GPGSIds::achievement_into_the_dark_cave, 200},
    {GPGSIds::achievement_path_to_the_top, 250},
}};
} // namespace

const std::array<player::AchievementThreshold, 11>& player::AchievementThresholds() { return thresholds; }

void AchieveChecker::ReLoadAchieve() {
    if (Instance != nullptr) Instance->UpdateAchieve();
}

AchieveChecker::AchieveChecker(Report report, std::function<int()> clearStage)
    : report(std::move(report)), clearStage(std::move(clearStage)) {
    Instance = this;
}

AchieveChecker::~AchieveChecker() {
    // A newer checker may have replaced this one as Instance, and destroying the older one must
    // not clear it.
    if (Instance == this) Instance = nullptr;
}

void AchieveChecker::Start() { UpdateAchieve(); }

int AchieveChecker::ClearStage() const {
    // A supplied counter takes precedence; with neither it nor UserData the count is 0, which
    // still reaches the first row.
    if (clearStage) return clearStage();
    return UserData::Instance != nullptr ? UserData::Data().clearStage() : 0;
}

void AchieveChecker::UpdateAchieve() {
    // Thresholds are inclusive: a count of 20 reports the rows for 0, 2, 10 and 20.
    for (const player::AchievementThreshold& row : thresholds)
        if (ClearStage() >= row.minClearStage && report) report(std::string(row.id), 100.0);
}
