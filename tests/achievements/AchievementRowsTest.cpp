// The achievements screen's row model: which rows are unlocked for a given unlocked set, and the dates shown.
#include "game/screens/achievements/AchievementRows.h"
#include "game/player/AchieveChecker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using screens::AchievementRow;
using screens::BuildAchievementRows;
using social::UnlockedAchievement;

namespace {

// The id of row `i` of the threshold table.
std::string Id(int i) { return std::string(player::AchievementThresholds()[size_t(i)].id); }

// The player id is the same in each entry, so the cases differ only in achievement id and time.
UnlockedAchievement Entry(const std::string& id, std::int64_t ms) { return {"g00000000000000000001", id, ms}; }

// One input set with the outcome for the whole table. Locked is -1 and not 0 because 0 is a valid
// unlock time with a case of its own.
struct RowsCase {
    const char* name;
    std::vector<UnlockedAchievement> unlocked;
    std::vector<std::int64_t> expected; // per row: the unlock time, or -1 for a locked row
};

std::vector<RowsCase> RowsCases() {
    // Eleven values, one for each row of the threshold table; a row added there needs a further
    // value in each case here.
    std::vector<std::int64_t> allLocked(11, -1);
    std::vector<std::int64_t> firstSix = {100, 200, 300, 400, 500, 600, -1, -1, -1, -1, -1};
    std::vector<UnlockedAchievement> six;
    // Gives rows 0 to 5 the times 100 to 600, the values at the front of firstSix.
    for (int i = 0; i < 6; ++i)
        six.push_back(Entry(Id(i), 100 * (i + 1)));
    std::vector<UnlockedAchievement> all;
    std::vector<std::int64_t> allTimes;
    // Filled from row 10 down to row 0 while allTimes runs upwards, so the case passes only if
    // rows follow the table and not the input.
    for (int i = 10; i >= 0; --i)
        all.push_back(Entry(Id(i), 1000 + i));
    for (int i = 0; i < 11; ++i)
        allTimes.push_back(1000 + i);
    return {
        {"nothing unlocked", {}, allLocked},
        {"the six rows a player of 40 stages has", six, firstSix},
        {"the set's order does not move rows",
         {Entry(Id(10), 7), Entry(Id(0), 9)},
         {9, -1, -1, -1, -1, -1, -1, -1, -1, -1, 7}},
        {"unknown and differently written ids are ignored",
         {Entry("achievement_unknown", 5), Entry("ACHIEVEMENT_TOWARDS_THE_MOON", 6), Entry(Id(3) + " ", 7)},
         allLocked},
        {"a second entry keeps the earliest time",
         {Entry(Id(2), 900), Entry(Id(2), 300), Entry(Id(2), 600)},
         {-1, -1, 300, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"an unlock at time zero is still unlocked", {Entry(Id(1), 0)}, {-1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"all eleven, listed backwards", all, allTimes},
    };
}

TEST(AchievementRowsTest, RowsFollowTheTableAndTheUnlockedSet) {
    for (const auto& c : RowsCases()) {
        auto rows = BuildAchievementRows(c.unlocked);
        // Has to stop the test when the sizes differ, as the loop below indexes `expected` by row.
        ASSERT_EQ(c.expected.size(), rows.size()) << c.name;
        for (int i = 0; i < int(rows.size()); ++i) {
            const AchievementRow& row = rows[size_t(i)];
            EXPECT_EQ(row.index, i) << c.name;
            EXPECT_EQ(std::string(row.id), Id(i)) << c.name;
            EXPECT_EQ(row.unlocked, c.expected[size_t(i)] >= 0) << c.name << ", row " << i;
            // A locked row is expected to carry time 0, so -1 is raised to 0. The row unlocked at
            // time zero carries the same value, and only `unlocked` tells the two apart.
            EXPECT_EQ(row.unlockedUnixMs, std::max<std::int64_t>(c.expected[size_t(i)], 0)) << c.name << ", row " << i;
        }
    }
}

// Texts and pictures number the rows differently: row 5 has "title5" but "illust05", with two
// digits.
struct NameCase {
    int index;
    bool unlocked;
    const char* title;
    const char* description;
    const char* picture;
};

// Rows 0 and 10 are checked both locked and unlocked: the title and description stay the same, and
// only the picture changes.
TEST(AchievementRowsTest, EachRowNamesItsTextsAndPicture) {
    const NameCase cases[] = {
        {0, true, "title0", "AchieveDesc0", "art/illust/illust00"},
        {0, false, "title0", "AchieveDesc0", "art/illust/locked"},
        {5, true, "title5", "AchieveDesc5", "art/illust/illust05"},
        {9, true, "title9", "AchieveDesc9", "art/illust/illust09"},
        {10, true, "title10", "AchieveDesc10", "art/illust/illust10"},
        {10, false, "title10", "AchieveDesc10", "art/illust/locked"},
    };
    for (const auto& c : cases) {
        std::vector<UnlockedAchievement> set;
        // Unlocks just the row under test; for a locked case the set stays empty.
        if (c.unlocked) set.push_back(Entry(Id(c.index), 1));
        auto row = BuildAchievementRows(set)[size_t(c.index)];
        EXPECT_EQ(screens::RowTitleId(row), c.title);
        EXPECT_EQ(screens::RowDescriptionId(row), c.description);
        EXPECT_EQ(screens::RowPicture(row), c.picture) << c.index << (c.unlocked ? " unlocked" : " locked");
    }
}

// Sets the process's time zone for one case and puts the old one back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("TZ")) saved = old;
        // Tells an unset TZ from one set to empty text; `saved` is empty in both cases, but only
        // the first must be unset again.
        had = std::getenv("TZ") != nullptr;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ; localtime_r is not required to look at the
        // variable by itself.
        tzset();
    }
    ~ZoneGuard() {
        if (had)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved;
    bool had = false;
};

// In POSIX TZ text the sign is what must be added to local time to reach UTC: "KST-9" is nine
// hours ahead of UTC, "EST5" five hours behind.
struct DateCase {
    std::int64_t unixMs;
    const char* zone; // POSIX TZ text, so no zone database is needed
    const char* date;
};

TEST(AchievementRowsTest, UnlockDatesAreLocalCalendarDays) {
    // The pairs one millisecond apart pin the change of day. In Seoul 1703257200000 plus nine
    // hours (32400000 ms) is 1703289600000, midnight on 2023-12-23. The case of -1 needs seconds
    // rounded down: plain division by 1000 gives 0 and with it 1970-01-01.
    const DateCase cases[] = {
        {0, "UTC0", "1970-01-01"},
        {1703289600000, "UTC0", "2023-12-23"},     // midnight
        {1703289600000 - 1, "UTC0", "2023-12-22"}, // one millisecond before
        {1703257200000, "KST-9", "2023-12-23"},    // 15:00 UTC is midnight in Seoul
        {1703257200000 - 1, "KST-9", "2023-12-22"},
        {1703289600000, "EST5", "2023-12-22"}, // still the evening before in New York
        {1709164800000, "UTC0", "2024-02-29"}, // leap day
        {1709164800000 + 86399999, "UTC0", "2024-02-29"},
        {4102444800000, "UTC0", "2100-01-01"},
        {-1, "UTC0", "1969-12-31"}, // a clock before 1970 still names a day
        {1709596800000 + 3600000 * 5, "JST-9", "2024-03-05"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the old zone is back before the next case sets its
        // own.
        ZoneGuard zone(c.zone);
        EXPECT_EQ(screens::FormatUnlockDate(c.unixMs), c.date) << c.unixMs << " in " << c.zone;
    }
}

} // namespace
