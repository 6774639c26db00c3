// Tests of puzzle loading: the problem list syntax, the choice of difficulty and stage, and bad data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/board/Board.h"
#include "game/board/PuzzleBook.h"

namespace board {

namespace {

/// 81 entries: entry i is `first` for i == 0 and -(i % 9 + 1) otherwise, joined by commas.
std::string Problem(const std::string& first, const std::string& tail = "") {
    // The caller's text goes in unchanged, so a test can put a malformed entry in place 0 while
    // the other 80 stay valid.
    std::string text = first;
    for (int i = 1; i < kCellCount; ++i) {
        text += ",-";
        // i % 9 + 1 stays within 1 to 9, so one character is enough. For i = 80 it is 8 + 1, which
        // makes the last entry -9.
        text += static_cast<char>('0' + i % 9 + 1);
    }
    // No comma is added before the tail, so a tail with further entries must begin with its own.
    return text + tail;
}

std::string Document(const std::string& body) { return "<data>" + body + "</data>"; }

// The problem becomes a double-quoted attribute value, so the text passed in must not contain a
// double quote.
std::string Stage(const std::string& problem) { return "<sudoku_problem problem=\"" + problem + "\"/>"; }

} // namespace

TEST(BoardPuzzleLoad, ProblemEntriesThatLoad) {
    struct Case {
        const char* name;
        std::string problem;
        // The expected entry with its sign: positive for a given, negative for a blank whose
        // solution is known.
        int first;
    };
    const Case cases[] = {
        {"plain given", Problem("5"), 5},
        {"negative is a blank with its solution", Problem("-3"), -3},
        {"zero", Problem("0"), 0},
        {"white space around", Problem(" \t7 \n"), 7},
        {"leading plus", Problem("+4"), 4},
        {"leading zeros", Problem("-007"), -7},
        {"entries after the 81st are ignored, even bad ones", Problem("2", ",12,x,,-1"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<Puzzle> puzzle = ParseProblem(c.problem);
        ASSERT_TRUE(puzzle.Ok()) << puzzle.Reason();
        EXPECT_EQ(puzzle.Value().boardValue[0], c.first);
        // Checking the last entry as well shows that all 81 were read in place and that the
        // entries after them did not shift or replace any.
        EXPECT_EQ(puzzle.Value().boardValue[80], -9);
    }
}

TEST(BoardPuzzleLoad, FreshBoardFromEntries) {
    const Outcome<Puzzle> puzzle = ParseProblem(Problem("5"));
    ASSERT_TRUE(puzzle.Ok());
    const Board board(puzzle.Value());
    struct Case {
        int cell;
        bool fixed;
        int value;
    };
    // Cell 0 has the entry 5 and is a fixed given. Cells 1 and 80 have -2 and -9, and their
    // solutions must not show: both read as empty with value 0.
    const Case cases[] = {{0, true, 5}, {1, false, 0}, {80, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(board.CellAt(c.cell).isMapValue, c.fixed);
        EXPECT_EQ(board.CellAt(c.cell).textValue, c.value);
        EXPECT_EQ(board.DigitLooks()[c.cell], c.fixed ? DigitLook::Given : DigitLook::None);
    }
    EXPECT_FALSE(board.SelectedCell());
    EXPECT_EQ(board.Pad().HoldNumber(), -1);
    EXPECT_TRUE(board.History().IsEmpty());
}

// Bad data in any place gives a reason and no puzzle; the scene keeps an unfilled board.
TEST(BoardPuzzleLoad, BadDataIsAnErrorNeverACrash) {
    // A valid stage, so the rows that use it can fail only because of the level or stage they ask
    // for.
    const std::string good = Stage(Problem("1"));
    struct Case {
        const char* name;
        std::string xml;
        // Levels 0, 1 and 2 are easy, normal and hard. Level 3 is out of range, while level 2 is a
        // proper level whose element the document lacks.
        int level, stage;
    };
    // In the last row substr(2) cuts "1," off the front and leaves 80 entries, so the added comma
    // opens an empty 81st.
    const Case cases[] = {
        {"not XML", "<data><easy>", 0, 0},
        {"no data element", "<puzzles/>", 0, 0},
        {"level out of range", Document("<easy>" + good + "</easy>"), 3, 0},
        {"negative level", Document("<easy>" + good + "</easy>"), -1, 0},
        {"difficulty without element", Document("<easy>" + good + "</easy>"), 2, 0},
        {"stage with no entry", Document("<easy>" + good + "</easy>"), 0, 1},
        {"negative stage", Document("<easy>" + good + "</easy>"), 0, -1},
        {"no problem attribute", Document("<easy><sudoku_problem/></easy>"), 0, 0},
        {"entry not an integer", Document("<easy>" + Stage(Problem("x")) + "</easy>"), 0, 0},
        {"entry with two numbers", Document("<easy>" + Stage(Problem("1 2")) + "</easy>"), 0, 0},
        {"entry above 9", Document("<easy>" + Stage(Problem("10")) + "</easy>"), 0, 0},
        {"entry below -9", Document("<easy>" + Stage(Problem("-10")) + "</easy>"), 0, 0},
        {"huge entry", Document("<easy>" + Stage(Problem("99999999999999999999999")) + "</easy>"), 0, 0},
        {"empty entry", Document("<easy>" + Stage(Problem("")) + "</easy>"), 0, 0},
        {"sign alone", Document("<easy>" + Stage(Problem("-")) + "</easy>"), 0, 0},
        {"fewer than 81 entries", Document("<easy>" + Stage("1,2,3") + "</easy>"), 0, 0},
        {"80 entries and a trailing comma", Document("<easy>" + Stage(Problem("1").substr(2) + ",") + "</easy>"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<Puzzle> puzzle = LoadStagePuzzle(c.xml, c.level, c.stage);
        // A puzzle that loads by mistake ends the test here, because a reason is to be read only
        // from a failed outcome.
        ASSERT_FALSE(puzzle.Ok());
        EXPECT_FALSE(puzzle.Reason().empty());
    }
}

TEST(BoardPuzzleLoad, UnfilledBoardRefusesEveryMove) {
    // A board built without a puzzle stays unfilled, and each call below must be refused without
    // changing it.
    Board board;
    EXPECT_FALSE(board.IsLoaded());
    EXPECT_FALSE(board.TapCell(0).acted);
    EXPECT_FALSE(board.TapNumber(1).acted);
    EXPECT_FALSE(board.HoldNumber(1).acted);
    EXPECT_FALSE(board.Hint().acted);
    // P1 and eighty times _E make one entry for each of the 81 cells, so a wrong number of entries
    // cannot be why the restore is refused.
    std::string stored = "P1";
    for (int i = 1; i < kCellCount; ++i)
        stored += "_E";
    EXPECT_FALSE(board.Restore(stored).restored);
    for (int i = 0; i < kCellCount; ++i)
        EXPECT_EQ(board.CellAt(i).textValue, 0);
}

TEST(BoardPuzzleLoad, StagesAreCountedPerDifficulty) {
    // The first entries run from 1 to 6 through the document, so each value names one stage. Stage
    // numbers start again at 0 in each difficulty: level 1, stage 0 is the puzzle that begins with
    // 4.
    const std::string xml =
        Document("<easy>" + Stage(Problem("1")) + Stage(Problem("2")) + Stage(Problem("3")) + "</easy><normal>" +
                 Stage(Problem("4")) + Stage(Problem("5")) + "</normal><hard>" + Stage(Problem("6")) + "</hard>");
    const Outcome<PuzzleBook> book = PuzzleBook::FromString(xml);
    ASSERT_TRUE(book.Ok());
    struct Case {
        int level, stage, first;
    };
    const Case cases[] = {{0, 0, 1}, {0, 2, 3}, {1, 0, 4}, {1, 1, 5}, {2, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.stage));
        const Outcome<Puzzle> puzzle = book.Value().Stage(c.level, c.stage);
        ASSERT_TRUE(puzzle.Ok()) << puzzle.Reason();
        EXPECT_EQ(puzzle.Value().boardValue[0], c.first);
    }
    EXPECT_EQ(book.Value().StageCount(Difficulty::Easy), 3);
    EXPECT_EQ(book.Value().StageCount(Difficulty::Normal), 2);
    EXPECT_EQ(book.Value().StageCount(Difficulty::Hard), 1);
}

// The fixture's puzzles were made from valid grids and checked to have one solution each.
TEST(BoardPuzzleLoad, FixtureFile) {
    // The directory macro must expand to a string literal, since it is joined to the file name by
    // placing the two side by side.
    const Outcome<PuzzleBook> book = PuzzleBook::FromFile(BOARD_FIXTURE_DIR "/puzzles.xml");
    ASSERT_TRUE(book.Ok()) << book.Reason();
    struct Case {
        int level, stage;
        int givens;
        // The 81 digits row by row, so the character at index i belongs to cell i.
        const char* solution;
    };
    const Case cases[] = {
        {0, 0, 24, "123456789456789123789123456234567891567891234891234567345678912678912345912345678"},
        {0, 1, 25, "172864539539172864864539172391728645728645391645391728917286453286453917453917286"},
        {1, 0, 23, "987654321654321987321987654876543219543219876219876543765432198432198765198765432"},
        // Hard holds the Normal puzzle again, written with spaces, plus signs and junk after the 81st entry.
        {2, 0, 23, "987654321654321987321987654876543219543219876219876543765432198432198765198765432"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.stage));
        const Outcome<Puzzle> puzzle = book.Value().Stage(c.level, c.stage);
        ASSERT_TRUE(puzzle.Ok()) << puzzle.Reason();
        Values solution{};
        int givens = 0;
        for (int i = 0; i < kCellCount; ++i) {
            // SolutionOf gives the digit without its sign, for givens and blanks alike, so the
            // grid can be compared and checked as a whole.
            solution[i] = puzzle.Value().SolutionOf(i);
            EXPECT_EQ(solution[i], c.solution[i] - '0') << i;
            // IsGiven adds 1 for a given and 0 for a blank.
            givens += puzzle.Value().IsGiven(i);
        }
        EXPECT_EQ(givens, c.givens);
        // This check does not depend on the expected string, so a mistake copied into both the
        // table and the fixture would still show up if it broke the grid.
        EXPECT_TRUE(IsSolved(solution));
    }
    // Normal has just stage 0 in the fixture, so stage 1 must give an error, as must a file that
    // does not exist.
    EXPECT_FALSE(book.Value().Stage(1, 1).Ok());
    EXPECT_FALSE(PuzzleBook::FromFile(BOARD_FIXTURE_DIR "/missing.xml").Ok());
}

} // namespace board

namespace board {

// The game's own puzzle resource: every stage of every difficulty loads, its givens and
// solutions form a solved grid, and every blank has a known solution (so every hint reveals a digit).
TEST(BoardPuzzleLoad, GamePuzzleResource) {
    const std::filesystem::path path = std::filesystem::path(BOARD_ASSET_DIR) / "sudoku.xml";
    // Checked before loading, so that a wrong asset directory is reported with its path and not as
    // a parsing error.
    ASSERT_TRUE(std::filesystem::exists(path)) << "no " << path;
    const Outcome<PuzzleBook> book = PuzzleBook::FromFile(path);
    ASSERT_TRUE(book.Ok()) << book.Reason();
    for (int level = 0; level < 3; ++level) {
        // The result of DifficultyFromLevel is dereferenced without a check, which relies on the
        // loop staying within levels 0 to 2. More than 300 stages are allowed, and the loop below
        // reads stages 0 to 299.
        EXPECT_GE(book.Value().StageCount(*DifficultyFromLevel(level)), 300) << level;
        for (int stage = 0; stage < 300; ++stage) {
            const Outcome<Puzzle> puzzle = book.Value().Stage(level, stage);
            // The first puzzle that fails to load ends the whole test, and the message names its
            // level and stage.
            ASSERT_TRUE(puzzle.Ok()) << level << "/" << stage << ": " << puzzle.Reason();
            Values solution{};
            for (int i = 0; i < kCellCount; ++i)
                solution[i] = puzzle.Value().SolutionOf(i);
            // A blank with no known solution would leave a gap in the grid, so this check covers
            // the hints as well. A failure is recorded and the loop goes on to the next stage.
            EXPECT_TRUE(IsSolved(solution)) << level << "/" << stage;
        }
    }
}

} // namespace board
