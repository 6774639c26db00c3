// The player's own puzzle end to end: pasted text checked and refused with a message in the player's language,
// typed givens checked, a sound puzzle graded and played with hints and Explain, and Ctrl+C copying a puzzle.
#include "IngameDriverSupport.h"

#include "game/logic/ExactSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {

using namespace ingame_driver;

// A classic puzzle with one solution, solved by singles.
const std::string kEasy = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// One that needs more than the game's techniques.
const std::string kBeyond = "800000000003600000070090200050007000000045700000100030001000068008500010090000400";

// Preferences of a player past the tutorial. The language is the third field of Option: 10 gives
// the English texts compared below, and 22 gives Japanese.
std::vector<std::pair<std::string, testing_support::SeedValue>> Player(int language = 10) {
    return {{"TermsOfService", 0},
            {"LoadOld", 0},
            {"Hand", 0},
            {"Login", -1},
            {"Tuto", 0},
            {"User", "0_5_20"},
            {"Option", "1_1_" + std::to_string(language) + "_0_0_0"}};
}

// Goes through the main screen first, so it works from a fresh start as well as from a stage in
// play. It returns once the in-game scene is up.
void OpenOwn(DriverSession& game) {
    game.Expect("goto 02.Main");
    game.Expect("tap Canvas/Header/FreePlay");
    game.Expect("wait 0.3");
    game.Expect("tap Canvas/FreePlay/Card/Own");
    game.Expect("waitfor 04.Ingame");
}

// Gives an empty string while the message is hidden, so comparing with a non-empty text also
// proves that the message is on screen.
std::string Message(DriverSession& game) {
    auto dump = game.Dump("Canvas/Board/OwnMessage");
    return Active(dump, "Canvas/Board/OwnMessage") ? Text(dump, "Canvas/Board/OwnMessage/Text") : "";
}

// Writes one character per cell in cell order, with "." for an empty one, so an index into the
// line is a cell number and the line compares directly with a puzzle string.
std::string Digits(DriverSession& game) {
    auto dump = game.Dump("Canvas/Board");
    std::string line;
    for (int i = 0; i < 81; ++i) {
        const std::string digit = Text(dump, Cell(i) + "/Digit");
        line += digit.empty() ? "." : digit;
    }
    return line;
}

// Each refused text goes into the same session, one after another, so the typed digit has to
// outlast all of them and not just the first.
TEST(OwnPuzzleDriverTest, PastedTextThatIsNoSoundPuzzleIsRefusedWithItsReasonAndChangesNothing) {
    TempDir data;
    SeedPrefs(data.Path(), Player());
    DriverSession game(data.Path());
    OpenOwn(game);
    game.Expect("tap " + Cell(0));
    game.Expect("tap " + Pad(4)); // something typed, which a refused paste must keep
    struct Case {
        std::string text;
        std::string message;
    };
    // Without the 5, 3 and 7 of the first row, the remaining givens no longer force a single
    // solution.
    std::string twoSolutions = kEasy;
    twoSolutions[0] = '.';
    twoSolutions[1] = '.';
    twoSolutions[4] = '.';
    // The first row becomes 5 3 5, a clash visible without solving anything.
    std::string conflict = kEasy;
    conflict[2] = '5';
    // The solution has 4 and 6 in cells 2 and 3. With 1 and 2 there instead, no row, column or box
    // repeats a digit, so only solving can show that the puzzle fails.
    std::string noSolution = kEasy;
    noSolution[2] = '1';
    noSolution[3] = '2';
    const std::string notAPuzzle =
        "That is not a puzzle: it needs 81 cells of digits, with . or 0 for a blank. Nothing was changed.";
    // The malformed texts cover one cell too few, one too many, and nothing at all. The replaced
    // bytes start at index 40: x takes one place and the two-byte sequences take two, so the total
    // stays 81 and the length alone cannot give them away. The last one puts a zero byte before a
    // complete puzzle.
    const Case cases[] = {
        {"1........2........3........4........5........6........7........8........9........",
         "This puzzle has more than one solution"},
        {twoSolutions, "This puzzle has more than one solution"},
        {conflict, "This puzzle has the same digit twice in a row, column or box."},
        {noSolution, "This puzzle has no solution."},
        {kEasy.substr(0, 80), notAPuzzle},
        {kEasy + "1", notAPuzzle},
        {"", notAPuzzle},
        {kEasy.substr(0, 40) + "x" + kEasy.substr(41), notAPuzzle},
        {kEasy.substr(0, 40) + "\\xc3\\xa9" + kEasy.substr(42), notAPuzzle}, // é in UTF-8
        {kEasy.substr(0, 40) + "\\xff\\xfe" + kEasy.substr(42), notAPuzzle},
        {"\\x00" + kEasy, notAPuzzle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game.Expect("paste " + c.text);
        EXPECT_EQ(Message(game), c.message);
        auto dump = game.Dump("Canvas/Board");
        // The typed 4 differs from what any of these texts has in cell 0 (1, 5 or a blank), so a
        // paste that got through even partly would show here.
        EXPECT_EQ(Text(dump, Cell(0) + "/Digit"), "4");
        EXPECT_EQ(Pref(dump, "FreePuzzle4"), "<none>");
    }
    // In the player's language: Japanese.
    EXPECT_EQ(game.Finish(), 0);
    // A second data directory gives this session its own preferences, with only the language
    // changed.
    TempDir japanese;
    SeedPrefs(japanese.Path(), Player(22));
    DriverSession jp(japanese.Path());
    OpenOwn(jp);
    jp.Expect("paste " + std::string(cases[0].text));
    EXPECT_EQ(Message(jp), "このパズルには解が2つ以上あります");
    EXPECT_EQ(jp.Finish(), 0);
}

TEST(OwnPuzzleDriverTest, ASoundPastedPuzzleIsGradedAndPlayedWithHintsAndIsKeptAcrossARestart) {
    TempDir data;
    SeedPrefs(data.Path(), Player());
    logic::Values givens{};
    // The solver takes 0 for a blank where the text has a dot.
    for (int i = 0; i < 81; ++i)
        givens[size_t(i)] = kEasy[size_t(i)] == '.' ? 0 : kEasy[size_t(i)] - '0';
    // Dereferencing the result relies on the puzzle having exactly one solution.
    const logic::Values solution = *logic::SolveUnique(givens);
    {
        DriverSession game(data.Path());
        OpenOwn(game);
        // Line feeds, a carriage return, a tab and spaces split the digits after cells 26 and 53.
        // The paste must skip them and still count 81 cells.
        game.Expect("paste " + kEasy.substr(0, 27) + "\\n" + kEasy.substr(27, 27) + " \\x0d\\n\\t" + kEasy.substr(54));
        game.Expect("waitfor 04.Ingame");
        game.Expect("wait 0.1");
        EXPECT_EQ(Digits(game), kEasy);
        auto header = game.Dump("Canvas");
        EXPECT_EQ(Text(header, "Canvas/Header/StageLabel"), "YOUR PUZZLE");
        EXPECT_EQ(Text(header, "Canvas/Level/Text"), "Easy"); // graded
        EXPECT_NE(DriverSession::FindNode(header, "Canvas/Controls/NewPuzzle"), nullptr);
        EXPECT_EQ(DriverSession::FindNode(header, "Canvas/Controls/Paste"), nullptr);
        // Played like any other: a digit, and a hint that reveals the solution.
        game.Expect("tap " + Cell(2));
        game.Expect("tap " + Pad(solution[2]));
        game.Expect("tap " + Cell(3));
        game.Expect("tap Canvas/Controls/Hint");
        game.Expect("wait 0.6");
        auto played = game.Dump("Canvas/Board");
        EXPECT_EQ(Text(played, Cell(2) + "/Digit"), std::to_string(solution[2]));
        EXPECT_EQ(Text(played, Cell(3) + "/Digit"), std::to_string(solution[3]));
        EXPECT_EQ(game.Finish(), 0);
    }
    // The first session ended with its block, so this one has only the stored data to go by.
    // Nothing is pasted again: the entry in cell 2 and the hinted digit in cell 3 must come from
    // there.
    DriverSession again(data.Path());
    OpenOwn(again);
    std::string shown = Digits(again);
    EXPECT_EQ(shown[2], char('0' + solution[2]));
    EXPECT_EQ(shown[3], char('0' + solution[3]));
    EXPECT_EQ(again.Finish(), 0);
}

TEST(OwnPuzzleDriverTest, TypedGivensAreCheckedAndAPuzzleBeyondTheTechniquesStillPlaysWithExplainSayingSo) {
    TempDir data;
    SeedPrefs(data.Path(), Player());
    DriverSession game(data.Path());
    OpenOwn(game);
    // Two equal digits in a row are refused.
    game.Expect("tap " + Cell(0));
    game.Expect("tap " + Pad(8));
    game.Expect("tap " + Cell(1));
    game.Expect("tap " + Pad(8));
    game.Expect("tap Canvas/Controls/UsePuzzle");
    EXPECT_EQ(Message(game), "This puzzle has the same digit twice in a row, column or box.");
    // Only the second 8 is erased. The one in cell 0 is also the puzzle's first given, which is
    // why the typing below starts at cell 1.
    game.Expect("tap " + Cell(1));
    game.Expect("tap Canvas/Controls/Erase");
    // The rest typed: the puzzle is the one the digits make.
    for (int i = 1; i < 81; ++i) {
        if (kBeyond[size_t(i)] == '0') continue;
        game.Expect("tap " + Cell(i));
        game.Expect("tap " + Pad(kBeyond[size_t(i)] - '0'));
    }
    game.Expect("tap Canvas/Controls/UsePuzzle");
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.1");
    // The source string marks blanks with 0, while Digits writes dots.
    std::string beyond = kBeyond;
    std::replace(beyond.begin(), beyond.end(), '0', '.');
    EXPECT_EQ(Digits(game), beyond);
    EXPECT_EQ(Text(game.Dump("Canvas/Level"), "Canvas/Level/Text"), "Beyond");
    game.Expect("tap Canvas/Controls/Explain");
    game.Expect("wait 0.5");
    auto explain = game.Dump("Canvas/Explain");
    // The sentence may be in any node of the panel, so all are searched. The type check comes
    // first because reading a non-string as a string throws, and a find result of 0 means the text
    // starts with the sentence.
    bool said = false;
    for (const auto& node : explain["nodes"])
        said = said || (node["text"].is_string() &&
                        node["text"].get<std::string>().find("The techniques this game knows find no step") == 0);
    EXPECT_TRUE(said);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(OwnPuzzleDriverTest, CtrlCCopiesTheStagesPuzzleWhichPastesBackAsTheSamePuzzle) {
    TempDir data;
    SeedPrefs(data.Path(), Player());
    // Stages count from 0 here but from 1 on the command line, so 20 and "21" are the same stage.
    const board::Puzzle stage = ShippedPuzzle(0, 20);
    std::string line;
    for (int i = 0; i < 81; ++i)
        line += stage.IsGiven(i) ? char('0' + stage.SolutionOf(i)) : '.';
    DriverSession game(data.Path(), {"--scene", "04.Ingame", "--stage", "21", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    // Fills the first open cell. The expected line has a dot there, so a copy that included
    // entries would fail the comparison at the end.
    game.Expect("tap " + Cell(OpenCells(stage, 1)[0]));
    game.Expect("tap " + Pad(stage.SolutionOf(OpenCells(stage, 1)[0]))); // an entry is not a given: not copied
    game.Expect("key ctrl+c");
    // Stays in the same session, so the puzzle travels from the stage to the player's own board by
    // the clipboard.
    OpenOwn(game);
    game.Expect("key ctrl+v");
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.1");
    EXPECT_EQ(Digits(game), line);
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
