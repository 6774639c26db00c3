// Bands and the in-game generator: each technique's band, the shipped stages' bands, and puzzles made on demand.
#include "game/logic/Bands.h"
#include "game/logic/ExactSolver.h"
#include "game/logic/Generator.h"
#include "tests/puzzlegen/Printers.h"
#include "tools/puzzlegen/PuzzleFile.h"

#include <atomic>
#include <gtest/gtest.h>

using namespace logic;

namespace {

// Checks the difficulty bands from a single technique up to a whole generated puzzle.
// Parameterised tables supply the techniques and difficulties, and the shipped file is graded
// stage by stage against the level it is stored under. The generator's output goes back through
// the same BandOfPuzzle, and through SolveUnique and BandMismatch as well, so that generating and
// grading are held to one definition of a band. The tests share no state and can run in any order.
struct TechniqueBandCase {
    Technique technique;
    Difficulty band;
};

class TechniqueBandTest : public testing::TestWithParam<TechniqueBandCase> {};

TEST_P(TechniqueBandTest, EachTechniqueBelongsToItsBand) {
    EXPECT_EQ(DifficultyOfTechnique(GetParam().technique), GetParam().band) << TechniqueName(GetParam().technique);
}

INSTANTIATE_TEST_SUITE_P(Techniques, TechniqueBandTest,
                         testing::Values(TechniqueBandCase{Technique::FullHouse, Difficulty::Easy},
                                         TechniqueBandCase{Technique::HiddenSingle, Difficulty::Easy},
                                         TechniqueBandCase{Technique::Pointing, Difficulty::Normal},
                                         TechniqueBandCase{Technique::HiddenPair, Difficulty::Normal},
                                         TechniqueBandCase{Technique::NakedTriple, Difficulty::Hard},
                                         TechniqueBandCase{Technique::Jellyfish, Difficulty::Hard},
                                         TechniqueBandCase{Technique::Skyscraper, Difficulty::Hard},
                                         TechniqueBandCase{Technique::WWing, Difficulty::Hard},
                                         TechniqueBandCase{Technique::UniqueRectangle1, Difficulty::Expert},
                                         TechniqueBandCase{Technique::BugPlusOne, Difficulty::Expert},
                                         TechniqueBandCase{Technique::FinnedXWing, Difficulty::Expert},
                                         TechniqueBandCase{Technique::SimpleColouring, Difficulty::Expert},
                                         TechniqueBandCase{Technique::XYChain, Difficulty::Expert}));

TEST(BandsTest, EveryShippedStageKeepsTheBandOfItsLevel) {
    const auto stages = puzzlegen::ReadPuzzleFile(SUDOKU_PUZZLE_FILE);
    ASSERT_TRUE(stages.has_value()) << SUDOKU_PUZZLE_FILE;
    for (Difficulty difficulty : kStageDifficulties) {
        // The file's lists are indexed by the numeric value of the difficulty, so the order of the
        // enum and the order of the lists have to match.
        const auto& list = (*stages)[static_cast<int>(difficulty)];
        // Asserted before the loop because an empty list would otherwise pass without a single
        // stage being graded.
        ASSERT_EQ(list.size(), 300U);
        for (std::size_t stage = 0; stage < list.size(); ++stage) {
            EXPECT_EQ(BandOfPuzzle(list[stage].puzzle), difficulty)
                << DifficultyName(difficulty) << " stage " << stage + 1;
        }
    }
}

TEST(BandsTest, APuzzleTheTechniquesCannotSolveHasNoBand) {
    // A rectangle of 1s and 2s over two boxes, emptied: two solutions, which no technique can decide between.
    Values puzzle = FromLine("123456789456789123789123456214365897365897214897214365531642978642978531978531642");
    // Cells count row by row from 0, so these are r1c1, r1c2, r4c1 and r4c2. They hold 1 2 over 2
    // 1, and swapping the two digits gives the second solution.
    for (int cell : {0, 1, 27, 28})
        puzzle[cell] = 0;
    EXPECT_EQ(CountSolutions(puzzle), 2);
    EXPECT_FALSE(BandOfPuzzle(puzzle).has_value());
}

class GeneratePuzzleTest : public testing::TestWithParam<Difficulty> {};

TEST_P(GeneratePuzzleTest, MakesAUniquePuzzleInTheBandAndTheSameOneForTheSameSeed) {
    const Difficulty difficulty = GetParam();
    for (std::uint64_t seed : {1U, 2U}) {
        const auto made = GeneratePuzzle(difficulty, seed);
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(BandOfPuzzle(made->puzzle), difficulty);
        // BandMismatch returns a value only when something does not fit; it looks at the number of
        // givens as well as the grade.
        EXPECT_FALSE(BandMismatch(difficulty, CountGivens(made->puzzle), made->grade).has_value());
        EXPECT_EQ(SolveUnique(made->puzzle), made->solution);
        const auto again = GeneratePuzzle(difficulty, seed);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->puzzle, made->puzzle);
    }
    // Both seeds gave a puzzle in the loop above, as a failed ASSERT would have left the test, so
    // the results are dereferenced without another check.
    EXPECT_NE(GeneratePuzzle(difficulty, 1)->puzzle, GeneratePuzzle(difficulty, 2)->puzzle);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, GeneratePuzzleTest,
                         testing::Values(Difficulty::Easy, Difficulty::Normal, Difficulty::Hard),
                         [](const testing::TestParamInfo<Difficulty>& info) {
                             return std::string(DifficultyName(info.param));
                         });

TEST(GeneratePuzzleTest, ACancelledRunGivesNothing) {
    // The flag is already set when the run starts, so no timing is involved.
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(GeneratePuzzle(Difficulty::Hard, 3, &cancel).has_value());
}

} // namespace
