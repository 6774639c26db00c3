// Reading pasted puzzles strictly, and checking and grading the player's own givens.
#include "game/freeplay/OwnPuzzle.h"

#include "game/logic/Bands.h"
#include "game/logic/ExactSolver.h"

namespace freeplay {

// Takes the player's own puzzle from text to a graded result. ParsePastedPuzzle only turns
// characters into cell values; CheckOwnPuzzle judges those values and fills an OwnPuzzle, or
// returns the problem that OwnProblemTextId maps to a message id. PuzzleLine writes givens back in
// a form ParsePastedPuzzle reads.
std::string_view OwnProblemTextId(OwnProblem problem) {
    switch (problem) {
    case OwnProblem::NotAPuzzle:
        return "PasteNotAPuzzle";
    case OwnProblem::Conflict:
        return "OwnConflict";
    case OwnProblem::NoSolution:
        return "OwnNoSolution";
    case OwnProblem::ManySolutions:
        return "OwnManySolutions";
    case OwnProblem::None:
        break;
    }
    return "";
}

std::optional<logic::Values> ParsePastedPuzzle(std::string_view text) {
    // A puzzle with generous spacing is well under a kilobyte; more is not a puzzle.
    if (text.size() > 4096) return std::nullopt;
    logic::Values cells{};
    size_t count = 0;
    for (unsigned char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        int value;
        if (c >= '1' && c <= '9')
            value = c - '0';
        else if (c == '0' || c == '.')
            value = 0;
        else
            return std::nullopt;
        // Tested before the write, so one cell too many is refused instead of stored past the end.
        // White space after the last cell is still fine, as it was skipped above.
        if (count == cells.size()) return std::nullopt;
        cells[count++] = value;
    }
    if (count != cells.size()) return std::nullopt;
    return cells;
}

OwnProblem CheckOwnPuzzle(const logic::Values& givens, OwnPuzzle& puzzle) {
    for (int v : givens)
        if (v < 0 || v > 9) return OwnProblem::NotAPuzzle;
    // Comes before the solution count so that a repeated digit gets its own message.
    if (!logic::HasNoRepeat(givens)) return OwnProblem::Conflict;
    // Telling none, one and several apart needs no count beyond two.
    const int solutions = logic::CountSolutions(givens, 2);
    if (solutions == 0) return OwnProblem::NoSolution;
    if (solutions > 1) return OwnProblem::ManySolutions;
    // The caller's puzzle is written only from here on, so a refusal leaves it as it was.
    // Dereferencing SolveUnique's result relies on the count being exactly one.
    puzzle.givens = givens;
    puzzle.solution = *logic::SolveUnique(givens);
    puzzle.band = logic::BandOfPuzzle(givens);
    return OwnProblem::None;
}

std::string PuzzleLine(const logic::Values& givens) {
    std::string line;
    line.reserve(81);
    for (int v : givens)
        line += v >= 1 && v <= 9 ? char('0' + v) : '.';
    return line;
}

} // namespace freeplay
