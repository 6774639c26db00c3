// The independent step checker: it passes the grader's and Explain's steps on a slice of the shipped stages and on
// the table boards of every technique, and it rejects spoiled steps.
#include "game/logic/ExactSolver.h"
#include "tests/logic/LogicTestSupport.h"
#include "tools/stepcheck/StepChecker.h"

#include <algorithm>

namespace {

using namespace logictest;

// Checks every ninth stage, indices 0, 9, 18 up to 891, so 100 of the 900 go through both checkers
// into one shared tally.
TEST(StepCheckTest, EveryStepOnASliceOfTheShippedStagesIsValid) {
    const auto& puzzles = ShippedPuzzles();
    ASSERT_EQ(puzzles.size(), 900U);
    stepcheck::Tally tally;
    for (std::size_t i = 0; i < puzzles.size(); i += 9) {
        stepcheck::CheckGraderPath(puzzles[i].puzzle, puzzles[i].solution, tally);
        stepcheck::CheckExplainPath(puzzles[i].puzzle, puzzles[i].solution, tally);
    }
    EXPECT_EQ(tally.Invalid(), 0) << tally.Report();
    // A tally with no steps would hold no invalid ones either, so this asks that the slice really
    // met an XY-wing.
    EXPECT_GT(tally.checked[static_cast<int>(Technique::XYWing)], 0) << tally.Report();
}

// Boards whose grading uses the newer techniques (found by tools/find-technique-boards.sh).
const char* const kGeneratedBoards[] = {
    "6....8.523....6......9...8...3.2..4.5..4.1..3.1..6.2...6...9......7....975.6....4",
    "5..3..7....8654......7.9..66.2..7.9...5...4...3.9..5.88..4.3......8261....3..5..9",
    "...1..679.8....35...6..5..29.26........3.9........87.35..2..9...23....6.691..7...",
    "...4..3.....583..1.3...7.2..4..3.2.7.........8.9.1..4..2.7...3.1..352.....5..9...",
};

TEST(StepCheckTest, EveryStepOnBoardsOfTheNewerTechniquesIsValid) {
    for (const char* line : kGeneratedBoards) {
        const Values puzzle = FromLine(line);
        const auto solution = SolveUnique(puzzle);
        ASSERT_TRUE(solution.has_value()) << line;
        // A fresh tally per board keeps the failure report to the board named in the message.
        stepcheck::Tally tally;
        stepcheck::CheckGraderPath(puzzle, *solution, tally);
        stepcheck::CheckExplainPath(puzzle, *solution, tally);
        EXPECT_EQ(tally.Invalid(), 0) << line << "\n" << tally.Report();
    }
}

// One way to spoil a valid step. The function changes the step in place and reads notes, digits
// and the solution from the position.
struct SpoiledStepCase {
    const char* name;
    Technique technique;
    // Spoils the first step of the technique on its board.
    void (*spoil)(Step& step, const PathPosition& position);
    const char* reason;
};

// The last two entries shift indices: the hidden pair moves to the next unit, wrapping after the
// last, and the rectangle's first corner moves 27 cells, three rows down in its column, so cell 60
// becomes 87 and wraps to 6.
const SpoiledStepCase kSpoiledCases[] = {
    {"a removal of the true digit", Technique::XYWing,
     [](Step& step, const PathPosition& p) {
         for (int cell = 0; cell < kCellCount; ++cell) {
             if (p.board.digits[cell] == 0) {
                 // Appended to the genuine removals, so this is the only thing wrong with the
                 // step.
                 step.eliminations.push_back({cell, p.board.solution[cell]});
                 return;
             }
         }
     },
     "removes the true digit"},
    {"a wrong placement", Technique::HiddenSingle,
     [](Step& step, const PathPosition& p) {
         const int cell = step.placements.front().cell;
         for (int digit = 1; digit <= 9; ++digit) {
             // The wrong digit must still be noted in the cell, so that it is not already ruled
             // out there. Without such a note the step would stay unspoiled and the test would
             // fail.
             if (digit != p.board.solution[cell] && (p.board.notes[cell] & MaskOf(digit))) {
                 step.placements.front().digit = digit;
                 return;
             }
         }
     },
     "places"},
    {"a removal its units do not prove", Technique::XYWing,
     [](Step& step, const PathPosition& p) {
         // A candidate, not the true one, in a cell that sees neither pincer.
         for (int cell = 0; cell < kCellCount; ++cell) {
             // A wing proves a removal only in a cell that sees both pincers, cells[1] and
             // cells[2]; one that sees neither is out of its reach.
             if (p.board.digits[cell] != 0 || SeesEachOther(cell, step.cells[1]) || SeesEachOther(cell, step.cells[2]))
                 continue;
             if (std::find(step.cells.begin(), step.cells.end(), cell) != step.cells.end()) continue;
             for (int digit = 1; digit <= 9; ++digit) {
                 if (digit != p.board.solution[cell] && (p.board.notes[cell] & MaskOf(digit))) {
                     // Replaces the whole list. The digit is a false one, so the checker has to
                     // object to the proof and not to a lost true digit.
                     step.eliminations = {{cell, digit}};
                     return;
                 }
             }
         }
     },
     "its cells and units allow"},
    {"a hidden pair read in the wrong unit", Technique::HiddenPair,
     [](Step& step, const PathPosition&) { step.units = {(step.units.front() + 1) % kUnitCount}; },
     "its cells and units allow"},
    {"a rectangle over four boxes", Technique::UniqueRectangle1,
     [](Step& step, const PathPosition&) { step.cells[0] = (step.cells[0] + 27) % kCellCount; }, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct.
void PrintTo(const SpoiledStepCase& c, std::ostream* out) { *out << c.name; }

class SpoiledStepTest : public testing::TestWithParam<SpoiledStepCase> {};

TEST_P(SpoiledStepTest, IsRejected) {
    const SpoiledStepCase& c = GetParam();
    // The table boards: the XY-wing, hidden single and hidden pair from shipped stages, the rectangle generated.
    const char* line = c.technique == Technique::XYWing
                           ? "2.79..384.6..5...1..1..3....8.1........235........4.1....6..5..8...2..9.672..94.8"
                       : c.technique == Technique::HiddenSingle
                           ? "7.8..3.5.1.5748.9.6341.927..5....93.98..3..15.13....8..418.6529.6.9153.7.7.3..8.1"
                       : c.technique == Technique::HiddenPair
                           ? "3.79...6.....2...59..456.....5..9642.3.....1.4691..8.....298..15...1.....9...34.8"
                           : "6....8.523....6......9...8...3.2..4.5..4.1..3.1..6.2...6...9......7....975.6....4";
    const Values puzzle = FromLine(line);
    const auto position = BeforeFirstUse(puzzle, c.technique);
    ASSERT_TRUE(position.has_value()) << c.name;
    stepcheck::Position checked = stepcheck::Position::Of(position->board.digits);
    // Of is given the digits alone. The notes also carry what earlier steps on the path struck
    // out, which the step may rest on.
    checked.candidates = position->board.notes;
    // The control: the untouched step passes on this same position, so the rejection below comes
    // from the spoiling.
    EXPECT_TRUE(stepcheck::CheckStep(checked, position->step, puzzle, position->board.solution).valid);
    Step spoiled = position->step;
    c.spoil(spoiled, *position);
    const stepcheck::Verdict verdict = stepcheck::CheckStep(checked, spoiled, puzzle, position->board.solution);
    EXPECT_FALSE(verdict.valid) << c.name;
    // A rejection for some other reason than the expected one counts as a failure too.
    EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << verdict.reason;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpoiledStepTest, testing::ValuesIn(kSpoiledCases),
                         [](const testing::TestParamInfo<SpoiledStepCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names: "a wrong placement" becomes "a_wrong_placement".
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

} // namespace
