// The grader on whole puzzles: its deductions are always true, its caps hold and its rating adds up.
#include "game/logic/Grader.h"
#include "game/logic/ExactSolver.h"
#include "game/logic/Generator.h"
#include "tools/puzzlegen/PuzzleSet.h"

#include <gtest/gtest.h>

using namespace logic;
using namespace puzzlegen;

namespace {

// A valid complete grid: each row is the first one shifted, by 3, 6, 1, 4, 7, 2, 5 and 8 places.
const std::string kSolved = "123456789456789123789123456234567891567891234891234567345678912678912345912345678";

struct SeedCase {
    Difficulty difficulty = Difficulty::Easy;
    long index = 0;
};

// Test names show the difficulty and the first attempt index.
void PrintTo(const SeedCase& c, std::ostream* out) { *out << DifficultyName(c.difficulty) << " from " << c.index; }

class GraderOnGeneratedTest : public testing::TestWithParam<SeedCase> {
protected:
    // The first attempt from the index on that fits the band.
    GeneratedPuzzle Generated() const {
        // Has no upper limit, so it ends only when an attempt fits the band. The start index lets
        // cases of one difficulty reach different puzzles, and the fixed seed 99 makes them
        // repeatable.
        for (long i = GetParam().index;; ++i) {
            if (auto found = GenerateCandidate(AttemptSeed(99, GetParam().difficulty, i), GetParam().difficulty)) {
                return *found;
            }
        }
    }
};

// Replays the trace against the known solution. A placement must be the solution's digit, while an
// elimination must never strike out the digit that belongs in its cell.
TEST_P(GraderOnGeneratedTest, EveryStepAgreesWithTheSolution) {
    const GeneratedPuzzle generated = Generated();
    std::vector<Step> trace;
    const Grade grade = GradePuzzle(generated.puzzle, kHardestTechnique, &trace);
    ASSERT_TRUE(grade.solved);
    for (const Step& step : trace) {
        for (const CellDigit& p : step.placements)
            EXPECT_EQ(generated.solution[p.cell], p.digit);
        for (const CellDigit& e : step.eliminations) {
            EXPECT_NE(generated.solution[e.cell], e.digit) << TechniqueName(step.technique);
        }
    }
}

// Recomputes score and hardest technique from the trace alone. std::max compares enum values, so a
// harder technique must have a larger value.
TEST_P(GraderOnGeneratedTest, RatingIsTheSumOfStepWeights) {
    const GeneratedPuzzle generated = Generated();
    std::vector<Step> trace;
    const Grade grade = GradePuzzle(generated.puzzle, kHardestTechnique, &trace);
    int score = 0;
    Technique hardest = Technique::NakedSingle;
    for (const Step& step : trace) {
        score += TechniqueWeight(step.technique);
        hardest = std::max(hardest, step.technique);
    }
    EXPECT_EQ(grade.score, score);
    EXPECT_EQ(grade.hardest, hardest);
    EXPECT_GE(grade.HardestUses(), 1);
}

TEST_P(GraderOnGeneratedTest, StopsWhenTheHardestTechniqueIsBeyondTheCap) {
    const GeneratedPuzzle generated = Generated();
    const Grade full = GradePuzzle(generated.puzzle);
    ASSERT_TRUE(full.solved);
    EXPECT_TRUE(GradePuzzle(generated.puzzle, full.hardest).solved);
    // The easiest cap has nothing below it to try. For the others, subtracting 1 relies on the
    // enum values being consecutive.
    if (full.hardest != Technique::NakedSingle) {
        const auto below = static_cast<Technique>(static_cast<int>(full.hardest) - 1);
        EXPECT_FALSE(GradePuzzle(generated.puzzle, below).solved);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GraderOnGeneratedTest,
                         testing::Values(SeedCase{Difficulty::Easy, 0}, SeedCase{Difficulty::Easy, 50},
                                         SeedCase{Difficulty::Normal, 0}, SeedCase{Difficulty::Normal, 100},
                                         SeedCase{Difficulty::Hard, 0}, SeedCase{Difficulty::Hard, 100},
                                         SeedCase{Difficulty::Hard, 200}));

TEST(GraderTest, NearlyFullGridNeedsOnlyFullHouses) {
    Values puzzle = FromLine(kSolved);
    for (int cell : {0, 12, 24, 40, 56, 68, 80})
        puzzle[cell] = 0;
    const Grade grade = GradePuzzle(puzzle);
    EXPECT_TRUE(grade.solved);
    // Each emptied cell is the last empty cell of its row.
    EXPECT_EQ(grade.hardest, Technique::FullHouse);
    EXPECT_EQ(grade.uses[static_cast<int>(Technique::FullHouse)], 7);
    // Seven full houses give a score of 7, so each one weighs 1.
    EXPECT_EQ(grade.score, 7);
}

// Rows 0 and 1 lie in one band and can trade places, so the grid has two solutions and no true
// deduction can complete it.
TEST(GraderTest, PuzzleWithTwoSolutionsIsNotSolved) {
    Values puzzle = FromLine(kSolved);
    for (int cell = 0; cell < 18; ++cell)
        puzzle[cell] = 0;
    EXPECT_FALSE(GradePuzzle(puzzle).solved);
}

TEST(GraderTest, MinimalPuzzlesNeedingGuessesAreReportedStuck) {
    // Among minimal puzzles some always need more than the grader knows; they must be reported, not solved.
    int stuck = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const GeneratedPuzzle minimal = GenerateMinimal(seed);
        // Proves that each puzzle has exactly one solution, so a stuck grader lacks a technique
        // and is not facing an ambiguous grid. Some of the 40 may still be solved; at least one
        // must not be.
        EXPECT_EQ(CountSolutions(minimal.puzzle), 1);
        if (!minimal.grade.solved) ++stuck;
    }
    EXPECT_GT(stuck, 0);
}

} // namespace
