// The generator: candidates fit their band, runs are reproducible whatever the thread count, stages rise.
#include "game/logic/ExactSolver.h"
#include "tests/puzzlegen/Printers.h"
#include "tools/puzzlegen/Checker.h"
#include "tools/puzzlegen/PuzzleFile.h"
#include "tools/puzzlegen/PuzzleSet.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace logic;
using namespace puzzlegen;

namespace {

class CandidateTest : public testing::TestWithParam<Difficulty> {};

// Tries up to 200 seeds and stops after five accepted candidates. A rejected attempt is normal and
// is skipped, but fewer than five accepted in 200 fails the test at the end.
TEST_P(CandidateTest, AcceptedCandidatesFitTheBand) {
    const Difficulty difficulty = GetParam();
    int accepted = 0;
    for (long i = 0; i < 200 && accepted < 5; ++i) {
        const auto candidate = GenerateCandidate(AttemptSeed(5, difficulty, i), difficulty);
        if (!candidate) continue;
        ++accepted;
        EXPECT_FALSE(BandMismatch(difficulty, CountGivens(candidate->puzzle), candidate->grade).has_value());
        // SolveUnique returns an optional, so this comparison holds only if there is exactly one
        // solution and it is the stored one.
        EXPECT_EQ(SolveUnique(candidate->puzzle), candidate->solution);
        EXPECT_TRUE(IsSymmetric(candidate->puzzle));
        EXPECT_TRUE(HasNoEmptyBox(candidate->puzzle));
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (candidate->puzzle[cell] != 0) {
                EXPECT_EQ(candidate->puzzle[cell], candidate->solution[cell]);
            }
        }
    }
    EXPECT_EQ(accepted, 5);
}

TEST_P(CandidateTest, SameSeedSamePuzzle) {
    const Difficulty difficulty = GetParam();
    for (long i = 0; i < 10; ++i) {
        const auto a = GenerateCandidate(AttemptSeed(8, difficulty, i), difficulty);
        const auto b = GenerateCandidate(AttemptSeed(8, difficulty, i), difficulty);
        // Rejection must repeat as well as success. The assertion also guards the access to b
        // below, where only a is tested.
        ASSERT_EQ(a.has_value(), b.has_value());
        if (a) {
            EXPECT_EQ(a->puzzle, b->puzzle);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, CandidateTest,
                         testing::Values(Difficulty::Easy, Difficulty::Normal, Difficulty::Hard),
                         [](const testing::TestParamInfo<Difficulty>& info) {
                             return std::string(DifficultyName(info.param));
                         });

// A small fixed job of six stages per difficulty. Just the thread count varies, so two runs can
// differ only through threading.
GenerationOptions SmallRun(int threads) {
    GenerationOptions options;
    options.seed = 11;
    options.stages = 6;
    options.poolFactor = 2;
    options.threads = threads;
    options.batchSize = 64;
    return options;
}

// Compares the complete file texts, so a puzzle that differs or merely lands at another stage
// makes the test fail.
TEST(PuzzleSetTest, ThreadCountDoesNotChangeTheResult) {
    const PuzzleSet one = GeneratePuzzleSet(SmallRun(1));
    const PuzzleSet four = GeneratePuzzleSet(SmallRun(4));
    EXPECT_EQ(PuzzleFileText(one), PuzzleFileText(four));
}

TEST(PuzzleSetTest, WrittenSetPassesTheCheckAndReadsBack) {
    const PuzzleSet set = GeneratePuzzleSet(SmallRun(0));
    const auto path =
        std::filesystem::path(testing::TempDir()) / ("puzzlegen-" + std::to_string(getpid()) + "-small-set.xml");
    ASSERT_TRUE(WritePuzzleFile(path.string(), set));
    // The expected stage count has to match SmallRun, otherwise each difficulty would be reported
    // for a wrong count.
    for (const Fault& fault : CheckPuzzleFile(path.string(), 6))
        ADD_FAILURE() << fault.Describe();
    const auto read = ReadPuzzleFile(path.string());
    ASSERT_TRUE(read.has_value());
    for (Difficulty difficulty : kStageDifficulties) {
        // The enum value doubles as the index into both the read stages and the generated set.
        const int d = static_cast<int>(difficulty);
        ASSERT_EQ((*read)[d].size(), 6U);
        for (int stage = 0; stage < 6; ++stage) {
            EXPECT_EQ((*read)[d][stage].puzzle, set[d][stage].puzzle);
            EXPECT_EQ((*read)[d][stage].solution, set[d][stage].solution);
        }
    }
    std::filesystem::remove(path);
}

// Fills in only the score and the first cell, so the result is not a real puzzle and suits nothing
// that solves or grades it.
GeneratedPuzzle WithScore(int score, int tag) {
    GeneratedPuzzle puzzle;
    puzzle.grade.score = score;
    puzzle.puzzle[0] = tag; // keeps equal-scored puzzles apart when sorting
    return puzzle;
}

// The pool holds 42 puzzles: scores 50 to 89, then 500, then 10. Putting the gentlest last shows
// that selection does not depend on pool order.
TEST(SelectStagesTest, StagesRiseFromTheGentlestWithoutTheRareTop) {
    std::vector<GeneratedPuzzle> pool;
    // A dense middle, one very hard outlier and the gentlest puzzle last in the pool.
    for (int i = 0; i < 40; ++i)
        pool.push_back(WithScore(50 + i, i % 9 + 1));
    pool.push_back(WithScore(500, 1));
    pool.push_back(WithScore(10, 1));
    const auto stages = SelectStages(pool, 20);
    ASSERT_EQ(stages.size(), 20U);
    EXPECT_EQ(stages.front().grade.score, 10);
    for (std::size_t i = 1; i < stages.size(); ++i)
        EXPECT_LE(stages[i - 1].grade.score, stages[i].grade.score);
    EXPECT_LT(stages.back().grade.score, 500);
    // Together with the line above this pins the last stage to 80 to 89, because the pool has
    // nothing between 89 and 500. The stages must reach the top of the dense range without taking
    // the outlier.
    EXPECT_GE(stages.back().grade.score, 80);
}

// One puzzle for two stages gives an empty result, not a shorter list.
TEST(SelectStagesTest, TooSmallAPoolGivesNothing) { EXPECT_TRUE(SelectStages({WithScore(1, 1)}, 2).empty()); }

} // namespace
