// Tests of the statistics: clears, best and average times, hints, the daily streak, and the stored text.
#include <gtest/gtest.h>

#include <vector>

#include "game/board/Statistics.h"

namespace board {

// Clears are fed into a LevelStats record through RecordClear and hints through RecordHint, and
// the tests read back what has built up. RecordClear takes the time, whether a hint was used and a
// day number, and returns whether the time is a new best. AverageMs and CurrentStreak derive their
// answers from the record, the latter for a given day. StatsText and ParseStats turn the record
// into stored text and back.
TEST(BoardStatistics, ClearsKeepTheBestAndTheAverageTime) {
    LevelStats stats;
    EXPECT_EQ(AverageMs(stats), 0);
    struct Clear {
        std::int64_t ms;
        bool usedHint;
        bool newBest;
    };
    const Clear clears[] = {{90000, false, true}, {120000, true, false}, {60000, false, true}, {60000, true, false}};
    for (const Clear& c : clears)
        EXPECT_EQ(RecordClear(stats, c.ms, c.usedHint, 100), c.newBest) << c.ms;
    EXPECT_EQ(stats.cleared, 4);
    EXPECT_EQ(stats.bestMs, 60000);
    // (90000 + 120000 + 60000 + 60000) / 4 = 82500; clears with a hint count towards the average
    // too.
    EXPECT_EQ(AverageMs(stats), 82500);
    EXPECT_EQ(stats.clearsWithoutHint, 2);
    RecordHint(stats);
    RecordHint(stats);
    EXPECT_EQ(stats.hintsUsed, 2);
}

TEST(BoardStatistics, TheStreakCountsDaysInARowWithAClear) {
    struct Case {
        const char* name;
        std::vector<int> days; // the day of each clear, in order
        int streak, bestStreak;
        // The day on which the streak is asked for, and the answer then. A last clear on the day
        // before still counts, so days 10, 10 asked on day 11 give 1, but 10, 11 asked on day 13
        // give 0.
        int today, current;
    };
    const Case cases[] = {
        {"one clear", {10}, 1, 1, 10, 1},
        {"two clears the same day", {10, 10}, 1, 1, 11, 1},
        {"three days in a row", {10, 11, 12}, 3, 3, 12, 3},
        {"a day missed", {10, 11, 13}, 1, 2, 13, 1},
        {"the run is over once a whole day passes without a clear", {10, 11}, 2, 2, 13, 0},
        {"a clock set back starts again", {10, 11, 5}, 1, 2, 5, 1},
        {"a longer run later", {1, 2, 7, 8, 9}, 3, 3, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelStats stats;
        for (int day : c.days)
            RecordClear(stats, 1000, false, day);
        EXPECT_EQ(stats.streak, c.streak);
        EXPECT_EQ(stats.bestStreak, c.bestStreak);
        EXPECT_EQ(CurrentStreak(stats, c.today), c.current);
    }
    EXPECT_EQ(CurrentStreak(LevelStats{}, 10), 0);
}

TEST(BoardStatistics, StoredTextRoundTripsAndBadTextIsRejected) {
    LevelStats stats;
    RecordClear(stats, 75300, true, 20000);
    RecordClear(stats, 64000, false, 20001);
    RecordHint(stats);
    // Two clears, the best time, the sum 75300 + 64000 = 139300, and at the end a streak of 2, a
    // best streak of 2 and the last day, 20001. The sum is stored rather than the average.
    EXPECT_EQ(StatsText(stats), "2_64000_139300_1_1_2_2_20001");
    auto back = ParseStats(StatsText(stats));
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value(), stats);
    EXPECT_EQ(StatsText(LevelStats{}), "0_0_0_0_0_0_0_-1");
    // Besides wrong field counts, empty fields and stray characters, texts whose numbers
    // contradict each other are refused, such as a streak of 3 with a best streak of 2. A day of
    // -1 means no clear yet, so -2 is out of range.
    for (const char* bad :
         {"", "1_2_3", "0_0_0_0_0_0_0_-1_9", "a_0_0_0_0_0_0_0", "0__0_0_0_0_0_0", "0_0_0_0_0_0_0_", "-1_0_0_0_0_0_0_-1",
          "0_0_0_0_0_0_0_-2", "1_0_0_0_2_0_0_5", "1_0_0_0_0_3_2_5", "99999999999_0_0_0_0_0_0_0", "0 0_0_0_0_0_0_0"}) {
        EXPECT_FALSE(ParseStats(bad).Ok()) << bad;
    }
    EXPECT_EQ(StatsKey(2), "Stats2");
}

} // namespace board
