// The one merge of two progress records: larger hints, larger progress, our reserved field; unreadable copies left out.
#include "game/player/ProgressMerge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ProgressMerge, TakesTheLargerOfEachValueAndKeepsOurReservedField) {
    struct Case {
        std::string ours;
        std::optional<std::string> other;
        std::string merged;
    };
    const std::vector<Case> cases = {
        {"0_4_10", std::nullopt, "0_4_10"},     // no other copy
        {"0_4_10", "0_3_21", "0_4_21"},         // their progress, our hints
        {"0_2_30", "0_9_21", "0_9_30"},         // their hints, our progress
        {"0_4_10", "damaged", "0_4_10"},        // unreadable copy left out
        {"0_4_10", "0_1_4294967296", "0_4_10"}, // beyond 32 bits: unreadable
        {"7_0_10", "0_9_11_extra", "7_9_11"},   // extra pieces ignored, reserved stays ours
        {"0_4_10", "0_5000_900", "0_999_300"},  // read within the record's limits
        {"0_4_10", "0_-3_-1", "0_4_10"},        // negative values never win
        {"0_4_10", "0_9", "0_4_10"},            // too few pieces
    };
    for (const Case& c : cases)
        EXPECT_EQ(player::MergeUserRecordText(c.ours, c.other), c.merged)
            << c.ours << " with " << c.other.value_or("none");
}

TEST(ProgressMerge, ReadsTheRecordItWrites) {
    player::UserRecordValues values{3, 17, 299};
    auto read = player::ParseUserRecord(player::UserRecordText(values));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->reserved, 3);
    EXPECT_EQ(read->hintCount, 17);
    EXPECT_EQ(read->clearStage, 299);
}

} // namespace
