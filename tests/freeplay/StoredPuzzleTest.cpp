// The stored free-play puzzle: a made puzzle round-trips, and a damaged record is refused as a whole.
#include "game/freeplay/StoredPuzzle.h"

#include "game/logic/Generator.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredPuzzleTest, AMadePuzzleRoundTripsWithItsSolution) {
    // GenerateCandidate can come back empty, and then GeneratePuzzle supplies the puzzle for the
    // same seed and difficulty.
    const auto made = logic::GenerateCandidate(7, logic::Difficulty::Easy);
    auto generated = made ? *made : *logic::GeneratePuzzle(logic::Difficulty::Easy, 7);
    const std::string text = freeplay::StoredPuzzleText(generated.puzzle, generated.solution);
    // 81 puzzle cells, one separator at index 81 and 81 solution cells from index 82 make 163
    // characters.
    ASSERT_EQ(text.size(), 163u);
    auto read = freeplay::ParseStoredPuzzle(text);
    ASSERT_TRUE(read.Ok()) << read.Reason();
    for (int i = 0; i < 81; ++i) {
        // A zero in the generated puzzle marks an empty cell, so only non-zero cells may read back
        // as givens.
        EXPECT_EQ(read.Value().IsGiven(i), generated.puzzle[size_t(i)] != 0) << i;
        EXPECT_EQ(read.Value().SolutionOf(i), generated.solution[size_t(i)]) << i;
    }
    EXPECT_EQ(freeplay::GivensOf(read.Value()), generated.puzzle);
}

TEST(StoredPuzzleTest, DamagedRecordsAreRefused) {
    const auto generated = *logic::GeneratePuzzle(logic::Difficulty::Easy, 11);
    const std::string good = freeplay::StoredPuzzleText(generated.puzzle, generated.solution);
    // Finds the first given cell, since changing an empty one would not contradict the solution.
    int given = 0;
    while (generated.puzzle[size_t(given)] == 0)
        ++given;
    std::string wrongGiven = good;
    // The digit moves on by one and wraps, 4 to 5 and 9 to 1, so the cell still holds a valid
    // digit but disagrees with the solution.
    wrongGiven[size_t(given)] = char('0' + generated.solution[size_t(given)] % 9 + 1);
    std::string repeat = good;
    std::swap(repeat[82], repeat[83]); // two cells of the solution's first row swapped: still digits, not a grid
    // After the swap, this copy leaves both cells with the digit first held at index 82, so the
    // row has it twice.
    repeat[82] = repeat[83];
    std::string blankInSolution = good;
    // Index 100 is cell 18 of the solution, as 100 - 82 = 18; a zero is allowed among the puzzle
    // cells but not here.
    blankInSolution[100] = '0';
    std::string letter = good;
    letter[5] = 'x';
    // Covers an empty text, one character too few and one too many, another character in the
    // separator's place, the four edited records, and a text of the right length made of zero
    // bytes.
    const std::string cases[] = {"",
                                 good.substr(0, 162),
                                 good + "1",
                                 good.substr(0, 81) + ";" + good.substr(82),
                                 wrongGiven,
                                 repeat,
                                 blankInSolution,
                                 letter,
                                 std::string(163, '\0')};
    for (const std::string& text : cases)
        EXPECT_FALSE(freeplay::ParseStoredPuzzle(text).Ok()) << text;
}

} // namespace
