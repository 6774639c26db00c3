// The desktop games service's unlocked achievements: per player, with the unlock time, in the service's own file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace social {

/// One unlocked achievement.
struct UnlockedAchievement {
    std::string playerId;
    std::string achievementId;
    std::int64_t unlockedUnixMs = 0;
};

/// The entries of an achievements file's text; lines that do not parse are left out.
std::vector<UnlockedAchievement> ParseAchievementLines(const std::string& content);

/// The unlocked set, read from and written back to one file ("<player> <achievement> <unix ms>" lines).
class AchievementStore {
public:
    explicit AchievementStore(std::filesystem::path file);

    /// Records the unlock when it is new and writes the file; false when the file cannot be written.
    bool Unlock(const std::string& playerId, const std::string& achievementId, std::int64_t nowUnixMs);
    /// The achievements `playerId` has unlocked, in unlock order.
    std::vector<UnlockedAchievement> UnlockedBy(const std::string& playerId) const;
    /// Whether an achievement id may be stored (1-128 printable characters without white space).
    static bool IsValidId(const std::string& achievementId);

private:
    std::vector<UnlockedAchievement> ReadAll() const;

    std::filesystem::path file;
};

} // namespace social
