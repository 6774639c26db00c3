// The achievement thresholds against a recording games service.
#include "game/player/AchieveChecker.h"

#include "RecordingSocialService.h"
#include "engine/core/PrefStore.h"
#include "game/player/GPGSIds.h"
#include "game/player/UserData.h"

#include <gtest/gtest.h>

namespace {

/// The checker's reports, passed on to `service` as the game passes them to its games service.
AchieveChecker::Report ReportTo(social::SocialService& service) {
    // The service is held by reference and must outlive the checker. Its answer is discarded, so
    // the checker cannot learn whether a report succeeded.
    return [&service](const std::string& id, double percent) { service.ReportProgress(id, percent, [](bool) {}); };
}

// Ordered by rising threshold; FirstRows relies on this, since the achievements reached at a given
// stage are then a prefix of the list.
const std::vector<std::string_view> tableOrder = {
    GPGSIds::achievement_towards_the_moon,    GPGSIds::achievement_moon_on_the_lake,
    GPGSIds::achievement_a_small_new_friend,  GPGSIds::achievement_crying_wolf,
    GPGSIds::achievement_baby_wolfs_struggle, GPGSIds::achievement_together_towards_the_moon,
    GPGSIds::achievement_ominous_feeling,     GPGSIds::achievement_starving_bear,
    GPGSIds::achievement_baby_wolfs_courage,  GPGSIds::achievement_into_the_dark_cave,
    GPGSIds::achievement_path_to_the_top,
};

// Also checks that each report is a full 100 percent, so callers need to compare only the
// identifiers and their order.
std::vector<std::string> Ids(const testing_support::RecordingSocialService& service) {
    std::vector<std::string> ids;
    for (const auto& [id, percent] : service.reports) {
        EXPECT_DOUBLE_EQ(percent, 100.0);
        ids.push_back(id);
    }
    return ids;
}

// The count must not exceed the table's size, as the end iterator is not checked.
std::vector<std::string> FirstRows(std::size_t count) {
    return std::vector<std::string>(tableOrder.begin(), tableOrder.begin() + std::ptrdiff_t(count));
}

} // namespace

// Stages sit on both sides of each threshold above 0: 9 still gives two rows and 10 gives three.
// The lowest threshold is 0, so even a new player gets one row, and 300 adds nothing to the eleven
// of 250.
TEST(AchieveChecker, ThresholdTable) {
    struct Case {
        int clearStage;
        std::size_t rows;
    };
    const std::vector<Case> cases = {
        {0, 1},  {1, 1},  {2, 2},  {9, 2},   {10, 3},  {19, 3},  {20, 4},  {24, 4},   {25, 5},   {39, 5},   {40, 6},
        {89, 6}, {90, 7}, {99, 7}, {100, 8}, {149, 8}, {150, 9}, {199, 9}, {200, 10}, {249, 10}, {250, 11}, {300, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("clearStage " + std::to_string(c.clearStage));
        testing_support::RecordingSocialService service;
        AchieveChecker checker(ReportTo(service), [&] { return c.clearStage; });
        checker.UpdateAchieve();
        EXPECT_EQ(Ids(service), FirstRows(c.rows));
    }
}

TEST(AchieveChecker, IdentifiersAreTheTableInOrder) {
    // Fatal on a mismatch, because the loop indexes both tables by the same position.
    ASSERT_EQ(player::AchievementThresholds().size(), tableOrder.size());
    std::vector<int> thresholds;
    for (std::size_t i = 0; i < tableOrder.size(); ++i) {
        EXPECT_EQ(player::AchievementThresholds()[i].id, tableOrder[i]);
        thresholds.push_back(player::AchievementThresholds()[i].minClearStage);
    }
    EXPECT_EQ(thresholds, (std::vector<int>{0, 2, 10, 20, 25, 40, 90, 100, 150, 200, 250}));
}

// Start and UpdateAchieve each report the five rows reached at stage 25, ten in all. Nothing is
// remembered between runs, even after a successful answer.
TEST(AchieveChecker, EveryRunReportsAgainWhateverTheAnswer) {
    for (bool answer : {false, true}) {
        testing_support::RecordingSocialService service;
        service.reportAnswer = answer;
        AchieveChecker checker(ReportTo(service), [] { return 25; });
        checker.Start();
        checker.UpdateAchieve();
        std::vector<std::string> twice = FirstRows(5);
        // A separate copy, because a vector must not insert a range of its own elements into
        // itself.
        std::vector<std::string> once = twice;
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_EQ(Ids(service), twice);
    }
}

TEST(AchieveChecker, ReLoadRunsOnTheCurrentInstance) {
    testing_support::RecordingSocialService service;
    int stage = 2;
    {
        AchieveChecker checker(ReportTo(service), [&] { return stage; });
        EXPECT_EQ(AchieveChecker::Instance, &checker);
        AchieveChecker::ReLoadAchieve();
        EXPECT_EQ(Ids(service), FirstRows(2));
        // The checker's function reads this variable by reference, so the next run sees 10 and
        // reports three rows without a new checker.
        stage = 10;
        service.reports.clear();
        AchieveChecker::ReLoadAchieve();
        EXPECT_EQ(Ids(service), FirstRows(3));
    }
    // Leaving the block destroyed the checker, which must clear the pointer; the static reload
    // then does nothing instead of reaching a dead object.
    EXPECT_EQ(AchieveChecker::Instance, nullptr);
    service.reports.clear();
    AchieveChecker::ReLoadAchieve();
    EXPECT_TRUE(service.reports.empty());
}

// Without a stage function the checker takes the progress from the living UserData, here 40, which
// is exactly the sixth threshold.
TEST(AchieveChecker, ReadsThePlayerRecordsByDefault) {
    engine::PrefStore::SetInstance(engine::MakeMemoryPrefStore());
    testing_support::RecordingSocialService service;
    UserData records;
    records.data.SetClearStage(40);
    AchieveChecker checker(ReportTo(service));
    checker.Start();
    EXPECT_EQ(Ids(service), FirstRows(6));
}
