// An independent judge of the shipped puzzle file: the qqwing library (its own solver and its own difficulty
// classes) counts the solutions of every puzzle, solves Easy and Normal without guessing, and ranks the three
// difficulties in order.
#include "tests/logic/LogicTestSupport.h"

#include <qqwing.hpp>

#include <algorithm>
#include <array>

namespace {

using namespace logictest;

// What qqwing makes of one puzzle.
struct Judgement {
    int solutions = 0;
    bool solved = false;
    int guesses = 0;
    qqwing::SudokuBoard::Difficulty difficulty = qqwing::SudokuBoard::UNKNOWN;
    Values solution{};
};

Judgement Judge(const Values& puzzle) {
    std::array<int, 81> cells{};
    std::copy(puzzle.begin(), puzzle.end(), cells.begin());
    Judgement judgement;
    qqwing::SudokuBoard counter;
    if (!counter.setPuzzle(cells.data())) return judgement;
    judgement.solutions = counter.countSolutionsLimited();
    qqwing::SudokuBoard solver;
    solver.setRecordHistory(true);
    solver.setPuzzle(cells.data());
    judgement.solved = solver.solve();
    judgement.guesses = solver.getGuessCount();
    judgement.difficulty = solver.getDifficulty();
    std::copy(solver.getSolution(), solver.getSolution() + 81, judgement.solution.begin());
    return judgement;
}

// The shipped puzzles judged once for all the checks below, in file order (300 per difficulty).
const std::vector<Judgement>& Judged() {
    static const std::vector<Judgement> all = [] {
        std::vector<Judgement> list;
        for (const auto& stored : ShippedPuzzles())
            list.push_back(Judge(stored.puzzle));
        return list;
    }();
    return all;
}

const char* kLevels[] = {"easy", "normal", "hard"};

TEST(QqwingJudgeTest, EveryPuzzleHasExactlyOneSolutionTheStoredOne) {
    ASSERT_EQ(Judged().size(), 900U);
    for (std::size_t i = 0; i < Judged().size(); ++i) {
        const Judgement& j = Judged()[i];
        const std::string where = std::string(kLevels[i / 300]) + " stage " + std::to_string(i % 300 + 1);
        EXPECT_EQ(j.solutions, 1) << where;
        EXPECT_TRUE(j.solved) << where;
        EXPECT_EQ(j.solution, ShippedPuzzles()[i].solution) << where;
    }
}

TEST(QqwingJudgeTest, EasyAndNormalAreSolvedWithoutGuessing) {
    ASSERT_EQ(Judged().size(), 900U);
    for (std::size_t i = 0; i < 600; ++i) {
        EXPECT_EQ(Judged()[i].guesses, 0) << kLevels[i / 300] << " stage " << i % 300 + 1;
        EXPECT_NE(Judged()[i].difficulty, qqwing::SudokuBoard::EXPERT) << kLevels[i / 300] << " stage " << i % 300 + 1;
    }
}

TEST(QqwingJudgeTest, DifficultyClassesNeverFallFromEasyToNormalToHard) {
    // The hardest class among the Easy stages is no harder than the easiest Normal one, and so on up.
    ASSERT_EQ(Judged().size(), 900U);
    std::array<int, 3> easiest{99, 99, 99};
    std::array<int, 3> hardest{-1, -1, -1};
    for (std::size_t i = 0; i < 900; ++i) {
        const int level = static_cast<int>(i / 300);
        easiest[level] = std::min(easiest[level], static_cast<int>(Judged()[i].difficulty));
        hardest[level] = std::max(hardest[level], static_cast<int>(Judged()[i].difficulty));
    }
    EXPECT_LE(hardest[0], easiest[1]) << "an Easy stage ranks above a Normal one";
    EXPECT_LE(hardest[1], easiest[2]) << "a Normal stage ranks above a Hard one";
    EXPECT_LT(hardest[0], hardest[2]);
}

} // namespace
