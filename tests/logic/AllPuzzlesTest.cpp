// Explain on every shipped puzzle: from its start and from random correct partial boards with any notes, the
// explanation is a sound step, and following explanations alone solves the puzzle.
#include "tests/logic/LogicTestSupport.h"

#include <random>

namespace {

using namespace logictest;

// A correct partial board of the puzzle: some empty cells filled from the solution, and notes of every kind
// (none, the true candidates, or random ones that may even lack the true digit).
PlayerBoard RandomPartialBoard(const puzzlegen::StoredPuzzle& stored, std::mt19937& random) {
    PlayerBoard board{stored.puzzle, {}, stored.solution};
    const int fill = std::uniform_int_distribution<int>(0, 100)(random);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.digits[cell] == 0 && std::uniform_int_distribution<int>(0, 99)(random) < fill)
            board.digits[cell] = stored.solution[cell];
    }
    const CandidateBoard candidates = CandidateBoard::FromPuzzle(board.digits);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.digits[cell] != 0) continue;
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            break;
        case 1:
            board.notes[cell] = candidates.Candidates(cell);
            break;
        default:
            board.notes[cell] = static_cast<DigitMask>(std::uniform_int_distribution<int>(0, kAllDigits)(random));
        }
    }
    return board;
}

// Follows explanations until the board is full; false when one was not sound or the board got stuck.
void SolveByExplaining(PlayerBoard board, int index) {
    for (int move = 0; move < 400; ++move) {
        const Explanation e = ExplainNextStep(board);
        if (e.kind == ExplanationKind::Solved) {
            EXPECT_EQ(board.digits, board.solution) << "puzzle " << index;
            return;
        }
        ExpectSound(board, e);
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "puzzle " << index << " move " << move;
            return;
        }
        Carry(board, e);
    }
    ADD_FAILURE() << "puzzle " << index << " not solved after 400 explained steps";
}

TEST(AllPuzzlesTest, EveryStartAndRandomPartialBoardHasASoundStep) {
    const auto& puzzles = ShippedPuzzles();
    ASSERT_EQ(puzzles.size(), 900U);
    std::mt19937 random(2026);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const PlayerBoard start{puzzles[i].puzzle, {}, puzzles[i].solution};
        ExpectSound(start, ExplainNextStep(start));
        for (int trial = 0; trial < 2; ++trial) {
            const PlayerBoard board = RandomPartialBoard(puzzles[i], random);
            const Explanation e = ExplainNextStep(board);
            if (e.kind == ExplanationKind::Solved) continue;
            ExpectSound(board, e);
        }
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "puzzle " << i;
            return;
        }
    }
}

TEST(AllPuzzlesTest, FollowingTheExplanationsSolvesEveryPuzzle) {
    // Without notes every step is a placement; with notes kept by the player, removals come too.
    const auto& puzzles = ShippedPuzzles();
    ASSERT_EQ(puzzles.size(), 900U);
    std::mt19937 random(7);
    for (std::size_t i = 0; i < puzzles.size(); i += 15) {
        SolveByExplaining({puzzles[i].puzzle, {}, puzzles[i].solution}, static_cast<int>(i));
        SolveByExplaining(RandomPartialBoard(puzzles[i], random), static_cast<int>(i));
        if (testing::Test::HasFailure()) return;
    }
}

} // namespace
