// Tests of selection and highlighting: the pictures a tap on a cell, a held number and an entry leave.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "BoardTestSupport.h"

namespace board {

using test::Enter;
using test::PuzzleWithBlanks;
using test::PuzzleWithGivens;

namespace {

using B = CellBackground;

/// The backgrounds of every cell, to compare against an expected picture.
std::array<B, kCellCount> Picture(const Board& board) {
    std::array<B, kCellCount> picture{};
    for (int i = 0; i < kCellCount; ++i)
        picture[i] = board.Background(i);
    return picture;
}

/// A picture: the row, column and box of `cellNum` (when given) in Group, the rest Neutral, then the overrides.
std::array<B, kCellCount> Expected(std::optional<int> lines, const std::map<int, B>& overrides) {
    std::array<B, kCellCount> picture{};
    picture.fill(B::Neutral);
    if (lines)
        for (UnitKind kind : {UnitKind::Row, UnitKind::Column, UnitKind::Box})
            for (int cell : UnitCells(UnitOf(kind, *lines)))
                picture[cell] = B::Group;
    for (auto [cell, background] : overrides)
        picture[cell] = background;
    return picture;
}

/// Cells showing digit 5 in the pattern grid: one per row.
std::map<int, B> FivesOfPattern(B background) {
    std::map<int, B> cells;
    for (int i = 0; i < kCellCount; ++i)
        if (test::SolutionDigit(i) == 5) cells[i] = background;
    return cells;
}

} // namespace

TEST(BoardHighlight, PicturesAfterATap) {
    // Every cell is a given except row 0's cells 0-3. Cell 4 is a given 5; cell 0 gets a conflicting 5.
    struct Case {
        const char* name;
        std::function<void(Board&)> play;
        std::array<B, kCellCount> expected;
    };
    std::map<int, B> givenFive = FivesOfPattern(B::TargetNumber);
    givenFive[0] = B::RepeatedNumber;
    givenFive[4] = B::Selected;
    std::map<int, B> placedFive = FivesOfPattern(B::TargetNumber);
    placedFive[4] = B::RepeatedNumber;  // its row
    placedFive[36] = B::RepeatedNumber; // its column
    placedFive[10] = B::RepeatedNumber; // its box
    placedFive[0] = B::Selected;
    const Case cases[] = {
        {"a tap on a given 5 whose row holds another 5",
         [](Board& b) {
             Enter(b, 0, 5);
             b.TapCell(4);
         },
         Expected(4, givenFive)},
        {"a tap on the player's repeating 5", [](Board& b) { Enter(b, 0, 5); }, Expected(0, placedFive)},
        {"a tap on an empty cell highlights its lines and no number", [](Board& b) { b.TapCell(2); },
         Expected(2, {{2, B::Selected}})},
        {"taking a number up drops the selection and lights that number",
         [](Board& b) {
             b.TapCell(2);
             b.HoldNumber(5);
         },
         Expected(std::nullopt, FivesOfPattern(B::TargetNumber))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithBlanks({0, 1, 2, 3}));
        c.play(board);
        EXPECT_EQ(Picture(board), c.expected);
    }
}

TEST(BoardHighlight, PicturesAfterPlacingAHeldNumber) {
    // All cells blank except row 8 (cells 72-80, row 8 is 9 1 2 3 4 5 6 7 8), so the only given 5 is cell 77.
    std::set<int> givens;
    for (int i = 72; i < 81; ++i)
        givens.insert(i);
    struct Case {
        const char* name;
        bool noteMode;
        std::function<void(Board&)> before;
        bool eraseAfter;
        std::array<B, kCellCount> expected;
    };
    const Case cases[] = {
        {"play mode: every 5 lights, the tapped cell included, no lines", false, [](Board&) {}, false,
         Expected(std::nullopt, {{10, B::TargetNumber}, {77, B::TargetNumber}})},
        {"play mode, the number taken out again: the tapped cell is neutral", false, [](Board& b) { Enter(b, 10, 5); },
         false, Expected(std::nullopt, {{77, B::TargetNumber}})},
        {"note mode: the tapped cell stays selected", true, [](Board&) {}, false,
         Expected(std::nullopt, {{10, B::Selected}, {77, B::TargetNumber}})},
        {"erasing the placed number lights the held number again", false, [](Board&) {}, true,
         Expected(std::nullopt, {{77, B::TargetNumber}})},
        {"note mode over a digit: the digit goes and the cell is left neutral", true,
         [](Board& b) {
             b.ChangeMode();
             Enter(b, 10, 3);
             b.ChangeMode();
         },
         false, Expected(std::nullopt, {{77, B::TargetNumber}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens(givens));
        if (c.noteMode) board.ChangeMode();
        c.before(board);
        board.HoldNumber(5);
        board.TapCell(10);
        if (c.eraseAfter) {
            ASSERT_TRUE(board.Erase().acted);
        }
        EXPECT_EQ(Picture(board), c.expected);
        EXPECT_EQ(board.SelectedCell(), 10);
    }
}

TEST(BoardHighlight, AHeldNumberLeavesGivensAlone) {
    Board board(PuzzleWithGivens({0, 1}));
    board.HoldNumber(5);
    const auto before = Picture(board);
    const std::string boardBefore = board.BoardString();
    const MoveResult result = board.TapCell(1);
    EXPECT_TRUE(result.acted); // the tap is taken (and the refreshes run), yet nothing changes
    EXPECT_EQ(result.save, SaveAction::None);
    EXPECT_EQ(Picture(board), before);
    EXPECT_EQ(board.BoardString(), boardBefore);
    EXPECT_FALSE(board.SelectedCell());
    EXPECT_EQ(board.Pad().HeldDigit(), 5);
}

} // namespace board
