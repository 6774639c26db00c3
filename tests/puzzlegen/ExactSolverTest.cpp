// The exact solver: solution counts on known grids, and reproducible random solutions.
#include "game/logic/ExactSolver.h"

#include <gtest/gtest.h>

using namespace logic;

namespace {

// A valid complete grid made by hand (rows shifted by 3, 6, 1, ...).
const std::string kSolved = "123456789456789123789123456234567891567891234891234567345678912678912345912345678";

// The grid with some cells blanked.
Values WithBlanks(const std::string& line, std::initializer_list<int> cells) {
    Values grid = FromLine(line);
    for (int cell : cells)
        grid[cell] = 0;
    return grid;
}

struct CountCase {
    std::string name;
    Values puzzle;
    int expected = 0;
};

// Test names show the case name instead of the bytes of the case.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class CountSolutionsTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountSolutionsTest, CountsUpToTheLimit) { EXPECT_EQ(CountSolutions(GetParam().puzzle, 2), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Grids, CountSolutionsTest,
    testing::Values(CountCase{"complete", FromLine(kSolved), 1}, CountCase{"one_blank", WithBlanks(kSolved, {40}), 1},
                    CountCase{"empty", Values{}, 2},
                    CountCase{"clashing_givens", FromLine("11" + std::string(79, '.')), 0},
                    // With rows 0 and 1 blank the two rows can trade places.
                    CountCase{"two_rows_blank",
                              WithBlanks(kSolved, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}), 2}),
    [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

TEST(ExactSolverTest, SolveUniqueReturnsTheSolution) {
    const Values puzzle = WithBlanks(kSolved, {0, 10, 20, 30, 40, 50, 60, 70, 80});
    const auto solution = SolveUnique(puzzle);
    ASSERT_TRUE(solution.has_value());
    EXPECT_EQ(ToLine(*solution), kSolved);
    EXPECT_FALSE(SolveUnique(Values{}).has_value());
}

TEST(ExactSolverTest, RandomSolutionsAreValidAndFollowTheSeed) {
    Random first(42);
    Random again(42);
    Random other(43);
    const Values a = RandomSolution(first);
    EXPECT_TRUE(IsValidSolution(a));
    EXPECT_EQ(a, RandomSolution(again));
    EXPECT_NE(a, RandomSolution(other));
    EXPECT_NE(a, RandomSolution(first));
}

} // namespace
