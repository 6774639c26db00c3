// The example puzzles of the techniques book and the judging of a try.
#include "game/screens/learn/LearnExamples.h"

#include "game/logic/Grader.h"

#include <array>

namespace screens::learn {

namespace {

using namespace logic;

// One line a technique, in the order of the techniques: shipped stages where the grader uses the technique, and
// generated puzzles (tools/find-technique-boards.sh) for the rest.
constexpr std::array<std::string_view, kTechniqueCount> kLines = {
    "92.3.6.5183.2.19..76.5.9.4.3.87.4..2.5..1..9.4..6.23.5.7.9.8.64..34.5.2964.1.7.38", // FullHouse
    "92.3.6.5183.2.19..76.5.9.4.3.87.4..2.5..1..9.4..6.23.5.7.9.8.64..34.5.2964.1.7.38", // NakedSingle
    "7.8..3.5.1.5748.9.6341.927..5....93.98..3..15.13....8..418.6529.6.9153.7.7.3..8.1", // HiddenSingle
    "...5.8.3182...3.5...1.9..86.7..3..1.6..4.5..2.1..7..4.14..8.5...9.2...6475.3.9...", // Pointing
    "..9...46.74...3189.....93...2.7...3.1.......7.8...5.9...85.....5968...13.12...8..", // Claiming
    "2..6...847.9.23.6....9..7.28....2...............4....61.5..8....7.23.1.843...1..7", // NakedPair
    "3.79...6.....2...59..456.....5..9642.3.....1.4691..8.....298..15...1.....9...34.8", // HiddenPair
    "28..5.....95..68.4...8.4.....13...9..3.....4..5...13.....6.7...3.24..91.....9..86", // NakedTriple
    "9......3......2......563..1.38.7.9...4.6.5.8...7.9.26.8..724......3......5......6", // HiddenTriple
    ".2.1...9...7...4....67...186.4..925.....4.....716..9.346...21....9...5...5...1.6.", // XWing
    "6.5.....8...1.79...9..6.....23..4.9.4..5.9..1.7.3..65.....2..8...98.1...3.....1.2", // Swordfish
    "2.79..384.6..5...1..1..3....8.1........235........4.1....6..5..8...2..9.672..94.8", // XYWing
    "......589...8.7.....91....21.7..2.5.29..4..18.5.7..3.44....18.....4.6...936......", // XYZWing
    "..........984...6.3658..7...5...8..6..65.71..7..2...5...4..1293.2...368..........", // NakedQuad
    "",                                                                                  // HiddenQuad
    ".2..98.1.......58.6....1.....7..4.5.8.......3.5.7..8.....5....2.62.......1.87..3.", // Jellyfish
    "7..4....15..6......18.3.6...3....4.8...5.4...6.2....1...6.7.58......8..93....5..6", // Skyscraper
    ".6.57..........6....98.3.2..7.3..86...4.8.9...51..7.4..9.2.57....7..........48.1.", // TwoStringKite
    "5.....8....286...1..8..4....9.5.7...1.3...7.9...9.1.8....4..1..7...864....6.....2", // EmptyRectangle
    "2....18.7.3..5..6...9.8..2....5...96..3...7..96...7....2..9.6...8..4..1.4.13....5", // WWing
    "6....8.523....6......9...8...3.2..4.5..4.1..3.1..6.2...6...9......7....975.6....4", // UniqueRectangle1
    "5..3..7....8654......7.9..66.2..7.9...5...4...3.9..5.88..4.3......8261....3..5..9", // UniqueRectangle2
    "..345......71...5.85...2....1..4.7...4.8.5.2...9.6..3....5...19.9...38......162..", // BugPlusOne
    "...4..3.....583..1.3...7.2..4..3.2.7.........8.9.1..4..2.7...3.1..352.....5..9...", // FinnedXWing
    "...1..679.8....35...6..5..29.26........3.9........87.35..2..9...23....6.691..7...", // SimpleColouring
    "3...6.5.....3...2..6...19...1..546.3..5...2..2.867..9...64...1..8...6.....4.3...9", // FinnedSwordfish
    "...1..679.8....35...6..5..29.26........3.9........87.35..2..9...23....6.691..7...", // XChain
    "...4..3.....583..1.3...7.2..4..3.2.7.........8.9.1..4..2.7...3.1..352.....5..9...", // XYChain
};

// The hidden quad never comes first on a shipped or generated board: a hand-built row whose digits 1-4 can only go
// in columns 1, 3, 5 and 7.
std::optional<LearnExample> HiddenQuadExample() {
    CandidateBoard candidates;
    // Columns count from 0 here, so the cells left alone are 0, 2, 4 and 6: the first, third,
    // fifth and seventh of the row. The mask clears the four low bits, digits 1 to 4, in the other
    // five cells, which leaves exactly four cells for four digits.
    for (int column : {1, 3, 5, 7, 8})
        candidates.Restrict(CellAt(0, column), static_cast<DigitMask>(kAllDigits & ~0xF));
    LearnExample example;
    // The notes are copied from the same candidates that the search below works on, so the board
    // shown and the step found agree. Digits and solution stay at their defaults, since no puzzle
    // stands behind this row.
    for (int cell = 0; cell < kCellCount; ++cell)
        example.board.notes[cell] = candidates.Candidates(cell);
    example.step = ExplainFromCandidates(candidates, example.board);
    if (example.step.kind != ExplanationKind::Step) return std::nullopt;
    return example;
}

} // namespace

// The enum value is the index, so a technique added or moved in the enum needs its line at the
// same place in kLines. A line missing at the end would still compile, as an empty one.
std::string_view ExampleLine(Technique technique) { return kLines[static_cast<std::size_t>(technique)]; }

// Grades the puzzle once for its list of steps, then replays that list twice from the start: to
// the end for the solution, and up to the first use of `technique` for the position on the page.
// If the steps were two naked singles and then an X-wing, the X-wing page would show the board
// with both singles applied and the X-wing still to be made.
std::optional<LearnExample> ExampleOf(Technique technique) {
    const std::string_view line = ExampleLine(technique);
    // An empty line stands for a hand-built position, and only the hidden quad has one; for
    // another technique it means no example.
    if (line.empty()) return technique == Technique::HiddenQuad ? HiddenQuadExample() : std::nullopt;
    const Values puzzle = FromLine(std::string(line));
    std::vector<Step> trace;
    // The solution is taken from replaying these steps, so a grading that stops short would leave
    // it with gaps.
    if (!GradePuzzle(puzzle, kHardestTechnique, &trace).solved) return std::nullopt;
    CandidateBoard solved = CandidateBoard::FromPuzzle(puzzle);
    for (const Step& step : trace)
        ApplyStep(solved, step);
    // The first board has run on to the solution, so the search for the example position starts
    // again from the givens.
    CandidateBoard board = CandidateBoard::FromPuzzle(puzzle);
    for (const Step& step : trace) {
        // The check comes before ApplyStep, so the board still lacks the step the player is to
        // find. The first match returns, and later uses of the technique are not looked at.
        if (step.technique == technique) {
            LearnExample example;
            example.board.digits = board.Digits();
            example.board.solution = solved.Digits();
            for (int cell = 0; cell < kCellCount; ++cell)
                example.board.notes[cell] = board.Candidates(cell);
            // The step from the trace is not passed on: the explanation is worked out again from
            // the position alone, and it may settle on a different technique than the grader did.
            example.step = ExplainFromCandidates(board, example.board);
            // Without the comparison a page could show a step of a technique other than its own.
            if (example.step.kind != ExplanationKind::Step || example.step.technique != technique) return std::nullopt;
            return example;
        }
        ApplyStep(board, step);
    }
    // Reached when the puzzle was solved without the technique.
    return std::nullopt;
}

TryVerdict JudgeTry(const Explanation& step, int cell, int digit, bool noteMode) {
    // The mode picks the only list that counts. For a step that just removes notes, placements is
    // empty and every digit entered is Wrong, even one that belongs in that cell in the solution.
    const auto& moves = noteMode ? step.removals : step.placements;
    // One matching move is enough: a step that takes 5 out of three cells is answered Right by any
    // one of them.
    for (const CellDigit& move : moves) {
        if (move.cell == cell && move.digit == digit) return TryVerdict::Right;
    }
    return TryVerdict::Wrong;
}

} // namespace screens::learn
