// The file is read on each request and replaced atomically on each new unlock; damaged lines are skipped.
#include "services/social/AchievementStore.h"

#include "services/social/AtomicFile.h"

#include <sstream>

namespace social {

AchievementStore::AchievementStore(std::filesystem::path file) : file(std::move(file)) {}

bool AchievementStore::IsValidId(const std::string& achievementId) {
    if (achievementId.empty() || achievementId.size() > 128) return false;
    for (char c : achievementId)
        if ((unsigned char)c <= ' ' || (unsigned char)c >= 0x7F) return false;
    return true;
}

std::vector<UnlockedAchievement> AchievementStore::ReadAll() const {
    std::vector<UnlockedAchievement> all;
    auto content = ReadWholeFile(file);
    if (!content) return all;
    std::istringstream lines(*content);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        UnlockedAchievement entry;
        if (fields >> entry.playerId >> entry.achievementId >> entry.unlockedUnixMs) all.push_back(entry);
    }
    return all;
}

bool AchievementStore::Unlock(const std::string& playerId, const std::string& achievementId, std::int64_t nowUnixMs) {
    if (!IsValidId(achievementId) || !IsValidId(playerId)) return false;
    std::vector<UnlockedAchievement> all = ReadAll();
    for (const auto& entry : all)
        if (entry.playerId == playerId && entry.achievementId == achievementId) return true;
    all.push_back({playerId, achievementId, nowUnixMs});
    std::ostringstream text;
    for (const auto& entry : all)
        text << entry.playerId << ' ' << entry.achievementId << ' ' << entry.unlockedUnixMs << '\n';
    return WriteFileAtomically(file, text.str());
}

std::vector<UnlockedAchievement> AchievementStore::UnlockedBy(const std::string& playerId) const {
    std::vector<UnlockedAchievement> mine;
    for (auto& entry : ReadAll())
        if (entry.playerId == playerId) mine.push_back(std::move(entry));
    return mine;
}

} // namespace social
