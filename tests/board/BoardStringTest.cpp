// Tests of the board string: cell tokens, the save key, the round trip, the reader's rules and malformed strings.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "game/board/BoardString.h"

namespace board {

using test::Enter;
using test::PassGate;
using test::PuzzleWithGivens;
using test::SolutionDigit;

namespace {

/// A board string of 81 "E" tokens with `token` at `cellNum`.
std::string StringWith(int cellNum, const std::string& token) {
    std::string text;
    for (int i = 0; i < kCellCount; ++i)
        text += (i ? "_" : "") + (i == cellNum ? token : std::string("E"));
    return text;
}

} // namespace

TEST(BoardString, CellTokens) {
    struct Case {
        const char* expected;
        Cell cell;
    };
    const Case cases[] = {
        {"N04", {.noteMask = 0b10001}},
        {"N012345678", {.noteMask = 0x1FF}},
        {"N8", {.noteMask = 0x100}},
        {"E", {}},
        {"M7", {.isMapValue = true, .textValue = 7}},
        {"P3", {.textValue = 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteToken(c.cell), c.expected);
        const std::optional<CellToken> parsed = ParseToken(c.expected);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->noteMask, c.cell.noteMask);
        EXPECT_EQ(parsed->digit, parsed->kind == TokenKind::Placed ? c.cell.textValue : 0);
    }
}

TEST(BoardString, SaveKeys) {
    struct Case {
        int stage, level;
        const char* key;
    };
    const Case cases[] = {{0, 0, "N0_0"}, {12, 2, "N12_2"}, {299, 1, "N299_1"}};
    for (const Case& c : cases)
        EXPECT_EQ(SaveKey(c.stage, c.level), c.key);
}

TEST(BoardString, BuiltFromTheBoard) {
    Puzzle puzzle = PuzzleWithGivens({});
    puzzle.boardValue[0] = 5;
    Board board(puzzle);
    Enter(board, 1, 3);
    board.ChangeMode();
    Enter(board, 2, 1);
    Enter(board, 2, 9);
    EXPECT_EQ(board.BoardString().substr(0, 12), "M5_P3_N08_E_");

    const Board empty(PuzzleWithGivens({}));
    EXPECT_EQ(empty.BoardString(), StringWith(-1, "E"));
    EXPECT_EQ(empty.BoardString().size(), 161u);
}

TEST(BoardString, RoundTripKeepsDigitsNotesAndFixedCells) {
    const Puzzle puzzle = PuzzleWithGivens({0, 10, 20, 40, 80});
    Board played(puzzle);
    Enter(played, 1, SolutionDigit(1));
    PassGate(played);
    Enter(played, 2, 2); // a conflicting digit (cell 1 holds 2)
    PassGate(played);
    played.TapCell(30);
    played.Hint();
    played.ChangeMode();
    Enter(played, 50, 4);
    Enter(played, 50, 7);
    Enter(played, 79, 9);
    played.TapCell(31);
    played.Hint(); // a hint after notes were in its unit

    Board restored(puzzle);
    const RestoreResult result = restored.Restore(played.BoardString());
    ASSERT_TRUE(result.restored) << result.reason;
    EXPECT_EQ(result.move.save, SaveAction::None);
    for (int i = 0; i < kCellCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(restored.CellAt(i).textValue, played.CellAt(i).textValue);
        EXPECT_EQ(restored.CellAt(i).isMapValue, played.CellAt(i).isMapValue);
        EXPECT_EQ(restored.CellAt(i).noteMask, played.CellAt(i).noteMask);
    }
    EXPECT_EQ(restored.DigitLooks(), played.DigitLooks());
    EXPECT_EQ(restored.BoardString(), played.BoardString());
    EXPECT_TRUE(restored.CellAt(30).isMapValue);
    EXPECT_EQ(test::NotesOf(restored, 50), "47");
    EXPECT_TRUE(restored.History().IsEmpty());
    EXPECT_FALSE(restored.CanUndo());
}

// How the reader lays one token over a cell: cell 0 is a given 1, cell 1 a blank (solution 2), cell 2 has no
// known solution.
TEST(BoardString, ReaderRules) {
    Puzzle puzzle = PuzzleWithGivens({0});
    puzzle.boardValue[2] = 0;
    struct Case {
        const char* name;
        int cell;
        std::string token;
        bool fixed;
        int value;
        std::uint16_t notes;
    };
    const Case cases[] = {
        {"M on a blank takes the solution digit", 1, "M2", true, 2, 0},
        {"M takes the solution whatever follows", 1, "M9x", true, 2, 0},
        {"M alone", 1, "M", true, 2, 0},
        {"P on a blank", 1, "P7", false, 7, 0},
        {"N on a blank", 1, "N0248", false, 0, 0b100010101},
        {"N alone leaves the blank empty", 1, "N", false, 0, 0},
        {"a given keeps its digit under M", 0, "M5", true, 1, 0},
        {"a given keeps its digit under P", 0, "P5", true, 1, 0},
        {"a given keeps its digit under N", 0, "N3", true, 1, 0},
        {"a given under E becomes empty and editable", 0, "E", false, 0, 0},
        {"M where the solution is unknown leaves the cell empty and editable", 2, "M4", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(puzzle);
        ASSERT_TRUE(board.Restore(StringWith(c.cell, c.token)).restored);
        EXPECT_EQ(board.CellAt(c.cell).isMapValue, c.fixed);
        EXPECT_EQ(board.CellAt(c.cell).textValue, c.value);
        EXPECT_EQ(board.CellAt(c.cell).noteMask, c.notes);
    }
}

// A bad stored string is rejected as a whole: the fresh puzzle stays as it was.
TEST(BoardString, MalformedStringsAreRejected) {
    const std::string good = StringWith(5, "P3");
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"80 tokens", good.substr(2)},
        {"82 tokens", good + "_E"},
        {"leading separator", "_" + good},
        {"trailing separator", good + "_"},
        {"empty token", StringWith(40, "")},
        {"unknown letter", StringWith(7, "X")},
        {"lower case", StringWith(7, "e")},
        {"E with more", StringWith(7, "E5")},
        {"P alone", StringWith(7, "P")},
        {"P zero", StringWith(7, "P0")},
        {"P two digits", StringWith(7, "P10")},
        {"P not a digit", StringWith(7, "Px")},
        {"P with sign", StringWith(7, "P-3")},
        {"N digit out of range", StringWith(7, "N9")},
        {"N not a digit", StringWith(7, "N1a")},
        {"space in a token", StringWith(7, "P 3")},
        {"trailing newline", good + "\n"},
        {"other separator", "E," + good.substr(2)},
    };
    const Puzzle puzzle = PuzzleWithGivens({0, 1, 2});
    const std::string fresh = Board(puzzle).BoardString();
    ASSERT_TRUE(Board(puzzle).Restore(good).restored);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(puzzle);
        const RestoreResult result = board.Restore(c.text);
        EXPECT_FALSE(result.restored);
        EXPECT_FALSE(result.reason.empty());
        EXPECT_EQ(result.move.save, SaveAction::None);
        EXPECT_EQ(board.BoardString(), fresh);
    }
}

} // namespace board
