// The file is read on each request and replaced atomically on each new unlock; lines it cannot parse are kept.
#include "services/social/AchievementStore.h"

#include "services/social/AtomicFile.h"

#include <sstream>

namespace social {

// Keeps unlocks as lines of text and caches none of them, so each call works from what the file
// holds at that moment. ParseAchievementLines serves both the queries and the duplicate check in
// Unlock. Unlock appends to the raw text instead of writing parsed entries back.
AchievementStore::AchievementStore(std::filesystem::path file) : file(std::move(file)) {}

bool AchievementStore::IsValidId(const std::string& achievementId) {
    if (achievementId.empty() || achievementId.size() > 128) return false;
    // Spaces and line ends separate the fields and entries of the file, so an id holding one would
    // be read back wrongly.
    for (char c : achievementId)
        if ((unsigned char)c <= ' ' || (unsigned char)c >= 0x7F) return false;
    return true;
}

std::vector<UnlockedAchievement> ParseAchievementLines(const std::string& content) {
    std::vector<UnlockedAchievement> all;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        UnlockedAchievement entry;
        // All three fields must parse: "p1 a1 500" gives an entry, while "p1 a1" and "p1 a1 soon"
        // give none.
        if (fields >> entry.playerId >> entry.achievementId >> entry.unlockedUnixMs) all.push_back(entry);
    }
    return all;
}

std::vector<UnlockedAchievement> AchievementStore::ReadAll() const {
    auto content = ReadWholeFile(file);
    return content ? ParseAchievementLines(*content) : std::vector<UnlockedAchievement>{};
}

bool AchievementStore::Unlock(const std::string& playerId, const std::string& achievementId, std::int64_t nowUnixMs) {
    if (!IsValidId(achievementId) || !IsValidId(playerId)) return false;
    std::string content = ReadWholeFile(file).value_or("");
    // Repeating an unlock succeeds without a write, so the first unlock time stays.
    for (const auto& entry : ParseAchievementLines(content))
        if (entry.playerId == playerId && entry.achievementId == achievementId) return true;
    // Lines this reader cannot parse (a newer writer's, or damaged ones) stay as they are.
    if (!content.empty() && content.back() != '\n') content += '\n';
    // Appending keeps the file in unlock order, which UnlockedBy passes on without sorting.
    content += playerId + ' ' + achievementId + ' ' + std::to_string(nowUnixMs) + '\n';
    return WriteFileAtomically(file, content);
}

std::vector<UnlockedAchievement> AchievementStore::UnlockedBy(const std::string& playerId) const {
    std::vector<UnlockedAchievement> mine;
    for (auto& entry : ReadAll())
        if (entry.playerId == playerId) mine.push_back(std::move(entry));
    return mine;
}

} // namespace social
