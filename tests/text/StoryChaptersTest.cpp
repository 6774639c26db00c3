// The illustration stage list and the rules that turn progress into unlocked chapters.
#include "game/text/StoryChapters.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Pins the list of stages at which chapters open and checks the functions that read it.
// LastUnlockedChapter is tested first on a short list and then on the game's own, after which
// IsChapterUnlocked is compared with its result for each stage from 0 to 300. UnlocksChapter is
// checked apart, on exact stage numbers and on their neighbours.
struct ProgressCase {
    int clearStage;
    int lastUnlocked;
};

TEST(StoryChapters, ListsTwelveAscendingStagesFromTheStart) {
    ASSERT_EQ(game::illustIndex.size(), 12u);
    EXPECT_EQ(game::illustIndex, (std::array<int, 12>{0, 2, 10, 20, 25, 40, 90, 100, 150, 200, 250, 300}));
    // Strictly ascending order means that no two chapters open at the same stage and that a later
    // chapter never opens before an earlier one.
    for (size_t i = 1; i < game::illustIndex.size(); ++i)
        EXPECT_LT(game::illustIndex[i - 1], game::illustIndex[i]);
}

TEST(StoryChapters, FindsTheLastUnlockedChapterOfAnyList) {
    const std::array<int, 3> shortList{0, 2, 10};
    // Stage 9 is past 2 but short of 10, so it gives index 1. Stage 50 stays at the last index,
    // and -5 still gives 0.
    const ProgressCase cases[] = {{0, 0}, {1, 0}, {2, 1}, {9, 1}, {10, 2}, {50, 2}, {-5, 0}};
    for (const ProgressCase& c : cases) {
        EXPECT_EQ(game::LastUnlockedChapter(shortList, c.clearStage), c.lastUnlocked) << c.clearStage;
    }
}

TEST(StoryChapters, FindsTheLastUnlockedChapterOfTheGame) {
    const ProgressCase cases[] = {{0, 0},   {1, 0},   {2, 1},    {9, 1},    {10, 2},   {19, 2},  {20, 3},
                                  {25, 4},  {39, 4},  {40, 5},   {90, 6},   {100, 7},  {150, 8}, {199, 8},
                                  {200, 9}, {249, 9}, {250, 10}, {299, 10}, {300, 11}, {301, 11}};
    for (const ProgressCase& c : cases)
        EXPECT_EQ(game::LastUnlockedChapter(c.clearStage), c.lastUnlocked) << c.clearStage;
}

TEST(StoryChapters, UnlockedChaptersAreExactlyThoseUpToTheLast) {
    for (int clearStage = 0; clearStage <= 300; ++clearStage) {
        int last = game::LastUnlockedChapter(clearStage);
        for (int chapter = 0; chapter < game::StoryChapterCount; ++chapter) {
            EXPECT_EQ(game::IsChapterUnlocked(chapter, clearStage), chapter <= last)
                << "chapter " << chapter << ", clearStage " << clearStage;
        }
    }
    // Indexes on either side of the valid 0 to 11 are locked even at full progress.
    EXPECT_FALSE(game::IsChapterUnlocked(-1, 300));
    EXPECT_FALSE(game::IsChapterUnlocked(12, 300));
}

TEST(StoryChapters, KnowsWhichStageNumbersUnlockAChapter) {
    // Stage 0 is not in this list, although it is the first entry of illustIndex.
    const int unlocking[] = {2, 10, 20, 25, 40, 90, 100, 150, 200, 250, 300};
    for (int stage : unlocking)
        EXPECT_TRUE(game::UnlocksChapter(stage)) << stage;
    const int plain[] = {1, 3, 11, 26, 299, 301};
    for (int stage : plain)
        EXPECT_FALSE(game::UnlocksChapter(stage)) << stage;
}

} // namespace
