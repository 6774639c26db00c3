// What each row of the achievements screen shows: which achievement, whether it is unlocked, and since when.
#pragma once

#include "services/social/AchievementStore.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace screens {

/// Number of rows: one per achievement of the threshold table.
inline constexpr int achievementRowCount = 11;

/// One achievement as the screen shows it.
struct AchievementRow {
    int index = 0;                   // position in the threshold table (0-10); names the texts and the picture
    std::string_view id;             // the games service's identifier
    bool unlocked = false;           // the signed-in player has unlocked it
    std::int64_t unlockedUnixMs = 0; // when it was first unlocked (0 when locked)
};

/// The eleven rows in the order of the threshold table, marked from the service's unlocked set. Entries with an
/// unknown id are ignored; an id listed twice keeps its earliest time.
std::array<AchievementRow, achievementRowCount>
BuildAchievementRows(const std::vector<social::UnlockedAchievement>& unlocked);

/// The calendar date of `unixMs` in the local time zone, written YYYY-MM-DD.
std::string FormatUnlockDate(std::int64_t unixMs);

/// Text id of the row's name ("title{i}") and of its description ("AchieveDesc{i}").
std::string RowTitleId(const AchievementRow& row);
std::string RowDescriptionId(const AchievementRow& row);

/// The row's picture: its chapter's illustration when unlocked, the locked picture otherwise.
std::string RowPicture(const AchievementRow& row);

} // namespace screens
