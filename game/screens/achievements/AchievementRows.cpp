// Row model of the achievements screen, from the threshold table and the games service's unlocked set.
#include "game/screens/achievements/AchievementRows.h"

#include "game/player/AchieveChecker.h"
#include "game/text/TextIds.h"

#include <cstdio>
#include <ctime>

namespace screens {

// Joins the fixed threshold table with the service's unlocked entries, then derives each row's
// texts and picture from the result. The table decides order and ids, while the unlocked list may
// come in any order because each row scans all of it. The row index is the key for title,
// description and picture, so reordering the table also shifts those.
std::array<AchievementRow, achievementRowCount>
BuildAchievementRows(const std::vector<social::UnlockedAchievement>& unlocked) {
    std::array<AchievementRow, achievementRowCount> rows{};
    const auto& table = player::AchievementThresholds();
    // A table that grows without achievementRowCount stops the build here, before the loop could
    // miss a row.
    static_assert(std::tuple_size_v<std::decay_t<decltype(table)>> == achievementRowCount);
    for (int i = 0; i < achievementRowCount; ++i) {
        auto& row = rows[size_t(i)];
        row.index = i;
        row.id = table[size_t(i)].id;
        for (const auto& entry : unlocked) {
            if (entry.achievementId != row.id) continue;
            // The first match is taken whatever its time, since the initial 0 would otherwise
            // count as earliest. Times 500 and then 300 leave 300.
            if (!row.unlocked || entry.unlockedUnixMs < row.unlockedUnixMs) row.unlockedUnixMs = entry.unlockedUnixMs;
            row.unlocked = true;
        }
    }
    return rows;
}

// For -1500 ms the division gives -1 and the correction -2, while an exact -2000 stays at -2. A
// time that cannot be converted gives an empty text.
std::string FormatUnlockDate(std::int64_t unixMs) {
    // Floor division, so that a time before 1970 still falls on the right day.
    std::int64_t seconds = unixMs / 1000 - (unixMs % 1000 < 0 ? 1 : 0);
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::string RowTitleId(const AchievementRow& row) { return game::TextIds::TitleId(row.index); }

std::string RowDescriptionId(const AchievementRow& row) { return game::TextIds::AchieveDescId(row.index); }

std::string RowPicture(const AchievementRow& row) {
    if (!row.unlocked) return "art/illust/locked";
    char name[32];
    // Two digits with a leading zero: index 3 gives "illust03", index 10 "illust10".
    std::snprintf(name, sizeof name, "art/illust/illust%02d", row.index);
    return name;
}

} // namespace screens
