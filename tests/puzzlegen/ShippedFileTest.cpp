// Properties of the shipped puzzle file beyond the check: stages rise gently and stage 1 of Easy is gentle.
#include "game/logic/Grader.h"
#include "tests/puzzlegen/Printers.h"
#include "tools/puzzlegen/PuzzleFile.h"

#include <gtest/gtest.h>

using namespace logic;
using namespace puzzlegen;

namespace {

class ShippedFileTest : public testing::TestWithParam<Difficulty> {};

// Grades all 300 stages of one difficulty in file order. Equal neighbours are allowed, but the
// last stage must score above the first.
TEST_P(ShippedFileTest, RatingNeverFallsAndRisesInSmallSteps) {
    const auto stages = ReadPuzzleFile(SUDOKU_PUZZLE_FILE);
    ASSERT_TRUE(stages.has_value());
    const auto& list = (*stages)[static_cast<int>(GetParam())];
    ASSERT_EQ(list.size(), 300U);
    const int first = GradePuzzle(list.front().puzzle).score;
    const int last = GradePuzzle(list.back().puzzle).score;
    EXPECT_LT(first, last);
    int previous = first;
    // Starts at the second stage, as the first has no predecessor. Messages add 1 to the index to
    // give the stage number.
    for (std::size_t stage = 1; stage < list.size(); ++stage) {
        const int score = GradePuzzle(list[stage].puzzle).score;
        EXPECT_GE(score, previous) << "stage " << stage + 1;
        // No single step takes more than a tenth of the whole rise.
        EXPECT_LE(score - previous, std::max(1, (last - first) / 10)) << "stage " << stage + 1;
        previous = score;
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ShippedFileTest,
                         testing::Values(Difficulty::Easy, Difficulty::Normal, Difficulty::Hard),
                         [](const testing::TestParamInfo<Difficulty>& info) {
                             return std::string(DifficultyName(info.param));
                         });

TEST(ShippedFileTest, FirstEasyStageIsOnlyNakedSinglesWithManyGivens) {
    const auto stages = ReadPuzzleFile(SUDOKU_PUZZLE_FILE);
    ASSERT_TRUE(stages.has_value());
    // Refers into the list held by stages, which must stay alive while it is used.
    const Values& first = (*stages)[static_cast<int>(Difficulty::Easy)].front().puzzle;
    EXPECT_EQ(GradePuzzle(first).hardest, Technique::NakedSingle);
    // At least 44 givens leave at most 37 of the 81 cells to fill.
    EXPECT_GE(CountGivens(first), 44);
}

} // namespace
