// The achievement threshold table and the check that walks it.
#include "game/player/AchieveChecker.h"

#include "game/player/GPGSIds.h"

#include <string>

namespace game {

namespace {
AchieveChecker* current = nullptr;

constexpr std::array<AchievementThreshold, 11> thresholds{{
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

const std::array<AchievementThreshold, 11>& AchievementThresholds() { return thresholds; }

AchieveChecker* AchieveChecker::Instance() { return current; }

void AchieveChecker::ReLoadAchieve() {
    if (current != nullptr) current->UpdateAchieve();
}

AchieveChecker::AchieveChecker(services::SocialService& service, std::function<int()> clearStage)
    : service(service), clearStage(std::move(clearStage)) {
    current = this;
}

AchieveChecker::~AchieveChecker() {
    if (current == this) current = nullptr;
}

void AchieveChecker::Start() { UpdateAchieve(); }

void AchieveChecker::UpdateAchieve() {
    for (const AchievementThreshold& row : thresholds) {
        int stage = clearStage ? clearStage() : 0;
        if (stage >= row.minClearStage) service.ReportProgress(std::string(row.id), 100.0, [](bool) {});
    }
}

} // namespace game
